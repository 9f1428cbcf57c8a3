#pragma once

#include <functional>

class QObject;

namespace host {

/// Calls `action` on the GUI thread when the process gets SIGTERM or SIGINT, for as long as `owner` lives.
void onTerminationSignal(QObject *owner, std::function<void()> action);

} // namespace host
