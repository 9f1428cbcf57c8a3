#pragma once

#include <QGeoCoordinate>
#include <QPointF>
#include <QSizeF>

#include <optional>
#include <utility>
#include <vector>

// The arithmetic of the chart tools.
namespace qorvanta::ecs::gui {

/// Two opposite corners of a square in item pixels.
struct PickSquare {
    QPoint first;
    QPoint second;
};

/// The square around a point, turned with the chart so that `first` stays its north-east corner.
PickSquare pickSquare(const QPointF &center, unsigned radius, double rotationDeg);

/// What a dragged rectangle multiplies the scale denominator by: below 1 for a downward drag, above
/// 1 for an upward one. Nothing when the rectangle is too small to be meant.
std::optional<double> rectangleZoomFactor(const QPointF &start, const QPointF &end, const QSizeF &sceneSize);

/// The distance from p to the segment a-b.
double minDistance(std::pair<double, double> a, std::pair<double, double> b, std::pair<double, double> p);

/// The index at which a new vertex falls into the nearest side of a closed ring; -1 for no ring.
int caclNearestPoint(const std::vector<QGeoCoordinate> &vertices, const QGeoCoordinate &position);

/// A boundary is its south-west and its north-east corner. Its edge counts as outside.
bool isWithinBorder(const std::vector<QGeoCoordinate> &boundary, const QGeoCoordinate &position);
void fitPointIntoBoundary(const std::vector<QGeoCoordinate> &boundary, QGeoCoordinate &position);

} // namespace qorvanta::ecs::gui
