#pragma once

#include "platform/sensors/SensorEvents.h"

#include <QString>

namespace qorvanta::ecs::gui {

QString translateSensorDatatype(sensors::SensorDatatype type);

/// One translated line; empty for a kind of trouble that has no text.
QString sensorTroubleText(const sensors::SensorTrouble &trouble);

} // namespace qorvanta::ecs::gui
