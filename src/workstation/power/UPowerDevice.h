/*
 * Holds what one device last reported as plain values, which the getters return without a call on
 * the bus. The constructor takes the first readings and update() replaces all but the type.
 */
#pragma once

#include "workstation/BusObject.h"

#include <QDBusObjectPath>
#include <QObject>

/// The last readings of one device of the power service; 0 for what could not be read. GUI thread.
class UPowerDevice : public QObject
{
    Q_OBJECT

public:
    // Cast straight from the service's number, so the order must follow its numbering: 2 is a
    // battery.
    enum Type : unsigned {
        TypeUnknown,
        TypeLinePower,
        TypeBattery,
        TypeUps,
        TypeMonitor,
        TypeMouse,
        TypeKeyboard,
        TypePda,
        TypePhone,
    };
    Q_ENUM(Type)

    enum State : unsigned {
        StateUnknown,
        StateCharging,
        StateDischarging,
        StateEmpty,
        StateFullyCharged,
        StatePendingCharge,
        StatePendingDischarge,
    };
    Q_ENUM(State)

    static constexpr const char *kService = "org.freedesktop.UPower";

    UPowerDevice(const QDBusObjectPath &path, QObject *parent);

    void update();

    QString objectPath() const { return m_objectPath; }
    Type type() const { return m_type; }
    State state() const { return m_state; }
    int percentage() const { return m_percentage; }
    // In seconds.
    qint64 timeToEmpty() const { return m_timeToEmpty; }
    qint64 timeToFull() const { return m_timeToFull; }

private:
    // Must stay above m_device, whose initializer uses it.
    QString m_objectPath;
    qorvanta::ecs::BusObject m_device;
    int m_percentage = 0;
    qint64 m_timeToEmpty = 0;
    qint64 m_timeToFull = 0;
    State m_state = StateUnknown;
    Type m_type = TypeUnknown;
};
