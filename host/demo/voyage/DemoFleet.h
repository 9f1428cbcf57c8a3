#pragma once

#include "host/demo/voyage/AisStation.h"

namespace host::demo {

/// The id and name of the simulated echo sounder.
inline constexpr char kEchoSounderId[] = "SIM ECHO";
/// How far its transducer lies below the waterline.
inline constexpr double kTransducerDepthM = 0.6;
/// The height of the tide above chart datum.
inline constexpr double kWaterLevelM = 0.5;

/// Own ship, at the start of the demo route.
AisStation demoOwnShip();
/// The other stations about the demo harbour. None of them comes close enough to the route to be a danger.
std::vector<AisStation> demoTraffic();

} // namespace host::demo
