#pragma once

#include "host/engine/chart/ChartSnapshot.h"
#include "host/engine/routes/RouteGeometry.h"
#include "host/engine/safety/HazardRules.h"

/// What the charts say along a route. Any thread; each function blocks while cells are read.
namespace host {

struct RouteCriteria {
    SafetyLimits limits;
    GroundCheckFilterMap filters = {};
    std::vector<ObjectClass> excludedClasses = {};
    double minimumDistanceNm = 0;
};

/// One result for each waypoint, with each hazard of its leg once, the most serious first.
WaypointCheckResults checkLegs(const ChartSnapshot &charts, const RouteGeometry &route, const RouteCriteria &criteria);

/// False when a visible cell on the way cannot be read, so that a check would miss its hazards.
bool areChartsReadable(const ChartSnapshot &charts, const RouteGeometry &route);

/// For each leg the least depth in its corridor; 0 where it dries or nothing is charted.
std::vector<double> legDepthsM(const ChartSnapshot &charts, const RouteGeometry &route);

/// Every installed cell that a leg's corridor crosses, the most detailed first.
std::vector<CellRecordPtr> cellsAlongLeg(const ChartSnapshot &charts, const RouteGeometry &route, size_t leg);

} // namespace host
