/*
 * Turns each ship position into a snapshot of voyage figures. `checkVoyage` comes first, as the
 * constructor relies on a route with legs. The constructor lays waypoints and event marks on one
 * scale of miles from the route's start and picks a leg. `update` then moves `m_leg` on once the
 * ship has joined the next leg, and measures the rest from there. Positions must come in order of
 * time, since the leg never goes back.
 */
#include "host/engine/routes/VoyageMonitor.h"

#include "host/engine/geo/Geodesy.h"

#include <QtMath>

#include <algorithm>
#include <map>

namespace host {
namespace {

constexpr double kMsPerHour = 3'600'000;
constexpr double kLeastSpeedKn = 0.1;
/// Further than this outside the limits of every leg, a ship is still on its way to the start.
constexpr double kJoiningRangeNm = 0.5;
/// Of two legs that are about equally near, as where a route crosses itself, the earlier is meant.
constexpr double kEquallyNearNm = 0.01;
/// A turn is over when the ship is this steady on the new leg, or has run this far beyond the arc.
constexpr double kSteadyDeg = 3;
constexpr double kTurnOverrunNm = 0.05;
/// An event mark is active for at least this far before and after it.
constexpr double kMarkRangeNm = 0.1;

// What one update found. A value or time that could not be worked out has no entry; its getter
// then returns false and leaves the caller's variable as it was.
class VoyageParameters : public IVoyageParameters
{
public:
    bool getValue(VoyageAttribute id, QVariant &value) const override { return lookUp(values, id, value); }

    bool getTimeToWaypoint(unsigned index, std::int64_t &milliseconds) const override
    {
        return lookUp(timesMs, index, milliseconds);
    }

    bool getActiveEventMarks(std::vector<std::uint64_t> &indices) const override
    {
        indices = marks;
        return true;
    }

