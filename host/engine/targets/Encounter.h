#pragma once

#include <QGeoCoordinate>
#include <QPointF>

namespace host {

/// Where a vessel is and how it moves. What is not known is NaN.
struct Kinematics {
    QGeoCoordinate position;
    double cog = qQNaN();
    double sogKn = qQNaN();
    double heading = qQNaN();
};

/// How a target lies to own ship. What cannot be told is NaN.
struct Encounter {
    double bearing = qQNaN();
    double relativeBearing = qQNaN();
    double distanceNm = qQNaN();
    double cpaNm = qQNaN();
    double tcpaMinutes = qQNaN(); ///< negative once the closest point is passed
};

/// A course and a length as (east, north). A vessel that lies still needs no course.
QPointF vectorOf(double courseDeg, double length);
double courseOf(QPointF vector);
double lengthOf(QPointF vector);

inline QPointF velocityKn(const Kinematics &vessel)
{
    return vectorOf(vessel.cog, vessel.sogKn);
}

/// Bearing and distance are those of the reported position; the closest approach allows for the report's age.
Encounter encounterOf(const Kinematics &ownShip, const Kinematics &target, double reportAgeS = 0);

} // namespace host
