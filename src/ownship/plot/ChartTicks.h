#pragma once

#include "ownship/plot/ChartInterface.h"

#include <vector>

namespace qorvanta::ecs::gui {

struct ChartTick {
    double offset = 0; ///< From the scale's minimum, in the scale's unit.
    bool hasGridLine = false;
    QString label;
};

enum class TickOrder { Ascending, Descending };

/// The ticks of a scale in drawing order. Labels are dealt out in the same order, from the matching end of their
/// list, and every `gradation`-th tick gets a grid line.
std::vector<ChartTick> chartTicks(const ChartScale &scale, int gradation, TickOrder order);

/// The offset from `min` of the first value `start + k * step` that is reached going from `start` towards `min`.
/// The steps taken are added to `count`.
double calculateGridStartNormal(double min, double start, double step, int &count);

} // namespace qorvanta::ecs::gui
