#pragma once

#include "platform/support/Timer.h"
#include "workstation/power/UPowerDevice.h"

#include <QMap>

/// The client of the system's power service and the owner of its devices. The getters give the last readings.
/// GUI thread.
class UPower : public QObject
{
    Q_OBJECT

public:
    explicit UPower(QObject *parent = nullptr);

    bool available() const { return m_available; }
    bool onBattery() const { return m_onBattery; }
    bool isLid() const { return m_isLid; }
    bool lidIsClosed() const { return m_lidIsClosed; }
    QString version() const { return m_version; }
    QList<UPowerDevice *> devices() const { return m_devices.values(); }

public slots:
    void start();
    void stop();
    /// Rereads the power source and the lid. False when the service is not available.
    bool update();

signals:
    void deviceAdded(UPowerDevice *device);
    /// The device is deleted soon after.
    void deviceRemoved(UPowerDevice *device);

private slots:
    void onServiceRegistered();
    void onServiceUnregistered();
    void onDeviceAdded(const QDBusObjectPath &deviceObjectPath);
    void onDeviceRemoved(const QDBusObjectPath &deviceObjectPath);

private:
    void init();
    void deinit();
    void loadDevices();

    qorvanta::ecs::BusObject m_daemon;
    support::Timer m_retryTimer;
    bool m_available = false;
    bool m_onBattery = false;
    bool m_isLid = false;
    bool m_lidIsClosed = false;
    QString m_version;
    QMap<QDBusObjectPath, UPowerDevice *> m_devices;
};
