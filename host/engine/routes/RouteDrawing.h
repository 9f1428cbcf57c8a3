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
        QRectF box; ///< in Mercator metres, of all the lines
        GeoPath leg;
        GeoPath track;
        GeoPath portLimit;
        GeoPath starboardLimit;
        GeoPath wheelOver;
        QGeoCoordinate middle;
        double bearingDeg;
    };

    using Legs = std::vector<const LegLines *>;

    /// Splits the legs in view into those that are drawn in full and those too small for more than a line. True when
    /// there are too many to draw any in full.
    bool sortLegs(const OverlayCanvas &canvas, Legs &detailed, Legs &small) const;
    void paintCorridor(OverlayCanvas &canvas, const Legs &legs) const;
    void paintLegs(OverlayCanvas &canvas, const Legs &legs) const;
    void paintSmallLegs(OverlayCanvas &canvas, const Legs &legs) const;
    void paintLegLabels(OverlayCanvas &canvas, const Legs &legs) const;
    void paintWaypoints(OverlayCanvas &canvas, std::optional<size_t> activeWaypoint, bool isCrowded) const;
    void paintEventMarks(OverlayCanvas &canvas) const;

    std::shared_ptr<const RouteGeometry> m_geometry;
    RouteRole m_role;
    std::vector<LegLines> m_lines; ///< of the legs that are valid
};

} // namespace host
