#pragma once

#include "platform/engine/DisplayGroup.h"
#include "platform/logbook/LogRecordSettings.h"
#include "platform/sensors/SensorEvents.h"

namespace qorvanta::ecs::settings {

/// Fills the record from the running system. An item whose source is missing stays absent. GUI thread.
void getCurrentSettings(LogRecordSettings &record);

/// Lists how the chart's display differs from the Standard category.
void recordDisplayGroups(const std::vector<DisplayGroupsTree> &trees, LogRecordSettings &record);

/// Notes where the preferred position sensors, radars and echo sounder are mounted.
void recordSensorPositions(std::vector<sensors::SensorConfig> configs, LogRecordSettings &record);

} // namespace qorvanta::ecs::settings
