/*
 * Stateless calculations for picking, rectangle zoom, inserting a vertex and keeping a position
 * inside a boundary. The first two work in item pixels, where y grows downwards. The search for
 * the nearest side projects coordinates onto a flat integer grid, and the boundary checks compare
 * degrees directly.
 */
#include "chart/states/ToolGeometry.h"

#include "core/ecsUtils.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

namespace qorvanta::ecs::gui {

namespace {

constexpr double kMinZoomSidePx = 50;
constexpr size_t kBoundaryCorners = 2;

// Longitude becomes x and latitude y. Distances between such pairs serve for comparison and are
// not metres.
std::pair<double, double> planar(const QGeoCoordinate &position)
{
    return {ecsUtils::degreesToGeoInt(position.longitude()), ecsUtils::degreesToGeoInt(position.latitude())};
}

} // namespace

PickSquare pickSquare(const QPointF &center, unsigned radius, double rotationDeg)
{
    QTransform turn;
    // The transforms apply from last to first: the centre moves to the origin, the turn happens
    // there, and the centre moves back.
    turn.translate(center.x(), center.y()).rotate(rotationDeg).translate(-center.x(), -center.y());
    const auto corner = [&](double dx, double dy) {
        return turn.map(QPoint(int(center.x() + dx), int(center.y() + dy)));
    };
    // Converted before negation, because negating the unsigned radius would wrap around. Around
    // (100, 100) with radius 10 and no rotation the corners are (110, 90) and (90, 110).
    const double half = radius;
    return {corner(half, -half), corner(-half, half)};
}

std::optional<double> rectangleZoomFactor(const QPointF &start, const QPointF &end, const QSizeF &sceneSize)
{
    const double width = std::abs(end.x() - start.x());
    const double height = std::abs(end.y() - start.y());
    if (width < kMinZoomSidePx || height < kMinZoomSidePx)
        return std::nullopt;
    // The longer side decides, measured against the same side of the scene. A drag of 200 by 100
    // in a scene of 800 by 600 gives 0.25 downwards and 4 upwards.
    const double ratio = width > height ? width / sceneSize.width() : height / sceneSize.height();
    return start.y() > end.y() ? 1 / ratio : ratio;
}

double minDistance(std::pair<double, double> a, std::pair<double, double> b, std::pair<double, double> p)
{
    const QPointF side(b.first - a.first, b.second - a.second);
    const QPointF fromA(p.first - a.first, p.second - a.second);
    const double lengthSquared = QPointF::dotProduct(side, side);
    // The projection of p onto the line, as a fraction of the side. Clamping it keeps the foot on
    // the segment: from (0, 0) to (10, 0) with p at (13, 4), 1.3 becomes 1 and the distance is 5.
    // Two equal end points give 0, hence the distance to a.
    const double along = lengthSquared > 0 ? QPointF::dotProduct(side, fromA) / lengthSquared : 0;
    const QPointF gap = fromA - side * std::clamp(along, 0.0, 1.0);
    return std::hypot(gap.x(), gap.y());
}

int caclNearestPoint(const std::vector<QGeoCoordinate> &vertices, const QGeoCoordinate &position)
{
    const int count = int(vertices.size());
    // No vertices give -1 and a single one gives 0, as neither has a side to measure.
    if (count <= 1)
        return count - 1;

    int nearestSide = 0;
    double nearestDistance = INFINITY;
    for (int side = 0; side < count; ++side) {
        // The remainder closes the ring: in a ring of four, side 3 runs from vertex 3 back to
        // vertex 0, and being nearest it yields 4, which appends the vertex.
        const double distance =
            minDistance(planar(vertices[side]), planar(vertices[(side + 1) % count]), planar(position));
        // On a tie the earlier side wins.
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearestSide = side;
        }
    }
    return nearestSide + 1;
}

bool isWithinBorder(const std::vector<QGeoCoordinate> &boundary, const QGeoCoordinate &position)
{
    if (boundary.size() != kBoundaryCorners)
        return false;
    const QGeoCoordinate &southWest = boundary.front();
    const QGeoCoordinate &northEast = boundary.back();
    return southWest.latitude() < position.latitude() && position.latitude() < northEast.latitude() &&
           southWest.longitude() < position.longitude() && position.longitude() < northEast.longitude();
}

void fitPointIntoBoundary(const std::vector<QGeoCoordinate> &boundary, QGeoCoordinate &position)
{
    if (boundary.size() != kBoundaryCorners)
        return;
    const QGeoCoordinate &southWest = boundary.front();
    const QGeoCoordinate &northEast = boundary.back();
    // Clamps onto the edge itself, so a position moved here still fails the strict comparisons of
    // isWithinBorder.
    position.setLatitude(std::max(southWest.latitude(), std::min(position.latitude(), northEast.latitude())));
    position.setLongitude(std::max(southWest.longitude(), std::min(position.longitude(), northEast.longitude())));
}

} // namespace qorvanta::ecs::gui
