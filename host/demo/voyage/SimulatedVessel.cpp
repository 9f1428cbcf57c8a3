/*
 * Moves a vessel by dead reckoning. A step first adjusts course and speed towards the next
 * waypoint, if there are any, and then runs along a rhumb line for the time that passed. Having
 * waypoints is what tells following from steering: follow() sets them, while steer() and the
 * arrival at a final stop clear them.
 */
#include "host/demo/voyage/SimulatedVessel.h"

#include "host/engine/geo/Geodesy.h"
#include "host/sensors/Angles.h"

#include <algorithm>

namespace host::demo {

namespace {

constexpr double kSecondsPerHour = 3600;
/// The way comes off over the last stretch, so that the look-ahead never reaches the quay.
constexpr double kStoppingTimeS = 200;
constexpr double kSteerageSpeedKn = 0.8;
// Degrees. The tangent of half the turn grows without bound towards 180, so the cap keeps the
// wheel-over distance below four turning radii.
constexpr double kSharpestTurn = 150;

} // namespace

void SimulatedVessel::follow(std::vector<QGeoCoordinate> waypoints, double speedKn, double turnRadiusNm, AtEnd atEnd)
{
    moveTo(waypoints.at(0));
    if (waypoints.size() == 1)
        return steer(m_course, 0);
    // This comes before the waypoints are stored, because steer() clears them.
    steer(geodesy::rhumbLine(waypoints[0], waypoints[1]).bearingDeg, speedKn);
    m_waypoints = std::move(waypoints);
    m_next = 1;
    m_turnRadiusNm = turnRadiusNm;
    m_atEnd = atEnd;
}

void SimulatedVessel::steer(double course, double speedKn)
{
    m_waypoints.clear();
    m_course = angles::direction(course);
    m_speedKn = speedKn;
    m_rateOfTurn = 0;
}

void SimulatedVessel::step(double seconds)
{
    if (!m_waypoints.empty())
        steerAlongWaypoints(seconds);
    if (m_speedKn > 0)
        m_position = geodesy::rhumbLinePoint(m_position, m_course, m_speedKn * seconds / kSecondsPerHour);
}

void SimulatedVessel::steerAlongWaypoints(double seconds)
{
    const geodesy::Leg ahead = geodesy::rhumbLine(m_position, m_waypoints[m_next]);
    const double runNm = m_speedKn * seconds / kSecondsPerHour;
    // Zero when the next waypoint is the last one, from where the track either ends or wraps round
    // to the first.
    const std::size_t after = (m_next + 1) % m_waypoints.size();

    if (after == 0 && m_atEnd == AtEnd::Stop) {
        // The last waypoint is within this step's run, so the vessel rests where it is, and
        // steer() drops the waypoints.
        if (ahead.distanceNm <= runNm)
            return steer(m_course, 0);
        // Speed falls with the distance left: at 0.2 miles it is at most 0.2 * 3600 / 200 = 3.6
        // knots. Without the lower bound the vessel would creep ever more slowly and take far
        // longer to arrive.
        m_speedKn =
            std::min(m_speedKn, std::max(kSteerageSpeedKn, ahead.distanceNm * kSecondsPerHour / kStoppingTimeS));
    } else {
        const double nextCourse = geodesy::rhumbLine(m_waypoints[m_next], m_waypoints[after]).bearingDeg;
        const double turn = std::min(std::abs(angles::signedAngle(nextCourse - ahead.bearingDeg)), kSharpestTurn);
        // A turn of 90 degrees on a radius of 0.2 miles begins 0.2 miles before the waypoint. The
        // run of one step is added so that the turn starts early rather than late.
        const double wheelOverNm = m_turnRadiusNm * std::tan(turn / 2 * angles::kRadiansPerDegree);
        if (ahead.distanceNm <= wheelOverNm + runNm)
            m_next = after;
    }

    // Arc over radius gives the angle: 9 knots for one second is 0.0025 miles, which on a radius
    // of 0.2 miles allows about 0.7 degrees.
    const double mostDegrees = runNm / m_turnRadiusNm / angles::kRadiansPerDegree;
    const double degrees = std::clamp(angles::signedAngle(ahead.bearingDeg - m_course), -mostDegrees, mostDegrees);
    m_course = angles::direction(m_course + degrees);
    m_rateOfTurn = degrees / seconds * 60;
}

} // namespace host::demo
