/*
 * Answers a chart object's queries from values fixed at construction, so that code deciding by
 * class, source, geometry or attributes can be tested without a chart. The getters hand their
 * value out through a reference and return whether there is one.
 */
#pragma once

#include "platform/engine/IChartObject.h"

#include <map>

namespace test {

/// A chart object with just the given contents, for testing what is decided about one.
class MadeUpObject : public IChartObject
{
public:
    using Points = std::vector<QGeoCoordinate>;
    using Attributes = std::map<FeatureAttributeCodeEnum, QVariant>;

    MadeUpObject(FeatureClassCodeEnum code, Points points, Attributes attributes = {},
                 SourceKind source = SourceKind::Chart)
        : m_code(code), m_source(source), m_points(std::move(points)), m_attributes(std::move(attributes))
    {}

    // The code is written even when the result is false, so the caller is then left with Unknown.
    bool getClassCode(FeatureClassCodeEnum &code) const override
    {
        code = m_code;
        return m_code != FeatureClassCodeEnum::Unknown;
    }

    bool getSourceKind(SourceKind &kind) const override
    {
        kind = m_source;
        return true;
    }

    // Without points the caller's list is emptied and the result is false.
    bool getGeometry(Points &points) const override
    {
        points = m_points;
        return !m_points.empty();
    }

    // A missing attribute leaves `value` as the caller had it.
    bool getAttributeValue(FeatureAttributeCodeEnum code, QVariant &value) const override
    {
        if (m_attributes.contains(code))
            value = m_attributes.at(code);
        return m_attributes.contains(code);
    }

    int getOrderKey() const override { return 0; }
    // Compares identity, not content: two objects made from the same points differ, and null
    // equals none.
    bool isEqual(const std::shared_ptr<IChartObject> &other) const override { return other.get() == this; }

private:
    FeatureClassCodeEnum m_code;
    SourceKind m_source;
    Points m_points;
    Attributes m_attributes;
};

} // namespace test
