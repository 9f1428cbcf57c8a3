#pragma once

#include "host/engine/chart/Cell.h"
#include "platform/engine/IChartObject.h"

namespace host {

/// A charted feature as the module sees it. Immutable.
class ChartObject : public IChartObject
{
public:
    explicit ChartObject(FeatureRef ref);

    const FeatureRef &ref() const { return m_ref; }

    bool getClassCode(FeatureClassCodeEnum &code) const override;
    bool getSourceKind(SourceKind &kind) const override;
    bool getAttributeValue(FeatureAttributeCodeEnum code, QVariant &value) const override;
    /// Of a line in several pieces, the one with the most vertices.
    bool getGeometry(std::vector<QGeoCoordinate> &points) const override;
    int getOrderKey() const override;
    bool isEqual(const std::shared_ptr<IChartObject> &other) const override;

private:
    FeatureRef m_ref;
};

} // namespace host
