#pragma once

#include "host/engine/targets/AisManager.h"
#include "host/engine/targets/ArpaManager.h"
#include "host/engine/targets/TargetAlerts.h"
#include "platform/support/Timer.h"

namespace host {

/// The AIS and radar targets together: once a second it assesses them, pairs those that are one vessel, and alerts.
/// Made and destroyed on the GUI thread; the managers may be called from any.
class Traffic
{
public:
    explicit Traffic(const std::shared_ptr<const OwnShip> &ownShip);

    AisManager &ais() const { return *m_ais; }
    ArpaManager &arpa() const { return *m_arpa; }
    void alertThrough(std::weak_ptr<qorvanta::bam::IAlertsManager> manager) { m_alerts.setManager(std::move(manager)); }

private:
    void assess();
    void associate();

    const std::shared_ptr<AisManager> m_ais;
    const std::shared_ptr<ArpaManager> m_arpa;
    TargetAlerts m_alerts;
    support::Timer m_timer;
};

} // namespace host
