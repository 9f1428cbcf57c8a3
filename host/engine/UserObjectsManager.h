#pragma once

#include "platform/engine/IUserObjectsManager.h"

#include <atomic>

namespace host {

/// Finds the charted objects that a manual update can start from. Nothing in this system makes user objects, so
/// there are none to draw. Any thread.
class UserObjectsManager : public IUserObjectsManager
{
public:
    void setScenes(const std::vector<ISDKScene *> &) override {}
    void setVisible(bool visible) override { m_visible = visible; }
    bool isVisible() const override { return m_visible; }
    bool getMasterObjects(IScene *scene, const QGeoCoordinate &first, const QGeoCoordinate &second,
                          std::vector<MU::MasterObject> &objects) const override;

private:
    std::atomic_bool m_visible = true;
};

} // namespace host
