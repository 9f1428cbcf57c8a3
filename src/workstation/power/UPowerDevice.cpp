/*
 * Reads one device of the power service over the system bus: the constructor checks the connection
 * and reads the type, and update() fetches the values that change.
 */
#include "workstation/power/UPowerDevice.h"

#include "core/Log.h"

UPowerDevice::UPowerDevice(const QDBusObjectPath &path, QObject *parent)
    : QObject(parent), m_objectPath(path.path()), m_device(kService, m_objectPath, "org.freedesktop.UPower.Device")
{
    // Either failure ends the constructor here, so the readings keep their defaults.
    ECS_REQUIRE_AT(Warning, qorvanta::ecs::BusObject::isBusConnected(), "System DBus not connected", return);
    ECS_REQUIRE_AT(Warning, m_device.isValid(), "Invalid DBus device interface" << m_objectPath, return);
    m_type = static_cast<Type>(m_device.read("Type").toUInt());
    update();
}

void UPowerDevice::update()
{
    m_percentage = m_device.read("Percentage").toInt();
    m_timeToEmpty = m_device.read("TimeToEmpty").toLongLong();
    m_timeToFull = m_device.read("TimeToFull").toLongLong();
    m_state = static_cast<State>(m_device.read("State").toUInt());
}
