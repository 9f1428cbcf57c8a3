#pragma once

#include "host/alerts/AlertSounder.h"
#include "host/alerts/AlertsManager.h"
#include "host/alerts/LostPositionAlert.h"
#include "host/framework/Service.h"

namespace host {

/// The service through which the module and the rest of the host get the alert manager. GUI thread.
class AlertService : public Service, public qorvanta::bam::IAlertManagerPlugin
{
public:
    explicit AlertService(Context &context)
        : Service(context),
          m_manager(std::make_shared<AlertsManager>(context.events().dispatcherFor("alerts"),
                                                    [this](auto priority) { m_sounder.play(priority); })),
          m_lostPosition(m_manager)
    {
        using namespace qorvanta::sensors;
        on<SwitchSensor>(Events::SensorSwitched,
                         [this](const SwitchSensor &change) { m_lostPosition.onSwitched(change); });
        for (const auto &[id, isPresent] :
             {std::pair{Events::SensorTroubleAdded, true}, std::pair{Events::SensorTroubleRemoved, false}}) {
            on<SensorTrouble>(
                id, [this, isPresent](const SensorTrouble &trouble) { m_lostPosition.onTrouble(trouble, isPresent); });
        }
    }

    std::weak_ptr<qorvanta::bam::IAlertsManager> getAlertsManager() override { return m_manager; }
    /// This host reports its alerts to no other equipment, so it has no use for a talker.
    void setTalker(const std::string &) override {}

private:
    AlertSounder m_sounder;
    std::shared_ptr<AlertsManager> m_manager;
    LostPositionAlert m_lostPosition;
};

} // namespace host
