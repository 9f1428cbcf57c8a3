#include "host/engine/portrayal/rules/Drawing.h"

#include "host/engine/geo/Viewport.h"

#include <cmath>

namespace host::portrayal {

namespace {

constexpr int kParallelsPerDegree = 128;

/// Mercator metres of closely spaced parallels, from the equator to the pole.
std::vector<double> tabulateNorthings()
{
    std::vector<double> northings(90 * kParallelsPerDegree + 2);
    for (size_t i = 0; i < northings.size(); ++i)
        northings[i] = mercator::project({0, double(i) / kParallelsPerDegree}).y();
    return northings;
}

/// Many times faster than the formula, and within ten centimetres on the ground up to 80 degrees of latitude.
QPointF projectQuickly(QPointF lonLat)
{
    static const std::vector<double> northings = tabulateNorthings();
    const double position = std::min(90.0, std::abs(lonLat.y())) * kParallelsPerDegree;
    const auto below = size_t(position);
    const double northing = northings[below] + (northings[below + 1] - northings[below]) * (position - below);
    return {lonLat.x() * (mercator::kWorldWidthM / 360), std::copysign(northing, lonLat.y())};
}

/// The stretches of a horizontal or vertical line that lie inside the rings, as pairs of coordinates along it.
std::vector<double> crossings(const std::vector<QPolygonF> &rings, double level, Qt::Orientation orientation)
{
    const auto turned = [orientation](QPointF point) {
        return orientation == Qt::Horizontal ? point : point.transposed();
    };
    std::vector<double> found;
    for (const QPolygonF &ring : rings) {
        for (int i = 0, previous = ring.size() - 1; i < ring.size(); previous = i++) {
            const QPointF a = turned(ring[previous]);
            const QPointF b = turned(ring[i]);
            if ((a.y() > level) != (b.y() > level))
                found.push_back(a.x() + (level - a.y()) / (b.y() - a.y()) * (b.x() - a.x()));
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

/// The distance from a position on such a line to the nearest crossing.
double clearance(const std::vector<double> &crossings, double position)
{
    double nearest = std::numeric_limits<double>::infinity();
    for (const double crossing : crossings)
        nearest = std::min(nearest, std::abs(crossing - position));
    return nearest;
}

} // namespace

OutlinePtr Outline::ofLines(const std::vector<QPolygonF> &lonLat)
{
    auto outline = std::make_shared<Outline>();
    outline->parts = lonLat;
    for (QPolygonF &part : outline->parts) {
        for (QPointF &point : part) {
            point = projectQuickly(point);
            outline->bounds.add(point);
        }
    }
    return outline;
}

bool Outline::encloses(QPointF point) const
{
    return bounds.contains(point) && ringsEnclose(parts, point);
}

std::optional<QPointF> interiorPoint(const std::vector<QPolygonF> &rings, const GeoBox &bounds)
{
    constexpr double kWorthMoving = 1.2; // the middle line wins unless another is clearly roomier
    std::optional<QPointF> best;
    double bestRoom = 0;
    for (const double fraction : {0.5, 0.35, 0.65, 0.2, 0.8}) {
        const double y = std::lerp(bounds.south, bounds.north, fraction);
        const std::vector<double> xs = crossings(rings, y, Qt::Horizontal);
        double halfWidth = 0;
        double x = 0;
        for (size_t i = 1; i < xs.size(); i += 2) {
            if ((xs[i] - xs[i - 1]) / 2 > halfWidth) {
                halfWidth = (xs[i] - xs[i - 1]) / 2;
                x = xs[i] - halfWidth;
            }
        }
        const double room = std::min(halfWidth, clearance(crossings(rings, x, Qt::Vertical), y));
        if (room > bestRoom * kWorthMoving) {
            bestRoom = room;
            best = QPointF(x, y);
        }
    }
    return best;
}

} // namespace host::portrayal
