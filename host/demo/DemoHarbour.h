#pragma once

#include <string>
#include <vector>

/// What the rest of the host may know about the fictional coast that the demo charts show.
/// Everything here is constant and may be called from any thread.
namespace host::demo {

struct DemoWaypoint {
    std::string name;
    double latitude = 0;
    double longitude = 0;
};

inline constexpr char kDemoRouteUid[] = "demo-route";
inline constexpr char kDemoRouteName[] = "Into Port Merrow";
inline constexpr double kDemoRouteSpeedKn = 6.5;
inline constexpr double kDemoRouteTurnRadiusNm = 0.1;
/// The route and its corridor are nowhere shallower than this.
inline constexpr double kDemoRouteLeastDepthM = 10;

/// From open water, up the buoyed channel, to the harbour basin: about four miles.
const std::vector<DemoWaypoint> &demoRoute();

/// The depth of the sea bed that the charts were drawn from; zero or less on land and drying ground.
double demoDepthM(double latitude, double longitude);

} // namespace host::demo
