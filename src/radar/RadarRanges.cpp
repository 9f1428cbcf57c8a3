/*
 * Supplies the table of display ranges, steps along it, and finds which of a radar's own ranges
 * goes with the one shown.
 */
#include "radar/RadarRanges.h"

#include <algorithm>

namespace qorvanta::ecs {
namespace {

constexpr double kSmallestStepNm = 0.25;
constexpr double kLargestStepNm = 24;

} // namespace

RangeTable standardRanges()
{
    return {{0.125, 1875}, {0.25, 3750}, {0.5, 7500},  {0.75, 11200}, {1.5, 22400},
            {3, 45000},    {6, 90000},   {12, 180000}, {24, 360000}};
}

std::optional<double> steppedRange(const RangeTable &table, double rangeNm, bool smaller)
{
    // Stepping down stops at 0.25 although standardRanges() starts at 0.125, so 0.5 gives 0.25 and
    // 0.25 gives nothing.
    if (smaller ? rangeNm <= kSmallestStepNm : rangeNm >= kLargestStepNm)
        return {};
    if (smaller) {
        const auto row = std::find_if(table.rbegin(), table.rend(), [&](auto row) { return row.first < rangeNm; });
        return row == table.rend() ? rangeNm : row->first;
    }
    const auto row = std::ranges::find_if(table, [&](auto row) { return row.first > rangeNm; });
    return row == table.end() ? rangeNm : row->first;
}

std::optional<int> radarRangeIndex(const QStringList &radarRanges, double rangeNm)
{
    for (int i = 0; i < radarRanges.size(); ++i) {
        const double candidate = radarRanges[i].toDouble();
        if (qFuzzyCompare(candidate, rangeNm))
            return i;
        // Needs an ascending list: with 0.5, 1.5 and 3, a display range of 0.75 stops at 1.5 and
        // gives index 0.
        if (i > 0 && candidate > rangeNm)
            return i - 1;
    }
    return {};
}

} // namespace qorvanta::ecs
