#pragma once

#include "platform/engine/AttributeValue.h"
#include "platform/engine/S57Codes.h"

#include <QGeoCoordinate>

#include <memory>
#include <vector>

class ITarget;

/// Where an object on a scene comes from.
enum class SourceKind : int {
    Chart = 0,
    Mariner = 1, ///< event marks and track points
    Target = 2,
    GeometryEdit = 224, ///< the vertices of the geometry edit layer
    CustomLayer = 1000, ///< user markers, points of interest and alerts
};

/// Anything that can be picked on a scene: a charted feature or an item of a layer. Immutable; any thread.
/// Each getter gives false, and leaves its argument untouched, when the object has no such thing.
class IChartObject
{
public:
    virtual ~IChartObject() = default;

    virtual bool getClassCode(FeatureClassCodeEnum &code) const = 0;
    virtual bool getSourceKind(SourceKind &kind) const = 0;
    virtual bool getAttributeValue(FeatureAttributeCodeEnum code, QVariant &value) const = 0;
    /// A point, the vertices of a line, or an area's outer ring.
    virtual bool getGeometry(std::vector<QGeoCoordinate> &points) const = 0;
    /// For objects of the class Target.
    virtual bool getTarget(std::shared_ptr<ITarget> &) const { return false; }
    /// Objects are listed by ascending key: points, then lines, then areas.
    virtual int getOrderKey() const = 0;
    /// True when both stand for the same thing.
    virtual bool isEqual(const std::shared_ptr<IChartObject> &other) const = 0;

    template <class T>
    bool getAttributeValueT(FeatureAttributeCodeEnum code, T &value) const
    {
        return readAttributeAs(*this, code, value);
    }
};
