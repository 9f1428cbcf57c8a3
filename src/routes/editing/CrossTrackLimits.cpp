/*
 * Estimates how far a ship may stray from each leg of a route. A leg is sampled at points along
 * its great circle, the worst zone of confidence among them is turned into an accuracy in metres,
 * and Routes::getManeurZoneWidth makes a width of it together with the speed planned at the leg's
 * start. Half of that width, in nautical miles, is the limit to either side.
 */
#include "routes/editing/CrossTrackLimits.h"

#include "core/App.h"
#include "core/Log.h"
#include "core/ecsUtils.h"
#include "platform/engine/ISdkManager.h"
#include "platform/safety/IGroundCheckManager.h"
#include "routes/RouteMath.h"
#include "routes/Routes.h"
#include "routes/voyage/VoyagePrediction.h"

#include <algorithm>

namespace qorvanta::ecs {
namespace {

// Ten steps lie between eleven points, so a leg of 20 nm is sampled every 2 nm.
constexpr int kStepsPerLeg = 10;
constexpr int kUnknownZone = 10;

} // namespace

bool getLegGeometry(const Waypoint &from, const Waypoint &to, std::vector<QGeoCoordinate> &points)
{
    const auto engine = app().getSDKManager();
    double lengthNm = 0;
    double azimuth = 0;
    double reverseAzimuth = 0;
    if (!engine || !engine->calculateGreatCircleDistance(from.coordinate.latitude(), from.coordinate.longitude(),
                                                         to.coordinate.latitude(), to.coordinate.longitude(), lengthNm,
                                                         azimuth, reverseAzimuth))
        return false;

    points = {from.coordinate};
    for (int step = 1; step < kStepsPerLeg; ++step) {
        double latitude = 0;
        double longitude = 0;
        if (engine->calculateGreatCirclePoint(points.back().latitude(), points.back().longitude(), azimuth,
                                              lengthNm / kStepsPerLeg, latitude, longitude))
            points.emplace_back(latitude, longitude);
    }
    // The end comes from the waypoint itself, so the errors of the computed steps do not shift it.
    points.push_back(to.coordinate);
    return true;
}

int getLegCatzoc(const Waypoint &from, const Waypoint &to, const IGroundCheckManager *manager)
{
    ECS_REQUIRE(manager, "gc manager nullptr", return kUnknownZone);
    std::vector<QGeoCoordinate> points;
    ECS_REQUIRE(getLegGeometry(from, to, points), "failed to get leg geometry", return kUnknownZone);

    // Lies below the codes from 0 up, so the first point's zone replaces it. A larger code counts
    // as worse.
    int worst = -1;
    for (const QGeoCoordinate &point : points) {
        std::shared_ptr<IChartObject> zone;
        int catzoc = 0;
        // A single point without a zone decides for the whole leg, however good the others are.
        if (!manager->getZoneOfConfidence(point, zone, catzoc))
            return IGroundCheckManager::kUnassessedZone;
        worst = std::max(worst, catzoc);
    }
    return worst;
}

CrossTrackLimits calculateCrossTrackLimits(const Route &route)
{
    const auto engine = app().getSDKManager();
    const IGroundCheckManager *manager = engine ? engine->groundCheckManager() : nullptr;
    ECS_REQUIRE(manager, "gc is nullptr", return {});

    CrossTrackLimits limits;
    for (int leg = 0; hasLeg(route, leg); ++leg) {
        const Waypoint &start = route.waypoints[leg];
        const int catzoc = getLegCatzoc(start, route.waypoints[leg + 1], manager);
        const int accuracyM = voyage::catzocAccuracyM(catzoc, route.checkSettings.catzoc);
        double widthM = 0;
        // A width of 1852 m is 1 nm and gives 0.5 to each side. An unknown width still adds an
        // empty entry, so that the index in the list remains the leg's number.
        if (Routes::getManeurZoneWidth(route.checkSettings.skp, accuracyM, start.plannedSpeed, widthM))
            limits.emplace_back(ecsUtils::convertMetersToNm(widthM) / 2);
        else
            limits.emplace_back();
    }
    return limits;
}

} // namespace qorvanta::ecs
