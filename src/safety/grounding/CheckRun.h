#pragma once

#include "safety/grounding/Hazards.h"
#include "safety/grounding/LookAhead.h"

#include <map>
#include <optional>

// One grounding check as a function from values to values, so that it can run on a worker.
namespace qorvanta::ecs {

struct CheckInput {
    std::shared_ptr<ISdkManager> sdk;
    ShipMotion ship;
    LookAheadSettings lookAhead;
    GroundCheckFilterMap filters;
    /// Holds the three safety values.
    GroundingCheckParameters safety;

    bool useCatzoc = false;
    /// The zone of confidence found last.
    int catzoc = IGroundCheckManager::kUnassessedZone;
    /// The ship's manoeuvre width in metres for each zone of confidence; empty without a course or a speed.
    std::map<int, double> manoeuvreWidths;

    bool drawsSector = false;
    /// 0 for no beams.
    double beamSeconds = 0;
};

struct CheckOutcome {
    std::shared_ptr<GroundingCheckParameters> parameters;
    /// Empty when no query was answered.
    std::shared_ptr<IGroundingCheckResults> results;
    /// Nothing when the run did not get that far.
    std::optional<HazardReport> report;
    int catzoc = IGroundCheckManager::kUnassessedZone;

    Outline sector;
    /// Start and end of the port beam, then of the starboard one; invalid for none.
    std::array<QGeoCoordinate, 4> beams;
};

/// How far, in metres, a chart of that zone of confidence may be off. The operator's figure replaces those of the zones
/// that are worse than A2.
int chartAccuracyM(int catzoc, std::optional<double> manualM);

/// May read charts from disk.
CheckOutcome runCheck(const CheckInput &input);

} // namespace qorvanta::ecs
