/*
 * Draws the user markers as numbered pins and offers them for picking. The setters keep markers,
 * own ship and highlight in three separately guarded members and then ask for a repaint, which
 * setMarkers() puts off when the pins are unchanged. The highlight is stored as a position and
 * matched to a marker only while painting.
 */
#include "host/engine/layers/MarkersLayer.h"

#include "host/engine/geo/Geodesy.h"
#include "host/engine/layers/LayerObject.h"
#include "host/engine/layers/OverlayCanvas.h"

#include <QPainterPath>

#include <algorithm>

namespace host {

namespace {

constexpr double kHeadRadiusMm = 2.3;
constexpr double kHeadHeightMm = 4.6;

bool isSamePin(const Marker &a, const Marker &b)
{
    return a.index == b.index && a.position == b.position;
}

void drawPin(OverlayCanvas &canvas, QPointF tip, int number)
{
    const QPointF head = tip - QPointF(0, canvas.mm(kHeadHeightMm));
    const QPointF radii(canvas.mm(kHeadRadiusMm), canvas.mm(kHeadRadiusMm));
    QPainterPath pin(tip);
    // Qt counts angles anticlockwise from three o'clock: the arc starts at the lower right and 240
    // degrees take it over the top to the lower left. arcTo() adds the straight side from the tip,
    // closeSubpath() the one back.
    pin.arcTo(QRectF(head - radii, head + radii), -30, 240);
    pin.closeSubpath();

    canvas.setPen(Colour::NINFO, 2);
    canvas.setBrush(Colour::UIBCK);
    canvas.painter.drawPath(pin);
    canvas.drawText(head, QString::number(number), Colour::UINFD, Qt::AlignCenter);
}

} // namespace

void MarkersLayer::setMarkers(const QGeoCoordinate &ownShip, const std::vector<Marker> &markers)
{
    // Has to be read before set() replaces the old list. With equal pins at most the own ship has
    // moved, and that may wait for updateSoon().
    const bool samePins = std::ranges::equal(m_markers.get(), markers, isSamePin);
    m_markers.set(markers);
    m_ownShip.set(ownShip);
    samePins ? updateSoon() : update();
}

void MarkersLayer::setHighlightedMarker(const QGeoCoordinate &position)
{
    if (m_highlighted.get() == position)
        return;
    m_highlighted.set(position);
    update();
}

void MarkersLayer::moveMarker(const QGeoCoordinate &position, int number)
{
    if (!position.isValid())
        return;
    m_markers.with([&](std::vector<Marker> &markers) {
        if (const auto marker = std::ranges::find(markers, number, &Marker::index); marker != markers.end())
            marker->position = position;
    });
    update();
}

void MarkersLayer::paint(OverlayCanvas &canvas) const
{
    const QGeoCoordinate ownShip = m_ownShip.get();
    for (const Marker &marker : m_markers.get()) {
        if (!marker.position.isValid())
            continue;
        const QPointF tip = canvas.toScreen(marker.position);
        // Invalid markers were skipped above, so an unset highlight matches none. A marker that
        // leaves the highlighted position loses its line until setHighlightedMarker() gets the new
        // one.
        if (marker.position == m_highlighted.get()) {
            canvas.setPen(Colour::NINFO, 1, Qt::DashLine);
            canvas.drawLine(canvas.toScreen(geodesy::greatCirclePath(ownShip, marker.position)));
            canvas.setPen(Colour::NINFO, 2);
            canvas.drawBrackets(tip - QPointF(0, canvas.mm(3.4)), canvas.mm(5));
        }
        if (canvas.isInView(tip, canvas.mm(kHeadHeightMm + kHeadRadiusMm)))
            drawPin(canvas, tip, marker.index);
    }
}

void MarkersLayer::pick(const PickArea &area, PickedObjects &objects) const
{
    for (const Marker &marker : m_markers.get()) {
        const QPointF tip = area.viewport.toScreen(geodesy::lonLat(marker.position));
        // A press on the pin's head counts too. Its centre lies 4.6 mm above the tip on the
        // screen, so it is worked out in pixels and turned back into a geographic position.
        const QPointF head = area.viewport.toGeo(tip - QPointF(0, kHeadHeightMm * area.viewport.pixelsPerMm()));
        if (area.contains(marker.position) || area.contains(geodesy::coordinate(head))) {
            objects.push_back(std::make_shared<LayerObject>(
                SourceKind::CustomLayer, FeatureClassCodeEnum::UserMarker, marker.position,
                LayerObject::Attributes{{FeatureAttributeCodeEnum::MarkNumber, marker.index}}));
        }
    }
}

} // namespace host
