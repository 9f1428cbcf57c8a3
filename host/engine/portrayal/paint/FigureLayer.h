#pragma once

#include "host/engine/portrayal/paint/ScreenGeometry.h"

#include <QLineF>

#include <atomic>

namespace host::portrayal {

/// The areas and lines of one picture: gathered from the bottom up, then painted in strips on worker threads.
class FigureLayer
{
public:
    explicit FigureLayer(Sprites &sprites);

    /// Patterns are fixed to `patternOrigin`, in pixels, so that they move with the chart. The projector must
    /// last until the layer is painted.
    void add(const Figure &figure, const Projector &projector, QPointF patternOrigin = {});
    void paint(QImage &picture, const std::atomic_bool *cancel);

private:
    struct Stroke {
        OutlinePtr outline;
        const Projector *projector;
        std::optional<Line> line; ///< nothing for an area
        QColor colour;
        QImage tile; ///< of a pattern, in place of the colour
        QPoint tileOrigin;

        std::vector<Run> runs; ///< on the screen; for an area a single one
        std::vector<QLineF> ornaments;
        GeoBox bounds;
    };

    void project(Stroke &stroke) const;
    void paintArea(QPainter &painter, const Stroke &stroke) const;
    void paintLine(QPainter &painter, const Stroke &stroke) const;

    Sprites &m_sprites;
    std::vector<Stroke> m_strokes;
};

} // namespace host::portrayal
