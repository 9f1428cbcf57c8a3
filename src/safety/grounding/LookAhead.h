#pragma once

#include "platform/safety/IGroundCheckManager.h"

#include <QGeoCoordinate>

#include <array>
#include <list>

class ISdkManager;

namespace qorvanta::ecs {

using Outline = std::list<QGeoCoordinate>;

/// The ship at one moment. Degrees, knots and metres; NaN for what is unknown.
struct ShipMotion {
    QGeoCoordinate position;
    double cog = qQNaN();
    double hdg = qQNaN();
    double sog = qQNaN();
    double stw = qQNaN();
    /// From the reference point to the bow, the stern and either side.
    double toBow = 0;
    double toStern = 0;
    double toPort = 0;
    double toStarboard = 0;

    /// Over ground where that is known.
    double course() const { return qIsNaN(cog) ? hdg : cog; }
    double speed() const { return qIsNaN(sog) ? stw : sog; }
};

struct LookAheadSettings {
    /// The full opening of the sector, in degrees.
    double guardZoneAngle = 0;
    bool useDistanceLength = false;
    double distanceLengthNm = 0;
    double distanceTimeMin = 0;
};

/// The strip of water that the ship is about to sweep.
struct AlertRectangle {
    Outline outline;
    /// Its two corners abreast of the ship, port first.
    std::array<QGeoCoordinate, 2> beamStarts;
};

/// The shapes ahead of the ship: the wide zone that is searched, the narrow rectangle in which a find raises an alert,
/// and what is drawn of them. Any thread.
class LookAhead
{
public:
    /// `geodesy` must outlive this object.
    LookAhead(const ISdkManager &geodesy, const ShipMotion &ship) : m_geodesy(geodesy), m_ship(ship) {}

    /// Fills in the course, the distance, the half width and the area: a rectangle from abreast of the stern to the
    /// look-ahead distance, closed astern by a half circle. False when there is nothing to look at.
    bool createCheckGeometry(const LookAheadSettings &settings, GroundingCheckParameters &parameters) const;
    AlertRectangle createAlertsGeometry(double distanceNm, double widthM) const;
    /// Metres across the course from the reference point to the middle of the hull, positive to starboard.
    double calculateCCRPoffset() const;

    /// A pie slice ahead with `arcSteps` + 1 points on its arc.
    Outline sector(double course, double angle, double distanceNm, int arcSteps) const;
    /// Where a point will be in that time if it moves with the ship; invalid when that is unknown.
    QGeoCoordinate positionAfter(const QGeoCoordinate &start, double seconds) const;

private:
    /// Invalid when it cannot be calculated.
    QGeoCoordinate destination(const QGeoCoordinate &start, double bearing, double distanceNm) const;
    QGeoCoordinate sternCenter() const;

    const ISdkManager &m_geodesy;
    const ShipMotion m_ship;
};

} // namespace qorvanta::ecs
