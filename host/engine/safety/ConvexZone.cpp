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

double cross(QPointF a, QPointF b)
{
    return a.x() * b.y() - a.y() * b.x();
}

/// Negative outside the zone.
double sideOf(const Edge &edge, QPointF point)
{
    return cross(edge.along, point - edge.start);
}

bool isInside(const Edge &edge, const GeoBox &box)
{
    const QPointF outermost(edge.along.y() > 0 ? box.east : box.west, edge.along.x() > 0 ? box.south : box.north);
    return box.isEmpty() || sideOf(edge, outermost) >= 0;
}

bool isInside(const Edge &edge, const QPolygonF &path)
{
    return std::ranges::all_of(path, [&](QPointF point) { return sideOf(edge, point) >= 0; });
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
    const auto isApart = [&box](QPointF a, QPointF b) {
        return (a.x() < box.west && b.x() < box.west) || (a.x() > box.east && b.x() > box.east) ||
               (a.y() < box.south && b.y() < box.south) || (a.y() > box.north && b.y() > box.north);
    };
    Paths stretches;
    for (const QPolygonF &path : paths) {
        for (auto last = path.begin(); last != path.end();) {
            const auto first = std::adjacent_find(last, path.end(), std::not_fn(isApart));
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
        const double sideBefore = sideOf(edge, point[-1]);
        return point[-1] + (*point - point[-1]) * (sideBefore / (sideBefore - sideOf(edge, *point)));
    };
    const QPointF *first = std::find_if(path.begin(), path.end(), isIn);
    while (first != path.end()) {
        const QPointF *last = std::find_if_not(first, path.end(), isIn);
        const bool enters = first != path.begin();
        const bool leaves = last != path.end();
        QPolygonF &stretch =
            stretches.emplace_back(path.mid(first - path.begin() - enters, last - first + enters + leaves));
        if (enters)
            stretch.front() = crossingBefore(first);
        if (leaves)
            stretch.back() = crossingBefore(last);
        first = std::find_if(last, path.end(), isIn);
    }
}

/// The same for a ring that is not wholly inside: each stretch begins and ends on the edge.
void addRingStretches(const Edge &edge, const QPolygonF &ring, Paths &stretches)
{
    const size_t first = stretches.size();
    addStretches(edge, ring, stretches);
    if (sideOf(edge, ring.front()) >= 0 && stretches.size() > first + 1) {
        stretches[first] = stretches.back() + stretches[first].mid(1);
        stretches.pop_back();
    }
}

/// Along the edge the area begins at every other crossing and ends at the next, which is how the stretches join up.
void addJoined(const Edge &edge, const Paths &stretches, Paths &rings)
{
    // End 2i is the front of stretch i, and end 2i + 1 its back.
    std::vector<size_t> ends(2 * stretches.size());
    std::iota(ends.begin(), ends.end(), 0);
    std::ranges::sort(ends, {}, [&](size_t end) {
        const QPolygonF &stretch = stretches[end / 2];
        return QPointF::dotProduct((end % 2 ? stretch.back() : stretch.front()) - edge.start, edge.along);
    });
    std::vector<size_t> partner(ends.size());
    for (size_t i = 0; i < ends.size(); ++i)
        partner[ends[i]] = ends[i ^ 1];

    std::vector<bool> isUsed(stretches.size());
    for (size_t first = 0; first < stretches.size(); ++first) {
        QPolygonF ring;
        for (size_t end = 2 * first; !isUsed[end / 2]; end = partner[end ^ 1]) {
            isUsed[end / 2] = true;
            const QPolygonF &stretch = stretches[end / 2];
            if (end % 2)
                std::copy(stretch.rbegin(), stretch.rend(), std::back_inserter(ring));
            else
                ring += stretch;
        }
        if (!ring.isEmpty())
            rings.push_back(ring << QPointF(ring.front()));
    }
}

/// Leaves only the rings that lie wholly inside, and adds the stretches of the others.
void takeStretches(const Edge &edge, Paths &rings, Paths &stretches)
{
    for (QPolygonF &ring : std::exchange(rings, {})) {
        if (isInside(edge, ring))
            rings.push_back(std::move(ring));
        else
            addRingStretches(edge, ring, stretches);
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
    if (turnsLeft == turnsRight)
        return nullptr;

    for (Edge &edge : edges)
        edge.along *= turnsLeft ? 1 : -1;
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
        for (const QPolygonF &line : std::exchange(lines, {}))
            addStretches(edge, line, lines);
        bounds = boundsOf(lines);
    }
    return lines;
}

std::optional<Paths> ConvexZone::cutArea(const Rings &rings) const
{
    // The usual case in a wide area, and the dearest, since every edge would cut.
    if (cutLines(rings).empty()) {
        const QPointF middle = std::reduce(m_outline.begin(), m_outline.end()) / m_outline.size();
        return ringsEnclose(rings, middle) ? Paths{m_outline} : Paths();
    }

    Paths outlines = {rings.front()};
    Paths holes(rings.begin() + 1, rings.end());
    std::optional<GeoBox> bounds; // Not worth finding before the first cut.
    for (const Edge &edge : m_edges) {
        if (bounds && isInside(edge, *bounds))
            continue;
        Paths stretches;
        takeStretches(edge, outlines, stretches);
        takeStretches(edge, holes, stretches);
        addJoined(edge, stretches, outlines);
        bounds = boundsOf(outlines);
    }
    return holes.empty() ? std::optional(outlines) : std::nullopt;
}

} // namespace host
