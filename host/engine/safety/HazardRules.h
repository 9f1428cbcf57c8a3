#pragma once

#include "host/engine/chart/Feature.h"
#include "platform/safety/GroundCheckFilters.h"

namespace host {

/// What a vessel needs, in metres. A limit that is not a number lets nothing pass as safe.
struct SafetyLimits {
    double depthM = 0;
    double contourM = 0;
    double heightM = 0;
};

/// Why a charted feature matters to a vessel.
struct Hazard {
    GroundCheckFilters group;
    int priority;
    /// The class under which it raises the right alert: see IGroundingCheckResults.
    ObjectClass reportedClass;
};

/// The one rule of the grounding check and the route check. Nothing for a feature that is of no concern.
std::optional<Hazard> hazardOf(const Feature &feature, const SafetyLimits &limits);

bool isSwitchedOn(GroundCheckFilters group, const GroundCheckFilterMap &filters);

/// The least depth that a feature tells of; 0 for land.
std::optional<double> leastDepthM(const Feature &feature);

/// The feature's class with its name and its depth or clearance: "Wreck Petrel, 2.4 m".
QString hazardName(const Feature &feature);

} // namespace host
