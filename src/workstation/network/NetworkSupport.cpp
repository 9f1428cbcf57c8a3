#include "workstation/network/NetworkSupport.h"

#include "core/Log.h"

#include <NetworkManagerQt/Manager>
#include <NetworkManagerQt/Settings>
#include <NetworkManagerQt/WirelessSetting>

namespace qorvanta::ecs::network {

using namespace NetworkManager;

bool await(QDBusPendingCall call, const QString &subject)
{
    call.waitForFinished();
    ECS_TRACE << subject << (call.isValid() ? "ok" : "error");
    return call.isValid();
}

QStringList interfaceNames(std::optional<Device::Type> type)
{
    QStringList names;
    for (const Device::Ptr &device : networkInterfaces()) {
        if (!type || device->type() == *type)
            names << device->interfaceName();
    }
    return names;
}

std::optional<QString> ssidOf(const Connection::Ptr &connection)
{
    const ConnectionSettings::Ptr settings = connection ? connection->settings() : nullptr;
    const auto wireless = settings ? settings->setting(Setting::Wireless).dynamicCast<WirelessSetting>() : nullptr;
    if (!wireless)
        return {};
    return QString::fromUtf8(wireless->ssid().constData());
}

Connection::List slavesOf(const QString &masterUuid)
{
    Connection::List slaves;
    for (const Connection::Ptr &connection : listConnections()) {
        const ConnectionSettings::Ptr settings = connection->settings();
        if (settings && settings->isSlave() && settings->master() == masterUuid)
            slaves << connection;
    }
    return slaves;
}

} // namespace qorvanta::ecs::network
