#pragma once

#include "platform/radar/RadarKeys.h"

/// What the keyboard does to the radar. Each does nothing while it does not apply. GUI thread.
namespace qorvanta::ecs::gui {

struct RangeRingsHandler {
    /// Shows or hides the range rings of the radar mode.
    static void doRequest();
};

void toggleRadarOverlay();
/// Steps the current radar's range, and in radar mode the display's with it.
void stepRadarRange(bool larger);
/// Raises or lowers the current radar's gain, rain or sea level.
void stepRadarLevel(RadarKeys::E_RadarSettings level, int step);

} // namespace qorvanta::ecs::gui
