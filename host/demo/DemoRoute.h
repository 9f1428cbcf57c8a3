#pragma once

#include "platform/routes/Route.h"

namespace host::demo {

/// The demo's fairway as a route to be stored and monitored.
Route plannedRoute();

} // namespace host::demo
