#pragma once

// SKELETON

#include "host/engine/layers/Overlay.h"
#include "platform/engine/IOverlayManager.h"

namespace host {

/// Draws the radar pictures. Any thread.
class OverlayManager : public IOverlayManager, public Overlay
{
public:
    OverlayManager() : Overlay(Stacking::Radar) {}

    void setScenes(const std::vector<ISDKScene *> &scenes) override { showOn(scenes); }

    bool setParameter(int radarId, int id, const QVariant &value) override
    {
        m_parameters.with([&](auto &parameters) { parameters.insert({radarId, id}, value); });
        update();
        return true;
    }

    void paint(OverlayCanvas &) const override {}

private:
    Guarded<QMap<std::pair<int, int>, QVariant>> m_parameters;
};

} // namespace host
