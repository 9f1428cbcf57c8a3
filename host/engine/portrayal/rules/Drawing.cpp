#include "host/engine/portrayal/rules/Drawing.h"

#include "host/engine/geo/Viewport.h"

#include <cmath>

namespace host::portrayal {

namespace {

/// The Mercator projection, interpolated between parallels so close that it is right to the centimetre on the ground.
/// The vertices of a cell lie in few such bands, which makes it several times faster than the formula.
class QuickProjection
{
public:
    QPointF operator()(QPointF lonLat)
    {
        const double position = lonLat.y() * kBandsPerDegree;
        const double band = std::floor(position);
        if (band != m_band) {
            m_band = band;
            m_south = mercator::project({0, band / kBandsPerDegree}).y();
            m_north = mercator::project({0, (band + 1) / kBandsPerDegree}).y();
        }
        return {lonLat.x() * (mercator::kWorldWidthM / 360), m_south + (m_north - m_south) * (position - band)};
    }

private:
    static constexpr double kBandsPerDegree = 256;

    double m_band = std::numeric_limits<double>::quiet_NaN();
    double m_south = 0;
    double m_north = 0;
};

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
    QuickProjection project;
    for (QPolygonF &part : outline->parts) {
        for (QPointF &point : part) {
            point = project(point);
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
