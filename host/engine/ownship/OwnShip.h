/*
 * Joins the own ship interface with a drawable overlay. Setters may run on one thread while
 * paint() runs on another, so what changes sits in Guarded members and readers get copies. What
 * tells one ship's looks from another's is the painter function given to the constructor.
 */
#pragma once

#include "host/engine/layers/Overlay.h"
#include "host/engine/ownship/OwnShipPainter.h"

namespace host {

/// One own ship: it holds what it is told, keeps its past track and draws itself. Any thread.
class OwnShip : public IOwnShip, public Overlay
{
public:
    using Painter = void (*)(OverlayCanvas &, const ShipState &, const std::vector<PastTrack::Run> &);

    explicit OwnShip(Painter painter) : Overlay(Stacking::OwnShip), m_painter(painter) {}

    ShipState state() const { return m_state.get(); }

    void setPosition(const QGeoCoordinate &position) override;
    void setLastKnownPosition(const QGeoCoordinate &position) override;
    QGeoCoordinate getPosition() const override { return state().position; }
    bool getAttribute(VesselAttributeCode code, QVariant &value) const override;
    bool setAttribute(VesselAttributeCode code, const QVariant &value) override;
    void clearPastTrack() override;
    bool getAnchorAlarmState() const override;

    void paint(OverlayCanvas &canvas) const override;

private:
    const Painter m_painter;
    // Guarded apart from m_track, so no code may count on the two agreeing.
    Guarded<ShipState> m_state;
    Guarded<PastTrack> m_track;
};

} // namespace host
