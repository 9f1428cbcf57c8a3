/*
 * Copies the sensor manager's list and fetches it whole again after each configuration event, so
 * the copy is never patched in place. Signals tell listeners of a new list, of edited parameters
 * and of a switched sensor.
 */
#include "preferences/SensorsListModel.h"

#include "core/App.h"
#include "ownship/sensors/Sensors.h"
#include "platform/sensors/ISensorManager.h"

#include <algorithm>
#include <tuple>

namespace qorvanta::ecs::gui {
namespace {

// Decides what counts as an edit; other fields may change without sensorParametersChanged. It
// holds references, so the config must outlive the result.
auto parametersOf(const sensors::SensorConfig &config)
{
    return std::tie(config.name, config.active, config.priority, config.offsetX, config.offsetY);
}

} // namespace

void SensorsListModel::initialize()
{
    if (const auto *hub = app().GetSensors()) {
        connect(hub, &sensorsProc::Sensors::sensorConfigChanged, this, &SensorsListModel::onSensorConfigChanged);
        connect(hub, &sensorsProc::Sensors::sensorSwitched, this, &SensorsListModel::sensorSwithed);
    }
    refresh();
}

std::vector<sensors::SensorConfig> SensorsListModel::getSpecificSensors(sensors::SensorType type) const
{
    std::vector<sensors::SensorConfig> configs = m_sensors;
    std::erase_if(configs, [type](const sensors::SensorConfig &config) { return config.type != type; });
    return configs;
}

void SensorsListModel::setDiscrepansy(const sensors::SensorDataDifferenceEvent &report)
{
    emit discrepansyReported({static_cast<int>(report.dataType), QString::fromStdString(report.firstSensor),
                              QString::fromStdString(report.secondSensor), report.difference});
}

// Without a manager the last list stays and no signal goes out.
void SensorsListModel::refresh()
{
    const auto manager = app().getSensorManager();
    if (!manager)
        return;
    m_sensors.clear();
    manager->getSensorConfigs(m_sensors);
    emit sensorsListChanged();
}

void SensorsListModel::onSensorConfigChanged(const sensors::SensorConfig &config)
{
    const auto known = std::ranges::find(m_sensors, config.id, &sensors::SensorConfig::id);
    // Must be compared before refresh(), which replaces the list and leaves the iterator dangling.
    // A sensor not listed before is no edit.
    const bool edited = known != m_sensors.end() && parametersOf(*known) != parametersOf(config);
    refresh();
    // Comes after the refresh, so that listeners find the new values in the list.
    if (edited)
        emit sensorParametersChanged();
}

} // namespace qorvanta::ecs::gui
