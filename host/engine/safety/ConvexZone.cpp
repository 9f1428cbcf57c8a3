/*
 * Cuts lines and areas to a convex ring. `of` keeps the ring twice: as the outline in its own
 * order, and as edges that have the zone on their left, sorted by length. `cutLines` clips against
 * one edge after the other and is also the first step of `cutArea`, which closes the stretches
 * along the outline into rings. For that, points on the outline are turned into positions, an edge
 * number plus a share, which can be sorted.
 */
#include "host/engine/safety/ConvexZone.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace host {
namespace {

using Edge = ConvexZone::Edge;
using Paths = std::vector<QPolygonF>;

/// About a millimetre. Rounding decides the direction of a shorter edge.
constexpr double kShortestEdgeDeg = 1e-8;

// Positive when b points to the left of a, zero when they are parallel.
double cross(QPointF a, QPointF b)
{
    return a.x() * b.y() - a.y() * b.x();
}

/// Negative outside the zone.
double sideOf(const Edge &edge, QPointF point)
{
    return cross(edge.along, point - edge.start);
}

// Tests just the corner of the box that lies furthest to the right of the edge. For an edge
// running north, with the zone to its west, that corner is on the east side.
bool isInside(const Edge &edge, const GeoBox &box)
{
    const QPointF outermost(edge.along.y() > 0 ? box.east : box.west, edge.along.x() > 0 ? box.south : box.north);
    return box.isEmpty() || sideOf(edge, outermost) >= 0;
}

GeoBox boundsOf(const Paths &paths)
{
    GeoBox box;
    for (const QPolygonF &path : paths)
        box.add(GeoBox::around(path));
    return box;
}

/// The runs of segments that may meet a box: a few out of the thousands of a coast.
Paths stretchesNear(const GeoBox &box, const Paths &paths)
{
    // Both ends beyond the same side rule a segment out. One that slips past a corner of the box
    // may be kept; the edges cut it away later.
    const auto isApart = [&box](QPointF a, QPointF b) {
        return (a.x() < box.west && b.x() < box.west) || (a.x() > box.east && b.x() > box.east) ||
               (a.y() < box.south && b.y() < box.south) || (a.y() > box.north && b.y() > box.north);
    };
    Paths stretches;
    for (const QPolygonF &path : paths) {
        for (auto last = path.begin(); last != path.end();) {
            const auto first = std::adjacent_find(last, path.end(), std::not_fn(isApart));
            // `last` is the first point of a pair that is apart, so it still ends the run, and the
            // copy takes it in with `last + 1`.
            last = std::adjacent_find(first, path.end(), isApart);
            if (first != path.end())
                stretches.push_back(QVector<QPointF>(first, last == path.end() ? last : last + 1));
        }
    }
    return stretches;
}

/// Adds the stretches of a path that lie inside.
void addStretches(const Edge &edge, const QPolygonF &path, Paths &stretches)
{
    const auto isIn = [edge](QPointF point) { return sideOf(edge, point) >= 0; };
    const auto crossingBefore = [edge](const QPointF *point) {
        // One point is inside and the other not, so the divisor is never zero. From -2 to 6 the
        // share is -2 / -8, a quarter of the way.
        const double sideBefore = sideOf(edge, point[-1]);
        return point[-1] + (*point - point[-1]) * (sideBefore / (sideBefore - sideOf(edge, *point)));
    };
    const QPointF *first = std::find_if(path.begin(), path.end(), isIn);
    while (first != path.end()) {
        const QPointF *last = std::find_if_not(first, path.end(), isIn);
        const bool enters = first != path.begin();
        const bool leaves = last != path.end();
        // Takes in the outside neighbour at each end where the path enters or leaves; the crossing
        // then overwrites it.
        QPolygonF &stretch =
            stretches.emplace_back(path.mid(first - path.begin() - enters, last - first + enters + leaves));
        if (enters)
            stretch.front() = crossingBefore(first);
        if (leaves)
            stretch.back() = crossingBefore(last);
        first = std::find_if(last, path.end(), isIn);
    }
}

} // namespace

