/*
 * Introduces the workstation to the bridge and works out its role by comparing the name in each
 * later event with its own. Both directions use `workstationName`, so the name announced is the
 * one compared.
 */
#include "workstation/MasterSlaveHandler.h"

#include "core/GuiBase.h"
#include "ownship/sensors/Sensors.h"
#include "platform/framework/IEventDispatcher.h"
#include "platform/support/Notify.h"

#include <QSysInfo>

namespace qorvanta::ecs {

void MasterSlaveHandler::initialize()
{
    if (const auto dispatcher = app().getEventDispatcher()) {
        dispatcher->post(Events::Bridge, BridgeEvent{BridgeEvent::Kind::WorkstationInfo, workstationName()},
                         event_dispatch::EventIdentity::from("master_slave_handler"));
    }
}

void MasterSlaveHandler::handleBridgeEvent(const BridgeEvent &event)
{
    // An introduction names a workstation, not a master. Without this return another workstation's
    // introduction would take the role away, and one with our own name would grant it.
    if (event.kind == BridgeEvent::Kind::WorkstationInfo)
        return;

    const bool isLost = event.kind == BridgeEvent::Kind::NoMaster;
    support::setAndNotify(this, m_isMaster, !isLost && event.workstation == workstationName(),
                          &MasterSlaveHandler::isMasterChanged);
    // Evaluated for every other event, so the next one that names a master passes false here.
    showPermanentMessage("LostMaster", tr("There is no master in the network."), isLost);
    if (auto *hub = app().GetSensors(); hub && isLost)
        hub->setNoDataFromMaster();
}

std::string MasterSlaveHandler::workstationName()
{
    const std::string serialNumber = app().getSerialNumber();
    return serialNumber.empty() ? QSysInfo::machineHostName().toStdString() : serialNumber;
}

} // namespace qorvanta::ecs
