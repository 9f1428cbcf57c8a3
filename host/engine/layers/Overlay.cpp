/*
 * Registers an overlay with its scenes and passes its repaint requests to those still alive; a
 * destroyed scene drops out because its weak pointer no longer locks.
 */
#include "host/engine/layers/Overlay.h"

#include "host/engine/scene/Scene.h"

#include <cmath>

namespace host {

bool PickArea::contains(const QGeoCoordinate &position) const
{
    const double middle = box.centre().x();
    // Shifts the longitude by whole turns to within 180 degrees of the box's middle. For a box
    // from 170 to 190, -175 becomes 180 + remainder(-355, 360) = 185, which lies inside.
    return box.contains({middle + std::remainder(position.longitude() - middle, 360.0), position.latitude()});
}

void Overlay::showOn(const std::vector<ISDKScene *> &newScenes)
{
    // Leaving the old scenes first keeps a scene that is in both lists from holding the overlay
    // twice.
    for (const auto &scene : scenes())
        scene->removeOverlay(this);

    std::vector<std::weak_ptr<Scene>> kept;
    for (ISDKScene *each : newScenes) {
        if (auto *scene = dynamic_cast<Scene *>(each)) {
            kept.push_back(scene->weak_from_this());
            scene->addOverlay(shared_from_this());
        }
    }
    m_scenes.set(std::move(kept));
}

void Overlay::update() const
{
    for (const auto &scene : scenes())
        scene->refresh();
}

void Overlay::updateSoon() const
{
    for (const auto &scene : scenes())
        scene->refreshSoon();
}

std::vector<std::shared_ptr<Scene>> Overlay::scenes() const
{
    std::vector<std::shared_ptr<Scene>> alive;
    for (const auto &weak : m_scenes.get()) {
        if (auto scene = weak.lock())
            alive.push_back(std::move(scene));
    }
    return alive;
}

} // namespace host
