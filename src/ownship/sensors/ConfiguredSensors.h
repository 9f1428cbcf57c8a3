#pragma once

#include "platform/sensors/ISensorManager.h"

#include <string>
#include <vector>

namespace qorvanta::ecs {

/// Whether any sensor of the type is configured, active or not.
bool hasSensor(const sensors::ISensorManager &manager, sensors::SensorType type);

/// The ids of the active sensors or outputs of the type, in the host's order.
std::vector<std::string> activeSensors(const sensors::ISensorManager &manager, sensors::SensorType type);
/// Only those of them that can be written to: a replayed recording or a receiver that is only heard is none.
std::vector<std::string> activeOutputs(const sensors::ISensorManager &manager, sensors::SensorType type);

} // namespace qorvanta::ecs
