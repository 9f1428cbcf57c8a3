#pragma once

#include "platform/routes/IRouteManager.h"

namespace qorvanta::ecs {

/// The chart engine's route manager, which keeps the engine alive while it is held. When there is none, logs the text
/// for the step that is missing. Any thread.
std::shared_ptr<IRouteManager> requireRouteManager(const char *noEngine = "sdkManager is nullptr",
                                                   const char *noManager = "route manager is nullptr");

/// Moves the main chart there, at its present scale.
void centerMainChart(const QGeoCoordinate &position);

} // namespace qorvanta::ecs
