#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

namespace host {

/// The Mercator projection of WGS 84, in metres that are true at the equator: x east, y north.
/// A geographic QPointF is always (longitude, latitude) in degrees.
namespace mercator {

constexpr double kEquatorRadiusM = 6378137.0;
constexpr double kWorldWidthM = 2 * 3.14159265358979323846 * kEquatorRadiusM;
/// The poles are infinitely far away; latitudes are clamped to this.
constexpr double kMaxLatitude = 89.9;

/// Longitude is not wrapped, so a line that runs on past 180 degrees stays in one piece.
QPointF project(QPointF lonLat);
/// The longitude of the result lies in [-180, 180].
QPointF unproject(QPointF metres);
/// Mercator metres for one metre on the ground at a latitude.
double stretch(double latitude);
/// `x` moved by whole turns of the globe to lie nearest to `referenceX`.
double nearestX(double x, double referenceX);

} // namespace mercator

/// What part of the world a picture shows. A plain value, copied freely between threads.
/// Screen pixels have their origin at the top left, y down.
struct Viewport {
    static constexpr double kDefaultPixelsPerMetre = 96 / 0.0254;

    QPointF centre;                                 ///< (longitude, latitude) at the middle of the picture
    double scale = 100000;                          ///< denominator, true at the equator
    double rotationDeg = 0;                         ///< the chart is turned clockwise by this: -h puts bearing h up
    QSizeF size;                                    ///< pixels
    double pixelsPerMetre = kDefaultPixelsPerMetre; ///< of the display

    bool operator==(const Viewport &) const = default;

    QRectF rect() const { return {QPointF(), size}; }
    double mercatorMetresPerPixel() const { return scale / pixelsPerMetre; }
    double pixelsPerMm() const { return pixelsPerMetre / 1000; }
    /// The scale denominator at the centre's latitude: the one to compare with a cell's or a feature's.
    double trueScale() const;
    /// At the centre's latitude.
    double pixelsPerNm() const;

    /// For bulk drawing. It does not wrap: shift data by `mercator::nearestX` first.
    QTransform mercatorToScreen() const;
    /// The upright box around the picture grown by a margin, in Mercator metres (top() is its southern
    /// edge). Near the 180th meridian it reaches beyond half the world's width.
    QRectF mercatorBounds(double marginPx = 0) const;

    /// Takes the copy of the position that is nearest to the centre.
    QPointF toScreen(QPointF lonLat) const;
    QPointF toGeo(QPointF pixel) const;
    /// The unit vector on the screen of a true bearing.
    QPointF direction(double bearingDeg) const;

    /// The view of a rectangle of this picture's pixels, which may reach outside it.
    Viewport part(const QRectF &pixels) const;
};

} // namespace host
