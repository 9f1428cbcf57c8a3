#pragma once

#include <QGeoCoordinate>
#include <QPointF>

#include <vector>

/// Distances and bearings on WGS 84. Bearings are degrees true in [0, 360). An invalid position gives NaN.
namespace host::geodesy {

constexpr double kMetresPerNm = 1852;

struct Leg {
    double distanceNm;
    double bearingDeg;
    double reverseBearingDeg; ///< from the end back to the start
};

Leg greatCircle(const QGeoCoordinate &from, const QGeoCoordinate &to);
Leg rhumbLine(const QGeoCoordinate &from, const QGeoCoordinate &to);

/// The result is invalid when an argument is not a number, or when a rhumb line would run past a pole.
QGeoCoordinate greatCirclePoint(const QGeoCoordinate &from, double bearingDeg, double distanceNm);
QGeoCoordinate rhumbLinePoint(const QGeoCoordinate &from, double bearingDeg, double distanceNm);

/// The great circle as a line of points, both ends included, close enough to be joined by straight lines on the chart.
std::vector<QGeoCoordinate> greatCirclePath(const QGeoCoordinate &from, const QGeoCoordinate &to);

double normalizedBearing(double degrees);

inline QPointF lonLat(const QGeoCoordinate &position)
{
    return {position.longitude(), position.latitude()};
}

inline QGeoCoordinate coordinate(QPointF lonLat)
{
    return {lonLat.y(), lonLat.x()};
}

} // namespace host::geodesy
