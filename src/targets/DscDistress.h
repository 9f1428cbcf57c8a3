#pragma once

#include "platform/sensors/SensorRecords.h"
#include "targets/UswTarget.h"

namespace qorvanta::ecs {

/// The call gives whole minutes and its expansion their fractions. Invalid when that is no place on the globe.
QGeoCoordinate distressPosition(const sensors::DistressInfo &call, const sensors::DistressAdditionalInfo &expansion);

/// Removes the station's alarm, and raises it afresh if the station is in distress.
void processDistress(UswTargetInfo &target);

} // namespace qorvanta::ecs
