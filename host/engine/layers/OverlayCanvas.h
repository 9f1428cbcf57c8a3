#pragma once

#include "host/engine/geo/Viewport.h"
#include "host/engine/portrayal/PortrayalSettings.h"

#include <QGeoCoordinate>
#include <QPainter>

#include <vector>

namespace host {

/// What an overlay paints on: an antialiasing painter in the scene item's pixels, with the view and the settings of
/// that moment. The painter's state is restored after each overlay.
class OverlayCanvas
{
public:
    OverlayCanvas(QPainter &painter, const Viewport &viewport, const PortrayalSettings &settings);

    QPainter &painter;
    const Viewport &viewport;
    const PortrayalSettings &settings;

    /// Pixels for a size on the display.
    double mm(double millimetres) const { return millimetres * viewport.pixelsPerMm(); }
    /// Pixels for one metre on the ground at a position.
    double pixelsPerMetreAt(const QGeoCoordinate &position) const;

    QPointF toScreen(const QGeoCoordinate &position) const;
    /// A line of rhumb lines, kept in one piece across the 180th meridian. Invalid positions are left out.
    QPolygonF toScreen(const std::vector<QGeoCoordinate> &positions) const;
    /// The same for (longitude, latitude) points.
    QPolygonF toScreen(const QPolygonF &lonLats) const;
    bool isInView(QPointF pixel, double marginPx = 0) const;

    /// Sets the pen and takes the brush away. Pens wider than one pixel cost ten times more.
    void setPen(Colour colour, double widthPx = 1, Qt::PenStyle style = Qt::SolidLine);
    void setBrush(Colour colour, double opacity = 1);

    /// Strokes with the pen only what is in view, so the line may be of any length.
    void drawLine(const QPolygonF &pixels);
    void drawLine(QPointF from, QPointF to) { drawLine(QPolygonF() << from << to); }
    /// Fills with the brush and strokes the closed outline.
    void drawArea(QPolygonF pixels);
    /// The positions at a distance from a centre, which on a large ring are not a circle.
    void drawRangeRing(const QGeoCoordinate &centre, double radiusNm);
    /// Four corner brackets around a point: the sign of a selection.
    void drawBrackets(QPointF centre, double halfSidePx);

    /// Upright text, of one line or several. `alignment` names the edges of the text that touch the anchor.
    void drawText(QPointF anchor, const QString &text, Colour colour,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    /// The same on a plate framed in `frame`, for figures that must be readable over any chart.
    void drawLabel(QPointF anchor, const QString &text, Colour frame,
                   Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

    /// In the scene's units, the small ones up to a kilometre: "2.50 NM", "320 m".
    QString distanceText(double distanceNm) const;
    /// "045.0°"
    static QString bearingText(double degrees);

private:
    QRectF textBox(QPointF anchor, const QString &text, Qt::Alignment alignment, QSizeF padding) const;
};

} // namespace host
