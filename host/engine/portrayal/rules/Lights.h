#pragma once

#include "host/engine/portrayal/rules/Sketch.h"

namespace host::portrayal {

/// Its flare or its sector, and its description.
void drawLight(Sketch &sketch);

/// As on a chart: "Fl(2)R 6s 12m 5M". Several lights are the sectors of one.
QString describeLight(const std::vector<const Feature *> &sectors);

} // namespace host::portrayal
