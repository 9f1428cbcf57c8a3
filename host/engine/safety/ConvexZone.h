#pragma once

#include "host/engine/chart/Shape.h"

namespace host {

/// Cuts features to a convex zone: lines one edge of it after the other, areas by joining the stretches of their
/// boundary inside along the zone's outline. A look-ahead zone is convex unless the border of a cell crosses it, and
/// this is tens of times faster than a general overlay. Immutable.
class ConvexZone
{
public:
    /// Null for a shape that is not one convex area.
    static std::shared_ptr<const ConvexZone> of(const Shape &zone);

    /// The pieces of the lines inside.
    std::vector<QPolygonF> cutLines(const std::vector<QPolygonF> &whole) const;
    /// The pieces of an area inside, as closed rings. Nothing when one of its holes lies wholly inside.
    std::optional<std::vector<QPolygonF>> cutArea(const Rings &rings) const;

    /// The zone lies to its left.
    struct Edge {
        QPointF start;
        QPointF along;
    };

private:
    /// How far along the outline a point on it lies: the number of the edge and the share of it.
    double positionOf(QPointF point) const;
    QPointF pointAt(double position) const;
    /// Adds the corners of the outline that lie strictly between two positions, going the given way.
    void addOutline(double from, double to, bool isForward, QPolygonF &ring) const;

    QPolygonF m_outline;
    GeoBox m_bounds;
    /// The longest first, as they cut the most away.
    std::vector<Edge> m_edges;
};

} // namespace host
