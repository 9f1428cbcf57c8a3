/*
 * Draws two overlays: the stations reported by radio, with their vectors and labels, and the point
 * of a rendezvous. Setters store their values behind a guard and ask for a repaint, while paint()
 * and pick() work on a copy, so that drawing does not hold up the thread that brings new data. A
 * station is drawn and can be picked under the same test, shows().
 */
#include "host/engine/targets/TargetLayers.h"

#include "host/engine/layers/LayerObject.h"
#include "host/engine/layers/OverlayCanvas.h"
#include "host/engine/ownship/ShipSymbols.h"
#include "host/engine/targets/TargetSymbols.h"

#include <cmath>

namespace host {

using qorvanta::qrv_sdk::kNoDistress;
using qorvanta::qrv_sdk::RadioStationTarget;

namespace {

constexpr double kPenPx = 2;
// The margin around the view within which a mark is still drawn, as its label may reach into view
// from outside.
constexpr double kLabelReachMm = 40;

void drawStation(OverlayCanvas &canvas, const RadioStationTarget &station, const VectorStyle &vector, bool isSelected)
{
    const bool isInDistress = station.distressCode != kNoDistress;
    const Colour colour = isInDistress ? Colour::DNGHL : Colour::RESBL;
    canvas.setPen(colour, kPenPx, Qt::DashLine);
    // The vector is drawn before the test of the view, since it may cross the view although its
    // station lies outside.
    drawVector(canvas, station.position, {station.cog, station.sog}, vector);

    const QPointF at = canvas.toScreen(station.position);
    if (!canvas.isInView(at, canvas.mm(kLabelReachMm)))
        return;
    const QPointF beside = at + QPointF(canvas.mm(kTargetRadiusMm + 1.2), 0);
    if (isInDistress) {
        canvas.setPen(colour, kPenPx);
        drawDistressMark(canvas, at);
        canvas.drawLabel(beside, "SOS " + QString::number(station.mmsi), colour);
    } else {
        canvas.setPen(Colour::SHIPS);
        canvas.setBrush(colour);
        // A station with an unknown course points north.
        drawVesselTriangle(canvas, at, canvas.viewport.direction(std::isfinite(station.cog) ? station.cog : 0), true);
        canvas.drawText(beside, "DSC " + QString::number(station.mmsi), Colour::SHIPS, Qt::AlignLeft | Qt::AlignTop);
    }
    if (isSelected)
        drawSelection(canvas, at);
}

} // namespace

void RadioStationsLayer::setVectorParameters(bool overGround, int lengthS, int timeMarkStepS)
{
    // The three values change under one hold of the guard, so paint() cannot see a mixture of old
    // and new ones.
    m_content.with([&](Content &content) {
        content.overGround = overGround;
        content.vectorLengthS = lengthS;
        content.timeMarkStepS = timeMarkStepS;
    });
    update();
}

void RadioStationsLayer::updateTarget(const RadioStationTarget &target)
{
    // The MMSI is the key, so a new report replaces the whole earlier one.
    m_content.with([&](Content &content) { content.stations[target.mmsi] = target; });
    updateSoon();
}

void RadioStationsLayer::removeTarget(quint64 mmsi)
{
    m_content.with([mmsi](Content &content) {
        content.stations.remove(mmsi);
        // Zero means no selection. If the MMSI were kept, the station would come back selected
        // when it is next reported.
        if (content.selected == mmsi)
            content.selected = 0;
    });
    updateSoon();
}

void RadioStationsLayer::selectTarget(quint64 mmsi)
{
    // The MMSI need not be in the list yet; its station is marked once it is reported. Zero clears
    // the selection.
    m_content.with([mmsi](Content &content) { content.selected = mmsi; });
    update();
}

void RadioStationsLayer::paint(OverlayCanvas &canvas) const
{
    const Content content = m_content.get();
    const VectorStyle vector{content.vectorLengthS, content.timeMarkStepS, content.overGround ? 2 : 0};
    for (const RadioStationTarget &station : content.stations) {
        // The test for zero keeps a station that has the MMSI 0 from looking selected when nothing
        // is.
        if (shows(station))
            drawStation(canvas, station, vector, content.selected != 0 && station.mmsi == content.selected);
    }
}

void RadioStationsLayer::pick(const PickArea &area, PickedObjects &objects) const
{
    const Content content = m_content.get();
    for (const RadioStationTarget &station : content.stations) {
        if (shows(station) && area.contains(station.position)) {
            objects.push_back(std::make_shared<LayerObject>(SourceKind::Target, FeatureClassCodeEnum::Target,
                                                            station.position, LayerObject::Attributes(),
                                                            station.target));
        }
    }
}

bool RadioStationsLayer::shows(const RadioStationTarget &station) const
{
    // isShown() is true even for a hidden layer, so hiding is decided here, station by station.
    // One without a valid position is neither drawn nor picked.
    return station.position.isValid() && (isVisible() || station.distressCode != kNoDistress);
}

void RendezvousLayer::setRendezvous(const RendezvousInfo &info)
{
    m_info.set(info);
    update();
}

void RendezvousLayer::paint(OverlayCanvas &canvas) const
{
    const RendezvousInfo info = m_info.get();
    // Setting an info whose found is false thus takes the mark off the chart.
    if (!info.found || !info.position.isValid())
        return;
    const QPointF at = canvas.toScreen(info.position);
    if (!canvas.isInView(at, canvas.mm(kLabelReachMm)))
        return;

    const Colour colour = info.isInUnsafeArea() ? Colour::DNGHL : Colour::NINFO;
    canvas.setPen(colour, kPenPx);
    for (const double radiusMm : {0.3, 1.8, 3.4})
        canvas.painter.drawEllipse(at, canvas.mm(radiusMm), canvas.mm(radiusMm));
    canvas.drawLabel(at + QPointF(canvas.mm(kTargetRadiusMm + 1), 0), "RDV " + canvas.distanceText(info.distance),
                     colour);
}

} // namespace host
