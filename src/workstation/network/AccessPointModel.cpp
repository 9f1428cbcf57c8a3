#include "workstation/network/AccessPointModel.h"

#include "core/Log.h"
#include "workstation/network/NetworkConnectionsModel.h"
#include "workstation/network/NetworkSupport.h"
#include "workstation/network/ProfileTrial.h"

#include <NetworkManagerQt/Manager>
#include <NetworkManagerQt/Settings>

#include <algorithm>

namespace qorvanta::ecs::gui {
namespace {

using namespace NetworkManager;

QString stateText(Device::State state)
{
    static const QMap<Device::State, const char *> texts = {
        {Device::UnknownState, QT_TR_NOOP("Condition unknown")},
        {Device::Unmanaged, QT_TR_NOOP("The device is not under control")},
        {Device::Unavailable, QT_TR_NOOP("Unavailable")},
        {Device::Disconnected, QT_TR_NOOP("Disconnected")},
        {Device::Preparing, QT_TR_NOOP("Prepared for connection")},
        {Device::ConfiguringHardware, QT_TR_NOOP("Configure")},
        {Device::NeedAuth, QT_TR_NOOP("Need authentication")},
        {Device::ConfiguringIp, QT_TR_NOOP("Set Address")},
        {Device::CheckingIp, QT_TR_NOOP("Address verification")},
        {Device::WaitingForSecondaries, QT_TR_NOOP("Connected")},
        {Device::Activated, QT_TR_NOOP("Connected")},
        {Device::Deactivating, QT_TR_NOOP("Switch-off")},
        {Device::Failed, QT_TR_NOOP("Failed to connect")},
    };
    return AccessPointModel::tr(texts.value(state, ""));
}

AccessPoint::List accessPointsOf(const WirelessDevice::Ptr &device)
{
    AccessPoint::List points;
    for (const QString &path : device->accessPoints()) {
        if (const AccessPoint::Ptr point = device->findAccessPoint(path))
            points << point;
    }
    return points;
}

QString activeNetworkText(const WirelessDevice::Ptr &device)
{
    const AccessPoint::Ptr active = device->activeAccessPoint();
    return active ? AccessPointModel::tr(" to ") + active->ssid() : QString();
}

QStringList networkEntries(const WirelessDevice::Ptr &device)
{
    QStringList entries;
    for (const AccessPoint::Ptr &point : accessPointsOf(device)) {
        if (point->ssid().isEmpty())
            continue;
        const QString protection = point->rsnFlags() ? "protected" : "not protected";
        entries << QStringList{point->ssid(), QString::number(point->signalStrength()), protection}.join("$$");
    }
    return entries;
}

QString accessPointPath(const WirelessDevice::Ptr &device, const QString &ssid)
{
    for (const AccessPoint::Ptr &point : accessPointsOf(device)) {
        if (point->ssid() == ssid)
            return point->uni();
    }
    return {};
}

Connection::List profilesOf(const QString &ssid)
{
    Connection::List profiles;
    for (const Connection::Ptr &connection : listConnections()) {
        if (network::ssidOf(connection) == ssid)
            profiles << connection;
    }
    return profiles;
}

const Column<WirelessDevice::Ptr> kColumns[] = {
    {"NameRole", nullptr, [](const WirelessDevice::Ptr &device) { return device->interfaceName(); }},
    {"StateRole", nullptr, [](const WirelessDevice::Ptr &device) { return stateText(device->state()); }},
    {"ConnectedRole", nullptr, [](const WirelessDevice::Ptr &device) { return !device->activeAccessPoint().isNull(); }},
    {"ActiveApRole", nullptr, activeNetworkText},
    {"ApPointsRole", nullptr, networkEntries},
};

} // namespace

AccessPointModel::AccessPointModel(QObject *parent) : TableModel(kColumns, parent) {}

bool AccessPointModel::initialize()
{
    for (const Device::Ptr &device : networkInterfaces())
        onDeviceAdded(device->uni());
    connect(notifier(), &Notifier::deviceAdded, this, &AccessPointModel::onDeviceAdded);
    connect(notifier(), &Notifier::deviceRemoved, this, &AccessPointModel::onDeviceRemoved);
    return true;
}

WirelessDevice::Ptr AccessPointModel::getDevice(int row) const
{
    const WirelessDevice::Ptr *device = rowAt(row);
    return device ? *device : nullptr;
}

WirelessDevice::Ptr AccessPointModel::getDevice(const QString &interfaceName) const
{
    return getDevice(findRow([&](const auto &device) { return device->interfaceName() == interfaceName; }));
}

int AccessPointModel::getDeviceIndex(const WirelessDevice *device) const
{
    return findRow([device](const auto &row) { return row == device; });
}

int AccessPointModel::getDeviceIndex(const AccessPoint *ap) const
{
    return findRow([ap](const auto &device) { return ap && device->accessPoints().contains(ap->uni()); });
}

void AccessPointModel::scanNetwork()
{
    ECS_TRACE;
    QList<QDBusPendingCall> scans;
    for (const WirelessDevice::Ptr &device : rows())
        scans << device->requestScan();
    for (QDBusPendingCall &scan : scans)
        scan.waitForFinished();
}

void AccessPointModel::connectAp(const QString &interface, const QString &ssid, const QString &password, bool security,
                                 bool hidden)
{
    ECS_TRACE << interface << " " << ssid;
    const WirelessDevice::Ptr device = getDevice(interface);
    if (!device)
        return;
    const QString point = hidden ? QString() : accessPointPath(device, ssid);
    ECS_REQUIRE(hidden || !point.isEmpty(), "The specified connection point ap object was not found", return);

    const Connection::List saved = profilesOf(ssid);
    const auto settings = NetworkConnectionsModel::makeWifiConnectionSettings(ssid, password, security, hidden);
    // On the bus "/" stands for no object; an empty path cannot be sent.
    const auto reply = addAndActivateConnection(settings->toMap(), device->uni(), hidden ? "/" : point);
    if (network::await(reply, "connect to Wifi result: "))
        new network::ProfileTrial(reply.argumentAt<0>().path(), reply.argumentAt<1>().path(), saved, this);
}

void AccessPointModel::disconnectDevice(int index)
{
    ECS_TRACE << index;
    if (const WirelessDevice::Ptr device = getDevice(index))
        network::await(device->disconnectInterface(), "disconnect device result: ");
}

void AccessPointModel::onDeviceAdded(const QString &uni)
{
    ECS_TRACE << uni;
    const auto device = findNetworkInterface(uni).objectCast<WirelessDevice>();
    if (device && getDeviceIndex(device.data()) < 0) {
        appendRow(device);
        onNewDevice(device);
    }
}

void AccessPointModel::onDeviceRemoved(const QString &uni)
{
    ECS_TRACE << uni;
    removeRowAt(findRow([&uni](const auto &device) { return device->uni() == uni; }));
}

void AccessPointModel::onNewDevice(const WirelessDevice::Ptr &device)
{
    ECS_TRACE << device->uni();
    for (const AccessPoint::Ptr &point : accessPointsOf(device))
        onNewAP(point);

    using Self = AccessPointModel;
    connect(device.data(), &WirelessDevice::accessPointAppeared, this, &Self::onAccessPointAppeared);
    connect(device.data(), &WirelessDevice::activeAccessPointChanged, this, &Self::onActiveAccessPointChanged);
    connect(device.data(), &Device::stateChanged, this, [this] { announceForSendingDevice({StateRole}); });
    // Queued, because the library still lists the access point when it announces its loss.
    connect(device.data(), &WirelessDevice::accessPointDisappeared, this, &Self::onAccessPointDisappeared,
            Qt::QueuedConnection);
    device->requestScan().waitForFinished();
}

void AccessPointModel::onNewAP(const AccessPoint::Ptr &ap)
{
    ECS_TRACE << ap->uni();
    connect(ap.data(), &AccessPoint::signalStrengthChanged, this, &AccessPointModel::onSignalStrengthChanged);
    connect(ap.data(), &AccessPoint::ssidChanged, this, &AccessPointModel::onSsidChanged);
}

void AccessPointModel::onAccessPointAppeared(const QString &uni)
{
    ECS_TRACE << uni;
    auto *device = qobject_cast<WirelessDevice *>(sender());
    if (const AccessPoint::Ptr point = device ? device->findAccessPoint(uni) : nullptr)
        onNewAP(point);
    announceForSendingDevice({ApPointsRole});
}

void AccessPointModel::onAccessPointDisappeared(const QString &uni)
{
    ECS_TRACE << uni;
    announceForSendingDevice({ApPointsRole});
}

void AccessPointModel::onActiveAccessPointChanged(const QString &uni)
{
    ECS_TRACE << uni;
    announceForSendingDevice({ActiveApRole, ConnectedRole});
}

void AccessPointModel::onSignalStrengthChanged(int strength)
{
    ECS_TRACE << strength;
    announceForSendingAccessPoint();
}

void AccessPointModel::onSsidChanged(const QString &ssid)
{
    ECS_TRACE << ssid;
    announceForSendingAccessPoint();
}

void AccessPointModel::announceForSendingDevice(const QVector<int> &roles)
{
    announce(getDeviceIndex(qobject_cast<WirelessDevice *>(sender())), roles);
}

void AccessPointModel::announceForSendingAccessPoint()
{
    const int row = getDeviceIndex(qobject_cast<AccessPoint *>(sender()));
    announce(row, {row < 0 ? ApPointsRole : ActiveApRole});
}

void AccessPointModel::announce(int row, const QVector<int> &roles)
{
    if (row >= 0)
        emit dataChanged(index(row, 0), index(row, 0), roles);
    else if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), roles);
}

int AccessPointModel::findRow(const std::function<bool(const WirelessDevice::Ptr &)> &matches) const
{
    const auto found = std::ranges::find_if(rows(), matches);
    return found == rows().end() ? -1 : static_cast<int>(found - rows().begin());
}

} // namespace qorvanta::ecs::gui
