/*
 * Computes lengths, directions and times from a route's waypoints, keeping no state. Leg n runs
 * from waypoint n to n + 1; hasLeg guards each access, and longer distances and the schedule are
 * built up leg by leg.
 */
#include "routes/RouteMath.h"

#include "core/ecsUtils.h"

#include <QDateTime>

namespace qorvanta::ecs {
namespace {

constexpr double kSecondsPerHour = 3600;

} // namespace

bool hasLeg(const Route &route, int leg)
{
    // Three waypoints make legs 0 and 1; an empty route or a single waypoint has none.
    return leg >= 0 && leg + 1 < std::ssize(route.waypoints);
}

double legLengthNm(const Route &route, int leg)
{
    if (!hasLeg(route, leg))
        return 0;
    return ecsUtils::convertMetersToNm(route.waypoints[leg].coordinate.distanceTo(route.waypoints[leg + 1].coordinate));
}

double legDirection(const Route &route, int leg)
{
    return hasLeg(route, leg) ? route.waypoints[leg].coordinate.azimuthTo(route.waypoints[leg + 1].coordinate) : 0;
}

double distanceToWaypointNm(const Route &route, int waypoint)
{
    double distanceNm = 0;
    for (int leg = 0; leg < waypoint; ++leg)
        distanceNm += legLengthNm(route, leg);
    return distanceNm;
}

double routeLengthNm(const Route &route)
{
    // An empty route asks for waypoint -1, for which the loop does not run, and so has length 0.
    return distanceToWaypointNm(route, static_cast<int>(route.waypoints.size()) - 1);
}

std::vector<WaypointSchedule> calculateSchedule(const Route &route)
{
    if (route.etd == 0 || route.waypoints.empty())
        return {};
    std::vector<WaypointSchedule> schedule{{0, route.etd}};
    for (int leg = 0; hasLeg(route, leg); ++leg) {
        const double speedKn = route.waypoints[leg].plannedSpeed;
        if (speedKn == 0)
            return {};
        // The speed is that of the waypoint where the leg starts. 10 nm at 5 kn take 7200 s:
        // leaving at 1000 gives an eta of 8200, and a stay of 600 an etd of 8800.
        const double underWayS = legLengthNm(route, leg) / speedKn * kSecondsPerHour;
        const auto eta = static_cast<std::int64_t>(underWayS + static_cast<double>(schedule.back().etd));
        schedule.push_back({eta, eta + route.waypoints[leg + 1].stayTime});
    }
    return schedule;
}

QString scheduleText(std::int64_t seconds, const QString &dateFormat)
{
    if (seconds == 0)
        return QStringLiteral("--.--.---- --:--");
    return QDateTime::fromSecsSinceEpoch(seconds).toString(dateFormat + " hh:mm");
}

} // namespace qorvanta::ecs
