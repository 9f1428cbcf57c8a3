/*
 * Builds a map with each hazard group switched on, from inclusive ranges of enum values.
 */
#include "platform/safety/GroundCheckFilters.h"

GroundCheckFilterMap allGroundCheckFilters()
{
    using enum GroundCheckFilters;
    // A range must have no gaps: {200, 212} gives 13 entries. A group numbered outside these
    // ranges gets no entry.
    constexpr std::pair<GroundCheckFilters, GroundCheckFilters> kRanges[] = {
        {NAVIGATIONAL_HAZARDS, NAVIGATIONAL_HAZARDS},
        {AREAS_SPECIAL_CONDITIONS, TRAFFIC_SEPARATION_ZONE},
        {SAFETY_CONTOUR, SAFETY_CONTOUR},
        {USER_DEFINED_AREAS_FOR_WHICH_SPECIAL_CONDITION_EXIST, MISCELLANEOUS},
    };
    GroundCheckFilterMap filters;
    for (const auto &[first, last] : kRanges) {
        for (int group = int(first); group <= int(last); ++group)
            filters[GroundCheckFilters(group)] = true;
    }
    return filters;
}
