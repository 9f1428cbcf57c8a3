/*
 * Gives the demo's route and depths from the landscape code, converting between its places and
 * latitude and longitude.
 */
#include "host/demo/DemoHarbour.h"

#include "host/demo/charts/Landscape.h"

namespace host::demo {

const std::vector<DemoWaypoint> &demoRoute()
{
    // Built once, on the first call, which C++ guards between threads.
    static const std::vector<DemoWaypoint> route = [] {
        std::vector<DemoWaypoint> waypoints;
        for (const FairwayPoint &point : fairway())
            waypoints.push_back({point.name, latitudeOf(point.place), longitudeOf(point.place)});
        return waypoints;
    }();
    return route;
}

double demoDepthM(double latitude, double longitude)
{
    return terrainAt(placeOf(latitude, longitude)).depthM;
}

} // namespace host::demo
