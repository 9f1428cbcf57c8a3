/*
 * Wraps GDAL's vector geometry in a value type for areas and lines, and turns sampled terrain into
 * such values. Operations ask OGR for a new geometry and pass it to one private constructor, which
 * takes ownership and throws on null. Results are read back as plain tracks, with polygons or line
 * strings picked out of whatever mix an operation left. The survey fills its grid once, then
 * traces contours from it and folds them into one Shape.
 */
#include "host/demo/charts/generator/Shape.h"

#include <gdal_alg.h>
#include <ogr_geometry.h>

#include <stdexcept>

namespace host::demo {
namespace {

constexpr int kSegmentsPerQuadrant = 8;
constexpr double kSmallestAreaM2 = 1;
constexpr double kShortestLineM = 1;
constexpr int kSurveyMargin = 4;

template <typename Curve>
Curve *curveOf(const Track &track)
{
    auto *curve = new Curve;
    for (const Place place : track)
        curve->addPoint(place.x, place.y);
    return curve;
}

Track trackOf(const OGRSimpleCurve &curve)
{
    Track track;
    for (const OGRPoint &point : curve)
        track.push_back({point.getX(), point.getY()});
    return track;
}

// The pointers borrow from `geometry` and last no longer than it does. A multi-polygon is a
// collection too and falls apart into its polygons; a lone geometry is its own single part.
std::vector<const OGRGeometry *> partsOf(const OGRGeometry &geometry, OGRwkbGeometryType type)
{
    std::vector<const OGRGeometry *> parts{&geometry};
    if (const auto *collection = dynamic_cast<const OGRGeometryCollection *>(&geometry))
        parts.assign(collection->begin(), collection->end());
    std::erase_if(parts, [type](const OGRGeometry *part) { return part->getGeometryType() != type; });
    return parts;
}

CPLErr collectContour(double, int count, double *x, double *y, void *tracks)
{
    Track &track = static_cast<std::vector<Track> *>(tracks)->emplace_back();
    for (int i = 0; i < count; ++i)
        track.push_back({x[i], y[i]});
    return CE_None;
}

} // namespace

Shape::Shape() : Shape(new OGRPolygon) {}

Shape::Shape(OGRGeometry *geometry) : m_geometry(geometry)
{
    if (!geometry)
        throw std::runtime_error("a geometry operation failed");
}

Shape Shape::polygon(const Track &outline)
{
    auto *ring = curveOf<OGRLinearRing>(outline);
    ring->closeRings();
    auto *polygon = new OGRPolygon;
    polygon->addRingDirectly(ring);
    return Shape(polygon);
}

Shape Shape::rectangle(Place corner, Place opposite)
{
    return polygon({corner, {corner.x, opposite.y}, opposite, {opposite.x, corner.y}});
}

Shape Shape::line(const Track &track)
{
    return Shape(curveOf<OGRLineString>(track));
}

// The sideways offset comes from the straight line between the two ends, which therefore must
// differ. From (0, 0) to (0, 10) with a width of 4 it is (2, 0); adding one side in front and the
// other behind gives (-2, 10), (-2, 0), (2, 0), (2, 10), in order round the ring.
Shape Shape::strip(const Track &track, double widthM)
{
    const Place along = track.back() - track.front();
    const Place side = Place{along.y, -along.x} * (widthM / 2 / along.length());
    Track outline;
    for (const Place place : track) {
        outline.insert(outline.begin(), place - side);
        outline.push_back(place + side);
    }
    return polygon(outline);
}

Shape Shape::circle(Place centre, double radiusM)
{
    return Shape(new OGRPoint(centre.x, centre.y)).grown(radiusM);
}

Shape Shape::operator+(const Shape &other) const
{
    return Shape(m_geometry->Union(other.m_geometry.get()));
}

Shape Shape::operator-(const Shape &other) const
{
    return Shape(m_geometry->Difference(other.m_geometry.get()));
}

Shape Shape::operator&(const Shape &other) const
{
    const Shape common(m_geometry->Intersection(other.m_geometry.get()));
    // The left operand decides: lines there keep a mixed result as it is, areas keep just its
    // polygons. So a line to be clipped belongs on the left.
    if (m_geometry->getDimension() < 2 || common.m_geometry->getGeometryType() != wkbGeometryCollection)
        return common;
    // Areas that also touch along a line: later operations accept no mixed collection.
    auto *areas = new OGRMultiPolygon;
    for (const OGRGeometry *part : partsOf(*common.m_geometry, wkbPolygon))
        areas->addGeometry(part);
    return Shape(areas);
}

Shape Shape::operator^(const Shape &other) const
{
    return Shape(m_geometry->SymDifference(other.m_geometry.get()));
}

Shape Shape::grown(double byM) const
{
    return Shape(m_geometry->Buffer(byM, kSegmentsPerQuadrant));
}

Shape Shape::simplified(double toleranceM) const
{
    return Shape(m_geometry->SimplifyPreserveTopology(toleranceM));
}

Shape Shape::outline() const
{
    return Shape(m_geometry->Boundary());
}

bool Shape::contains(Place place) const
{
    const OGRPoint point(place.x, place.y);
    // Intersects rather than Contains, so a place exactly on the edge counts as inside.
    return m_geometry->Intersects(&point);
}

double Shape::areaM2() const
{
    double sum = 0;
    for (const OGRGeometry *part : partsOf(*m_geometry, wkbPolygon))
        sum += part->toPolygon()->get_Area();
    return sum;
}

std::vector<std::vector<Track>> Shape::areas() const
{
    std::vector<std::vector<Track>> result;
    for (const OGRGeometry *part : partsOf(*m_geometry, wkbPolygon)) {
        if (part->toPolygon()->get_Area() < kSmallestAreaM2)
            continue;
        std::vector<Track> &rings = result.emplace_back();
        for (const OGRLinearRing *ring : *part->toPolygon())
            rings.push_back(trackOf(*ring));
    }
    return result;
}

std::vector<Track> Shape::lines() const
{
    std::vector<Track> result;
    for (const OGRGeometry *part : partsOf(*m_geometry, wkbLineString)) {
        if (part->toLineString()->get_Length() >= kShortestLineM)
            result.push_back(trackOf(*part->toLineString()));
    }
    return result;
}

// The division drops part of a step, but the margins more than make up for it: 36000 m at 65 m
// gives 553 + 8 = 561 columns, which start 260 m before the western limit and end 205 m past the
// eastern one.
Survey::Survey(Place southWest, Place northEast, double stepM)
    : m_origin(southWest - Place{stepM, stepM} * kSurveyMargin),
      m_stepM(stepM),
      m_columns(int((northEast.x - southWest.x) / stepM) + 2 * kSurveyMargin),
      m_rows(int((northEast.y - southWest.y) / stepM) + 2 * kSurveyMargin)
{
    // A rim above every level closes all contours; a sample stands for the middle of its square.
    constexpr double kRim = 1e6;
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            const bool isRim = row == 0 || column == 0 || row == m_rows - 1 || column == m_columns - 1;
            m_samples.push_back(isRim ? Terrain{kRim, kRim, kRim}
                                      : terrainAt(m_origin + Place{column + 0.5, row + 0.5} * stepM));
        }
    }
}

