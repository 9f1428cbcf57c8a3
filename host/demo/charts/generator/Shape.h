#pragma once

#include "host/demo/charts/Landscape.h"

#include <memory>
#include <vector>

class OGRGeometry;

namespace host::demo {

using Track = std::vector<Place>;

/// Any set of areas or of lines on the demo coast, as an immutable value.
class Shape
{
public:
    Shape();

    static Shape polygon(const Track &outline);
    static Shape rectangle(Place corner, Place opposite);
    static Shape line(const Track &track);
    /// A strip with square ends along `track`.
    static Shape strip(const Track &track, double widthM);
    static Shape circle(Place centre, double radiusM);

    Shape operator+(const Shape &other) const;
    Shape operator-(const Shape &other) const;
    Shape operator&(const Shape &other) const;
    Shape operator^(const Shape &other) const;
    Shape grown(double byM) const;
    Shape simplified(double toleranceM) const;
    Shape outline() const;

    bool contains(Place place) const;
    double areaM2() const;

    /// For each area its outline, then its holes.
    std::vector<std::vector<Track>> areas() const;
    std::vector<Track> lines() const;

private:
    explicit Shape(OGRGeometry *geometry);

    std::shared_ptr<const OGRGeometry> m_geometry;
};

/// The terrain, sampled on a square grid that reaches a little beyond a rectangle.
class Survey
{
public:
    Survey(Place southWest, Place northEast, double stepM);

    /// Where `quantity` is less than `level`, without patches too small to chart.
    Shape below(double Terrain::*quantity, double level) const;

private:
    Place m_origin;
    double m_stepM;
    int m_columns;
    int m_rows;
    std::vector<Terrain> m_samples;
};

} // namespace host::demo
