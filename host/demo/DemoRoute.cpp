/*
 * Turns the points of demoRoute() into a Route ready to store. The uid and name are fixed, and
 * every waypoint shares one speed, turn radius and corridor width.
 */
#include "host/demo/DemoRoute.h"

#include "host/demo/DemoHarbour.h"
#include "platform/support/Clock.h"

namespace host::demo {
namespace {

/// Inside the buoys, and between the heads of the breakwaters.
constexpr double kLimitNm = 0.04;
constexpr int kMinimumDistanceM = 80;
constexpr double kMaxSpeedKn = 8;

} // namespace

Route plannedRoute()
{
    Route route;
    route.uid = QString(kDemoRouteUid).toStdWString();
    route.name = QString(kDemoRouteName).toStdWString();
    // One clock reading serves both times, so a new route counts as unchanged since it was
    // created.
    route.timeCreated = route.timeChanged = support::Clock::now().toSecsSinceEpoch();
    route.version = 1;
    route.checkSettings.minimumDistance = kMinimumDistanceM;
    for (const DemoWaypoint &point : demoRoute()) {
        Waypoint waypoint;
        waypoint.coordinate = {point.latitude, point.longitude};
        // Read before push_back, so the id is the waypoint's own index: 0, 1, 2 and so on.
        waypoint.id = int(route.waypoints.size());
        waypoint.name = QString::fromStdString(point.name).toStdWString();
        waypoint.turnRadius = kDemoRouteTurnRadiusNm;
        waypoint.plannedSpeed = kDemoRouteSpeedKn;
        waypoint.maxSpeed = kMaxSpeedKn;
        waypoint.hasMaxSpeed = true;
        waypoint.devPort = waypoint.devStar = kLimitNm;
        waypoint.legGeometry = LegGeometry::RhumbLine;
        route.waypoints.push_back(waypoint);
    }
    return route;
}

} // namespace host::demo
