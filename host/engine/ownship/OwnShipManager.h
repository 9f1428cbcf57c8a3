#pragma once

#include "host/engine/ownship/OwnShip.h"

namespace host {

class OverboardMark;
class OverlayCanvas;

/// What the overboard mark says beside it: the bearing and distance from the ship back to it, once the ship has a
/// position.
QString overboardReadout(const QGeoCoordinate &ship, const QGeoCoordinate &mark, const OverlayCanvas &canvas);

/// The two own ships and the overboard mark. Any thread.
class OwnShipManager : public IOwnShipManager
{
public:
    OwnShipManager();

    /// For the engine's other managers, which measure from it.
    std::shared_ptr<const OwnShip> mainShip() const { return m_mainShip; }

    void setScenes(const std::vector<ISDKScene *> &scenes) override;
    std::weak_ptr<IOwnShip> getOwnShip(int index) const override;
    bool addManOverboard(const QGeoCoordinate &position) override;
    bool removeManOverboard(int id) override;

private:
    const std::shared_ptr<OwnShip> m_mainShip;
    const std::shared_ptr<OwnShip> m_secondShip;
    const std::shared_ptr<OverboardMark> m_overboardMark;
};

} // namespace host
