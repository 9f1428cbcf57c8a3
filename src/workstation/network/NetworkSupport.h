#pragma once

#include <NetworkManagerQt/Connection>
#include <NetworkManagerQt/Device>
#include <QDBusPendingCall>

#include <optional>

/// Small questions to NetworkManager that several models ask. GUI thread.
namespace qorvanta::ecs::network {

/// Waits for the reply and logs `subject` with "ok" or "error". True when the call succeeded.
bool await(QDBusPendingCall call, const QString &subject);

/// Of the devices of that type, or of all.
QStringList interfaceNames(std::optional<NetworkManager::Device::Type> type = {});

/// Nothing for a connection that is null or not wireless.
std::optional<QString> ssidOf(const NetworkManager::Connection::Ptr &connection);

/// The port profiles of a bond.
NetworkManager::Connection::List slavesOf(const QString &masterUuid);

} // namespace qorvanta::ecs::network
