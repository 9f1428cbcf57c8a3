/*
 * Gives the route tests a common route, short ways to the store and to model cells, and the
 * namespaces they use. Distances are in nautical miles and directions in degrees. Positions start
 * from one departure point, so tests can build further points relative to it.
 */
#pragma once

#include "platform/routes/Route.h"
#include "routes/Routes.h"
#include "routes/editing/RoutesEditModel.h"
#include "routes/list/RoutesListModel.h"
#include "support/Dialogs.h"

namespace test {

using namespace qorvanta::ecs;
using namespace testing;
using gui::RoutesEditModel;
using gui::RoutesListModel;

inline const QGeoCoordinate kDeparture(50, -20);

inline QGeoCoordinate from(const QGeoCoordinate &start, double direction, double distanceNm)
{
    // Qt wants metres: 2 miles become 3704.
    return start.atDistanceAndAzimuth(distanceNm * 1852, direction);
}

/// Two miles north and two miles east, at six knots, in a corridor of a cable to either side.
inline RouteSP cornerRoute(const std::wstring &uid = L"corner")
{
    auto route = std::make_shared<Route>();
    route->uid = uid;
    route->name = L"Corner";
    for (const QGeoCoordinate &position : {kDeparture, from(kDeparture, 0, 2), from(from(kDeparture, 0, 2), 90, 2)}) {
        Waypoint &waypoint = route->waypoints.emplace_back();
        waypoint.coordinate = position;
        // The waypoint has been added already, so size less one is its own index: 0, 1, 2.
        waypoint.id = static_cast<int>(route->waypoints.size()) - 1;
        waypoint.plannedSpeed = 6;
        waypoint.turnRadius = waypoint.devPort = waypoint.devStar = 0.1;
    }
    return route;
}

inline Routes &store()
{
    return *app().GetRoutes();
}

inline QVariant cell(const QAbstractItemModel &model, int row, int role)
{
    return model.data(model.index(row, 0), role);
}

inline void openRoutes(Harness &harness)
{
    harness.evaluate("sdkView.openRightWidget('Routes', true)");
}

} // namespace test
