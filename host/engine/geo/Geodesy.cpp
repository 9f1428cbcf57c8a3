/*
 * Measures and lays off distances and bearings on the WGS 84 ellipsoid, along geodesics and rhumb
 * lines. GeographicLib works in metres, so the conversion to and from nautical miles happens here.
 * greatCirclePath joins both directions of the problem: greatCircle gives it length and first
 * bearing, greatCirclePoint the points between.
 */
#include "host/engine/geo/Geodesy.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/Rhumb.hpp>

#include <cmath>

namespace host::geodesy {

using GeographicLib::Geodesic;
using GeographicLib::Rhumb;

Leg greatCircle(const QGeoCoordinate &from, const QGeoCoordinate &to)
{
    double metres = 0, initial = 0, final = 0;
    Geodesic::WGS84().Inverse(from.latitude(), from.longitude(), to.latitude(), to.longitude(), metres, initial, final);
    // The azimuth at the end points onward along the line, so half a turn makes it the bearing
    // back.
    return {metres / kMetresPerNm, normalizedBearing(initial), normalizedBearing(final + 180)};
}

Leg rhumbLine(const QGeoCoordinate &from, const QGeoCoordinate &to)
{
    double metres = 0, bearing = 0;
    Rhumb::WGS84().Inverse(from.latitude(), from.longitude(), to.latitude(), to.longitude(), metres, bearing);
    return {metres / kMetresPerNm, normalizedBearing(bearing), normalizedBearing(bearing + 180)};
}

QGeoCoordinate greatCirclePoint(const QGeoCoordinate &from, double bearingDeg, double distanceNm)
{
    double latitude = 0, longitude = 0;
    Geodesic::WGS84().Direct(from.latitude(), from.longitude(), bearingDeg, distanceNm * kMetresPerNm, latitude,
                             longitude);
    return {latitude, longitude};
}

QGeoCoordinate rhumbLinePoint(const QGeoCoordinate &from, double bearingDeg, double distanceNm)
{
    double latitude = 0, longitude = 0;
    Rhumb::WGS84().Direct(from.latitude(), from.longitude(), bearingDeg, distanceNm * kMetresPerNm, latitude,
                          longitude);
    return {latitude, longitude};
}

std::vector<QGeoCoordinate> greatCirclePath(const QGeoCoordinate &from, const QGeoCoordinate &to)
{
    constexpr double kLongestStepNm = 20;
    const Leg leg = greatCircle(from, to);
    if (std::isnan(leg.distanceNm))
        return {};

    // A leg of 50 nm gives 3 steps, so points at 16.7 and 33.3 nm between the ends. A zero length
    // gives just the two ends.
    const int steps = int(std::ceil(leg.distanceNm / kLongestStepNm));
    std::vector<QGeoCoordinate> path{from};
    for (int step = 1; step < steps; ++step)
        path.push_back(greatCirclePoint(from, leg.bearingDeg, leg.distanceNm * step / steps));
    path.push_back(to);
    return path;
}

double normalizedBearing(double degrees)
{
    // fmod keeps the sign: -30 becomes 330 by the addition, while 10 becomes 370 and needs the
    // second fmod.
    return std::fmod(std::fmod(degrees, 360) + 360, 360);
}

} // namespace host::geodesy
