/*
 * Turns a route's waypoints into legs joined by circular arcs, and yields tracks, parallel lines
 * and corridor rings as lists of points. The constructor works out legs and turns once, and the
 * other methods of the geometry only read them. Leg i runs from waypoint i to i + 1 and turn i
 * sits at waypoint i, so leg i lies between turns i and i + 1. Distances are in nautical miles;
 * offsets and turn angles are positive to starboard.
 */
#include "host/engine/routes/RouteGeometry.h"

#include "host/engine/geo/Geodesy.h"

#include <QtMath>

#include <algorithm>

namespace host {
namespace {

// One metre. It is both the least length of a valid leg and the accuracy at which locate() stops.
constexpr double kShortestLegNm = 1 / geodesy::kMetresPerNm;
/// Over this distance a leg strays less than a metre from a straight line in any of the chart's frames.
constexpr double kPathStepNm = 2;
constexpr int kMostPathSteps = 2000;
constexpr double kArcStepDeg = 5;
constexpr double kSlightestTurnDeg = 2;
/// A corridor without limits still has the width of a boat.
constexpr double kLeastHalfWidthNm = 3 / geodesy::kMetresPerNm;

// NaN and infinity become 0 too, so an unknown limit, radius or distance counts as none.
double nonNegative(double value)
{
    return std::isfinite(value) && value > 0 ? value : 0;
}

// Both sides must run the same way: the second is walked backwards, or the ring would cross
// itself.
GeoPath ringBetween(GeoPath oneSide, const GeoPath &otherSide)
{
    oneSide.insert(oneSide.end(), otherSide.rbegin(), otherSide.rend());
    return oneSide;
}

RouteTurn turnOf(const RouteLeg &in, const RouteLeg &out, double radiusNm)
{
    RouteTurn turn;
    // An invalid leg has no bearing to turn from, so the turn stays empty: angle and lead 0,
    // centre invalid.
    if (!in.isValid() || !out.isValid())
        return turn;
    turn.entryBearingDeg = in.bearingAt(in.lengthNm());
    turn.angleDeg = turnBetween(turn.entryBearingDeg, out.bearingAt(0));
    turn.radiusNm = nonNegative(radiusNm);
    // The tangent length of an arc fitted into a corner: radius 0.5 gives a lead of 0.5 for 90
    // degrees and 0.29 for 60. It grows without bound towards 180.
    turn.leadNm = turn.radiusNm * std::tan(qDegreesToRadians(std::abs(turn.angleDeg) / 2));
    // The centre lies abeam of the arc's start, on the side of the turn. With radius 0 it is the
    // corner itself.
    turn.centre = in.pointAt(in.lengthNm() - turn.leadNm, std::copysign(turn.radiusNm, turn.angleDeg));
    return turn;
}

} // namespace

double turnBetween(double fromDeg, double toDeg)
{
    // The remainder lies between -180 and 180: from 350 to 10 gives 20, from 10 to 350 gives -20.
    return std::remainder(toDeg - fromDeg, 360);
}

RouteLeg::RouteLeg(const Waypoint &from, const QGeoCoordinate &to)
    : m_start(from.coordinate),
      m_isRhumbLine(from.legGeometry == LegGeometry::RhumbLine),
      m_portLimitNm(nonNegative(from.devPort)),
      m_starboardLimitNm(nonNegative(from.devStar))
{
    const geodesy::Leg line = m_isRhumbLine ? geodesy::rhumbLine(m_start, to) : geodesy::greatCircle(m_start, to);
    m_lengthNm = nonNegative(line.distanceNm);
    m_bearingDeg = line.bearingDeg;
}

bool RouteLeg::isValid() const
{
    return m_lengthNm >= kShortestLegNm;
}

QGeoCoordinate RouteLeg::pointAt(double alongNm, double acrossNm) const
{
    const QGeoCoordinate point = m_isRhumbLine ? geodesy::rhumbLinePoint(m_start, m_bearingDeg, alongNm)
                                               : geodesy::greatCirclePoint(m_start, m_bearingDeg, alongNm);
    // The offset is laid off at right angles to the bearing at that very point, so it follows a
    // great circle's changing course.
    return acrossNm == 0 ? point : geodesy::greatCirclePoint(point, bearingAt(alongNm) + 90, acrossNm);
}

double RouteLeg::bearingAt(double alongNm) const
{
    // On a great circle the bearing is found by looking back to the start, which says nothing when
    // the point is at the start. Points before the start take the starting bearing as well.
    if (m_isRhumbLine || alongNm < kShortestLegNm)
        return m_bearingDeg;
    return geodesy::normalizedBearing(geodesy::greatCircle(m_start, pointAt(alongNm)).reverseBearingDeg + 180);
}

LegOffset RouteLeg::locate(const QGeoCoordinate &position) const
{
    // Slides a foot point along the leg until the position is abeam of it.
    constexpr int kMostSteps = 10;
    LegOffset offset;
    double footNm = 0;
    for (int step = 0; step < kMostSteps; ++step) {
        const geodesy::Leg sight = geodesy::greatCircle(pointAt(footNm), position);
        const double angle = qDegreesToRadians(sight.bearingDeg - bearingAt(footNm));
        offset = {footNm + sight.distanceNm * std::cos(angle), sight.distanceNm * std::sin(angle)};
        // Only the foot is held between the ends, not the result. On a 10 mile leg, a position 3
        // miles past the end gives 13 along, with the foot at 10.
        const double nextNm = std::clamp(offset.alongNm, 0.0, m_lengthNm);
        if (std::abs(nextNm - std::exchange(footNm, nextNm)) < kShortestLegNm)
            break;
    }
    return offset;
}

double RouteLeg::distanceNm(LegOffset offset) const
{
    // Beyond an end this measures to that end: 13 along and 4 across on a 10 mile leg give
    // hypot(3, 4) = 5.
    return std::hypot(offset.alongNm - std::clamp(offset.alongNm, 0.0, m_lengthNm), offset.acrossNm);
}

GeoPath RouteLeg::path(double fromNm, double toNm, double acrossNm) const
{
    // Five miles take 3 steps and so 4 points. Above 4000 miles the cap makes the steps longer
    // than kPathStepNm.
    const int steps = std::clamp(int(std::ceil((toNm - fromNm) / kPathStepNm)), 1, kMostPathSteps);
    GeoPath points;
    for (int step = 0; step <= steps; ++step)
        points.push_back(pointAt(std::lerp(fromNm, toNm, double(step) / steps), acrossNm));
    std::erase_if(points, [](const QGeoCoordinate &point) { return !point.isValid(); });
    return points;
}

bool RouteTurn::needsHelm() const
{
    return std::abs(angleDeg) >= kSlightestTurnDeg;
}

double RouteTurn::wheelOverSlope() const
{
    // Parallel to the next leg, unless that is so nearly along this one that a small offset would move it far.
    return needsHelm() ? std::clamp(1 / std::tan(qDegreesToRadians(angleDeg)), -1.0, 1.0) : 0;
}

GeoPath RouteTurn::path(double acrossNm) const
{
    if (!centre.isValid())
        return {};
    const double side = std::copysign(1.0, angleDeg);
    // A parallel arc shares the centre. With radius 0.5, an offset of 0.2 to starboard leaves 0.3
    // in a starboard turn and 0.7 in a port turn; an inside offset beyond the radius shrinks to
    // the centre.
    const double reachNm = std::max(radiusNm - side * acrossNm, 0.0);
    const int steps = std::max(int(std::ceil(std::abs(angleDeg) / kArcStepDeg)), 1);
    GeoPath points;
    // Seen from the centre, the arc starts abeam on the side away from the turn: entering at 0 and
    // turning 90 to starboard, it sweeps from bearing -90 to 0.
    for (int step = 0; step <= steps; ++step)
        points.push_back(
            geodesy::greatCirclePoint(centre, entryBearingDeg - side * 90 + angleDeg * step / steps, reachNm));
    return points;
}

double RouteTurn::acrossNm(const QGeoCoordinate &position) const
{
    return std::copysign(1.0, angleDeg) * (radiusNm - geodesy::greatCircle(centre, position).distanceNm);
}

// The turns are sized from the member, which is declared and so initialised first; the parameter
// has been moved from by then.
RouteGeometry::RouteGeometry(Route route) : m_route(std::move(route)), m_turns(m_route.waypoints.size())
{
    const std::vector<Waypoint> &waypoints = m_route.waypoints;
    for (size_t i = 1; i < waypoints.size(); ++i)
        m_legs.emplace_back(waypoints[i - 1], waypoints[i].coordinate);
    for (size_t i = 1; i < m_legs.size(); ++i)
        m_turns[i] = turnOf(m_legs[i - 1], m_legs[i], waypoints[i].turnRadius);
    // Room is judged for all legs at the planned radii before any turn is cut to a corner, so the
    // outcome does not depend on the order of the legs. A 1 mile leg with leads of 0.6 and 0.5
    // loses both arcs.
    for (size_t i = 0; i < m_legs.size(); ++i)
        m_hasRoom.push_back(m_turns[i].leadNm + m_turns[i + 1].leadNm <= m_legs[i].lengthNm());
    for (size_t i = 1; i < m_legs.size(); ++i) {
        if (!m_hasRoom[i - 1] || !m_hasRoom[i])
            m_turns[i] = turnOf(m_legs[i - 1], m_legs[i], 0);
    }
}

GeoPath RouteGeometry::track(size_t leg, double acrossNm) const
{
    const RouteLeg &line = m_legs[leg];
    if (!line.isValid())
        return {};

    // On the inside of a turn that is tighter than the offset, the line ends where it meets that of the next leg.
    const auto excessNm = [acrossNm](const RouteTurn &turn) {
        return std::max(std::copysign(1.0, turn.angleDeg) * acrossNm - turn.radiusNm, 0.0);
    };
    const auto trimNm = [&](const RouteTurn &turn) {
        // Parallel lines inside a 90 degree corner, 0.2 off the track, meet 0.2 before the
        // waypoint. The extra trim is held to half the leg.
        const double extraNm = excessNm(turn) * std::tan(qDegreesToRadians(std::abs(turn.angleDeg) / 2));
        return turn.leadNm + std::min(extraNm, line.lengthNm() / 2);
    };
    const RouteTurn &ending = m_turns[leg + 1];
    GeoPath points = line.path(trimNm(m_turns[leg]), line.lengthNm() - trimNm(ending), acrossNm);
    if (excessNm(ending) == 0)
        std::ranges::copy(ending.path(acrossNm), std::back_inserter(points));
    return points;
}

std::vector<GeoPath> RouteGeometry::corridor(size_t leg, double marginNm) const
{
    const RouteLeg &line = m_legs[leg];
    if (!line.isValid())
        return {};
    const double leastNm = std::max(nonNegative(marginNm), kLeastHalfWidthNm);
    double portNm = std::max(line.portLimitNm(), leastNm);
    double starboardNm = std::max(line.starboardLimitNm(), leastNm);
    const bool isLast = leg + 1 == m_legs.size();
    const double fromNm = leg == 0 ? -leastNm : 0;
    const double toNm = line.lengthNm() + (isLast ? leastNm : 0);

    std::vector<GeoPath> rings{ringBetween(line.path(fromNm, toNm, -portNm), line.path(fromNm, toNm, starboardNm))};
    // The last waypoint's turn is empty with angle 0, which also keeps the next leg from being
    // read where there is none. The turn takes the wider limits of its two legs.
    if (const RouteTurn &turn = m_turns[leg + 1]; turn.angleDeg != 0) {
        portNm = std::max(portNm, m_legs[leg + 1].portLimitNm());
        starboardNm = std::max(starboardNm, m_legs[leg + 1].starboardLimitNm());
        rings.push_back(ringBetween(turn.path(-portNm), turn.path(starboardNm)));
    }
    return rings;
}

} // namespace host
