#pragma once

#include "platform/engine/IChartObject.h"

#include <list>

// Sorting what the grounding check has found. Any thread.
namespace qorvanta::ecs {

class GeoPolygon;

using ChartObjects = std::vector<std::shared_ptr<IChartObject>>;

/// What lies in the ship's way.
struct HazardReport {
    ChartObjects zoneObjects;
    /// Those of them that are dangers, apart from shallow water and special areas.
    ChartObjects hazardObjects;
    bool crossesSafetyContour = false;
    bool entersSpecialArea = false;
};

HazardReport processAlertHazards(const GeoPolygon &alertRectangle,
                                 const std::list<std::shared_ptr<IChartObject>> &found);

/// Whether an object of its kind is worth an alert.
bool filterAlertObject(const IChartObject &object);

/// One object, or one part of it, as seen across the bow. Degrees from the course, negative to port.
struct BowHazard {
    /// Of its left edge.
    double angle = 0;
    /// 0 for a point.
    double width = 0;
    bool inManoeuvreZone = false;
};

struct BowView {
    QGeoCoordinate position;
    double course = 0;
    /// The full opening of the sector.
    double angle = 0;
};

std::vector<BowHazard> createHazardsFromObjects(const BowView &view, const GeoPolygon &sector,
                                                const std::list<std::shared_ptr<IChartObject>> &found,
                                                const ChartObjects &zoneObjects);

} // namespace qorvanta::ecs
