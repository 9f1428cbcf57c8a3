#pragma once

#include "platform/engine/ISDKScene.h"

namespace qorvanta::ecs::gui {

/// How much larger than the best scale the overview shows a close-up.
constexpr double kCloseUpFactor = 1.5;

/// The centre and scale of a scene that a tool borrows and gives back.
class SavedView
{
public:
    void save(const ISDKScene &scene)
    {
        scene.getCenter(m_center);
        scene.getScale(m_scale);
    }

    void restore(ISDKScene &scene) const
    {
        if (!m_center.isValid())
            return;
        scene.setCenter(m_center);
        scene.setScale(m_scale);
    }

private:
    QGeoCoordinate m_center;
    double m_scale = 0;
};

} // namespace qorvanta::ecs::gui
