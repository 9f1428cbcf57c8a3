/*
 * Converts between geographic positions, Mercator metres and screen pixels. The mercator functions
 * carry the ellipsoid's mathematics; Viewport adds scale, rotation and picture size around its
 * centre. toScreen and toGeo treat single points, and mercatorToScreen packs the same mapping,
 * without the wrap, into one matrix.
 */
#include "host/engine/geo/Viewport.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace host {

namespace {

constexpr double kEccentricity = 0.0818191908426215;
constexpr double kMetresPerNm = 1852;

double clampedLatitudeRad(double latitude)
{
    return qDegreesToRadians(std::clamp(latitude, -mercator::kMaxLatitude, mercator::kMaxLatitude));
}

// What the ellipsoid takes off the sphere's Mercator northing, before scaling by the radius. Both
// project and unproject need it, with opposite signs.
double ellipsoidCorrection(double latitudeRad)
{
    return kEccentricity * std::atanh(kEccentricity * std::sin(latitudeRad));
}

} // namespace

QPointF mercator::project(QPointF lonLat)
{
    const double latitude = clampedLatitudeRad(lonLat.y());
    const double isometric = std::asinh(std::tan(latitude)) - ellipsoidCorrection(latitude);
    return QPointF(qDegreesToRadians(lonLat.x()), isometric) * kEquatorRadiusM;
}

QPointF mercator::unproject(QPointF metres)
{
    constexpr int kRounds = 6; // each gains more than two digits
    const double isometric = metres.y() / kEquatorRadiusM;
    // The correction depends on the latitude that is being sought, so the sphere's answer is the
    // first guess and each round corrects it with the latest one.
    double latitude = std::atan(std::sinh(isometric));
    for (int round = 0; round < kRounds; ++round)
        latitude = std::atan(std::sinh(isometric + ellipsoidCorrection(latitude)));
    return {std::remainder(qRadiansToDegrees(metres.x() / kEquatorRadiusM), 360.0),
            std::clamp(qRadiansToDegrees(latitude), -kMaxLatitude, kMaxLatitude)};
}

double mercator::stretch(double latitude)
{
    const double radians = clampedLatitudeRad(latitude);
    const double eSin = kEccentricity * std::sin(radians);
    // At latitude 60 this is about 1.995, so a scale of 100000 at the equator has a trueScale of
    // about 50100 there.
    return std::sqrt(1 - eSin * eSin) / std::cos(radians);
}

double mercator::nearestX(double x, double referenceX)
{
    // With the reference at 179 E, an x at 179 W is 358 degrees lower; that rounds to one turn,
    // and x moves to 181 degrees.
    return x - kWorldWidthM * std::round((x - referenceX) / kWorldWidthM);
}

double Viewport::trueScale() const
{
    return scale / mercator::stretch(centre.y());
}

double Viewport::pixelsPerNm() const
{
    return kMetresPerNm * pixelsPerMetre / trueScale();
}

QTransform Viewport::mercatorToScreen() const
{
    const QPointF origin = mercator::project(centre);
    const double pixelsPerUnit = 1 / mercatorMetresPerPixel();
    // Qt applies the last call to a point first: centre to the origin, scale with y flipped,
    // rotate, then shift to the middle of the picture.
    QTransform transform;
    transform.translate(size.width() / 2, size.height() / 2);
    transform.rotate(rotationDeg);
    transform.scale(pixelsPerUnit, -pixelsPerUnit);
    transform.translate(-origin.x(), -origin.y());
    return transform;
}

QRectF Viewport::mercatorBounds(double marginPx) const
{
    const QSizeF grown = size + QSizeF(2 * marginPx, 2 * marginPx);
    // Only the size of the rotated box matters here, because its centre is set afterwards. That
    // size is the same for either sense of rotation, so the flipped y axis needs no care.
    QRectF bounds = QTransform().rotate(rotationDeg).mapRect(QRectF(QPointF(), grown * mercatorMetresPerPixel()));
    bounds.moveCenter(mercator::project(centre));
    return bounds;
}

QPointF Viewport::toScreen(QPointF lonLat) const
{
    const QPointF origin = mercator::project(centre);
    const QPointF point = mercator::project(lonLat);
    const double east = mercator::nearestX(point.x(), origin.x()) - origin.x();
    const double north = point.y() - origin.y();
    return rect().center() + (direction(90) * east + direction(0) * north) / mercatorMetresPerPixel();
}

QPointF Viewport::toGeo(QPointF pixel) const
{
    const QPointF offset = (pixel - rect().center()) * mercatorMetresPerPixel();
    // The two directions are perpendicular unit vectors, so dot products undo the sum in toScreen.
    const QPointF eastNorth(QPointF::dotProduct(offset, direction(90)), QPointF::dotProduct(offset, direction(0)));
    return mercator::unproject(mercator::project(centre) + eastNorth);
}

QPointF Viewport::direction(double bearingDeg) const
{
    const double angle = qDegreesToRadians(bearingDeg + rotationDeg);
    // The angle runs clockwise from up, and y grows downwards, hence the minus. With a rotation of
    // -90, bearing 90 gives (0, -1), straight up.
    return {std::sin(angle), -std::cos(angle)};
}

Viewport Viewport::part(const QRectF &pixels) const
{
    Viewport result = *this;
    result.centre = toGeo(pixels.center());
    result.size = pixels.size();
    return result;
}

} // namespace host
