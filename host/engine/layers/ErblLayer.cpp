/*
 * Draws a measuring line between two positions that are set separately, with a range ring around
 * the origin through the end. paint derives distance and bearing anew from the stored positions,
 * so nothing computed can go stale. The setters only store values and ask for a repaint.
 */
#include "host/engine/layers/ErblLayer.h"

#include "host/engine/geo/Geodesy.h"
#include "host/engine/layers/OverlayCanvas.h"

#include <cmath>

namespace host {

namespace {

/// Puts the label beside a point, on the side of the picture's middle, so that it stays in view.
void drawLabelBeside(OverlayCanvas &canvas, QPointF point, const QString &text)
{
    // A point less than 45 mm from the right edge gets its label on the left; one less than 22.5
    // mm from the top gets it below.
    const double room = canvas.mm(45);
    const bool toLeft = point.x() > canvas.viewport.size.width() - room;
    const bool below = point.y() < room / 2;
    const QPointF gap = QPointF(toLeft ? -1 : 1, below ? 1 : -1) * canvas.mm(3);
    canvas.drawLabel(point + gap, text, Colour::NINFO,
                     (toLeft ? Qt::AlignRight : Qt::AlignLeft) | (below ? Qt::AlignTop : Qt::AlignBottom));
}

} // namespace

void ErblLayer::setErblOrigin(const QGeoCoordinate &origin, double headingDeg)
{
    m_origin.set(origin);
    m_headingDeg = headingDeg;
    // The origin moves with the ship, or else together with the end point.
    updateSoon();
}

void ErblLayer::setErblEnd(const QGeoCoordinate &end)
{
    m_end.set(end);
    update();
}

void ErblLayer::paint(OverlayCanvas &canvas) const
{
    const QGeoCoordinate origin = m_origin.get();
    const QGeoCoordinate end = m_end.get();
    // Positions start out invalid, so nothing is drawn until both have been set.
    if (!origin.isValid() || !end.isValid())
        return;

    const geodesy::Leg leg = geodesy::greatCircle(origin, end);
    canvas.setPen(Colour::NINFO, 1.5, Qt::DashLine);
    // Joins the points of a great circle, because a straight line on a Mercator chart would be a
    // rhumb line.
    canvas.drawLine(canvas.toScreen(geodesy::greatCirclePath(origin, end)));
    canvas.drawRangeRing(origin, leg.distanceNm);

    canvas.setBrush(Colour::NINFO);
    canvas.painter.setPen(Qt::NoPen);
    for (const QGeoCoordinate &point : {origin, end})
        canvas.painter.drawEllipse(canvas.toScreen(point), canvas.mm(0.8), canvas.mm(0.8));

    QString text = OverlayCanvas::bearingText(leg.bearingDeg) + " T   " + canvas.distanceText(leg.distanceNm);
    // The heading is NaN until one is given, and then the relative bearing is left out. The
    // difference may be negative: bearing 30 with heading 50 passes -20 to bearingText.
    if (const double heading = m_headingDeg; std::isfinite(heading))
        text += '\n' + OverlayCanvas::bearingText(leg.bearingDeg - heading) + " R";
    drawLabelBeside(canvas, canvas.toScreen(end), text);
}

} // namespace host
