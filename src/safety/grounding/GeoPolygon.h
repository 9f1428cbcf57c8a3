#pragma once

#include <QGeoCoordinate>

#include <list>
#include <vector>

namespace qorvanta::ecs {

/// A small polygon on the chart against which chart objects are tested, in whole milli-arc-seconds.
/// It may lie across the 180th meridian. Immutable.
///
/// An object is one point, a line, or an area whose last point repeats its first.
class GeoPolygon
{
public:
    using Points = std::vector<QGeoCoordinate>;

    explicit GeoPolygon(const std::list<QGeoCoordinate> &outline);

    /// The edge counts as inside.
    bool contains(const QGeoCoordinate &point) const;
    /// The separate parts of an object that lie inside.
    std::vector<Points> clip(const Points &object) const;
    bool meets(const Points &object) const { return !clip(object).empty(); }

private:
    Points m_outline;
};

} // namespace qorvanta::ecs