    std::map<VoyageAttribute, QVariant> values;
    std::map<unsigned, std::int64_t> timesMs;
    std::vector<std::uint64_t> marks;

private:
    template <class Key, class Value>
    static bool lookUp(const std::map<Key, Value> &map, Key key, Value &value)
    {
        const auto found = map.find(key);
        if (found != map.end())
            value = found->second;
        return found != map.end();
    }
};

// An int ends at 2,147,483,647 ms, a little under 25 days, and converting a larger double to it
// would be undefined.
int cappedMs(double milliseconds)
{
    return int(std::clamp<double>(milliseconds, 0, std::numeric_limits<int>::max()));
}

// Starts from the preferred leg, and another takes over only when nearer by more than the margin.
// With the preferred at 0.500 NM, a leg at 0.495 changes nothing while one at 0.480 wins.
size_t nearestLeg(const std::vector<RouteLeg> &legs, const QGeoCoordinate &position, size_t preferred)
{
    const auto distanceNm = [&](size_t leg) { return legs[leg].distanceNm(legs[leg].locate(position)); };
    size_t nearest = preferred;
    double nearestNm = distanceNm(preferred);
    for (size_t leg = 0; leg < legs.size(); ++leg) {
        if (const double legNm = distanceNm(leg); legNm < nearestNm - kEquallyNearNm) {
            nearest = leg;
            nearestNm = legNm;
        }
    }
    return nearest;
}

} // namespace

StartVoyageResult checkVoyage(const RouteGeometry &geometry, unsigned waypoint, const ShipMotion &ship)
{
    const std::vector<RouteLeg> &legs = geometry.legs();
    if (geometry.route().waypoints.empty())
        return StartVoyageResult::EmptyRoute;
    if (legs.empty() || !std::ranges::all_of(legs, &RouteLeg::isValid))
        return StartVoyageResult::IncorrectGeometry;
    for (size_t leg = 0; leg < legs.size(); ++leg) {
        if (!geometry.hasRoomForTurns(leg))
            return StartVoyageResult::TurnRadiusOutOfLimit;
    }
    // Waypoint n ends leg n - 1, so with three legs 3 is still allowed. 0 leaves the choice of leg
    // to the monitor.
    if (waypoint > legs.size())
        return StartVoyageResult::InvalidArguments;
    if (!ship.position.isValid())
        return StartVoyageResult::NoShipPosition;
    if (std::isnan(ship.speedKn))
        return StartVoyageResult::NoShipSpeed;
    if (std::isnan(ship.courseDeg))
        return StartVoyageResult::NoShipCourse;
    return StartVoyageResult::Success;
}

VoyageMonitor::VoyageMonitor(std::shared_ptr<const RouteGeometry> geometry, unsigned waypoint, const ShipMotion &ship)
    : m_geometry(std::move(geometry)), m_waypointsNm{0}
{
    // The list already holds 0 for the first waypoint, so legs of 2 and 3 NM give 0, 2, 5, and its
    // indices match those of the waypoints.
    const std::vector<RouteLeg> &legs = m_geometry->legs();
    for (const RouteLeg &leg : legs)
        m_waypointsNm.push_back(m_waypointsNm.back() + leg.lengthNm());

    const std::vector<Waypoint> &waypoints = m_geometry->route().waypoints;
    for (size_t i = 0; i < waypoints.size(); ++i) {
        for (const RouteEventMark &mark : waypoints[i].eventMarks) {
            // A mark prefers the leg that starts at its waypoint. The last waypoint starts none,
            // so its marks prefer the leg before.
            const size_t leg = nearestLeg(legs, mark.coordinate, std::min(i, legs.size() - 1));
            const double alongNm = std::clamp(legs[leg].locate(mark.coordinate).alongNm, 0.0, legs[leg].lengthNm());
            m_marks.push_back({m_waypointsNm[leg] + alongNm, mark.distAlarm, mark.timeAlarm / 60.0});
        }
    }

    if (waypoint == 0) {
        const size_t nearest = nearestLeg(legs, ship.position, 0);
        const RouteLeg &leg = legs[nearest];
        const double rangeNm = std::max(leg.portLimitNm(), leg.starboardLimitNm()) + kJoiningRangeNm;
        if (leg.distanceNm(leg.locate(ship.position)) <= rangeNm) {
            m_leg = nearest;
            return;
        }
    } else {
        m_leg = waypoint - 1;
    }
    // A ship beyond the end of the chosen leg has to come back first; until then
    // `hasJoinedNextLeg` refuses to let it go on.
    m_isApproaching = legs[m_leg].locate(ship.position).alongNm < legs[m_leg].lengthNm();
}

bool VoyageMonitor::isOnLastLeg() const
{
    return m_leg + 1 == m_geometry->legs().size();
}

// The wheel-over line may lie aslant, so the distance to it shifts with the offset across. On a 5
// NM leg with a lead of 0.3 and a slope of 0.5, a ship 4 NM along and 0.1 to starboard has 0.75 NM
// left. Negative beyond the line.
double VoyageMonitor::toWheelOverNm(LegOffset offset) const
{
    const RouteTurn &turn = m_geometry->turnAt(m_leg + 1);
    return m_geometry->legs()[m_leg].lengthNm() - turn.leadNm + offset.acrossNm * turn.wheelOverSlope() -
           offset.alongNm;
}

// Must not be called on the last leg, as it reads the one after.
bool VoyageMonitor::hasJoinedNextLeg(const ShipMotion &ship, LegOffset offset) const
{
    const RouteLeg &leg = m_geometry->legs()[m_leg];
    const RouteLeg &next = m_geometry->legs()[m_leg + 1];
    const RouteTurn &turn = m_geometry->turnAt(m_leg + 1);
    const LegOffset onNext = next.locate(ship.position);
    const double beyondArcNm = onNext.alongNm - turn.leadNm;
    if (beyondArcNm < 0)
        return false;

    // For a cut corner the halved angle below asks that the course be more than two thirds of the
    // way round. In a 90 degree turn, 25 degrees short of the new leg is 65 from the old and
    // passes; 30 short does not.
    const double offNextDeg = std::abs(turnBetween(ship.courseDeg, next.bearingAt(onNext.alongNm)));
    if (m_isApproaching && toWheelOverNm(offset) <= 0)
        return !turn.needsHelm() || offNextDeg <= kSteadyDeg || beyondArcNm >= kTurnOverrunNm;

    // A ship that cuts a sharp corner never reaches the wheel-over line.
    return m_isApproaching && next.distanceNm(onNext) < leg.distanceNm(offset) &&
           offNextDeg < std::abs(turnBetween(ship.courseDeg, turn.entryBearingDeg)) / 2;
}

// One call can pass several legs, as after a long gap between positions. The offset returned is
// measured on the leg where the loop stops.
LegOffset VoyageMonitor::advance(const ShipMotion &ship)
{
    for (;; ++m_leg) {
        const LegOffset offset = m_geometry->legs()[m_leg].locate(ship.position);
        m_isApproaching = m_isApproaching || offset.alongNm < m_geometry->legs()[m_leg].lengthNm();
        if (isOnLastLeg() || !hasJoinedNextLeg(ship, offset))
            return offset;
    }
}

// Measured from the path to be sailed: the leg up to the start of the arc, then the arc, then the
// next leg. Against the old leg alone, a ship that turns as planned would seem to stray.
double VoyageMonitor::crossTrackNm(const QGeoCoordinate &position, LegOffset offset) const
{
    const RouteTurn &turn = m_geometry->turnAt(m_leg + 1);
    if (isOnLastLeg() || !m_isApproaching || offset.alongNm <= m_geometry->legs()[m_leg].lengthNm() - turn.leadNm)
        return offset.acrossNm;
    const LegOffset onNext = m_geometry->legs()[m_leg + 1].locate(position);
    return onNext.alongNm >= turn.leadNm ? onNext.acrossNm : turn.acrossNm(position);
}

// Negative is to port. In a turn the limits of either leg will do. `isTurning` must be false on
// the last leg, which has none after it.
bool VoyageMonitor::isWithinLimits(double acrossNm, bool isTurning) const
{
    const auto isWithin = [acrossNm](const RouteLeg &leg) {
        const double limitNm = acrossNm < 0 ? leg.portLimitNm() : leg.starboardLimitNm();
        return limitNm == 0 || std::abs(acrossNm) <= limitNm; // a leg may have no limit
    };
    return isWithin(m_geometry->legs()[m_leg]) || (isTurning && isWithin(m_geometry->legs()[m_leg + 1]));
}

// The longest of the three ranges counts: a mark with notices of 2 NM and half an hour comes up 6
// NM ahead at 12 kn. The indices number the marks through the whole route, in waypoint order.
std::vector<std::uint64_t> VoyageMonitor::activeMarks(double routeNm, double speedKn) const
{
    std::vector<std::uint64_t> active;
    for (size_t i = 0; i < m_marks.size(); ++i) {
        const Mark &mark = m_marks[i];
        const double aheadNm = mark.routeNm - routeNm;
        if (aheadNm >= -kMarkRangeNm && aheadNm <= std::max({kMarkRangeNm, mark.noticeNm, mark.noticeHours * speedKn}))
            active.push_back(i);
    }
    return active;
}

IVoyageParametersSP VoyageMonitor::update(const ShipMotion &ship, double predictedNm, qint64 nowMs)
{
    using enum VoyageAttribute;
    const LegOffset offset = advance(ship);
    const std::vector<Waypoint> &waypoints = m_geometry->route().waypoints;
    const RouteLeg &leg = m_geometry->legs()[m_leg];
    const size_t active = m_leg + 1;
    const RouteTurn &turn = m_geometry->turnAt(active);

    // Only abeam of the leg does the distance along it tell how far there is to go. Before its
    // start or past its end, the straight way to the waypoint is taken.
    const bool isOnLeg = m_isApproaching && offset.alongNm >= 0;
    const double toWaypointNm = isOnLeg ? std::max(leg.lengthNm() - offset.alongNm, 0.0)
                                        : geodesy::greatCircle(ship.position, waypoints[active].coordinate).distanceNm;
    const double wheelOverNm = std::max(isOnLeg ? toWheelOverNm(offset) : toWaypointNm - turn.leadNm, 0.0);
    // Can be negative: with the waypoint 5 NM along the route and 7 NM to go it is -2, and the
    // distance to the end grows by the same 2.
    const double routeNm = m_waypointsNm[active] - toWaypointNm;
    const bool isTurning = isOnLeg && turn.needsHelm() && wheelOverNm == 0;
    const double acrossNm = crossTrackNm(ship.position, offset);
    const double directionDeg = leg.bearingAt(std::min(offset.alongNm, leg.lengthNm()));

    // The present course says nothing of what follows the wheel-over line.
    const double driftNm =
        std::min(predictedNm, wheelOverNm) * std::sin(qDegreesToRadians(ship.courseDeg - directionDeg));

    auto parameters = std::make_shared<VoyageParameters>();
    auto &values = parameters->values;
    // Without a course the drift is NaN and counts as none, so the prediction then repeats the
    // present state.
    values = {
        {ActiveWaypoint, int(active)},
        {LastWaypoint, int(waypoints.size() - 1)},
        {CrossTrackDistance, acrossNm},
        {DistanceToEnd, m_waypointsNm.back() - routeNm},
        {DistanceToWheelOver, wheelOverNm},
        {LegDirection, directionDeg},
        {TurnNow, isTurning},
        {WithinLimits, isWithinLimits(acrossNm, isTurning)},
        {PredictedWithinLimits, isWithinLimits(acrossNm + (std::isnan(driftNm) ? 0 : driftNm), isTurning)},
    };
    if (!isOnLastLeg()) {
        const RouteLeg &next = m_geometry->legs()[active];
        values[NextLegDirection] = next.bearingAt(0);
        values[NextLegDistance] = next.lengthNm();
        if (isTurning)
            values[LegDirection] = next.bearingAt(0);
    }

    // NaN fails this comparison, so an unknown speed counts as lying still, and no times are
    // given.
    const bool isUnderWay = ship.speedKn >= kLeastSpeedKn;
    parameters->marks = activeMarks(routeNm, isUnderWay ? ship.speedKn : 0);
    if (isUnderWay) {
        std::int64_t staysMs = 0;
        std::int64_t arrivalMs = 0;
        // A stay delays only the waypoints after it. At 10 kn, with waypoints 5 and 10 NM ahead
        // and a stay of 600 s at the first, the arrivals are 30 and 70 minutes away.
        for (size_t i = active; i < waypoints.size(); ++i) {
            arrivalMs = staysMs + std::llround((m_waypointsNm[i] - routeNm) / ship.speedKn * kMsPerHour);
            parameters->timesMs[i] = arrivalMs;
            staysMs += std::int64_t(waypoints[i].stayTime) * 1000;
        }
        values[TimeToWheelOverMs] = cappedMs(wheelOverNm / ship.speedKn * kMsPerHour);
        values[TimeToEndMs] = cappedMs(arrivalMs);
        values[EtaMs] = qulonglong(nowMs + arrivalMs);
        values[EtaSeconds] = qlonglong((nowMs + arrivalMs) / 1000);
    }
    return parameters;
}

} // namespace host
