#pragma once

#include "host/engine/layers/CustomLayer.h"
#include "platform/targets/TargetLayers.h"

#include <QMap>

namespace host {

/// The stations that the VHF radio reports, those in distress in red and even while the layer is hidden.
/// Any thread.
class RadioStationsLayer : public CustomLayer, public qorvanta::qrv_sdk::ISulvaneTargetsLayer
{
public:
    using CustomLayer::CustomLayer;

    void setVectorParameters(bool overGround, int lengthS, int timeMarkStepS) override;
    void updateTarget(const qorvanta::qrv_sdk::RadioStationTarget &target) override;
    void removeTarget(quint64 mmsi) override;
    void selectTarget(quint64 mmsi) override;

    bool isShown() const override { return true; }
    void paint(OverlayCanvas &canvas) const override;
    void pick(const PickArea &area, PickedObjects &objects) const override;

private:
    struct Content {
        QMap<quint64, qorvanta::qrv_sdk::RadioStationTarget> stations;
        quint64 selected = 0;
        bool overGround = true;
        double vectorLengthS = 360;
        double timeMarkStepS = 0;
    };

    bool shows(const qorvanta::qrv_sdk::RadioStationTarget &station) const;

    Guarded<Content> m_content;
};

/// The point where own ship can meet a target. Any thread.
class RendezvousLayer : public CustomLayer, public qorvanta::qrv_sdk::IRendezvousLayer
{
public:
    using CustomLayer::CustomLayer;

    void setRendezvous(const RendezvousInfo &info) override;
    void paint(OverlayCanvas &canvas) const override;

private:
    Guarded<RendezvousInfo> m_info;
};

} // namespace host
