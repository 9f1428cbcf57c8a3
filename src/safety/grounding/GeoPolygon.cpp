/*
 * Tests and cuts chart objects against a polygon by turning both into integer paths for the
 * Clipper library and the result back into coordinates. Both paths of a test are unrolled from the
 * same longitude, so that they lie in the same turn even across the 180th meridian.
 */
#include "safety/grounding/GeoPolygon.h"

#include "core/ecsUtils.h"

#include <polyclipping/clipper.hpp>

#include <cmath>

namespace qorvanta::ecs {

namespace {

constexpr ClipperLib::cInt kFullTurn = 360LL * 3'600'000;

/// Longitudes run on past ±180°, each vertex within half a turn of the one before it, starting
/// from `nearLongitude`.
ClipperLib::Path toPath(const GeoPolygon::Points &points, double nearLongitude)
{
    ClipperLib::Path path;
    path.reserve(points.size());
    ClipperLib::cInt previous = ecsUtils::degreesToGeoInt(nearLongitude);
    for (const QGeoCoordinate &point : points) {
        ClipperLib::cInt x = ecsUtils::degreesToGeoInt(point.longitude());
        // Adds the whole turns that bring the vertex nearest to the previous one. After 179° a
        // longitude of -179° is 358° away, which rounds to one turn, so it becomes 181°.
        x += kFullTurn * std::llround(double(previous - x) / kFullTurn);
        path.emplace_back(x, ecsUtils::degreesToGeoInt(point.latitude()));
        previous = x;
    }
    return path;
}

GeoPolygon::Points toPoints(const ClipperLib::Path &path)
{
    GeoPolygon::Points points;
    points.reserve(path.size());
    for (const ClipperLib::IntPoint &point : path) {
        // Undoes the unrolling: 181° comes back as -179°. The result lies within half a turn
        // either way and therefore fits an int.
        const auto x = int(std::remainder(double(point.X), double(kFullTurn)));
        points.emplace_back(ecsUtils::geoIntToDegrees(int(point.Y)), ecsUtils::geoIntToDegrees(x));
    }
    return points;
}

} // namespace

GeoPolygon::GeoPolygon(const std::list<QGeoCoordinate> &outline) : m_outline(outline.begin(), outline.end()) {}

bool GeoPolygon::contains(const QGeoCoordinate &point) const
{
    const double longitude = point.longitude();
    // PointInPolygon answers -1 for a point on the edge, hence the test against 0 and not for a
    // positive value.
    return ClipperLib::PointInPolygon(toPath({point}, longitude).front(), toPath(m_outline, longitude)) != 0;
}

std::vector<GeoPolygon::Points> GeoPolygon::clip(const Points &object) const
{
    if (object.empty() || m_outline.empty())
        return {};
    const double longitude = m_outline.front().longitude();
    const ClipperLib::Path path = toPath(object, longitude);
    ClipperLib::Clipper clipper;
    // The clipper refuses an area without width and a line without length. They count as a line and as a point.
    const bool isArea = object.front() == object.back() && clipper.AddPath(path, ClipperLib::ptSubject, true);
    // A single point is refused both as an area and as a line, and so ends up in the plain point
    // test.
    if (!isArea && !clipper.AddPath(path, ClipperLib::ptSubject, false))
        return contains(object.front()) ? std::vector<Points>(1, {object.front()}) : std::vector<Points>();
    clipper.AddPath(toPath(m_outline, longitude), ClipperLib::ptClip, true);

    // Only a tree can hold open paths.
    ClipperLib::PolyTree tree;
    clipper.Execute(ClipperLib::ctIntersection, tree, ClipperLib::pftEvenOdd);
    ClipperLib::Paths paths;
    ClipperLib::PolyTreeToPaths(tree, paths);

    std::vector<Points> parts;
    // Clipper does not repeat the first point of a closed path, so a part of an area comes back as
    // an open ring.
    for (const ClipperLib::Path &part : paths)
        parts.push_back(toPoints(part));
    return parts;
}

} // namespace qorvanta::ecs
