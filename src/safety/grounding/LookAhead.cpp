/*
 * Builds the outlines of the grounding check from the ship's position, course, speed and
 * dimensions. Corners are reached by chained steps through destination, which takes nautical
 * miles, so metres are converted first. A step that cannot be calculated gives an invalid
 * coordinate, and withoutGaps drops it from the finished outline.
 */
#include "safety/grounding/LookAhead.h"

#include "core/ecsUtils.h"
#include "platform/engine/ISdkManager.h"

#include <QtMath>

#include <cmath>

namespace qorvanta::ecs {

using ecsUtils::convertMetersToNm;

namespace {

// Bearings relative to the course.
constexpr double kStarboard = 90;
constexpr double kAstern = 180;
constexpr double kPort = 270;

constexpr double kMinutesPerHour = 60;
constexpr double kSecondsPerHour = 3600;

Outline withoutGaps(Outline outline)
{
    outline.remove_if([](const QGeoCoordinate &point) { return !point.isValid(); });
    return outline;
}

} // namespace

bool LookAhead::createCheckGeometry(const LookAheadSettings &settings, GroundingCheckParameters &parameters) const
{
    const double course = m_ship.course();
    // A look-ahead time becomes a distance through the speed: 12 knots for 10 minutes give 2
    // nautical miles.
    const double distance = settings.useDistanceLength ? settings.distanceLengthNm
                                                       : m_ship.speed() * settings.distanceTimeMin / kMinutesPerHour;
    parameters.course = course;
    parameters.area.clear();
    const QGeoCoordinate origin = sternCenter();
    // Written so that NaN fails too.
    if (!(distance > 0 && settings.guardZoneAngle > 0) || !origin.isValid() || std::isnan(course + m_ship.toBow))
        return false;

    const double halfWidth = distance * std::tan(qDegreesToRadians(settings.guardZoneAngle / 2));
    const QGeoCoordinate portQuarter = destination(origin, course + kPort, halfWidth);
    // The side starts level with the stern, so the distance from the ship's position to the stern
    // is added. The far edge then lies the full look-ahead distance ahead of the position.
    const QGeoCoordinate portBow = destination(portQuarter, course, convertMetersToNm(m_ship.toStern) + distance);
    Outline area = {portQuarter, portBow, destination(portBow, course + kStarboard, 2 * halfWidth)};
    // Closes the area behind the ship with a half circle around the stern, in steps of one degree
    // from starboard through astern to port. On course 45.5 the bearings run from 136 to 315;
    // those past 360 are normalized in destination.
    for (int bearing = qCeil(course + kStarboard); bearing <= course + kPort; ++bearing)
        area.push_back(destination(origin, bearing, halfWidth));
    area.push_back(portQuarter);

    parameters.distance = distance;
    parameters.halfWidth = halfWidth;
    parameters.area = withoutGaps(area);
    return true;
}

AlertRectangle LookAhead::createAlertsGeometry(double distanceNm, double widthM) const
{
    const double course = m_ship.course();
    const double width = convertMetersToNm(widthM);
    const double offset = convertMetersToNm(calculateCCRPoffset());
    // The offset shifts the rectangle sideways without changing its width. With 100 m of width and
    // an offset of 10 m to starboard, the port side is 40 m away and the starboard side 60 m.
    const QGeoCoordinate port = destination(m_ship.position, course + kPort, width / 2 - offset);
    const QGeoCoordinate starboard = destination(m_ship.position, course + kStarboard, width / 2 + offset);
    const QGeoCoordinate portAhead = destination(port, course, distanceNm);
    const QGeoCoordinate starboardAhead = destination(portAhead, course + kStarboard, width);
    return {withoutGaps({m_ship.position, port, portAhead, starboardAhead, starboard, m_ship.position}),
            {port, starboard}};
}

// How far the middle of the hull lies to starboard of the ship's position, in metres, measured
// across the course. With 10 m to port, 30 m to starboard and no drift it is 10 m. An unknown
// heading gives 0, which centres the rectangle on the position.
double LookAhead::calculateCCRPoffset() const
{
    if (std::isnan(m_ship.hdg))
        return 0;
    const double drift = qDegreesToRadians(m_ship.hdg - m_ship.course());
    return (m_ship.toBow - m_ship.toStern) / 2 * std::sin(drift) +
           (m_ship.toStarboard - m_ship.toPort) / 2 * std::cos(drift);
}

Outline LookAhead::sector(double course, double angle, double distanceNm, int arcSteps) const
{
    Outline outline = {m_ship.position};
    // Both ends of the arc are included: 60 degrees in 12 steps give 13 points, from 30 degrees
    // left of the course to 30 degrees right. Without an angle or a distance only the position
    // remains, twice.
    for (int step = 0; angle > 0 && distanceNm > 0 && step <= arcSteps; ++step)
        outline.push_back(destination(m_ship.position, course - angle / 2 + angle * step / arcSteps, distanceNm));
    outline.push_back(m_ship.position);
    return withoutGaps(outline);
}

QGeoCoordinate LookAhead::positionAfter(const QGeoCoordinate &start, double seconds) const
{
    return destination(start, m_ship.course(), m_ship.speed() * seconds / kSecondsPerHour);
}

QGeoCoordinate LookAhead::destination(const QGeoCoordinate &start, double bearing, double distanceNm) const
{
    double latitude = 0;
    double longitude = 0;
    if (!m_geodesy.calculateGreatCirclePoint(start.latitude(), start.longitude(), ecsUtils::normalizeAngle(bearing),
                                             distanceNm, latitude, longitude))
        return {};
    return {latitude, longitude};
}

QGeoCoordinate LookAhead::sternCenter() const
{
    const double toCenterLine = (m_ship.toStarboard - m_ship.toPort) / 2;
    // Turns the bearing from dead astern towards the centre line. With 10 m to starboard and 100 m
    // astern it is about 5.7 degrees, so on course 0 the stern centre bears about 174.3.
    const double offAstern = qRadiansToDegrees(std::atan2(toCenterLine, m_ship.toStern));
    return destination(m_ship.position, m_ship.course() + kAstern - offAstern,
                       convertMetersToNm(std::hypot(toCenterLine, m_ship.toStern)));
}

} // namespace qorvanta::ecs
