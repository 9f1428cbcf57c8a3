/*
 * Gathers what is known about outside devices into plain flags and texts that the interface reads
 * as notifying properties. Whoever learns something new calls a public setter slot, and the bool
 * setters all go through the private `set`, which gets the member, the new value and the signal
 * that belongs to it. The battery takes another path: its readings are kept together in one
 * record, are fetched by calling a method, and are announced by a signal without arguments.
 * Getters return the stored members and ask no device.
 */
#pragma once

#include "platform/support/Timer.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>

// Declared at global scope because the classes live there; inside the namespace these lines would
// name two other types.
class UPower;
class UPowerDevice;

namespace qorvanta::ecs::devices {

/// Watches what lies around the program: battery, console keys, Wi-Fi, the kinds of sensor that are available,
/// software updates and remote connections. GUI thread.
class ExternalDevices : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isCompasAvailable READ isCompasAvailable WRITE setIsCompasAvailable NOTIFY isCompasAvailableChanged)
    Q_PROPERTY(bool isAisAvailable READ isAisAvailable WRITE setIsAisAvailable NOTIFY isAisAvailableChanged)
    Q_PROPERTY(bool isEchoAvailable READ isEchoAvailable WRITE setIsEchoAvailable NOTIFY isEchoAvailableChanged)
    Q_PROPERTY(bool isArpaAvailable READ isArpaAvailable WRITE setIsArpaAvailable NOTIFY isArpaAvailableChanged)
    Q_PROPERTY(bool isUswStationAvailable READ isUswStationAvailable WRITE setIsUswStationAvailable NOTIFY
                   isUswStationAvailableChanged)
    Q_PROPERTY(bool isWeatherDeviceAvailable READ isWeatherDeviceAvailable WRITE setIsWeatherDeviceAvailable NOTIFY
                   isWeatherDeviceAvailableChanged)
    Q_PROPERTY(bool isWifiExist READ isWifiExist WRITE setIsWifiExist NOTIFY isWifiExistChanged)
    Q_PROPERTY(bool isWifiEnabled READ isWifiEnabled WRITE setIsWifiEnabled NOTIFY isWifiEnabledChanged)
    Q_PROPERTY(bool isWifiConnected READ isWifiConnected WRITE setIsWifiConnected NOTIFY isWifiConnectedChanged)
    Q_PROPERTY(QString wifiInfo READ wifiInfo WRITE setWifiInfo NOTIFY wifiInfoChanged)

public:
    explicit ExternalDevices(QObject *parent = nullptr);

    bool initialize();
    void startPowerControl();
    void initializeWifiWatching();

    bool isCompasAvailable() const { return m_isCompasAvailable; }
    bool isAisAvailable() const { return m_isAisAvailable; }
    bool isEchoAvailable() const { return m_isEchoAvailable; }
    bool isArpaAvailable() const { return m_isArpaAvailable; }
    bool isUswStationAvailable() const { return m_isUswStationAvailable; }
    bool isWeatherDeviceAvailable() const { return m_isWeatherDeviceAvailable; }
    bool isWifiExist() const { return m_isWifiExist; }
    bool isWifiEnabled() const { return m_isWifiEnabled; }
    bool isWifiConnected() const { return m_isWifiConnected; }
    QString wifiInfo() const { return m_wifiInfo; }

    /// The readings of the last poll.
    Q_INVOKABLE QVariantMap getBatteryInfoQML() const;
    /// Answers with `checkUpdatesFinished`.
    Q_INVOKABLE void checkUpdates();
    void onReceivedSignalFromExternalButton(const QString &key);

    // Being const, neither request can store an outcome in the Wi-Fi flags; those change through
    // their setters.
    void setNetworkingEnabled(bool enabled) const;
    void setWirelessEnabled(bool enabled) const;
    // Returns its answer without storing it, so `isWifiExist` follows only when the result is
    // handed to `setIsWifiExist`.
    bool checkWifiDeviceExistence() const;
    /// `info` becomes the network's name, or a text that says why there is none.
    bool checkWifiDeviceConnection(QString &info) const;

