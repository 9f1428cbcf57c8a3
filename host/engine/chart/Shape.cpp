/*
 * Wraps GEOS geometries for chart work: builds them from points, rings and features, combines and
 * compares them, and turns them back into point lists. The make functions return raw geometries,
 * or null where there is too little to build from, and the Shape constructor takes ownership of
 * them. GEOS calls run in a context of the calling thread, while geometries are freed through a
 * separate one that lasts until the program ends. An empty Shape stands for both no geometry and
 * one without points, and the operations test for it before they call GEOS.
 */
#include "host/engine/chart/Shape.h"

#include <geos_c.h>

#include <cmath>

namespace host {

namespace {

// Counts the closing point, so a triangle given as three points just reaches it once makeRing has
// closed it.
constexpr int kSmallestRing = 4;

// One per thread, since a GEOS context must not be used by two threads at once. No message
// handlers are set, so failures show only in return values: null for geometries, 2 for yes-or-no
// tests.
struct ThreadContext {
    GEOSContextHandle_t handle = GEOS_init_r();
    ~ThreadContext() { GEOS_finish_r(handle); }
};

GEOSCoordSequence *sequenceOf(const QPolygonF &points)
{
    // The points are handed over as a plain run of x, y pairs, which needs QPointF to be exactly
    // two doubles; collectParts relies on this as well.
    static_assert(sizeof(QPointF) == 2 * sizeof(double));
    return GEOSCoordSeq_copyFromBuffer_r(geosContext(), reinterpret_cast<const double *>(points.constData()),
                                         points.size(), false, false);
}

GEOSGeometry *makePoint(QPointF point)
{
    return GEOSGeom_createPointFromXY_r(geosContext(), point.x(), point.y());
}

GEOSGeometry *makeLine(const QPolygonF &points)
{
    // GEOS refuses a line of one point, so a single point becomes a point geometry. Shape::point
    // relies on this.
    if (points.size() < 2)
        return points.isEmpty() ? nullptr : makePoint(points.front());
    return GEOSGeom_createLineString_r(geosContext(), sequenceOf(points));
}

GEOSGeometry *makeRing(QPolygonF points)
{
    // Not isClosed(), whose comparison is fuzzy.
    if (!points.isEmpty() && (points.front().x() != points.back().x() || points.front().y() != points.back().y()))
        points << QPointF(points.front());
    // Two distinct points close to A, B, A, which is three and gives null. The new ring owns the
    // sequence.
    return points.size() < kSmallestRing ? nullptr : GEOSGeom_createLinearRing_r(geosContext(), sequenceOf(points));
}

GEOSGeometry *makeArea(const Rings &rings)
{
    if (rings.empty())
        return nullptr;
    GEOSGeometry *shell = makeRing(rings.front());
    // An outline too small for an area is kept as a line or a point rather than lost; its holes
    // are then ignored.
    if (!shell)
        return makeLine(rings.front());

    std::vector<GEOSGeometry *> holes;
    for (size_t i = 1; i < rings.size(); ++i) {
        // Holes too small to enclose anything are dropped.
        if (GEOSGeometry *hole = makeRing(rings[i]))
            holes.push_back(hole);
    }
    // The polygon takes over the shell and the holes, so they must not be freed here; the vector
    // only lends its array.
    return GEOSGeom_createPolygon_r(geosContext(), shell, holes.data(), holes.size());
}

GEOSGeometry *makeLines(const std::vector<QPolygonF> &parts)
{
    std::vector<GEOSGeometry *> lines;
    for (const QPolygonF &part : parts) {
        // Shorter parts are skipped, as makeLine would turn a single point into a point geometry,
        // which a multi-line cannot hold.
        if (part.size() >= 2)
            lines.push_back(makeLine(part));
    }
    return GEOSGeom_createCollection_r(geosContext(), GEOS_MULTILINESTRING, lines.data(), lines.size());
}

void collectParts(const GEOSGeometry *geometry, std::vector<QPolygonF> &parts)
{
    const auto context = geosContext();
    if (!geometry || GEOSisEmpty_r(context, geometry))
        return;

    const int type = GEOSGeomTypeId_r(context, geometry);
    // A polygon gives its outer ring first and then its holes, all into the same flat list, so the
    // result does not tell where one polygon ends and the next begins.
    if (type == GEOS_POLYGON) {
        collectParts(GEOSGetExteriorRing_r(context, geometry), parts);
        for (int i = 0; i < GEOSGetNumInteriorRings_r(context, geometry); ++i)
            collectParts(GEOSGetInteriorRingN_r(context, geometry, i), parts);
    } else if (type >= GEOS_MULTIPOINT) {
        for (int i = 0; i < GEOSGetNumGeometries_r(context, geometry); ++i)
            collectParts(GEOSGetGeometryN_r(context, geometry, i), parts);
    } else {
        QPolygonF points(GEOSGetNumCoordinates_r(context, geometry));
        GEOSCoordSeq_copyToBuffer_r(context, GEOSGeom_getCoordSeq_r(context, geometry),
                                    reinterpret_cast<double *>(points.data()), false, false);
        parts.push_back(std::move(points));
    }
}

bool isFinite(const QPolygonF &points)
{
    // One test serves both coordinates, as a sum with NaN or infinity in it is never finite.
    return std::all_of(points.begin(), points.end(), [](QPointF point) { return qIsFinite(point.x() + point.y()); });
}

} // namespace

GEOSContextHandle_HS *geosContext()
{
    thread_local const ThreadContext context;
    return context.handle;
}

GEOSContextHandle_HS *geosDisposalContext()
{
    // Not the thread's own, because the last copy of a Shape may go when that thread's context is
    // already finished. This one is never finished, so it also serves static shapes at exit.
    static const GEOSContextHandle_t handle = GEOS_init_r();
    return handle;
}

QPolygonF unwrappedPath(const std::vector<QGeoCoordinate> &positions)
{
    QPolygonF path;
    for (const QGeoCoordinate &position : positions) {
        // Each longitude is moved by whole turns to within half a turn of the point before it, so
        // a path over the date line has no jump: after 179, -179 gives round(358 / 360) = 1 turn
        // and becomes 181. Results can therefore lie beyond 180.
        const double turns = path.isEmpty() ? 0 : std::round((path.back().x() - position.longitude()) / 360);
        path << QPointF(position.longitude() + 360 * turns, position.latitude());
    }
    return path;
}

Shape::Shape(GEOSGeom_t *geometry)
{
    // Copies share the geometry, and the last one frees it. Null leaves the shape empty.
    if (geometry)
        m_geometry.reset(geometry, [](GEOSGeometry *doomed) { GEOSGeom_destroy_r(geosDisposalContext(), doomed); });
}

Shape Shape::point(QPointF lonLat)
{
    // Goes through line for its finiteness test; makeLine turns the single point into a point
    // geometry.
    return line(QPolygonF() << lonLat);
}

Shape Shape::line(const QPolygonF &points)
{
    return isFinite(points) ? Shape(makeLine(points)).mended() : Shape();
}

Shape Shape::polygon(const QPolygonF &ring)
{
    return isFinite(ring) ? Shape(makeArea({ring})).mended() : Shape();
}

Shape Shape::box(const GeoBox &box)
{
    return polygon(box.ring());
}

Shape Shape::areas(const std::vector<Rings> &areas)
{
    Shape all;
    // Each area is mended before it is united, since GEOS may fail on a ring that crosses itself.
    // Overlapping areas merge into one.
    for (const Rings &rings : areas)
        all = all.united(Shape(makeArea(rings)).mended());
    return all;
}

Shape Shape::of(const Feature &feature)
{
    // The parts go in as the feature holds them, without the finiteness test and the mending that
    // line and polygon apply.
    switch (feature.primitive) {
    case Primitive::Point: return Shape(makePoint(feature.position()));
    case Primitive::Line: return Shape(makeLines(feature.parts));
    case Primitive::Area: return Shape(makeArea(feature.parts));
    case Primitive::None: break;
    }
    return {};
}

bool Shape::isEmpty() const
{
    return !m_geometry || GEOSisEmpty_r(geosContext(), geometry()) != 0;
}

GeoBox Shape::bounds() const
{
    GeoBox box;
    // The extent is asked for only where there is one; otherwise the box stays as GeoBox makes it.
    if (!isEmpty())
        GEOSGeom_getExtent_r(geosContext(), geometry(), &box.west, &box.south, &box.east, &box.north);
    return box;
}

bool Shape::intersects(const Shape &other) const
{
    // A test that GEOS cannot decide counts as a meeting: a search must not pass something by.
    return !isEmpty() && !other.isEmpty() && GEOSIntersects_r(geosContext(), geometry(), other.geometry()) != 0;
}

bool Shape::covers(const Shape &other) const
{
    // Unlike in intersects, a test that GEOS cannot decide counts as no: cover is claimed only
    // when it is certain.
    return !isEmpty() && !other.isEmpty() && GEOSCovers_r(geosContext(), geometry(), other.geometry()) == 1;
}

Shape Shape::intersection(const Shape &other) const
{
    if (isEmpty() || other.isEmpty())
        return {};
    return Shape(GEOSIntersection_r(geosContext(), geometry(), other.geometry()));
}

Shape Shape::united(const Shape &other) const
{
    if (isEmpty() || other.isEmpty())
        return isEmpty() ? other : *this;
    return Shape(GEOSUnion_r(geosContext(), geometry(), other.geometry()));
}

Shape Shape::difference(const Shape &other) const
{
    if (isEmpty() || other.isEmpty())
        return *this;
    // Should GEOS give up, too much is left rather than nothing: a search must not end early.
    GEOSGeometry *rest = GEOSDifference_r(geosContext(), geometry(), other.geometry());
    return rest ? Shape(rest) : *this;
}

Shape Shape::shifted(double eastwardDeg) const
{
    if (isEmpty() || eastwardDeg == 0)
        return *this;
    const auto shift = [](double *x, double *, void *offset) {
        *x += *static_cast<double *>(offset);
        // Tells GEOS to go on; 0 would abort the transformation. The callback changes the
        // coordinates of the new geometry, so this shape and its copies stay as they are.
        return 1;
    };
    return Shape(GEOSGeom_transformXY_r(geosContext(), geometry(), shift, &eastwardDeg));
}

std::vector<QPolygonF> Shape::parts() const
{
    std::vector<QPolygonF> result;
    collectParts(geometry(), result);
    return result;
}

std::vector<Shape> Shape::members() const
{
    const auto context = geosContext();
    if (isEmpty())
        return {};
    // GEOS numbers the single types below the multi types and collections, so this tells whether
    // there is anything to take apart.
    if (GEOSGeomTypeId_r(context, geometry()) < GEOS_MULTIPOINT)
        return {*this};

    std::vector<Shape> result;
    for (int i = 0; i < GEOSGetNumGeometries_r(context, geometry()); ++i) {
        // GEOSGetGeometryN_r lends a part that its parent still owns, so it is cloned before a
        // Shape takes it. The recursion flattens nested collections and drops empty parts: a point
        // beside a multi-polygon of two gives three members.
        const Shape member(GEOSGeom_clone_r(context, GEOSGetGeometryN_r(context, geometry(), i)));
        std::ranges::copy(member.members(), std::back_inserter(result));
    }
    return result;
}

Shape Shape::mended() const
{
    // A check that itself fails is not 1 either, so such a geometry is rebuilt too. The type may
    // change: a ring shaped like a figure eight can become two polygons.
    if (!m_geometry || GEOSisValid_r(geosContext(), geometry()) == 1)
        return *this;
    return Shape(GEOSMakeValid_r(geosContext(), geometry()));
}

} // namespace host
