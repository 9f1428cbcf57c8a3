// The route check of the route store.

#include "routes/Routes.h"

#include "core/GuiBase.h"
#include "core/Log.h"
#include "core/ecsUtils.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/engine/IChartObject.h"
#include "routes/RouteServices.h"
#include "safety/UKCManager.h"
#include "settings/Settings.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <map>

namespace qorvanta::ecs {
namespace {

// Each knot of planned speed adds 3 × 0.514444 ≈ 1.54 m to the zone width in getManeurZoneWidth,
// so 10 kn add about 15.4 m.
constexpr double kReactionTimeS = 3;
constexpr double kMetersPerSecondPerKnot = 0.514444;

using enum GroundCheckFilters;
// clang-format off
const std::map<GroundCheckFilters, const char *> kHazardGroups{
    {NAVIGATIONAL_HAZARDS, QT_TRANSLATE_NOOP("qorvanta::ecs::Routes", "Navigational hazards")},
    {AREAS_SPECIAL_CONDITIONS, QT_TRANSLATE_NOOP("qorvanta::ecs::Routes", "Areas for which special conditions exist")},
    {ANCORAGE_AREA, QT_TRANSLATE_NOOP("qorvanta::ecs::Routes", "Anchorage area")},
    {CAUTION_AREA, QT_TRANSLATE_NOOP("qorvanta::ecs::Routes", "Caution area")},
    {MILITARY_PRACTICE_AREA, QT_TRANSLATE_NOOP("qorvanta::ecs::Routes", "Military practice area")},
    {MARINE_FARM_CULTURE, QT_TRANSLATE_NOOP("qorvanta::ecs::Routes", "Marine farm/aquaculture")},
    {SEA_PLANE_LANDING_AREA, QT_TRANSLATE_NOOP("qorvanta::ecs::Routes", "Seaplane landing area")},
    {INSHORE_TRAFFIC_ZONE, QT_TRANSLATE_NOOP("qorvanta::ecs::Routes", "Inshore traffic zone")},
    {OFFSHORE_PODUCTION_AREA, QT_TRANSLATE_NOOP("qorvanta::ecs::Routes", "Offshore production area")},
    {RESTRICTED_AREA, QT_TRANSLATE_NOOP("qorvanta::ecs::Routes", "Restricted area")},
    {AREA_STOBEAVIODED, QT_TRANSLATE_NOOP("qorvanta::ecs::Routes", "Areas to be avoided")},
    {PARTICULARY_SENSITIVE_SEA_AREA,
     QT_TRANSLATE_NOOP("qorvanta::ecs::Routes", "PSSA (Particularly Sensitive Sea Area)")},
    {SUBMARINE_TRANSIT_LINE, QT_TRANSLATE_NOOP("qorvanta::ecs::Routes", "Submarine transit lane")},
    {TRAFFIC_SEPARATION_ZONE, QT_TRANSLATE_NOOP("qorvanta::ecs::Routes", "Traffic separation zone")},
    {SAFETY_CONTOUR, QT_TRANSLATE_NOOP("qorvanta::ecs::Routes", "Safety contour")},
    {USER_DEFINED_AREAS_FOR_WHICH_SPECIAL_CONDITION_EXIST,
     QT_TRANSLATE_NOOP("qorvanta::ecs::Routes", "User defined areas to be avoided")},
    {INFORMATION_AREAS,
     QT_TRANSLATE_NOOP("qorvanta::ecs::Routes", "Anchorage area, cargo transhipment area, fishery zone")},
    {PROTECTED_AREAS,
     QT_TRANSLATE_NOOP("qorvanta::ecs::Routes", "Dumping ground, pipeline area, cable area, restricted area")},
    {SHIP_ROUTING_SYSTEMS_AND_FERRY_ROUTES,
     QT_TRANSLATE_NOOP("qorvanta::ecs::Routes", "Ferry route, Deep water route centerline")},
    {MISCELLANEOUS,
     QT_TRANSLATE_NOOP("qorvanta::ecs::Routes", "Deep contour, continental shelf, exclusive economic zone")},
};
// clang-format on

int statusOfHazard(const std::shared_ptr<IChartObject> &hazard)
{
    // Starts from a defined value, so that a null hazard has something to switch on.
    int priority = 0;
    if (hazard)
        hazard->getAttributeValueT(FeatureAttributeCodeEnum::AlertPriority, priority);
    // Several priorities fold into one status: an emergency alarm counts no higher than an alarm,
    // and a priority without a case of its own counts as clear.
    switch (priority) {
    case HazardPriority::Alarm:
    case HazardPriority::EmergencyAlarm: return RouteCheckStatus::Alarm;
    case HazardPriority::Warning: return RouteCheckStatus::Warning;
    default: return RouteCheckStatus::Clear;
    }
}

/// Everything that one check needs, taken on the GUI thread so that it can run on another.
struct CheckRequest {
    // Shared ownership keeps the manager alive until the job is over, however long the check
    // takes.
    std::shared_ptr<IRouteManager> manager;
    ISDKScene *scene;
    RouteSP route;
    bool fromEditor;
    // These three are read once, when the request is made, so a change of the safety values during
    // the check does not mix old and new limits in one result.
    double safetyDepthM;
    double safetyContourM;
    double safetyHeightM;

