/*
 * Gathers the inputs of the voyage prediction from the own ship, the zone of confidence at its
 * position and the settings. The zone gives an accuracy in metres, for which the ship is asked the
 * length and width of its manoeuvre zone; speed and a warning time give the distance. Without an
 * engine, ground check or ship the result is null, whereas a size or distance that cannot be had
 * keeps its default.
 */
#include "routes/voyage/VoyagePrediction.h"

#include "core/App.h"
#include "core/Log.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/engine/ISdkManager.h"
#include "platform/safety/IGroundCheckManager.h"
#include "routes/RouteMath.h"
#include "settings/Settings.h"

#include <cmath>

namespace qorvanta::ecs::voyage {
namespace {

constexpr int kAccuraciesM[] = {0, 5, 20, 50, 500, 500};
constexpr int kUnassessedAccuracyM = 1000;
constexpr int kZoneA2 = 2;
constexpr double kMinutesPerHour = 60;

std::optional<double> manualAccuracyM()
{
    using Grounding = settings::GroundingCheckSettings;
    if (!settings::get(Grounding::ALERT_USE_CATZOC_MANUAL_INPUT).toBool())
        return std::nullopt;
    return settings::get(Grounding::ALERT_CATZOC_MANUAL_INPUT_VALUE).toDouble();
}

} // namespace

int catzocAccuracyM(int catzoc, std::optional<double> manualM)
{
    // The manual accuracy counts just for zones above 2 and is cut to whole metres: zone 3 with
    // 30.7 gives 30, zone 1 still gives 5.
    if (catzoc > kZoneA2 && manualM)
        return static_cast<int>(*manualM);
    const int *accuracyM = elementAt(kAccuraciesM, catzoc);
    return accuracyM ? *accuracyM : kUnassessedAccuracyM;
}

std::shared_ptr<VoyagePredictParameters> getPredictParameters()
{
    const auto engine = app().getSDKManager();
    ECS_REQUIRE(engine, "sdk nullptr", return nullptr);
    const IGroundCheckManager *groundCheck = engine->groundCheckManager();
    ECS_REQUIRE(groundCheck, "gc nullptr", return nullptr);
    const vessel::OwnShip *ship = app().GetOwnShip();
    ECS_REQUIRE(ship, "ownship nullptr", return nullptr);

    auto prediction = std::make_shared<VoyagePredictParameters>();
    prediction->position = ship->position();
    prediction->cog = ship->cog();
    prediction->heading = ship->hdg();

    int catzoc = IGroundCheckManager::kUnassessedZone;
    std::shared_ptr<IChartObject> zone;
    groundCheck->getZoneOfConfidence(prediction->position, zone, catzoc);
    const int accuracyM = catzocAccuracyM(catzoc, manualAccuracyM());
    if (double lengthM = 0; ship->getManeurZoneLength(accuracyM, lengthM))
        prediction->maneurZoneLength = lengthM;
    if (double widthM = 0; ship->getManeurZoneWidth(accuracyM, widthM))
        prediction->maneurZoneWidth = widthM;

    // Speed through water stands in when speed over ground is NaN. At 12 knots and 6 minutes the
    // distance is 12 * 6 / 60 = 1.2 nautical miles.
    const double speedKn = std::isnan(ship->sog()) ? ship->stw() : ship->sog();
    const int minutes = settings::get(settings::EcsSettings::ROUTE_ALERT_TIME_DEVIATION_ERROR).toInt();
    if (!std::isnan(speedKn))
        prediction->distance = speedKn * minutes / kMinutesPerHour;
    return prediction;
}

} // namespace qorvanta::ecs::voyage