std::shared_ptr<const ConvexZone> ConvexZone::of(const Shape &zone)
{
    const Paths parts = zone.parts();
    if (parts.size() != 1 || !parts.front().isClosed())
        return nullptr;

    const auto convex = std::make_shared<ConvexZone>();
    std::vector<Edge> &edges = convex->m_edges;
    const QPolygonF &ring = convex->m_outline = parts.front();
    convex->m_bounds = GeoBox::around(ring);
    for (int i = 1; i < ring.size(); ++i) {
        if (const QPointF along = ring[i] - ring[i - 1]; along.manhattanLength() > kShortestEdgeDeg)
            edges.push_back({ring[i - 1], along});
    }
    bool turnsLeft = false;
    bool turnsRight = false;
    for (size_t i = 0; i < edges.size(); ++i) {
        const double turn = cross(edges[i].along, edges[(i + 1) % edges.size()].along);
        turnsLeft |= turn > 0;
        turnsRight |= turn < 0;
    }
    // Both mean a dent; neither means a ring without area, such as points on one line.
    if (turnsLeft == turnsRight)
        return nullptr;

    // In a clockwise ring the zone is on the right, so the directions are reversed. The starts can
    // stay, as only the line through them matters.
    for (Edge &edge : edges)
        edge.along *= turnsLeft ? 1 : -1;
    // Must follow the test of the turns, which needs neighbouring edges side by side.
    std::ranges::sort(edges, std::greater(), [](const Edge &edge) { return edge.along.manhattanLength(); });
    return convex;
}

Paths ConvexZone::cutLines(const Paths &whole) const
{
    Paths lines = stretchesNear(m_bounds, whole);
    GeoBox bounds = boundsOf(lines);
    for (const Edge &edge : m_edges) {
        if (isInside(edge, bounds))
            continue;
        // `lines` is emptied first, so that new pieces can go into it while the old ones are read.
        for (const QPolygonF &line : std::exchange(lines, {}))
            addStretches(edge, line, lines);
        bounds = boundsOf(lines);
    }
    return lines;
}

// A quarter of the way along the third edge is 2.25. Edges without length are skipped, as the
// share would divide by zero.
double ConvexZone::positionOf(QPointF point) const
{
    double nearest = std::numeric_limits<double>::infinity();
    double position = 0;
    for (int i = 1; i < m_outline.size(); ++i) {
        const QPointF along = m_outline[i] - m_outline[i - 1];
        const double length = QPointF::dotProduct(along, along);
        if (length == 0)
            continue;
        const double share = std::clamp(QPointF::dotProduct(point - m_outline[i - 1], along) / length, 0.0, 1.0);
        const QPointF offset = point - (m_outline[i - 1] + along * share);
        if (const double distance = QPointF::dotProduct(offset, offset); distance < nearest) {
            nearest = distance;
            position = i - 1 + share;
        }
    }
    return position;
}

QPointF ConvexZone::pointAt(double position) const
{
    // A position equal to the number of edges is the closing corner: 4 on a square becomes edge 3
    // with a share of 1.
    const int edge = std::min(int(position), int(m_outline.size()) - 2);
    return m_outline[edge] + (m_outline[edge + 1] - m_outline[edge]) * (position - edge);
}

void ConvexZone::addOutline(double from, double to, bool isForward, QPolygonF &ring) const
{
    const int count = m_outline.size() - 1;
    const auto distance = [&](double position) {
        return std::fmod((isForward ? position - from : from - position) + 2 * count, count);
    };
    // On a square, going forward from 3.5 to 1.2, the first corner is 4, which wraps to 0. The way
    // to go is 1.7, so corner 0 at 0.5 and corner 1 at 1.5 are added, and corner 2 at 2.5 is not.
    const int first = isForward ? int(std::floor(from)) + 1 : int(std::ceil(from)) - 1;
    const double end = distance(to);
    for (int step = 0; distance((first + count) % count) + step < end; ++step)
        ring << m_outline[((first + (isForward ? step : -step)) % count + count) % count];
}

