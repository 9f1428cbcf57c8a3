/*
 * Brings outlines from Mercator metres to pixels and cuts them to the viewport plus a margin.
 * Areas go through rings(), which snaps, drops repeated points and clips to closed polygons; lines
 * go through runs(), which thins and splits them into the pieces inside the window. Both use the
 * transform set up in the constructor, which also picks the turn of the globe on which the chart
 * is shown.
 */
#include "host/engine/portrayal/paint/ScreenGeometry.h"

#include <cmath>

namespace host::portrayal {

namespace {

/// Room for the width and the ornaments of a line that passes just outside.
constexpr double kMarginPx = 16;

/// Snapping, unlike thinning, does not depend on the direction in which a border is walked.
QPointF snapped(QPointF point)
{
    // Rounds to half pixels, with ties going up on both sides of zero: 1.25 becomes 1.5 and -1.25
    // becomes -1.
    return {std::floor(point.x() * 2 + 0.5) / 2, std::floor(point.y() * 2 + 0.5) / 2};
}

/// Keeps the part of a ring where `depth` is not negative.
template <class Depth>
QPolygonF cut(const QPolygonF &ring, Depth depth)
{
    QPolygonF kept;
    for (int i = 0, previous = ring.size() - 1; i < ring.size(); previous = i++) {
        const double before = depth(ring[previous]);
        const double after = depth(ring[i]);
        // The signs differ here, so the divisor is never zero. Between x = -2 and x = 6, cut at 0,
        // the point is (-2 * 6 - 6 * -2) / 8 = 0.
        if ((before < 0) != (after < 0))
            kept << (ring[previous] * after - ring[i] * before) / (after - before);
        if (after >= 0)
            kept << ring[i];
    }
    return kept;
}

QPolygonF cutTo(const GeoBox &window, QPolygonF ring)
{
    // Taken once before cutting: the cuts only make the ring smaller, so a side that needed none
    // at first needs none later.
    const GeoBox box = GeoBox::around(ring);
    if (!window.intersects(box))
        return {};
    if (box.west < window.west)
        ring = cut(ring, [&](QPointF point) { return point.x() - window.west; });
    if (box.east > window.east)
        ring = cut(ring, [&](QPointF point) { return window.east - point.x(); });
    if (box.south < window.south)
        ring = cut(ring, [&](QPointF point) { return point.y() - window.south; });
    if (box.north > window.north)
        ring = cut(ring, [&](QPointF point) { return window.north - point.y(); });
    return ring;
}

/// The fractions of a segment between which it lies in the window; the first exceeds the second when it misses.
std::pair<double, double> partWithin(const GeoBox &window, QPointF from, QPointF to)
{
    double enter = 0;
    double leave = 1;
    const auto narrow = [&](double start, double step, double low, double high) {
        if (step == 0) {
            // A segment parallel to this side has no crossing to work out; outside the window, -1
            // marks a miss that the other axis cannot undo.
            leave = start < low || start > high ? -1 : leave;
            return;
        }
        const double atLow = (low - start) / step;
        const double atHigh = (high - start) / step;
        enter = std::max(enter, std::min(atLow, atHigh));
        leave = std::min(leave, std::max(atLow, atHigh));
    };
    narrow(from.x(), to.x() - from.x(), window.west, window.east);
    narrow(from.y(), to.y() - from.y(), window.south, window.north);
    return {enter, leave};
}

} // namespace

Projector::Projector(const Viewport &viewport, QPointF near)
    : m_window(GeoBox{0, 0, viewport.size.width(), viewport.size.height()}.grown(kMarginPx)),
      m_metresPerPixel(viewport.mercatorMetresPerPixel())
{
    // Moves the chart sideways so that `near` comes out on the turn of the globe closest to the
    // centre. The transform applies this shift first; m_seen is moved the opposite way and so
    // stays in the chart's own metres.
    const double shift = mercator::nearestX(near.x(), mercator::project(viewport.centre).x()) - near.x();
    m_transform = QTransform::fromTranslate(shift, 0) * viewport.mercatorToScreen();
    m_seen = GeoBox::around(viewport.mercatorBounds(kMarginPx)).shifted(-shift);
}

double Projector::extentOf(const GeoBox &metres) const
{
    return std::max(metres.east - metres.west, metres.north - metres.south) / m_metresPerPixel;
}

std::vector<QPolygonF> Projector::rings(const Outline &outline) const
{
    std::vector<QPolygonF> rings;
    for (const QPolygonF &part : outline.parts) {
        QPolygonF ring;
        ring.reserve(part.size());
        for (const QPointF &point : part) {
            const QPointF pixel = snapped(map(point));
            if (ring.isEmpty() || pixel.x() != ring.constLast().x() || pixel.y() != ring.constLast().y())
                ring << pixel;
        }
        ring = cutTo(m_window, std::move(ring));
        // Fewer than three points enclose nothing: the area has shrunk to a dot or a line, or lies
        // outside.
        if (ring.size() > 2)
            rings.push_back(std::move(ring));
    }
    return rings;
}

// Each run carries the distance along the line to its start, which dashes and ornaments need to
// stay in step. A part must have at least one point.
std::vector<Run> Projector::runs(const Outline &outline, double tolerance) const
{
    std::vector<Run> runs;
    for (const QPolygonF &part : outline.parts) {
        QPointF from = map(part.front());
        double travelled = 0;
        bool continues = false;
        for (int i = 1; i < part.size(); ++i) {
            const QPointF to = map(part[i]);
            const QPointF step = to - from;
            const double length = std::sqrt(QPointF::dotProduct(step, step));
            // Measured from the last point kept, so small steps add up until they count. The final
            // point is kept even when close, unless it coincides, so the line ends where it
            // should.
            if (length < tolerance && (i + 1 < part.size() || length == 0))
                continue;

            const auto [enter, leave] = partWithin(m_window, from, to);
            if (enter < leave) {
                if (!continues)
                    runs.push_back({QPolygonF() << from + step * enter, travelled + length * enter});
                runs.back().points << from + step * leave;
            }
            // The next segment extends this run only if this one ended inside the window;
            // otherwise it begins a new one.
            continues = enter < leave && leave == 1;
            travelled += length;
            from = to;
        }
    }
    return runs;
}

} // namespace host::portrayal