public slots:
    void checkSensors();
    void externalConnectionOpened(const QString &source);
    void externalConnectionClosed(const QString &source);

    // The bool setters are slots as well as property writers, so a signal that carries a bool can
    // be connected to one directly.
    void setIsCompasAvailable(bool value)
    {
        set(m_isCompasAvailable, value, &ExternalDevices::isCompasAvailableChanged);
    }
    void setIsAisAvailable(bool value) { set(m_isAisAvailable, value, &ExternalDevices::isAisAvailableChanged); }
    void setIsEchoAvailable(bool value) { set(m_isEchoAvailable, value, &ExternalDevices::isEchoAvailableChanged); }
    void setIsArpaAvailable(bool value) { set(m_isArpaAvailable, value, &ExternalDevices::isArpaAvailableChanged); }
    void setIsUswStationAvailable(bool value)
    {
        set(m_isUswStationAvailable, value, &ExternalDevices::isUswStationAvailableChanged);
    }
    void setIsWeatherDeviceAvailable(bool value)
    {
        set(m_isWeatherDeviceAvailable, value, &ExternalDevices::isWeatherDeviceAvailableChanged);
    }
    void setIsWifiExist(bool value) { set(m_isWifiExist, value, &ExternalDevices::isWifiExistChanged); }
    void setIsWifiEnabled(bool value) { set(m_isWifiEnabled, value, &ExternalDevices::isWifiEnabledChanged); }
    void setIsWifiConnected(bool value) { set(m_isWifiConnected, value, &ExternalDevices::isWifiConnectedChanged); }
    // Has its own definition because `set` handles bool members only.
    void setWifiInfo(const QString &info);

signals:
    void isCompasAvailableChanged(bool value);
    void isAisAvailableChanged(bool value);
    void isEchoAvailableChanged(bool value);
    void isArpaAvailableChanged(bool value);
    void isUswStationAvailableChanged(bool value);
    void isWeatherDeviceAvailableChanged(bool value);
    void isWifiExistChanged(bool value);
    void isWifiEnabledChanged(bool value);
    void isWifiConnectedChanged(bool value);
    void wifiInfoChanged(QString info);
    // Carries no data, and the battery is not a property, so no binding refreshes by itself: a
    // receiver has to call `getBatteryInfoQML` again.
    void batteryInfoChanged();
    /// The code is the maintenance tool's only when the status is 0.
    void checkUpdatesFinished(int exitCode, int exitStatus);
    void externalNetworkConnectionOpened(QString source);
    /// No connection is left open.
    void externalNetworkConnectionClosed(QString source);

private slots:
    void onWirelessEnabledChanged(bool state);
    void onNetworkDeviceAction(const QString &uni);
    void onNetworkConnectionAction(const QString &path);

private:
    // One battery reading as a plain value, so that two readings can be compared and replaced as a
    // whole.
    struct BatteryRecord {
        // Tells a default record from a real reading: both may have a percentage of 0, which says
        // nothing on its own.
        bool serviceAvailable = false;
        bool onBattery = false;
        QString info;
        int state = 0;
        int percentage = 0;

        // Compares all the fields, so 80 against 79 percent makes two records differ even if the
        // rest is equal. A field added to the struct joins the comparison by itself.
        bool operator==(const BatteryRecord &) const = default;
    };

    // `changed` must be the signal that belongs to `flag`. The bool signals share one signature,
    // so the compiler accepts a wrong pair, and the wrong property would then be announced.
    void set(bool &flag, bool value, void (ExternalDevices::*changed)(bool));
    // Returns a fresh record and, being const, leaves `m_battery` alone, so the old and the new
    // reading can be held side by side.
    BatteryRecord readBattery() const;
    // Static, so the text can come from the given device but not from the stored record.
    static QString describe(const UPowerDevice &battery);

    // Every flag starts as false: a device counts as unavailable until a setter says otherwise.
    bool m_isCompasAvailable = false;
    bool m_isAisAvailable = false;
    bool m_isEchoAvailable = false;
    bool m_isArpaAvailable = false;
    bool m_isUswStationAvailable = false;
    bool m_isWeatherDeviceAvailable = false;
    bool m_isWifiExist = false;
    bool m_isWifiEnabled = false;
    bool m_isWifiConnected = false;
    QString m_wifiInfo;

    UPower *m_power = nullptr;
    UPowerDevice *m_batteryDevice = nullptr;
    BatteryRecord m_battery;
    // Held by value after `m_battery`, so it is destroyed before the record.
    support::Timer m_batteryTimer;
    // A list keeps duplicates, so one source can be entered more than once.
    QStringList m_openConnections;
};

} // namespace qorvanta::ecs::devices
