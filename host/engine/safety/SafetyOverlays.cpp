/*
 * Paints the safety information that lies over the chart: the hazards of a check, the look-ahead
 * geometry, and the search area with its starting point. The setters store their values in Guarded
 * members first and then ask for a repaint; paint reads them back and turns them into screen
 * positions. What is unset, or has too few points, is left out.
 */
#include "host/engine/safety/SafetyOverlays.h"

#include "host/engine/layers/OverlayCanvas.h"
#include "host/engine/safety/GroundCheckManager.h"

namespace host {
namespace {

constexpr double kDangerTint = 0.35;
constexpr double kFaintTint = 0.12;
constexpr double kBoldPx = 2;
constexpr double kMarkRadiusMm = 2.5;

// Alarms and lesser hazards differ in colour, and the shape of the path decides the rest: one
// point becomes a circle, an open path a line, a closed one a filled area.
void drawHazard(OverlayCanvas &canvas, const HazardObject &object)
{
    const bool isAlarm = object.hazard().priority == HazardPriority::Alarm;
    const Colour colour = isAlarm ? Colour::DNGHL : Colour::CHYLW;
    const QPolygonF pixels = canvas.toScreen(object.path());
    const bool isPoint = pixels.size() == 1;
    const bool isLine = !isPoint && !object.path().isClosed();

    canvas.setPen(colour, isPoint || isLine ? kBoldPx : 1);
    if (isLine) {
        canvas.drawLine(pixels);
        return;
    }
    // Only the area of an alarm gets the strong tint of 0.35. The circle of an alarm and anything
    // of lower priority get 0.12, which leaves the chart beneath readable.
    canvas.setBrush(colour, isAlarm && !isPoint ? kDangerTint : kFaintTint);
    if (isPoint)
        canvas.painter.drawEllipse(pixels.first(), canvas.mm(kMarkRadiusMm), canvas.mm(kMarkRadiusMm));
    else
        canvas.drawArea(pixels);
}

} // namespace

void CheckResultsOverlay::setResults(const std::shared_ptr<IGroundingCheckResults> &results, bool showZone)
{
    // Must be read before the new value is set, which overwrites it.
    const bool hadResults = m_shown.get().results != nullptr;
    // Results of another implementation become null in the cast, and nothing is drawn for them.
    m_shown.set({std::dynamic_pointer_cast<const GroundingCheckResults>(results), showZone});
    // Going from nothing to nothing needs no repaint; going from results to nothing does, to
    // remove the old ones.
    if (results || hadResults)
        updateSoon();
}

void CheckResultsOverlay::paint(OverlayCanvas &canvas) const
{
    // A copy, so that the results stay alive and match their flag throughout the painting, even if
    // new ones are set meanwhile.
    const Shown shown = m_shown.get();
    if (!shown.results)
        return;
    for (const auto &hazard : shown.results->hazards())
        drawHazard(canvas, *hazard);
    if (shown.withZone) {
        canvas.setPen(Colour::SHIPS, 1, Qt::DashLine);
        canvas.drawLine(canvas.toScreen(shown.results->zone()));
    }
}

void GroundingCheckGeometryLayer::setAlertBeams(const QGeoCoordinate &start1, const QGeoCoordinate &end1,
                                                const QGeoCoordinate &start2, const QGeoCoordinate &end2)
{
    m_beams.set({{start1, end1}, {start2, end2}});
    updateSoon();
}

void GroundingCheckGeometryLayer::setSector(const std::list<QGeoCoordinate> &outline)
{
    m_sector.set({outline.begin(), outline.end()});
    updateSoon();
}

void GroundingCheckGeometryLayer::paint(OverlayCanvas &canvas) const
{
    // Fewer than three points enclose nothing, so an empty outline takes the sector away.
    if (const QPolygonF sector = canvas.toScreen(m_sector.get()); sector.size() > 2) {
        canvas.setPen(Colour::RESBL);
        canvas.setBrush(Colour::RESBL, kFaintTint);
        canvas.drawArea(sector);
    }
    canvas.setPen(Colour::NINFO);
    for (const std::vector<QGeoCoordinate> &beam : m_beams.get())
        canvas.drawLine(canvas.toScreen(beam));
}

void SarLayer::setCommencePoint(const QGeoCoordinate &point)
{
    m_commencePoint.set(point);
    update();
}

void SarLayer::setSearchArea(const std::vector<QGeoCoordinate> &points)
{
    m_area.set(points);
    update();
}

void SarLayer::clear()
{
    // The point is reset first, because the one update in setSearchArea then serves for both.
    m_commencePoint.set({});
    setSearchArea({});
}

void SarLayer::paint(OverlayCanvas &canvas) const
{
    if (const QPolygonF area = canvas.toScreen(m_area.get()); area.size() > 1) {
        canvas.setPen(Colour::NINFO, kBoldPx, Qt::DashLine);
        canvas.setBrush(Colour::NINFO, kFaintTint);
        canvas.drawArea(area);
    }

    const QGeoCoordinate point = m_commencePoint.get();
    const double radius = canvas.mm(kMarkRadiusMm);
    // A point that is not valid is turned away before it is projected. The margin of two radii
    // keeps the mark until its arms, which reach 1.6 radii, are out of view too.
    if (!point.isValid() || !canvas.isInView(canvas.toScreen(point), 2 * radius))
        return;
    const QPointF centre = canvas.toScreen(point);
    canvas.setPen(Colour::NINFO, kBoldPx);
    canvas.painter.drawEllipse(centre, radius, radius);
    // With a radius of 2.5 mm the arms end 4 mm from the centre, outside the circle, and the label
    // starts at 5 mm, clear of them.
    for (const QPointF arm : {QPointF(1.6 * radius, 0), QPointF(0, 1.6 * radius)})
        canvas.drawLine(centre - arm, centre + arm);
    canvas.drawText(centre + QPointF(2 * radius, 0), QStringLiteral("CSP"), Colour::CHBLK);
}

} // namespace host
