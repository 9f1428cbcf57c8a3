// SKELETON
#pragma once

#include <QObject>
#include <QVariantMap>

namespace qorvanta::ecs::devices {

class ExternalDevices : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isWifiExist READ isWifiExist CONSTANT)
    Q_PROPERTY(bool isWeatherDeviceAvailable READ isWeatherDeviceAvailable CONSTANT)
    Q_PROPERTY(bool isArpaAvailable READ isArpaAvailable CONSTANT)
    Q_PROPERTY(bool isAisAvailable READ isAisAvailable CONSTANT)
    Q_PROPERTY(bool isEchoAvailable READ isEchoAvailable CONSTANT)

public:
    explicit ExternalDevices(QObject *parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE QVariantMap getBatteryInfoQML() const { return {{"info", "Battery is not available"}}; }
    bool isWifiExist() const { return false; }
    void initialize() {}
    void onReceivedSignalFromExternalButton(const QString &) {}

public:
    bool isEchoAvailable() const { return false; }
    bool isAisAvailable() const { return false; }
    bool isArpaAvailable() const { return false; }
    bool isWeatherDeviceAvailable() const { return false; }

signals:
    void batteryInfoChanged();
};

} // namespace qorvanta::ecs::devices
