#pragma once

#include "host/engine/chart/Feature.h"

#include <QGeoCoordinate>

#include <memory>

struct GEOSGeom_t;
struct GEOSContextHandle_HS;

namespace host {

/// The calling thread's GEOS context.
GEOSContextHandle_HS *geosContext();
/// For destroying GEOS objects, which may outlive their thread and its context.
GEOSContextHandle_HS *geosDisposalContext();

/// The positions as (longitude, latitude), each step taking the short way: longitudes may run on past 180.
QPolygonF unwrappedPath(const std::vector<QGeoCoordinate> &positions);

/// A GEOS geometry in (longitude, latitude), for one thread at a time. Malformed input gives an empty shape.
class Shape
{
public:
    Shape() = default;

    static Shape point(QPointF lonLat);
    static Shape line(const QPolygonF &points);
    /// The ring need not be closed. One that crosses itself or has no width is mended.
    static Shape polygon(const QPolygonF &ring);
    static Shape box(const GeoBox &box);
    /// The union of the areas.
    static Shape areas(const std::vector<Rings> &areas);
    static Shape of(const Feature &feature);

    bool isEmpty() const;
    GeoBox bounds() const;
    bool intersects(const Shape &other) const;
    /// No point of the other lies outside. False when GEOS cannot tell.
    bool covers(const Shape &other) const;
    Shape intersection(const Shape &other) const;
    Shape united(const Shape &other) const;
    Shape difference(const Shape &other) const;
    Shape shifted(double eastwardDeg) const;
    /// Its points, lines and rings as lists of vertices.
    std::vector<QPolygonF> parts() const;
    /// Its single points, lines and polygons.
    std::vector<Shape> members() const;

    const GEOSGeom_t *geometry() const { return m_geometry.get(); }

private:
    explicit Shape(GEOSGeom_t *geometry);
    Shape mended() const;

    std::shared_ptr<GEOSGeom_t> m_geometry;
};

} // namespace host
