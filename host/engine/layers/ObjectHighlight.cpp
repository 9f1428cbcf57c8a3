/*
 * Draws the shape of one object over the chart. A ChartObject supplies its feature's parts and
 * primitive; another object is asked for its points, which count as an area when they form a
 * closed ring. Both ways meet in drawParts(), which chooses between brackets, line and tint.
 */
#include "host/engine/layers/ObjectHighlight.h"

#include "host/engine/chart/ChartObject.h"
#include "host/engine/layers/OverlayCanvas.h"

#include <QPainterPath>

namespace host {

namespace {

constexpr double kLineWidthPx = 3;
constexpr double kTintOpacity = 0.2;

/// Leaves out the vertices that a wide pen would hide anyway; they are what makes it slow.
QPolygonF thinned(const QPolygonF &pixels)
{
    QPolygonF kept;
    for (int i = 0; i < pixels.size(); ++i) {
        // Measures from the last kept vertex: x values of 0, 2, 4 and 5 leave 0, 4 and 5. The
        // final vertex stays whatever its distance, so a closed ring remains closed.
        if (kept.isEmpty() || i == pixels.size() - 1 || (pixels[i] - kept.last()).manhattanLength() > kLineWidthPx)
            kept.append(pixels[i]);
    }
    return kept;
}

void drawParts(OverlayCanvas &canvas, const std::vector<QPolygonF> &parts, bool isArea, Colour colour)
{
    if (isArea) {
        // All rings go into one path, whose default odd-even rule leaves a ring inside another
        // untinted.
        QPainterPath area;
        for (const QPolygonF &ring : parts)
            area.addPolygon(ring);
        canvas.setBrush(colour, kTintOpacity);
        canvas.painter.fillPath(area, canvas.painter.brush());
    }
    canvas.setPen(colour, kLineWidthPx);
    for (const QPolygonF &part : parts) {
        if (part.size() == 1)
            canvas.drawBrackets(part.first(), canvas.mm(5));
        else
            canvas.drawLine(part);
    }
}

} // namespace

void ObjectHighlight::setObject(std::shared_ptr<IChartObject> object)
{
    m_object.set(std::move(object));
    update();
}

void ObjectHighlight::paint(OverlayCanvas &canvas) const
{
    if (const auto object = m_object.get())
        draw(canvas, *object, Colour::CURSR);
}

void ObjectHighlight::draw(OverlayCanvas &canvas, const IChartObject &object, Colour colour)
{
    if (const auto *charted = dynamic_cast<const ChartObject *>(&object)) {
        const FeatureRef feature = charted->ref();
        std::vector<QPolygonF> parts;
        for (const QPolygonF &part : feature->parts)
            parts.push_back(thinned(canvas.toScreen(part)));
        drawParts(canvas, parts, feature->primitive == Primitive::Area, colour);
    } else if (std::vector<QGeoCoordinate> points; object.getGeometry(points)) {
        // A LayerObject gives a single point here and so ends up with brackets.
        drawParts(canvas, {thinned(canvas.toScreen(points))}, points.size() > 2 && points.front() == points.back(),
                  colour);
    }
}

} // namespace host
