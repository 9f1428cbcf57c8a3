/*
 * Each query fetches the manager's whole configuration list afresh and filters it by type, so no
 * answer is remembered between calls.
 */
#include "ownship/sensors/ConfiguredSensors.h"

#include <algorithm>

namespace qorvanta::ecs {

bool hasSensor(const sensors::ISensorManager &manager, sensors::SensorType type)
{
    std::vector<sensors::SensorConfig> configs;
    manager.getSensorConfigs(configs);
    return std::any_of(configs.begin(), configs.end(), [type](const auto &config) { return config.type == type; });
}

namespace {

std::vector<std::string> activeOf(const sensors::ISensorManager &manager, sensors::SensorType type, bool outputsOnly)
{
    std::vector<sensors::SensorConfig> configs;
    manager.getSensorConfigs(configs);
    std::vector<std::string> ids;
    for (const auto &config : configs) {
        // An inactive sensor is dropped in both modes. hasOutput counts only with outputsOnly, so
        // an active sensor without an output is listed by activeSensors() but not by
        // activeOutputs().
        if (config.type == type && config.active && (config.hasOutput || !outputsOnly))
            ids.push_back(config.id);
    }
    return ids;
}

} // namespace

std::vector<std::string> activeSensors(const sensors::ISensorManager &manager, sensors::SensorType type)
{
    return activeOf(manager, type, false);
}

std::vector<std::string> activeOutputs(const sensors::ISensorManager &manager, sensors::SensorType type)
{
    return activeOf(manager, type, true);
}

} // namespace qorvanta::ecs
