#pragma once

#include "platform/framework/Events.h"

#include <any>
#include <functional>

namespace host {

/// How the chart engine's managers tell the module of something. It only queues the event, so it may be called on any
/// thread and under a lock.
using EventPoster = std::function<void(Events, std::any)>;

} // namespace host
