#pragma once

#include "platform/engine/IChartObject.h"

#include <QMap>

namespace host {

/// An item of an overlay as it was when it was picked.
class LayerObject : public IChartObject
{
public:
    using Attributes = QMap<FeatureAttributeCodeEnum, QVariant>;

    LayerObject(SourceKind kind, FeatureClassCodeEnum classCode, const QGeoCoordinate &position,
                Attributes attributes = {}, std::shared_ptr<ITarget> target = nullptr);

    /// The value of the attribute ItemIndex for a row or vertex.
    static QVariant itemIndex(size_t index) { return QVariantList{uint(index)}; }

    bool getClassCode(FeatureClassCodeEnum &code) const override;
    bool getSourceKind(SourceKind &kind) const override;
    bool getAttributeValue(FeatureAttributeCodeEnum code, QVariant &value) const override;
    bool getGeometry(std::vector<QGeoCoordinate> &points) const override;
    bool getTarget(std::shared_ptr<ITarget> &target) const override;
    int getOrderKey() const override { return 0; }
    bool isEqual(const std::shared_ptr<IChartObject> &other) const override;

private:
    SourceKind m_kind;
    FeatureClassCodeEnum m_classCode;
    QGeoCoordinate m_position;
    Attributes m_attributes;
    std::shared_ptr<ITarget> m_target;
};

} // namespace host
