/*
 * Serves route requests: showing, editing and checking routes, and running a voyage. Drawings go
 * to one shared overlay, while checks and depths build a fresh RouteGeometry and read the current
 * charts. The route being edited and the voyage each sit behind their own lock. A voyage is begun
 * by startVoyage, carried forward by each getVoyageParameters that has a valid position, and ended
 * by stopVoyage.
 */
#include "host/engine/routes/RouteManager.h"

#include "host/engine/chart/ChartCell.h"
#include "host/engine/ownship/OwnShip.h"
#include "host/engine/routes/RouteBuilder.h"
#include "host/engine/routes/RouteCheck.h"
#include "host/engine/routes/RoutesOverlay.h"
#include "host/engine/routes/SearchPatterns.h"
#include "platform/engine/IOwnShipManager.h"
#include "platform/support/Clock.h"

#include <cmath>

namespace host {
namespace {

/// The first of the attributes that the ship has a number for; NaN without any.
double firstKnown(const ShipState &ship, std::initializer_list<VesselAttributeCode> codes)
{
    for (const VesselAttributeCode code : codes) {
        if (const double value = ship.number(code); std::isfinite(value))
            return value;
    }
    return qQNaN();
}

} // namespace

RouteManager::RouteManager(std::shared_ptr<const CurrentCharts> charts, std::shared_ptr<const OwnShip> ownShip,
                           EventPoster post)
    : m_charts(std::move(charts)),
      m_ownShip(std::move(ownShip)),
      m_post(std::move(post)),
      m_overlay(std::make_shared<RoutesOverlay>())
{}

void RouteManager::setScenes(const std::vector<ISDKScene *> &scenes)
{
    m_overlay->showOn(scenes);
}

bool RouteManager::showRoute(const RouteSP &route)
{
    // True means that the request was taken, not that the route is on the chart yet.
    if (route)
        m_overlay->show(*route);
    return route != nullptr;
}

bool RouteManager::hideRoute(const RouteSP &route)
{
    if (route)
        m_overlay->hide(route->uid);
    return route != nullptr;
}

std::shared_ptr<IRouteBuilder> RouteManager::startRouteEdit(const RouteSP &route)
{
    return m_builder.with([&](std::shared_ptr<RouteBuilder> &builder) {
        // The previous builder may still be held by its caller, so it is closed explicitly, and
        // before its successor starts on the same overlay. Doing both under the lock keeps two
        // concurrent starts from leaving two open edits.
        if (builder)
            builder->close();
        builder = route ? std::make_shared<RouteBuilder>(*route, m_overlay) : nullptr;
        return builder;
    });
}

bool RouteManager::stopRouteEdit()
{
    // Starting with no route closes the current builder and leaves none. The answer is true even
    // if nothing was being edited.
    startRouteEdit(nullptr);
    return true;
}

std::shared_ptr<IRouteEditor> RouteManager::getRouteEditor()
{
    // The overlay itself is the editor interface, so the same object is returned whether or not an
    // edit is running.
    return m_overlay;
}

bool RouteManager::checkRoute(ISDKScene *, const RouteSP &route, const GroundCheckFilterMap &filters,
                              const std::vector<FeatureClassCodeEnum> &excludedClasses, bool, double safetyDepthM,
                              double safetyContourM, double safetyHeightM, double minimumDistanceNm,
                              WaypointCheckResults &results) const
{
    if (!route)
        return false;
    // One snapshot serves both the readability test and the check, so a change of charts between
    // them cannot mix two sets.
    const ChartSnapshot charts = m_charts->get();
    const RouteGeometry geometry(*route);
    // Failing here leaves the caller's results untouched.
    if (!areChartsReadable(charts, geometry))
        return false;
    results = checkLegs(charts, geometry,
                        {{safetyDepthM, safetyContourM, safetyHeightM}, filters, excludedClasses, minimumDistanceNm});
    return true;
}

bool RouteManager::getRouteCoverageDatasets(const RouteSP &route, quint64, std::vector<ChartCells> &groups) const
{
    if (!route)
        return false;
    const RouteGeometry geometry(*route);
    const ChartSnapshot charts = m_charts->get();
    // One group for each leg, in route order, replacing what the caller had: 4 waypoints give 3
    // groups. A leg that no cell covers keeps an empty group, so the indices still match the legs.
    groups.assign(geometry.legs().size(), {});
    for (size_t leg = 0; leg < groups.size(); ++leg) {
        for (const CellRecordPtr &cell : cellsAlongLeg(charts, geometry, leg))
            groups[leg].push_back(std::make_shared<ChartCell>(m_charts, cell));
    }
    return true;
}

bool RouteManager::getLegDepths(const RouteSP &route, std::vector<double> &depthsM) const
{
    if (route)
        depthsM = legDepthsM(m_charts->get(), RouteGeometry(*route));
    return route != nullptr;
}

bool RouteManager::startVoyage(const RouteSP &route, unsigned waypointIndex)
{
    // Posted under the lock, so that the events keep the order of the changes.
    return m_voyage.with([&](std::optional<VoyageMonitor> &voyage) {
        const StartVoyageResult result = beginVoyage(voyage, route, waypointIndex);
        // Refusals are posted as well, with their reason; the return value only tells success from
        // failure.
        m_post(Events::VoyageActivated, result);
        return result == StartVoyageResult::Success;
    });
}

StartVoyageResult RouteManager::beginVoyage(std::optional<VoyageMonitor> &voyage, const RouteSP &route,
                                            unsigned waypointIndex)
{
    if (!route)
        return StartVoyageResult::InvalidArguments;
    // A running voyage is neither replaced nor disturbed; it has to be stopped first.
    if (voyage)
        return StartVoyageResult::AnotherRouteActivated;

    // The monitor and the drawing share this one geometry, so the line on the chart is the line
    // being followed.
    const auto geometry = std::make_shared<const RouteGeometry>(*route);
    // Read once, so that the voyage starts from the same motion that passed the check.
    const ShipMotion ship = shipMotion();
    const StartVoyageResult result = checkVoyage(*geometry, waypointIndex, ship);
    if (result == StartVoyageResult::Success) {
        voyage.emplace(geometry, waypointIndex, ship);
        // Set before the drawing, or the new route could be painted with the active waypoint of an
        // earlier voyage.
        m_overlay->setActiveWaypoint(voyage->activeWaypoint());
        m_overlay->setMonitored(std::make_shared<RouteDrawing>(geometry, RouteRole::Monitored));
    }
    return result;
}

bool RouteManager::stopVoyage()
{
    m_voyage.with([this](std::optional<VoyageMonitor> &voyage) {
        voyage.reset();
        m_overlay->setMonitored(nullptr);
        // Posted even when no voyage was running.
        m_post(Events::VoyageDeactivated, {});
    });
    return true;
}

bool RouteManager::getVoyageParameters(const std::shared_ptr<VoyagePredictParameters> &prediction,
                                       IVoyageParametersSP &parameters)
{
    const ShipMotion ship = shipMotion();
    return m_voyage.with([&](std::optional<VoyageMonitor> &voyage) {
        // Without a voyage or a valid position the monitor is not updated and the caller's
        // parameters stay as they were.
        if (!voyage || !ship.position.isValid())
            return false;
        // Without a prediction request the distance is 0. The update may move on to another
        // waypoint, so the overlay is told afterwards; it ignores an unchanged index.
        parameters = voyage->update(ship, prediction ? prediction->distance : 0, support::Clock::nowMs());
        m_overlay->setActiveWaypoint(voyage->activeWaypoint());
        return true;
    });
}

bool RouteManager::createSearchPatternRoute(const SearchPatternParams &parameters, Route *route) const
{
    const double turnRadiusNm = firstKnown(m_ownShip->state(), {VesselAttributeCode::TurnRadius});
    // An unknown radius is NaN, which fails the comparison and becomes 0: the pattern then has
    // sharp corners.
    std::vector<Waypoint> waypoints = searchPattern(parameters, turnRadiusNm > 0 ? turnRadiusNm : 0);
    if (!route || waypoints.empty())
        return false;

    // One reading of the clock, so the name and the creation time agree.
    const QDateTime now = support::Clock::now();
    route->name = QStringLiteral("SAR %1 %2")
                      .arg(searchPatternName(parameters.patternType), now.toString("yyyy-MM-dd hh.mm.ss"))
                      .toStdWString();
    route->timeCreated = now.toSecsSinceEpoch();
    route->waypoints = std::move(waypoints);
    return true;
}

ShipMotion RouteManager::shipMotion() const
{
    using enum VesselAttributeCode;
    // A position of an earlier run is no place to steer from.
    const ShipState ship = m_ownShip->state();
    // The order is the preference: heading and speed through water serve only when the value over
    // ground is unknown. With neither known the number is NaN.
    return {ship.currentPosition(), firstKnown(ship, {CourseOverGround, Heading}),
            firstKnown(ship, {SpeedOverGround, SpeedThroughWater})};
}

} // namespace host
