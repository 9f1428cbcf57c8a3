#include "workstation/power/UPower.h"

#include "core/Log.h"

#include <QDBusReply>
#include <QDBusServiceWatcher>

namespace {

using qorvanta::ecs::BusObject;

constexpr int kRetryMs = 2000;
constexpr const char *kNoBus = "System DBus not connected. UPower not available.";

} // namespace

UPower::UPower(QObject *parent)
    : QObject(parent), m_daemon(UPowerDevice::kService, "/org/freedesktop/UPower", "org.freedesktop.UPower")
{
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &support::Timer::timeout, this, &UPower::init);

    ECS_REQUIRE_AT(Warning, BusObject::isBusConnected(), kNoBus, return);
    const QDBusServiceWatcher *watcher = m_daemon.createWatcher(this);
    connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, &UPower::onServiceRegistered);
    connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this, &UPower::onServiceUnregistered);
}

void UPower::start()
{
    ECS_REQUIRE_AT(Trace, !m_available, "UPower already running.", return);
    ECS_TRACE << "Starting the upower.";
    init();
}

void UPower::stop()
{
    ECS_TRACE << "Stop the upower.";
    m_retryTimer.stop();
    ECS_REQUIRE_AT(Trace, m_available, "UPower already stopped.", return);
    deinit();
}

bool UPower::update()
{
    if (m_available) {
        m_onBattery = m_daemon.read("OnBattery").toBool();
        m_lidIsClosed = m_daemon.read("LidIsClosed").toBool();
    }
    return m_available;
}

void UPower::onServiceRegistered()
{
    ECS_TRACE << "DBus service registered and available.";
    init();
}

void UPower::onServiceUnregistered()
{
    ECS_WARNING << "DBus service unregistered.";
    deinit();
}

void UPower::onDeviceAdded(const QDBusObjectPath &deviceObjectPath)
{
    ECS_REQUIRE_AT(Warning, !m_devices.contains(deviceObjectPath),
                   "Device" << deviceObjectPath.path() << "already added.", return);
    auto *device = new UPowerDevice(deviceObjectPath, this);
    m_devices.insert(deviceObjectPath, device);
    ECS_DEBUG << "[+]" << device->objectPath();
    emit deviceAdded(device);
}

void UPower::onDeviceRemoved(const QDBusObjectPath &deviceObjectPath)
{
    UPowerDevice *device = m_devices.take(deviceObjectPath);
    ECS_REQUIRE_AT(Warning, device, "Unknown device removed:" << deviceObjectPath.path(), return);
    ECS_DEBUG << "[-]" << device->objectPath();
    emit deviceRemoved(device);
    device->deleteLater();
}

void UPower::init()
{
    ECS_TRACE << "UPower Initializing";
    m_available = false;
    m_retryTimer.stop();
    ECS_REQUIRE_AT(Warning, BusObject::isBusConnected(), kNoBus, return);
    ECS_REQUIRE_AT(Warning, m_daemon.isValid(), "Invalid DBus upower interface. UPower not available.", return);
    ECS_TRACE << "DBus interface created successfully";

    ECS_TRACE << "Reading initial properties...";
    m_version = m_daemon.read("DaemonVersion").toString();
    m_isLid = m_daemon.read("LidIsPresent").toBool();
    if (m_version.isEmpty()) {
        ECS_WARNING << "Could not read initial properties. The UPower might not be initialized yet. "
                       "Reinitializing in 2 seconds...";
        m_retryTimer.start(kRetryMs);
        return;
    }

    m_daemon.subscribe("DeviceAdded", this, SLOT(onDeviceAdded(QDBusObjectPath)));
    m_daemon.subscribe("DeviceRemoved", this, SLOT(onDeviceRemoved(QDBusObjectPath)));
    loadDevices();
    m_available = true;
    ECS_TRACE << "UPower initialized successfully.";
}

void UPower::deinit()
{
    for (const QDBusObjectPath &path : m_devices.keys())
        onDeviceRemoved(path);
    m_version.clear();
    m_available = false;
    ECS_TRACE << "UPower deinitialized.";
}

void UPower::loadDevices()
{
    ECS_TRACE << "Get available devices";
    const QDBusReply<QList<QDBusObjectPath>> reply = m_daemon.call("EnumerateDevices");
    ECS_REQUIRE_AT(Warning, reply.isValid(), reply.error().name() << reply.error().message(), return);
    for (const QDBusObjectPath &path : reply.value())
        onDeviceAdded(path);
}