    // Runs in the background and touches only what the request carries. An empty optional means
    // that the engine's check failed, which differs from a check that ran and returned an empty
    // list.
    std::optional<WaypointCheckResults> operator()() const
    {
        const RouteCheckSettingsParams &settings = route->checkSettings;
        std::vector<FeatureClassCodeEnum> excluded;
        // The excluded list takes object classes, not filters, so switching off the buoy check
        // works by leaving out this one class.
        if (!settings.isNeedBouyCheck)
            excluded.push_back(FeatureClassCodeEnum::BOYSAW);
        WaypointCheckResults results;
        // The engine takes the minimum distance in nautical miles while the settings hold it in
        // metres: 1852 m go in as 1.
        if (!manager->checkRoute(scene, route, settings.filters, excluded, fromEditor, safetyDepthM, safetyContourM,
                                 safetyHeightM, ecsUtils::convertMetersToNm(settings.minimumDistance), results))
            return std::nullopt;
        // Visits only the indexes that both lists have, so a result list longer or shorter than
        // the waypoints is not read past its end.
        for (std::size_t i = 0; i < std::min(results.size(), route->waypoints.size()); ++i)
            Routes::processWaypointCheck(route->waypoints[i], settings.minimumDistance, results[i]);
        return results;
    }
};

} // namespace

// Takes what the check needs here, runs it through `jobs` and stores the statuses only if the
// route has not changed meanwhile. The early exits also call `done`, with a default result, so a
// caller that waits for the answer gets one even when a manager is missing.
void Routes::checkRoute(const RouteSP &route, bool fromEditor, Jobs &jobs, CheckHandler done)
{
    ECS_REQUIRE(route, "route is nullptr", return done({}));
    const UKCManager *ukc = app().ukcManager();
    ECS_REQUIRE(ukc, "ukc manager is nullptr", return done({}));
    Routes *store = app().GetRoutes();
    ECS_REQUIRE(store, "routes is nullptr", return done({}));
    ISDKScene *scene = sdkScene();
    ECS_REQUIRE(scene, "main scene is nullptr", return done({}));
    const auto manager = requireRouteManager("sdk manager is nullptr", "routes manager is nullptr");
    if (!manager)
        return done({});

    // The job works on a copy, which later edits of the listed route do not reach. The same copy
    // is the yardstick afterwards for whether the route has changed.
    const auto checked = std::make_shared<Route>(*route);
    jobs.run(CheckRequest{manager, scene, checked, fromEditor, ukc->safetyDepth(), ukc->safetyContour(),
                          ukc->safetyHeight()},
             [=, resetCount = store->m_resetCount](std::optional<WaypointCheckResults> results) {
                 RouteSP listed;
                 // Results count only for the route as it was checked. It must still be listed
                 // under its uid, no reset may have been counted since, and the waypoints and
                 // check settings must be equal. Moving a waypoint during the check makes the
                 // result outdated; changing just the name does not.
                 const bool isCurrent = store->getRoute(uidOf(*checked), listed) && resetCount == store->m_resetCount &&
                                        listed->waypoints == checked->waypoints &&
                                        listed->checkSettings == checked->checkSettings;
                 // A check that failed on an unchanged route reports no results and isOutdated
                 // false, so the caller can tell failure from a route that moved on.
                 if (!results || !isCurrent)
                     return done({.isOutdated = !isCurrent});
                 // Must come before the call below, which moves the results away.
                 store->setRouteStatus(uidOf(*checked), *results);
                 done({std::move(results)});
             });
}

// Derives the waypoint's status from the flags and hazards that the engine found. False means that
// there was no result to work on; it says nothing about whether the waypoint passed.
bool Routes::processWaypointCheck(const Waypoint &waypoint, double minimumDistanceM,
                                  const std::shared_ptr<WaypointCheckResult> &result)
{
    if (!result)
        return false;
    // The limits are in nautical miles, the distance in metres. With a limit of 0.1 on one side
    // and a distance of 100 m, about 0.054 nm, the flag is set. The wider side decides, and a flag
    // that is already set stays set.
    if (std::max(waypoint.devPort, waypoint.devStar) > ecsUtils::convertMetersToNm(minimumDistanceM))
        result->xtdExceedsMinDistance = true;

    result->status = RouteCheckStatus::Clear;
    if (result->xtdExceedsMinDistance || result->incorrectGeometry)
        result->status = RouteCheckStatus::BadLimitsOrGeometry;
    if (result->beyondLatitudeLimit)
        result->status = RouteCheckStatus::Warning;
    // Hazards can only raise the status reached so far, because the larger enum value wins. The
    // numeric order of RouteCheckStatus therefore matters.
    for (const auto &hazard : result->hazards)
        result->status = std::max(result->status, statusOfHazard(hazard));
    return true;
}

// Adds up the way made during the reaction time, the ship's extent at the largest drift angle and
// the position error. For 10 kn, a ship of 100 m by 20 m, 5° of drift and errors of 40 m and 30 m
// this is 15.4 + 8.7 + 19.9 + 50 ≈ 94 m. `widthM` is written only on success.
bool Routes::getManeurZoneWidth(double skpM, int catzocM, double speedKn, double &widthM)
{
    ECS_REQUIRE(app().getSDKManager(), "sdk is nullptr", return false);
    const vessel::OwnShip *ship = app().GetOwnShip();
    ECS_REQUIRE(ship, "ownshhip is nullptr", return false);
    ECS_REQUIRE(app().GetSettings(), "settings is nullptr", return false);

    const double lengthM = ship->ccrpA() + ship->ccrpB();
    const double beamM = ship->ccrpC() + ship->ccrpD();
    // The setting is in degrees and may have either sign. Without the absolute value a negative
    // angle would make the length's share negative and narrow the zone.
    const double drift =
        qDegreesToRadians(std::abs(settings::get(settings::VesselSettings::MAX_DRIFT_ANGLE).toDouble()));
    // The two errors are combined as the root of their squares, so 40 m and 30 m give 50 m, not 70
    // m.
    const double width = speedKn * kReactionTimeS * kMetersPerSecondPerKnot + lengthM * std::sin(drift) +
                         std::abs(beamM * std::cos(drift)) + std::hypot(catzocM, skpM);
    // A speed or ship dimension that is not a number would spread through the sum, so it is caught
    // here once for all terms.
    if (!std::isfinite(width))
        return false;
    widthM = width;
    return true;
}

QString Routes::getTrStringFromHazard(GroundCheckFilters filter)
{
    // The table holds untranslated texts, and the lookup of the translation happens at each call,
    // so the language is the one in force then.
    const auto found = kHazardGroups.find(filter);
    ECS_REQUIRE(found != kHazardGroups.end(), "bad filter name: " << static_cast<int>(filter), return tr("N/D"));
    return tr(found->second);
}

QStringList Routes::getOffCheckSettings(const RouteCheckSettingsParams &settings)
{
    QStringList names;
    // The copy into a std::map puts the names in the order of the enum values, whatever order the
    // settings keep.
    for (const auto &[filter, isOn] : std::map(settings.filters.begin(), settings.filters.end())) {
        if (!isOn)
            names << getTrStringFromHazard(filter);
    }
    // The buoy check is a switch of its own beside the filters, so it has no entry in the table
    // and comes last.
    if (!settings.isNeedBouyCheck)
        names << tr("Safe Water Buoys");
    return names;
}

} // namespace qorvanta::ecs
