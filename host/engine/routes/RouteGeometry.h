#pragma once

#include "platform/routes/Route.h"

#include <vector>

namespace host {

using GeoPath = std::vector<QGeoCoordinate>;

/// Where a position lies from a leg, or from its prolongation.
struct LegOffset {
    double alongNm = 0;
    double acrossNm = 0; ///< positive to starboard
};

/// The line from one waypoint to the next, with its cross-track limits.
class RouteLeg
{
public:
    RouteLeg(const Waypoint &from, const QGeoCoordinate &to);

    /// False when an end is no position, or both are the same.
    bool isValid() const;
    double lengthNm() const { return m_lengthNm; }
    double portLimitNm() const { return m_portLimitNm; }
    double starboardLimitNm() const { return m_starboardLimitNm; }

    QGeoCoordinate pointAt(double alongNm, double acrossNm = 0) const;
    double bearingAt(double alongNm) const;
    LegOffset locate(const QGeoCoordinate &position) const;
    /// From the nearest point between its ends.
    double distanceNm(LegOffset offset) const;
    /// A stretch of the leg, or of a line beside it, as points that may be joined by straight lines.
    GeoPath path(double fromNm, double toNm, double acrossNm = 0) const;

private:
    QGeoCoordinate m_start;
    bool m_isRhumbLine;
    double m_portLimitNm;
    double m_starboardLimitNm;
    double m_lengthNm;
    double m_bearingDeg;
};

/// The arc on which a ship leaves one leg for the next. Without a radius it is a corner.
struct RouteTurn {
    double angleDeg = 0; ///< positive to starboard
    double radiusNm = 0;
    double leadNm = 0; ///< from the waypoint to either end of the arc
    double entryBearingDeg = 0;
    QGeoCoordinate centre;

    /// False where the route runs nearly straight on.
    bool needsHelm() const;
    /// How far the wheel-over line, which leans towards the next leg, advances for each mile to starboard.
    double wheelOverSlope() const;
    /// The arc, or one beside it.
    GeoPath path(double acrossNm = 0) const;
    double acrossNm(const QGeoCoordinate &position) const;
};

/// The legs and turns of a route. An immutable value.
class RouteGeometry
{
public:
    explicit RouteGeometry(Route route);

    const Route &route() const { return m_route; }
    const std::vector<RouteLeg> &legs() const { return m_legs; }
    /// The first and last waypoint have an empty turn; one whose arc does not fit its legs has a corner.
    const RouteTurn &turnAt(size_t waypoint) const { return m_turns[waypoint]; }
    /// False when the leg is too short for the turns at its ends.
    bool hasRoomForTurns(size_t leg) const { return m_hasRoom[leg]; }

    /// The track along a leg and through the turn at its end, or a line beside that track.
    GeoPath track(size_t leg, double acrossNm = 0) const;
    /// Rings that together cover a leg and the turn at its end, out to the limits but at least to `marginNm`.
    std::vector<GeoPath> corridor(size_t leg, double marginNm) const;

private:
    Route m_route;
    std::vector<RouteLeg> m_legs;
    std::vector<RouteTurn> m_turns;
    std::vector<bool> m_hasRoom;
};

/// The change from one bearing to another, within half a circle either way.
double turnBetween(double fromDeg, double toDeg);

} // namespace host
