#pragma once

#include "host/engine/portrayal/rules/Sketch.h"

namespace host::portrayal {

/// Rocks, wrecks and obstructions, as isolated dangers where they lie in water that is otherwise safe.
void drawDanger(Sketch &sketch);

} // namespace host::portrayal
