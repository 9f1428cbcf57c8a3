/*
 * Runs one grounding check from start to finish: LookAhead builds the area ahead of the ship, the
 * SDK searches the charts in it, and the filtered finds are sorted against a rectangle as wide as
 * the ship's manoeuvre width. The outcome is filled step by step, so a run that stops early still
 * returns what it has reached.
 */
#include "safety/grounding/CheckRun.h"

#include "core/Log.h"
#include "platform/engine/ISdkManager.h"
#include "safety/grounding/GeoPolygon.h"

#include <algorithm>

namespace qorvanta::ecs {

namespace {

constexpr std::array kAccuracyByZoneM = {0, 5, 20, 50, 500, 500};
constexpr int kUnassessedAccuracyM = 1000;
constexpr int kZoneA2 = 2;

constexpr double kDegreesPerArcStep = 5;
constexpr int kMinArcSteps = 3;
constexpr int kMaxArcSteps = 37;

// A zone without a width of its own borrows that of the unassessed zone. Nothing comes back if
// that is missing too, as with an empty map.
std::optional<double> manoeuvreWidth(const CheckInput &input, int catzoc)
{
    auto found = input.manoeuvreWidths.find(catzoc);
    if (found == input.manoeuvreWidths.end())
        found = input.manoeuvreWidths.find(IGroundCheckManager::kUnassessedZone);
    return found == input.manoeuvreWidths.end() ? std::nullopt : std::optional(found->second);
}

void placeBeams(const LookAhead &lookAhead, const AlertRectangle &rectangle, double seconds, CheckOutcome &outcome)
{
    const auto &[port, starboard] = rectangle.beamStarts;
    if (seconds > 0)
        outcome.beams = {port, lookAhead.positionAfter(port, seconds), starboard,
                         lookAhead.positionAfter(starboard, seconds)};
}

void findHazards(const CheckInput &input, const LookAhead &lookAhead, CheckOutcome &outcome)
{
    const IGroundCheckManager &charts = *input.sdk->groundCheckManager();
    ECS_REQUIRE(charts.checkArea(outcome.parameters, outcome.results) && outcome.results, "failed to process gc",
                return);
    outcome.results->applyFilters(input.filters);

    if (std::shared_ptr<IChartObject> zone; input.useCatzoc)
        charts.getZoneOfConfidence(input.ship.position, zone, outcome.catzoc);
    const std::optional<double> widthM = manoeuvreWidth(input, outcome.catzoc);
    ECS_REQUIRE(widthM, "failed to create gc alerts geometry", return);
    const AlertRectangle rectangle = lookAhead.createAlertsGeometry(outcome.parameters->distance, *widthM);
    placeBeams(lookAhead, rectangle, input.beamSeconds, outcome);

    // If the objects cannot be read, the report stays unset, which differs from a report that
    // found nothing.
    if (std::list<std::shared_ptr<IChartObject>> found; outcome.results->getObjects(found))
        outcome.report = processAlertHazards(GeoPolygon(rectangle.outline), found);
}

} // namespace

// With a manual figure of 30 m, zone 3 gives 30 instead of 50, while zone 2 keeps its 20. A
// negative zone turns into a huge index and so counts as unassessed.
int chartAccuracyM(int catzoc, std::optional<double> manualM)
{
    if (manualM && catzoc > kZoneA2)
        return int(*manualM);
    return size_t(catzoc) < kAccuracyByZoneM.size() ? kAccuracyByZoneM[catzoc] : kUnassessedAccuracyM;
}

CheckOutcome runCheck(const CheckInput &input)
{
    CheckOutcome outcome;
    outcome.parameters = std::make_shared<GroundingCheckParameters>(input.safety);
    outcome.catzoc = input.catzoc;

    const LookAhead lookAhead(*input.sdk, input.ship);
    if (!lookAhead.createCheckGeometry(input.lookAhead, *outcome.parameters))
        return outcome;
    findHazards(input, lookAhead, outcome);

    const double angle = input.lookAhead.guardZoneAngle;
    // One step for every 5 degrees within the bounds: 60 degrees give 12 steps, 10 degrees give 3
    // instead of 2. The angle is above zero here, because createCheckGeometry has refused anything
    // else.
    const int arcSteps = std::clamp(int(angle / kDegreesPerArcStep), kMinArcSteps, kMaxArcSteps);
    if (input.drawsSector)
        outcome.sector = lookAhead.sector(input.ship.course(), angle, outcome.parameters->distance, arcSteps);
    return outcome;
}

} // namespace qorvanta::ecs
