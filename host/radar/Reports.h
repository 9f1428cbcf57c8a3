#pragma once

#include <QVariantMap>

namespace host::radar {

enum class LinkState { NoRadar, Standby, NoPosition, Transmitting };

/// What the radar's monitor tells of its video; `sweeps` have been received so far, one every `periodMs`.
QVariantMap videoReport(LinkState state, int sweeps, int periodMs);
QVariantMap controlReport(LinkState state);

} // namespace host::radar
