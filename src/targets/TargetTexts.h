#pragma once

#include "platform/engine/ITarget.h"

#include <optional>

class IVesselDictionary;

namespace qorvanta::ecs::gui {

/// "2min 30sec", "-0min 30sec"; "N/D" for what is not a number.
QString tcpaText(double minutes);
/// "60s", "2m 5sec", "1h 2m"
QString timeToGoText(quint64 seconds);

/// "AIS-SART", "AIS MOB" or "EPIRB-AIS" by the MMSI's first digits; empty for any other station.
QString rescueTransmitterKind(int mmsi);

/// The engine's dictionary, which the pointer keeps alive; null without one.
std::shared_ptr<const IVesselDictionary> vesselDictionary();
/// The dictionary's text of a coded value.
std::optional<QString> codeText(TargetAttribute attribute, int code);

} // namespace qorvanta::ecs::gui