Shape Survey::below(double Terrain::*quantity, double level) const
{
    // The next contour would lie at `level` plus this interval, far above the rim's 1e6, so the
    // generator traces `level` alone.
    constexpr double kOnlyOneLevel = 1e9;
    std::vector<Track> rings;
    GDALContourGeneratorH generator =
        GDAL_CG_Create(m_columns, m_rows, FALSE, 0, kOnlyOneLevel, level, collectContour, &rings);
    std::vector<double> values(m_columns);
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column)
            values[column] = m_samples[row * m_columns + column].*quantity;
        GDAL_CG_FeedLine(generator, values.data());
    }
    GDAL_CG_Destroy(generator);

    Shape region;
    for (Track &ring : rings) {
        // Contours come in grid units with a sample's middle at 0.5, as in the constructor, so 4
        // maps back to the rectangle's south-west corner.
        for (Place &place : ring)
            place = m_origin + place * m_stepM;
        const Shape patch = Shape::polygon(ring);
        // Nested rings alternate between below and above the level, and the symmetric difference
        // resolves them in any order: a pool of 5000 m² around an island of 2000 m² leaves 3000
        // m². At a 20 m step, rings up to 1200 m² are dropped, islands as well as pools. Growing
        // by 0 rebuilds a ring that touches itself into valid polygons.
        if (patch.areaM2() > 3 * m_stepM * m_stepM)
            region = region ^ patch.simplified(m_stepM / 30).grown(0);
    }
    return region;
}

} // namespace host::demo
