#pragma once

#include "host/alerts/AlertSounder.h"
#include "host/alerts/AlertsManager.h"
#include "host/alerts/LostPositionAlert.h"
#include "host/framework/Service.h"

namespace host {

/// The service through which the module and the rest of the host get the alert manager. It raises the alerts of the
/// host itself: a position lost, and alerts that cannot sound. GUI thread.
class AlertService : public Service, public qorvanta::bam::IAlertManagerPlugin
{
public:
    explicit AlertService(Context &context);

    void start() override;
    void onScenesReady() override;

    std::weak_ptr<qorvanta::bam::IAlertsManager> getAlertsManager() override { return m_manager; }
    /// This host reports its alerts to no other equipment, so it has no use for a talker.
    void setTalker(const std::string &) override {}

private:
    /// A caution for as long as no alert can sound, so that silence is not taken for calm.
    void showSilence(bool isSilent);
    /// Whether the sensors have chosen a source of the position, though it may not have been announced yet.
    bool hasPositionSource() const;
    /// Whether the own ship shows where an earlier run left it, and no fix of this run.
    bool showsEarlierPosition() const;

    AlertSounder m_sounder;
    std::shared_ptr<AlertsManager> m_manager;
    LostPositionAlert m_lostPosition;
};

} // namespace host
