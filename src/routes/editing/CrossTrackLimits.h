#pragma once

#include "platform/routes/Route.h"

#include <optional>

class IGroundCheckManager;

/// Cross-track limits from the accuracy of the chart and the water that the ship needs. Any thread; reads charts.
namespace qorvanta::ecs {

/// For each leg its limit to either side in nautical miles, or nothing where the ship's width is unknown.
using CrossTrackLimits = std::vector<std::optional<double>>;

/// Eleven points along the leg, its ends included.
bool getLegGeometry(const Waypoint &from, const Waypoint &to, std::vector<QGeoCoordinate> &points);
/// The worst zone of confidence along the leg.
int getLegCatzoc(const Waypoint &from, const Waypoint &to, const IGroundCheckManager *manager);

CrossTrackLimits calculateCrossTrackLimits(const Route &route);

} // namespace qorvanta::ecs
