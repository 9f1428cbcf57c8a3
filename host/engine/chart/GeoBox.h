#pragma once

#include <QPolygonF>

#include <algorithm>
#include <limits>

namespace host {

/// An upright box whose edges belong to it. Unlike a QRectF it may be a single point or a line and still meet
/// others. It starts empty.
struct GeoBox {
    double west = std::numeric_limits<double>::infinity();
    double south = std::numeric_limits<double>::infinity();
    double east = -std::numeric_limits<double>::infinity();
    double north = -std::numeric_limits<double>::infinity();

    static GeoBox around(const QPolygonF &points)
    {
        GeoBox box;
        for (const QPointF &point : points)
            box.add(point);
        return box;
    }

    bool operator==(const GeoBox &) const = default;

    bool isEmpty() const { return west > east; }
    QPointF centre() const { return {(west + east) / 2, (south + north) / 2}; }
    QPolygonF ring() const { return QPolygonF(QRectF(QPointF(west, south), QPointF(east, north))); }
    GeoBox shifted(double eastward) const { return {west + eastward, south, east + eastward, north}; }
    GeoBox grown(double margin) const { return {west - margin, south - margin, east + margin, north + margin}; }

    bool contains(QPointF point) const
    {
        return point.x() >= west && point.x() <= east && point.y() >= south && point.y() <= north;
    }

    bool intersects(const GeoBox &other) const
    {
        return west <= other.east && other.west <= east && south <= other.north && other.south <= north;
    }

    void add(QPointF point) { add(GeoBox{point.x(), point.y(), point.x(), point.y()}); }

    void add(const GeoBox &other)
    {
        west = std::min(west, other.west);
        south = std::min(south, other.south);
        east = std::max(east, other.east);
        north = std::max(north, other.north);
    }
};

} // namespace host
