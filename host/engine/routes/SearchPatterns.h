#pragma once

#include "platform/routes/Route.h"
#include "platform/routes/SearchPatternParams.h"

namespace host {

/// The waypoints of a search pattern; none when the parameters are unusable or would give an endless route.
/// Where the legs are too short for the ship's turning radius, the turns are made tighter.
std::vector<Waypoint> searchPattern(const SearchPatternParams &parameters, double turnRadiusNm);

/// "Square", "Sector" or "Parallel track".
const char *searchPatternName(int patternType);

} // namespace host
