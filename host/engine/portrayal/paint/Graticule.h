#pragma once

#include "host/engine/geo/Viewport.h"
#include "host/engine/portrayal/rules/Drawing.h"

namespace host::portrayal {

/// Meridians and parallels at round intervals, labelled between their crossings.
CellDrawing graticule(const Viewport &viewport);

} // namespace host::portrayal
