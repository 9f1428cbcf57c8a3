#pragma once

#include "host/engine/portrayal/rules/Sketch.h"

namespace host::portrayal {

/// Buoys, beacons and light vessels.
void drawAid(Sketch &sketch);
/// Topmarks and daymarks.
void drawTopmark(Sketch &sketch);

/// What is painted on the mark: "28" of "Bay Channel Lighted Buoy 28". A name that ends in no such thing stays whole.
QString designationOf(const QString &name);

} // namespace host::portrayal
