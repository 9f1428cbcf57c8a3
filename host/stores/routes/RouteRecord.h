#pragma once

#include "platform/routes/Route.h"

#include <QByteArray>

#include <optional>

namespace host {

/// A whole route as CBOR with named fields, which keeps every number exactly and lets later versions add fields.
QByteArray encodeRoute(const Route &route);
std::optional<Route> decodeRoute(const QByteArray &record);

} // namespace host
