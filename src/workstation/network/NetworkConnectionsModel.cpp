#include "workstation/network/NetworkConnectionsModel.h"

#include "core/Log.h"
#include "workstation/network/NetworkSupport.h"

#include <NetworkManagerQt/Manager>
#include <NetworkManagerQt/Settings>

#include <algorithm>

namespace qorvanta::ecs::gui {
namespace {

using namespace NetworkManager;

ConnectionSettings::ConnectionType typeOf(const Connection::Ptr &connection)
{
    const ConnectionSettings::Ptr settings = connection->settings();
    return settings ? settings->connectionType() : ConnectionSettings::Unknown;
}

bool comesBefore(const Connection::Ptr &a, const Connection::Ptr &b)
{
    return std::tuple(typeOf(a), a->name(), a->uuid()) < std::tuple(typeOf(b), b->name(), b->uuid());
}

ActiveConnection::Ptr activationOf(const Connection::Ptr &connection)
{
    for (const ActiveConnection::Ptr &active : activeConnections()) {
        if (active->uuid() == connection->uuid())
            return active;
    }
    return {};
}

const Column<Connection::Ptr> kColumns[] = {
    {"TypeRole", nullptr, [](const Connection::Ptr &c) { return ConnectionSettings::typeAsString(typeOf(c)); }},
    {"NameRole", nullptr, [](const Connection::Ptr &c) { return c->name(); }},
    {"ActiveStateRole", nullptr, [](const Connection::Ptr &c) { return !activationOf(c).isNull(); }},
    {"NeedForActivationRole", nullptr,
     [](const Connection::Ptr &c) {
         return typeOf(c) == ConnectionSettings::Bond || typeOf(c) == ConnectionSettings::Vpn;
     }},
};

} // namespace

NetworkConnectionsModel::NetworkConnectionsModel(QObject *parent) : TableModel(kColumns, parent) {}

bool NetworkConnectionsModel::initialize()
{
    for (const Connection::Ptr &connection : listConnections())
        onConnectionAdded(connection->path());

    using Self = NetworkConnectionsModel;
    connect(settingsNotifier(), &SettingsNotifier::connectionAdded, this, &Self::onConnectionAdded);
    connect(settingsNotifier(), &SettingsNotifier::connectionRemoved, this, &Self::onConnectionRemoved);
    // Queued, because the library announces some removals before it has updated its lists.
    for (const auto signal : {&Notifier::activeConnectionAdded, &Notifier::activeConnectionRemoved})
        connect(notifier(), signal, this, &Self::notifyAllRows, Qt::QueuedConnection);
    // A restarted service numbers its profiles anew, so a row that stayed could stand for another profile.
    connect(notifier(), &Notifier::serviceDisappeared, this, [this] { setRows({}); });
    connect(notifier(), &Notifier::statusChanged, this, &Self::isServiceAvailableChanged);
    return true;
}

bool NetworkConnectionsModel::isServiceAvailable() const
{
    return status() != Status::Unknown;
}

Connection::Ptr NetworkConnectionsModel::getConnection(int row) const
{
    const Connection::Ptr *connection = rowAt(row);
    return connection ? *connection : nullptr;
}

QString NetworkConnectionsModel::getConnectionUUID(int row) const
{
    ECS_TRACE << row;
    const Connection::Ptr connection = getConnection(row);
    return connection ? connection->uuid() : QString();
}

QString NetworkConnectionsModel::getConnectionName(int row) const
{
    ECS_TRACE << row;
    const Connection::Ptr connection = getConnection(row);
    return connection ? connection->name() : QString();
}

void NetworkConnectionsModel::toggleConnection(int row)
{
    ECS_TRACE << row;
    const Connection::Ptr connection = getConnection(row);
    if (!connection)
        return;
    if (const ActiveConnection::Ptr active = activationOf(connection))
        network::await(deactivateConnection(active->path()), "deactivate result: ");
    else
        network::await(activateConnection(connection->path(), "/", "/"), "activate result: ");
}

void NetworkConnectionsModel::deleteConnection(int row)
{
    ECS_TRACE << row;
    if (const Connection::Ptr connection = getConnection(row)) {
        deleteSlaveConnections(connection->uuid());
        network::await(connection->remove(), " result: ");
    }
}

QStringList NetworkConnectionsModel::getAllInterfaces() const
{
    return QStringList{QString()} + network::interfaceNames();
}

QStringList NetworkConnectionsModel::getInterfaces(bool wired) const
{
    return QStringList{QString()} + network::interfaceNames(wired ? Device::Ethernet : Device::Wifi);
}

void NetworkConnectionsModel::onConnectionUpdated()
{
    ECS_TRACE;
    if (std::ranges::is_sorted(rows(), comesBefore))
        return notifyAllRows();
    auto sorted = rows();
    std::ranges::sort(sorted, comesBefore);
    setRows(std::move(sorted));
}

void NetworkConnectionsModel::onConnectionAdded(const QString &path)
{
    ECS_TRACE << "connectionAdded " << path;
    ECS_REQUIRE_AT(Info, path != "/", "Attempt add empty connection, skip it", return);
    const Connection::Ptr connection = findConnection(path);
    // The library also makes an empty object for a profile that has already gone.
    if (!connection || connection->uuid().isEmpty() || rowOf(path) >= 0)
        return;
    ECS_REQUIRE_AT(Trace, !connection->settings()->isSlave(), "is slave", return);

    connect(connection.data(), &Connection::updated, this, &NetworkConnectionsModel::onConnectionUpdated);
    insertRowAt(static_cast<int>(std::ranges::upper_bound(rows(), connection, comesBefore) - rows().begin()),
                connection);
}

void NetworkConnectionsModel::onConnectionRemoved(const QString &path)
{
    ECS_TRACE << "connectionRemoved " << path;
    removeRowAt(rowOf(path));
}

int NetworkConnectionsModel::rowOf(const QString &path) const
{
    const auto found =
        std::ranges::find_if(rows(), [&path](const Connection::Ptr &row) { return row->path() == path; });
    return found == rows().end() ? -1 : static_cast<int>(found - rows().begin());
}

} // namespace qorvanta::ecs::gui
