#pragma once

#include "platform/sensors/SensorRecords.h"

#include <nlohmann/json_fwd.hpp>

namespace qorvanta::sensors {

// Each sets its class's keys and leaves other keys of `j` alone.
void to_json(nlohmann::json &j, const GnssDatumData &record);
void to_json(nlohmann::json &j, const SpeedTroughWater &record);
void to_json(nlohmann::json &j, const CompassHeading &record);

} // namespace qorvanta::sensors
