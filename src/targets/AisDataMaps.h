#pragma once

#include "platform/engine/ITarget.h"

namespace qorvanta::ecs::gui {

// An AIS station's data as the pages read it. What the station has not told has no entry.

/// The keys depend on the kind of station; empty for an unknown kind.
QVariantMap aisTargetMap(const ITarget &target);
QVariantMap aisOwnShipMap(const ITarget &ownStation);

} // namespace qorvanta::ecs::gui