std::optional<Paths> ConvexZone::cutArea(const Rings &rings) const
{
    // The boundary inside, in stretches that begin and end on the outline, and the rings wholly inside.
    Paths stretches;
    Paths pieces;
    for (size_t i = 0; i < rings.size(); ++i) {
        Paths inside = cutLines({rings[i]});
        if (inside.size() == 1 && inside.front() == rings[i]) {
            if (i > 0)
                return std::nullopt; // A hole wholly inside: the general way cuts through it.
            pieces.push_back(rings[i]);
            continue;
        }
        // A ring that begins inside was cut where it begins.
        if (inside.size() > 1 && inside.front().front() == rings[i].front() &&
            inside.back().back() == rings[i].back()) {
            // The ring is closed, so the last stretch ends on the point where the first begins;
            // `mid(1)` drops the duplicate.
            inside.front() = inside.back() + inside.front().mid(1);
            inside.pop_back();
        }
        std::ranges::move(inside, std::back_inserter(stretches));
    }
    if (stretches.empty()) {
        // The usual case in a wide area, where the zone lies wholly inside or outside.
        const QPointF middle = std::reduce(m_outline.begin(), m_outline.end()) / m_outline.size();
        // No boundary crosses the zone here, so one point speaks for all of it. An empty list
        // means that nothing lies inside, unlike no value, which means that the cut was not made.
        return pieces.empty() && ringsEnclose(rings, middle) ? Paths{m_outline} : pieces;
    }

    // End 2i is the front of stretch i, and end 2i + 1 its back. Along the outline the area lies between every other
    // pair of ends, which is how the stretches join up.
    const size_t count = 2 * stretches.size();
    std::vector<double> positions(count);
    for (size_t end = 0; end < count; ++end)
        positions[end] = positionOf(end % 2 ? stretches[end / 2].back() : stretches[end / 2].front());
    std::vector<size_t> ends(count);
    std::iota(ends.begin(), ends.end(), 0);
    std::ranges::sort(ends, {}, [&](size_t end) { return positions[end]; });
    // Wraps past the start of the outline: on a square the gap from 3.5 to 0.5 is 1.
    const auto gapAfter = [&](size_t i) {
        return std::fmod(positions[ends[(i + 1) % count]] - positions[ends[i]] + m_outline.size() - 1,
                         m_outline.size() - 1);
    };
    // The widest gap is the surest to test.
    size_t widest = 0;
    for (size_t i = 1; i < count; ++i) {
        if (gapAfter(i) > gapAfter(widest))
            widest = i;
    }
    const double middle = std::fmod(positions[ends[widest]] + gapAfter(widest) / 2, m_outline.size() - 1);
    // Gaps lie inside and outside by turns, so an even one is like the first and an odd one its
    // opposite: gap 3 found inside puts the first outside.
    const bool isFirstGapInside = ringsEnclose(rings, pointAt(middle)) == (widest % 2 == 0);
    std::vector<size_t> partner(count);
    std::vector<bool> isForward(count);
    for (size_t i = isFirstGapInside ? 0 : 1; i < count; i += 2) {
        const size_t from = ends[i];
        const size_t to = ends[(i + 1) % count];
        partner[from] = to;
        partner[to] = from;
        isForward[from] = true;
        isForward[to] = false;
    }

    std::vector<bool> isUsed(stretches.size());
    for (size_t first = 0; first < stretches.size(); ++first) {
        QPolygonF ring;
        // Follows a stretch to its other end, `end ^ 1`, then the outline to the partner of that
        // end. As the ends are paired off, the first used stretch it meets is the one it began
        // with.
        for (size_t end = 2 * first; !isUsed[end / 2]; end = partner[end ^ 1]) {
            isUsed[end / 2] = true;
            const QPolygonF &stretch = stretches[end / 2];
            if (end % 2)
                std::copy(stretch.rbegin(), stretch.rend(), std::back_inserter(ring));
            else
                ring += stretch;
            const size_t last = end ^ 1;
            addOutline(positions[last], positions[partner[last]], isForward[last], ring);
        }
        // Empty when an earlier ring has taken this stretch. The front is copied because appending
        // may move the points it refers to.
        if (!ring.isEmpty())
            pieces.push_back(ring << QPointF(ring.front()));
    }
    return pieces;
}

} // namespace host
