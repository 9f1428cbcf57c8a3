#pragma once

#include "core/TableModel.h"

#include <NetworkManagerQt/WirelessDevice>

namespace qorvanta::ecs::gui {

/// The Wi-Fi devices, each with the networks that it sees, read live from NetworkManager. GUI thread.
class AccessPointModel : public TableModel<NetworkManager::WirelessDevice::Ptr>
{
    Q_OBJECT

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        StateRole,
        ConnectedRole,
        ActiveApRole,
        ApPointsRole, ///< for each network "SSID$$strength$$protected"; the SSID may hold the separator too
    };

    explicit AccessPointModel(QObject *parent = nullptr);

    bool initialize();

    // Null, or -1, when there is none.
    NetworkManager::WirelessDevice::Ptr getDevice(int row) const;
    NetworkManager::WirelessDevice::Ptr getDevice(const QString &interfaceName) const;
    int getDeviceIndex(const NetworkManager::WirelessDevice *device) const;
    int getDeviceIndex(const NetworkManager::AccessPoint *ap) const;

public slots:
    void scanNetwork();
    /// The new profile replaces the network's saved ones only if it works.
    void connectAp(const QString &interface, const QString &ssid, const QString &password, bool security, bool hidden);
    void disconnectDevice(int index);

signals:
    void showPassDialog();

private slots:
    void onAccessPointAppeared(const QString &uni);
    void onAccessPointDisappeared(const QString &uni);
    void onActiveAccessPointChanged(const QString &uni);
    void onSignalStrengthChanged(int strength);
    void onSsidChanged(const QString &ssid);

private:
    void onDeviceAdded(const QString &uni);
    void onDeviceRemoved(const QString &uni);
    void onNewDevice(const NetworkManager::WirelessDevice::Ptr &device);
    void onNewAP(const NetworkManager::AccessPoint::Ptr &ap);

    void announceForSendingDevice(const QVector<int> &roles);
    void announceForSendingAccessPoint();
    /// For all rows when `row` is -1.
    void announce(int row, const QVector<int> &roles);
    int findRow(const std::function<bool(const NetworkManager::WirelessDevice::Ptr &)> &matches) const;
};

} // namespace qorvanta::ecs::gui
