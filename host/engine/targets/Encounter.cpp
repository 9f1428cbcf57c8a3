/*
 * Works out how a target lies to own ship and how close the two will come if both keep course and
 * speed. Positions become a flat (east, north) offset in nautical miles, velocities are vectors in
 * knots, and unknown values travel through as NaN.
 */
#include "host/engine/targets/Encounter.h"

#include "host/engine/geo/Geodesy.h"

#include <QtMath>

#include <cmath>

namespace host {

namespace {

/// Below this, a speed is the noise of a position sensor.
constexpr double kStillKn = 0.2;
constexpr double kLeastRelativeSpeedKn = 0.01;

} // namespace

QPointF vectorOf(double courseDeg, double length)
{
    // An unknown course at 0.2 kn or more gives NaN, and so does an unknown speed.
    if (std::isnan(courseDeg) && length < kStillKn)
        return {};
    const double course = qDegreesToRadians(courseDeg);
    return QPointF(std::sin(course), std::cos(course)) * length;
}

double courseOf(QPointF vector)
{
    return geodesy::normalizedBearing(qRadiansToDegrees(std::atan2(vector.x(), vector.y())));
}

double lengthOf(QPointF vector)
{
    return std::hypot(vector.x(), vector.y());
}

Encounter encounterOf(const Kinematics &ownShip, const Kinematics &target, double reportAgeS)
{
    if (!ownShip.position.isValid() || !target.position.isValid())
        return {};
    const geodesy::Leg leg = geodesy::greatCircle(ownShip.position, target.position);
    Encounter encounter{leg.bearingDeg, geodesy::normalizedBearing(leg.bearingDeg - ownShip.heading), leg.distanceNm};

    // The target is moved on by its report's age: 12 kn for 30 s is 0.1 nm.
    const QPointF offsetNm = vectorOf(leg.bearingDeg, leg.distanceNm) + velocityKn(target) * reportAgeS / 3600;
    const QPointF relativeKn = velocityKn(target) - velocityKn(ownShip);
    const double speedKn = lengthOf(relativeKn);
    if (speedKn < kLeastRelativeSpeedKn) {
        // The range never changes, so there is no moment of closest approach.
        encounter.cpaNm = lengthOf(offsetNm);
        return encounter;
    }
    // A target 5 nm north that closes at 10 kn gives 50 / 100 = 0.5 h, so TCPA is 30 minutes and
    // CPA 0.
    const double hours = -QPointF::dotProduct(offsetNm, relativeKn) / (speedKn * speedKn);
    encounter.cpaNm = lengthOf(offsetNm + relativeKn * hours);
    encounter.tcpaMinutes = hours * 60;
    return encounter;
}

} // namespace host
