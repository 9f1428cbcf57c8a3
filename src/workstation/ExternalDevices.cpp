/*
 * Tracks the battery, the wireless network and the availability of sensors, and offers them as
 * state with change signals. Battery data is polled by a timer, while network and sensor state is
 * worked out afresh whenever NetworkManager, the sensor list or the master's data reports a
 * change. It also handles hardware buttons, starts the update check and keeps the list of open
 * external connections.
 */
#include "workstation/ExternalDevices.h"

#include "core/GuiBase.h"
#include "core/Log.h"
#include "ownship/sensors/Sensors.h"
#include "platform/support/Notify.h"
#include "preferences/SensorsListModel.h"
#include "settings/Settings.h"
#include "workstation/MaintenanceTool.h"
#include "workstation/MasterSlaveHandler.h"
#include "workstation/network/NetworkSupport.h"
#include "workstation/power/UPower.h"

#include <NetworkManagerQt/Manager>
#include <QTime>

#include <algorithm>

namespace qorvanta::ecs::devices {
namespace {

using sensors::SensorDatatype;
using sensors::SensorType;
using settings::EcsSettings;

constexpr int kBatteryPollMs = 1000;
constexpr double kBrightnessStep = 0.1;
constexpr double kMinBrightness = 0.2;
constexpr double kMaxBrightness = 2.0;

// Ties one availability flag, through its setter, to the sensor type that can raise it on this
// workstation.
struct Availability {
    void (ExternalDevices::*set)(bool);
    SensorType ownSensor;
    /// On a slave, any of these stands in for the sensor.
    QList<SensorDatatype> fromMaster;
};

// A row with an empty list depends on the workstation's own sensors alone, even on a slave.
const Availability kAvailabilities[] = {
    {&ExternalDevices::setIsAisAvailable, SensorType::Ais, {SensorDatatype::AisTarget}},
    {&ExternalDevices::setIsEchoAvailable,
     SensorType::EchoSounder,
     {SensorDatatype::Depth, SensorDatatype::WaterTemperature}},
    {&ExternalDevices::setIsArpaAvailable,
     SensorType::Arpa,
     {SensorDatatype::RadarParameters, SensorDatatype::ArpaTlb, SensorDatatype::ArpaTll, SensorDatatype::ArpaTtm}},
    {&ExternalDevices::setIsCompasAvailable, SensorType::Heading, {}},
    {&ExternalDevices::setIsUswStationAvailable, SensorType::RadioStation, {}},
    {&ExternalDevices::setIsWeatherDeviceAvailable, SensorType::Weather, {}},
};

void stepBrightness(double step)
{
    // The palette setting is the index into this list, so the order must stay day, dusk, night:
    // palette 1 changes the dusk brightness.
    static const QList<EcsSettings::Key> byPalette = {EcsSettings::SYSTEM_DISPLAY_BRIGHT_DAY,
                                                      EcsSettings::SYSTEM_DISPLAY_BRIGHT_DUSK,
                                                      EcsSettings::SYSTEM_DISPLAY_BRIGHT_NIGHT};
    if (!settings::store<EcsSettings>())
        return;
    const int palette = settings::get(EcsSettings::SYSTEM_DISPLAY_PALETTE).toInt();
    if (palette >= 0 && palette < byPalette.size()) {
        const double brightness = settings::get(byPalette[palette]).toDouble() + step;
        // A step that would leave the range is dropped, not clamped: from 1.95 a step up gives
        // 2.05, and the setting stays at 1.95.
        if (brightness >= kMinBrightness && brightness <= kMaxBrightness)
            settings::set(byPalette[palette], brightness);
    }
    if (auto *gui = app().GetGui())
        gui->processDisplayBright();
}

// For example, 5400 seconds give "01. 30.".
QString hoursAndMinutes(qint64 seconds)
{
    return QTime(0, 0).addSecs(static_cast<int>(seconds)).toString("hh. mm.");
}

} // namespace

ExternalDevices::ExternalDevices(QObject *parent) : QObject(parent)
{
    m_battery.info = tr("Battery is not available");
}

bool ExternalDevices::initialize()
{
    startPowerControl();
    initializeWifiWatching();
    if (const auto *list = guiModel<gui::SensorsListModel>()) {
        connect(list, &gui::SensorsListModel::sensorsListChanged, this, &ExternalDevices::checkSensors);
        connect(list, &gui::SensorsListModel::sensorSwithed, this, &ExternalDevices::checkSensors);
    }
    if (const auto *hub = app().GetSensors())
        connect(hub, &sensorsProc::Sensors::dataFromMasterAvaliableChanged, this, &ExternalDevices::checkSensors);
    // Runs after the connections are made, to set the flags from the present state without waiting
    // for a first change.
    checkSensors();
    return true;
}

void ExternalDevices::startPowerControl()
{
    m_power = new UPower(this);
    // Both handlers are connected before start(), so that no device announced from then on is
    // missed. The first battery is the one shown; others are ignored while it is held.
    connect(m_power, &UPower::deviceAdded, this, [this](UPowerDevice *device) {
        if (!m_batteryDevice && device->type() == UPowerDevice::TypeBattery)
            m_batteryDevice = device;
    });
    // The pointer must be cleared here, because each poll calls through it.
    connect(m_power, &UPower::deviceRemoved, this, [this](const UPowerDevice *device) {
        if (device == m_batteryDevice)
            m_batteryDevice = nullptr;
    });
    m_power->start();

    connect(&m_batteryTimer, &support::Timer::timeout, this,
            [this] { support::setAndNotify(this, m_battery, readBattery(), &ExternalDevices::batteryInfoChanged); });
    m_batteryTimer.start(kBatteryPollMs);
}

// Starts from a copy of the last record, so whatever cannot be refreshed keeps its former value.
// With the service gone, for instance, state and percentage stay as last read.
ExternalDevices::BatteryRecord ExternalDevices::readBattery() const
{
    BatteryRecord record = m_battery;
    record.serviceAvailable = m_power->update();
    if (!record.serviceAvailable) {
        // The text is replaced only at the moment the service is lost; later polls leave it alone.
        if (m_battery.serviceAvailable)
            record.info = tr("Service is not available");
        return record;
    }

    record.onBattery = m_power->onBattery();
    if (m_batteryDevice) {
        m_batteryDevice->update();
        record.state = static_cast<int>(m_batteryDevice->state());
        record.percentage = m_batteryDevice->percentage();
        record.info = describe(*m_batteryDevice);
    } else if (record.onBattery != m_battery.onBattery) {
        record.info = tr("Battery is not available");
    }
    return record;
}

// A battery at 80 that is discharging with 5400 seconds left reads "80, left: 01. 30.". In states
// other than charging and discharging the number stands alone.
QString ExternalDevices::describe(const UPowerDevice &battery)
{
    QString text = QString::number(battery.percentage());
    if (battery.state() == UPowerDevice::StateCharging)
        text += tr(", time to full charge: ") + hoursAndMinutes(battery.timeToFull());
    else if (battery.state() == UPowerDevice::StateDischarging)
        text += tr(", left: ") + hoursAndMinutes(battery.timeToEmpty());
    return text;
}

QVariantMap ExternalDevices::getBatteryInfoQML() const
{
    return {{"serviceAvailable", m_battery.serviceAvailable},
            {"isBatteryExist", false},
            {"onBattery", m_battery.onBattery},
            {"info", m_battery.info},
            {"state", m_battery.state},
            {"percentage", m_battery.percentage}};
}

void ExternalDevices::checkUpdates()
{
    maintenance::run({"check_updates"}, this, [this](int exitCode, QProcess::ExitStatus status) {
        emit checkUpdatesFinished(exitCode, status);
    });
}

// Unknown keys are ignored, and the power key does nothing while there is no GUI to show the
// dialog.
void ExternalDevices::onReceivedSignalFromExternalButton(const QString &key)
{
    if (key == "BRIGHT_UP")
        stepBrightness(kBrightnessStep);
    else if (key == "BRIGHT_DOWN")
        stepBrightness(-kBrightnessStep);
    else if (auto *gui = app().GetGui(); gui && key == "PWR_PRESSED")
        emit gui->openWidget("OffDialog");
}

void ExternalDevices::initializeWifiWatching()
{
    using NetworkManager::Notifier;

    setIsWifiEnabled(NetworkManager::isWirelessHardwareEnabled());
    // The notifier reports only changes, so both handlers are called once by hand to take in what
    // is already there. Their argument is merely traced, so an empty one will do.
    onNetworkDeviceAction({});
    onNetworkConnectionAction({});

    const Notifier *notifier = NetworkManager::notifier();
    for (const auto signal : {&Notifier::wirelessEnabledChanged, &Notifier::wirelessHardwareEnabledChanged})
        connect(notifier, signal, this, &ExternalDevices::onWirelessEnabledChanged);
    // Queued, because the library announces some removals before it has updated its lists.
    for (const auto signal : {&Notifier::deviceAdded, &Notifier::deviceRemoved})
        connect(notifier, signal, this, &ExternalDevices::onNetworkDeviceAction, Qt::QueuedConnection);
    for (const auto signal : {&Notifier::activeConnectionAdded, &Notifier::activeConnectionRemoved})
        connect(notifier, signal, this, &ExternalDevices::onNetworkConnectionAction, Qt::QueuedConnection);
}

void ExternalDevices::setNetworkingEnabled(bool enabled) const
{
    NetworkManager::setNetworkingEnabled(enabled);
}

// Does not touch the flag itself; that follows when the notifier reports the change to
// onWirelessEnabledChanged().
void ExternalDevices::setWirelessEnabled(bool enabled) const
{
    NetworkManager::setWirelessEnabled(enabled);
}

bool ExternalDevices::checkWifiDeviceExistence() const
{
    return !network::interfaceNames(NetworkManager::Device::Wifi).isEmpty();
}

// The first active wireless connection decides. If its SSID cannot be had, info is left as the
// caller passed it and the result is still true.
bool ExternalDevices::checkWifiDeviceConnection(QString &info) const
{
    for (const NetworkManager::ActiveConnection::Ptr &active : NetworkManager::activeConnections()) {
        if (active->type() != NetworkManager::ConnectionSettings::Wireless)
            continue;
        if (const auto ssid = network::ssidOf(active->connection()))
            info = ssid->isEmpty() ? tr("Hidden SSID") : *ssid;
        return true;
    }
    info = tr("Not connected");
    return false;
}

void ExternalDevices::onWirelessEnabledChanged(bool state)
{
    ECS_TRACE << state;
    setIsWifiEnabled(state);
}

void ExternalDevices::onNetworkDeviceAction(const QString &uni)
{
    ECS_TRACE << uni;
    // Asks for the whole device list again instead of counting arrivals and departures, so a
    // repeated or late notice cannot upset the flag.
    setIsWifiExist(checkWifiDeviceExistence());
}

void ExternalDevices::onNetworkConnectionAction(const QString &path)
{
    ECS_TRACE << path;
    QString info;
    setIsWifiConnected(checkWifiDeviceConnection(info));
    setWifiInfo(info);
}

void ExternalDevices::checkSensors()
{
    const auto *list = guiModel<gui::SensorsListModel>();
    const auto *bridge = app().GetMasterSlaveHandler();
    const auto *hub = app().GetSensors();
    // Without a handler the workstation counts as a master.
    const bool isSlave = bridge && !bridge->isMaster();
    // Leaves all flags as they are when there is nothing to judge them by; a master can do without
    // the hub, a slave cannot.
    if (!list || (isSlave && !hub))
        return;

    const auto configs = list->getSensors();
    // On a master the map is empty, so only its own sensors count.
    const auto fromMaster = isSlave ? hub->getDataFromMasetrAvaliable() : sensorsProc::Sensors::MasterDataMap();
    // contains() comes first because at() must not be asked for a type the master never listed.
    const auto isDelivered = [&](SensorDatatype type) { return fromMaster.contains(type) && fromMaster.at(type); };
    for (const Availability &kind : kAvailabilities) {
        // A sensor must be active as well as of the right type. A slave without an echo sounder
        // still has echo available if the master delivers water temperature but no depth.
        const auto isOwn = [&](const auto &config) { return config.active && config.type == kind.ownSensor; };
        (this->*kind.set)(std::ranges::any_of(configs, isOwn) ||
                          std::any_of(kind.fromMaster.begin(), kind.fromMaster.end(), isDelivered));
    }
}

void ExternalDevices::externalConnectionOpened(const QString &source)
{
    // Each source is listed once, so a repeated opening sends no second signal and a single
    // closing removes it.
    if (m_openConnections.contains(source))
        return;
    m_openConnections << source;
    emit externalNetworkConnectionOpened(source);
}

// The signal waits for the last source: with A and B open, closing A is silent, and closing B then
// emits with B as the source.
void ExternalDevices::externalConnectionClosed(const QString &source)
{
    m_openConnections.removeOne(source);
    if (m_openConnections.isEmpty())
        emit externalNetworkConnectionClosed(source);
}

void ExternalDevices::setWifiInfo(const QString &info)
{
    support::setAndNotify(this, m_wifiInfo, info, &ExternalDevices::wifiInfoChanged);
}

// Takes the flag and its signal as a pair, which must belong together, or listeners of another
// flag would be told.
void ExternalDevices::set(bool &flag, bool value, void (ExternalDevices::*changed)(bool))
{
    support::setAndNotify(this, flag, value, changed);
}

} // namespace qorvanta::ecs::devices
