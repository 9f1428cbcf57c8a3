/*
 * Holds the corridor of each leg against the charts to find hazards, the least depth and cells
 * that cannot be read. corridorOf() joins the corridor into one shape with continuous longitudes,
 * which then serves to look up hazards, features or cells. checkLegs() and legDepthsM() answer in
 * route order, and nothing is kept between calls.
 */
#include "host/engine/routes/RouteCheck.h"

#include "host/engine/safety/HazardSearch.h"

#include <algorithm>

namespace host {
namespace {

constexpr double kLatitudeLimitDeg = 85;

Shape corridorOf(const RouteGeometry &route, size_t leg, double marginNm = 0)
{
    Shape corridor;
    for (const GeoPath &ring : route.corridor(leg, marginNm)) {
        const Shape part = Shape::polygon(unwrappedPath(ring));
        // A turn beyond the 180th meridian must continue the leg's longitudes.
        const double turns = corridor.isEmpty() || part.isEmpty()
                                 ? 0
                                 : std::round((corridor.bounds().centre().x() - part.bounds().centre().x()) / 360);
        // The first ring sets the longitudes. If the corridor is centred on 181 and the next ring
        // on -179, turns is 1 and the ring moves to 181 before it is joined.
        corridor = corridor.united(part.shifted(360 * turns));
    }
    return corridor;
}

bool isBeyondLimit(const QGeoCoordinate &position)
{
    // Exactly 85 passes. An unset coordinate has NaN as its latitude, which compares false, so it
    // is not beyond the limit either.
    return std::abs(position.latitude()) > kLatitudeLimitDeg;
}

std::vector<std::shared_ptr<IChartObject>> hazardsOfLeg(const ChartSnapshot &charts, const RouteGeometry &route,
                                                        size_t leg, const RouteCriteria &criteria)
{
    std::vector<Finding> found =
        findHazards(charts, corridorOf(route, leg, criteria.minimumDistanceNm), criteria.limits);
    // Lower priority numbers come first; equal ones keep the order in which findHazards() gave
    // them.
    std::ranges::stable_sort(found, {}, [](const Finding &finding) { return finding.hazard.priority; });

    std::vector<std::shared_ptr<IChartObject>> hazards;
    for (const Finding &finding : found) {
        if (isSwitchedOn(finding.hazard.group, criteria.filters) &&
            std::ranges::count(criteria.excludedClasses, finding.feature->objectClass) == 0)
            hazards.push_back(finding.pieces().front());
    }
    return hazards;
}

} // namespace

WaypointCheckResults checkLegs(const ChartSnapshot &charts, const RouteGeometry &route, const RouteCriteria &criteria)
{
    WaypointCheckResults results;
    for (const Waypoint &waypoint : route.route().waypoints) {
        const size_t i = results.size();
        WaypointCheckResult &result = *results.emplace_back(std::make_shared<WaypointCheckResult>());
        result.incorrectGeometry = !waypoint.coordinate.isValid();
        result.beyondLatitudeLimit = isBeyondLimit(waypoint.coordinate);
        // The last waypoint starts no leg, so its result holds only the tests of its own position.
        if (i == route.legs().size())
            break;

        const RouteLeg &leg = route.legs()[i];
        result.incorrectGeometry = !leg.isValid() || !route.hasRoomForTurns(i);
        // A great circle can climb above both its ends: between two points at 84° north, 90° of
        // longitude apart, it reaches about 85.7°.
        result.beyondLatitudeLimit |= std::ranges::any_of(leg.path(0, leg.lengthNm()), isBeyondLimit);
        result.hazards = hazardsOfLeg(charts, route, i, criteria);
    }
    return results;
}

bool areChartsReadable(const ChartSnapshot &charts, const RouteGeometry &route)
{
    // Hidden cells are passed over without being loaded.
    const auto isUnreadable = [&](const CellRecordPtr &cell) { return cell->state.visible && !charts.load(*cell); };
    for (size_t leg = 0; leg < route.legs().size(); ++leg) {
        if (std::ranges::any_of(cellsAlongLeg(charts, route, leg), isUnreadable))
            return false;
    }
    return true;
}

std::vector<double> legDepthsM(const ChartSnapshot &charts, const RouteGeometry &route)
{
    std::vector<double> depths;
    for (size_t leg = 0; leg < route.legs().size(); ++leg) {
        std::optional<double> least;
        for (const FeatureRef &feature : charts.bestScaleFeatures(corridorOf(route, leg))) {
            if (const std::optional<double> depth = leastDepthM(*feature))
                least = std::min(*depth, least.value_or(*depth));
        }
        // Depths of 12.5, 3.2 and -0.5 give -0.5, which is raised to 0. Each leg adds one entry,
        // so that indices match the legs.
        depths.push_back(std::max(least.value_or(0), 0.0));
    }
    return depths;
}

std::vector<CellRecordPtr> cellsAlongLeg(const ChartSnapshot &charts, const RouteGeometry &route, size_t leg)
{
    const Shape corridor = corridorOf(route, leg);
    std::vector<CellRecordPtr> cells;
    // Keeps the order of charts.cells() and takes in hidden cells too; areChartsReadable() leaves
    // those out itself.
    std::ranges::copy_if(charts.cells(), std::back_inserter(cells), [&](const CellRecordPtr &cell) {
        return coverageNear(cell->info, corridor.bounds()).intersects(corridor);
    });
    return cells;
}

} // namespace host
