#include "host/alerts/AlertService.h"

#include "host/engine/ChartEngine.h"
#include "host/sensors/SensorManager.h"
#include "platform/alerts/AlertIds.h"
#include "platform/engine/IOwnShipManager.h"
#include "platform/support/Timer.h"

namespace host {

using namespace qorvanta::sensors;

AlertService::AlertService(Context &context)
    : Service(context),
      m_sounder([this](bool isAudible) { showSilence(!isAudible); }),
      m_manager(std::make_shared<AlertsManager>(context.events().dispatcherFor("alerts"),
                                                [this](auto priority) { m_sounder.play(priority); })),
      m_lostPosition(m_manager)
{
    on<SwitchSensor>(Events::SensorSwitched, [this](const SwitchSensor &change) { m_lostPosition.onSwitched(change); });
    for (const auto &[id, isPresent] :
         {std::pair{Events::SensorTroubleAdded, true}, std::pair{Events::SensorTroubleRemoved, false}}) {
        on<SensorTrouble>(
            id, [this, isPresent](const SensorTrouble &trouble) { m_lostPosition.onTrouble(trouble, isPresent); });
    }
}

void AlertService::start()
{
    m_sounder.check();
}

void AlertService::onScenesReady()
{
    // The module has put the own ship where an earlier run left it by now.
    support::Timer::singleShot(LostPositionAlert::kFirstFixWaitMs, this, [this] {
        // A fix read in this same turn of the event loop has its switch still on the way.
        if (hasPositionSource())
            return;
        // The position goes as that of a receiver that stops: the module learns it from a switch to no source.
        if (m_lostPosition.onFirstFixMissed(showsEarlierPosition()))
            post(Events::SensorSwitched, SwitchSensor{SensorType::Position, SensorDatatype::LatLon, "", ""});
    });
}

void AlertService::showSilence(bool isSilent)
{
    const auto key =
        m_manager->createKey({}, qorvanta::bam::kNoSoundAlertName, qorvanta::bam::AlertId::LostCommunication);
    if (!isSilent) {
        m_manager->rectify(key);
        return;
    }
    const std::wstring text = L"No sound: no audio device can be opened, so alarms and warnings are silent";
    m_manager->raise(key, qorvanta::bam::AlertPriority::Caution, 1, L"Alerts silent", text, text);
}

bool AlertService::hasPositionSource() const
{
    const auto sensors = context().find<SensorManager>();
    return sensors && !sensors->getActiveSensor(SensorType::Position, SensorDatatype::LatLon).empty();
}

bool AlertService::showsEarlierPosition() const
{
    const auto engine = context().find<ChartEngine>();
    const IOwnShipManager *ships = engine ? engine->manager().getOwnShipManager() : nullptr;
    const auto ship = ships ? ships->getOwnShip(IOwnShipManager::kMainShip).lock() : nullptr;
    return ship && ship->getPosition().isValid();
}

} // namespace host
