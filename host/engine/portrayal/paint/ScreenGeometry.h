#pragma once

#include "host/engine/geo/Viewport.h"
#include "host/engine/portrayal/rules/Drawing.h"

#include <QTransform>

namespace host::portrayal {

/// A stretch of a line that lies in the picture.
struct Run {
    QPolygonF points;
    double offset = 0; ///< pixels from the start of the whole line, which keeps dashes in place as the view moves
};

/// Takes the geometry of one cell to the screen, leaving out what is too small or too far away to see.
class Projector
{
public:
    /// Of the copies of the world, it shows the one that brings `near` closest to the centre.
    Projector(const Viewport &viewport, QPointF near);

    QPointF map(QPointF metres) const { return m_transform.map(metres); }
    QPointF unmap(QPointF pixel) const { return m_transform.inverted().map(pixel); }
    bool sees(const GeoBox &metres) const { return m_seen.intersects(metres); }
    /// The longer side of a box, in pixels.
    double extentOf(const GeoBox &metres) const;

    /// The rings cut to the picture. Neighbouring areas come out with the same border, so no gap opens between them.
    std::vector<QPolygonF> rings(const Outline &outline) const;
    /// Vertices closer than `tolerance` pixels to the one before are dropped.
    std::vector<Run> runs(const Outline &outline, double tolerance) const;

private:
    QTransform m_transform;
    GeoBox m_seen;   ///< Mercator metres
    GeoBox m_window; ///< pixels
    double m_metresPerPixel;
};

} // namespace host::portrayal
