#pragma once

#include "host/engine/routes/RouteGeometry.h"
#include "platform/routes/IVoyageParameters.h"

namespace host {

/// What is known of the own ship; NaN where nothing is.
struct ShipMotion {
    QGeoCoordinate position;
    double courseDeg = std::numeric_limits<double>::quiet_NaN();
    double speedKn = std::numeric_limits<double>::quiet_NaN();
};

/// Whether a voyage along the route can begin now.
StartVoyageResult checkVoyage(const RouteGeometry &geometry, unsigned waypoint, const ShipMotion &ship);

/// Follows a ship along a route that `checkVoyage` has accepted. For one thread at a time.
class VoyageMonitor
{
public:
    /// For waypoint 0 it joins the route at the nearest leg, or at the first when the ship is far from all.
    VoyageMonitor(std::shared_ptr<const RouteGeometry> geometry, unsigned waypoint, const ShipMotion &ship);

    /// `predictedNm` is how far ahead to look for a breach of the limits.
    IVoyageParametersSP update(const ShipMotion &ship, double predictedNm, qint64 nowMs);

    size_t activeWaypoint() const { return m_leg + 1; }

private:
    struct Mark {
        double routeNm; ///< from the start of the route to the point abeam of the mark
        double noticeNm;
        double noticeHours;
    };

    bool isOnLastLeg() const;
    double toWheelOverNm(LegOffset offset) const;
    bool hasJoinedNextLeg(const ShipMotion &ship, LegOffset offset) const;
    LegOffset advance(const ShipMotion &ship);
    double crossTrackNm(const QGeoCoordinate &position, LegOffset offset) const;
    bool isWithinLimits(double acrossNm, bool isTurning) const;
    std::vector<std::uint64_t> activeMarks(double routeNm, double speedKn) const;

    std::shared_ptr<const RouteGeometry> m_geometry;
    std::vector<double> m_waypointsNm; ///< from the start of the route
    std::vector<Mark> m_marks;
    size_t m_leg = 0;
    /// False while the ship has yet to come back to a waypoint that it had passed when it was chosen.
    bool m_isApproaching = true;
};

} // namespace host
