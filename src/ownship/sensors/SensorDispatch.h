#pragma once

#include "platform/sensors/SensorEvents.h"

namespace qorvanta::ecs::vessel {
class OwnShip;
}

/// Who gets which sensor data. A consumer that is absent is passed over. GUI thread.
namespace qorvanta::ecs::sensorsProc {

/// Hands a sound record to its consumer; one of another class than its data type calls for is ignored.
void dispatchSensorData(const sensors::SensorDataEvent &event, vessel::OwnShip &ownShip);

/// Tells the consumer of a data type that it has no source any more.
void invalidateSensorData(sensors::SensorDatatype type, vessel::OwnShip &ownShip);

void dispatchSensorConfig(const sensors::SensorConfig &config);

} // namespace qorvanta::ecs::sensorsProc
