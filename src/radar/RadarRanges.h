#pragma once

#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace qorvanta::ecs {

/// Ranges in nautical miles, ascending, each with the scale at which it fills the height of the screen.
using RangeTable = std::vector<std::pair<double, int>>;

RangeTable standardRanges();

/// The table's next smaller or larger range; nothing at the ends of stepping.
std::optional<double> steppedRange(const RangeTable &table, double rangeNm, bool smaller);

/// Which of a radar's own ranges goes with the display's: the same one, else the last one below it.
/// Nothing when the display's range lies outside the radar's.
std::optional<int> radarRangeIndex(const QStringList &radarRanges, double rangeNm);

} // namespace qorvanta::ecs
