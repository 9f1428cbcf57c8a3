#pragma once

#include "host/engine/routes/RouteGeometry.h"

#include <optional>

namespace host {

class OverlayCanvas;

enum class RouteRole { Planned, Edited, Monitored };

/// A route with its lines worked out, ready to be painted in any view. Immutable.
class RouteDrawing
{
public:
    RouteDrawing(std::shared_ptr<const RouteGeometry> geometry, RouteRole role);

    const RouteGeometry &geometry() const { return *m_geometry; }
    const Route &route() const { return m_geometry->route(); }

    /// The waypoint that the ship heads for is marked as such.
    void paint(OverlayCanvas &canvas, std::optional<size_t> activeWaypoint = {}) const;

private:
    struct LegLines {
        GeoPath leg;
        GeoPath track;
        GeoPath portLimit;
        GeoPath starboardLimit;
        GeoPath wheelOver;
        QGeoCoordinate middle;
        double bearingDeg;
    };

    void paintCorridor(OverlayCanvas &canvas) const;
    void paintLegs(OverlayCanvas &canvas) const;
    void paintLegLabels(OverlayCanvas &canvas) const;
    void paintWaypoints(OverlayCanvas &canvas, std::optional<size_t> activeWaypoint) const;
    void paintEventMarks(OverlayCanvas &canvas) const;

    std::shared_ptr<const RouteGeometry> m_geometry;
    RouteRole m_role;
    std::vector<LegLines> m_lines; ///< of the legs that are valid
};

} // namespace host
