/*
 * Stores position and attributes behind one guard and the past track behind another, and asks for
 * a repaint after each change. Painting first copies out the state and the wanted part of the
 * track, so the painter function runs with neither guard held. A paint that falls between the two
 * steps of a new position sees it with the older track.
 */
#include "host/engine/ownship/OwnShip.h"

#include "host/engine/layers/OverlayCanvas.h"
#include "host/engine/scene/Scene.h"
#include "platform/support/Clock.h"

#include <algorithm>

namespace host {

void OwnShip::setPosition(const QGeoCoordinate &position)
{
    m_state.with([&](ShipState &state) {
        state.position = position;
        // An invalid position is stored as well: the painter then leaves out the ship, and the
        // track below breaks its line.
        state.isFixOfThisRun = position.isValid();
    });
    m_track.with([&](PastTrack &track) { track.add(position, support::Clock::nowMs()); });
    updateSoon();
}

void OwnShip::setLastKnownPosition(const QGeoCoordinate &position)
{
    // Not in the past track: its line would join the last place of the earlier run to the first fix of this one.
    m_state.with([&](ShipState &state) {
        state.position = position;
        state.isFixOfThisRun = false;
    });
    updateSoon();
}

bool OwnShip::getAttribute(VesselAttributeCode code, QVariant &value) const
{
    const QVariant held = state().attributes.value(code);
    if (held.isValid())
        value = held;
    return held.isValid();
}

bool OwnShip::setAttribute(VesselAttributeCode code, const QVariant &value)
{
    m_state.with([&](ShipState &state) { state.attributes.insert(code, value); });
    updateSoon();
    return true;
}

void OwnShip::clearPastTrack()
{
    m_track.set({});
    update();
}

bool OwnShip::getAnchorAlarmState() const
{
    // Worked out afresh at each call with nothing latched, so the alarm ends once the ship is back
    // inside. One broken circle among the scenes is enough, and no scenes means no alarm.
    return std::ranges::any_of(scenes(), [position = getPosition()](const auto &scene) {
        const auto circle = AnchorCircle::of(scene->settings());
        return circle && circle->isLeftBy(position);
    });
}

void OwnShip::paint(OverlayCanvas &canvas) const
{
    std::vector<PastTrack::Run> runs;
    if (canvas.settings.flag(PortrayalParameterScene::PP_OwnShipPastTrack)) {
        const double lengthS = canvas.settings.number(PortrayalParameterScene::PP_OwnShipPastTrackLength);
        const qint64 startMs = support::Clock::nowMs() - qint64(lengthS * 1000);
        runs = m_track.with([startMs](const PastTrack &track) { return track.since(startMs); });
    }
    m_painter(canvas, state(), runs);
}

} // namespace host
