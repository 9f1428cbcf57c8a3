#include "ownship/plot/ChartTicks.h"

#include <algorithm>
#include <cmath>

namespace qorvanta::ecs::gui {

namespace {

/// More ticks than any item has pixels for: the scale makes no sense, and drawing it would stall the display.
constexpr double kMaxTicks = 100000;
constexpr double kMaxCountedSteps = 1e9;

/// A tick that falls on the scale's end but for rounding is left out. It would shift every label by one.
constexpr double kEndToleranceSteps = 1e-6;

} // namespace

double calculateGridStartNormal(double min, double start, double step, int &count)
{
    const double steps = std::ceil(std::abs(start - min) / step);
    if (!std::isfinite(steps) || steps <= 0)
        return start - min;

    count += int(std::min(steps, kMaxCountedSteps));
    return start < min ? start + steps * step - min : start - (steps - 1) * step - min;
}

std::vector<ChartTick> chartTicks(const ChartScale &scale, int gradation, TickOrder order)
{
    if (!scale.isDrawable() || !(scale.step > 0))
        return {};

    int phase = 0;
    const double first =
        scale.align ? calculateGridStartNormal(scale.min, scale.start, scale.step, phase) : scale.start - scale.min;
    const double fitting = std::ceil((scale.range() - first) / scale.step - kEndToleranceSteps);
    if (!(fitting > 0 && fitting <= kMaxTicks))
        return {};

    const int count = int(fitting);
    const bool ascending = order == TickOrder::Ascending;
    std::vector<ChartTick> ticks;
    ticks.reserve(count);
    for (int i = 0; i < count; ++i) {
        ticks.push_back({.offset = first + (ascending ? i : count - 1 - i) * scale.step,
                         .hasGridLine = (phase + i) % std::max(gradation, 1) == 0,
                         .label = scale.labels.value(ascending ? i : scale.labels.size() - 1 - i)});
    }
    return ticks;
}

} // namespace qorvanta::ecs::gui
