#include "workstation/network/NetworkDevicesModel.h"

#include <NetworkManagerQt/Manager>

namespace qorvanta::ecs::gui {
namespace {

using namespace NetworkManager;

const Column<Device::Ptr> kColumns[] = {
    {"NameRole", nullptr, [](const Device::Ptr &device) { return device->interfaceName(); }},
    {"TypeRole", nullptr, [](const Device::Ptr &device) { return static_cast<int>(device->type()); }},
    {"StateRole", nullptr, [](const Device::Ptr &device) { return static_cast<int>(device->state()); }},
};

} // namespace

NetworkDevicesModel::NetworkDevicesModel(QObject *parent) : TableModel(kColumns, parent) {}

bool NetworkDevicesModel::initialize()
{
    // Queued, because the library announces some removals before it has updated its lists.
    for (const auto signal : {&Notifier::deviceAdded, &Notifier::deviceRemoved})
        connect(notifier(), signal, this, &NetworkDevicesModel::reload, Qt::QueuedConnection);
    reload();
    return true;
}

void NetworkDevicesModel::reload()
{
    const Device::List devices = networkInterfaces();
    for (const Device::Ptr &device : devices)
        connect(device.data(), &Device::stateChanged, this, &NetworkDevicesModel::notifyAllRows, Qt::UniqueConnection);
    setRows({devices.begin(), devices.end()});
}

} // namespace qorvanta::ecs::gui
