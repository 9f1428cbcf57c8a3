#pragma once

#include "host/engine/chart/ChartSnapshot.h"
#include "host/engine/chart/Shape.h"
#include "host/engine/safety/ConvexZone.h"
#include "host/engine/safety/HazardRules.h"
#include "platform/engine/IChartObject.h"

namespace host {

/// One piece of a charted hazard, cut to the zone in which it was found. Immutable.
class HazardObject : public IChartObject
{
public:
    HazardObject(FeatureRef feature, Hazard hazard, QPolygonF path);

    const FeatureRef &feature() const { return m_feature; }
    const Hazard &hazard() const { return m_hazard; }
    /// A point, an open line, or a closed ring without holes.
    const QPolygonF &path() const { return m_path; }

    bool getClassCode(FeatureClassCodeEnum &code) const override;
    bool getSourceKind(SourceKind &kind) const override;
    bool getAttributeValue(FeatureAttributeCodeEnum code, QVariant &value) const override;
    bool getGeometry(std::vector<QGeoCoordinate> &points) const override;
    int getOrderKey() const override;
    bool isEqual(const std::shared_ptr<IChartObject> &other) const override;

private:
    FeatureRef m_feature;
    Hazard m_hazard;
    QPolygonF m_path;
};

using HazardObjects = std::vector<std::shared_ptr<HazardObject>>;

/// A hazard that meets a zone. For one thread at a time, together with the others of its search.
struct Finding {
    FeatureRef feature;
    Hazard hazard;
    Shape zone;                                   ///< as far as the feature's cell answers for it
    std::shared_ptr<const ConvexZone> convexZone; ///< the same, if it is convex

    /// The feature cut to the zone: at least one piece.
    HazardObjects pieces() const;
};

/// The hazards in a zone, each part of it answered by the most detailed cell there. Blocks while cells are read.
std::vector<Finding> findHazards(const ChartSnapshot &charts, const Shape &zone, const SafetyLimits &limits);

} // namespace host
