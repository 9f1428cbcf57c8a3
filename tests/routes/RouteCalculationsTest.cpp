/*
 * Checks route arithmetic against known figures: schedules, the severity of waypoint findings, the
 * width of the manoeuvring zone and chart accuracy. The calculations are called directly; only the
 * zone test starts a Harness, before it writes the settings its result depends on.
 */
#include "routes/RouteFixtures.h"
#include "routes/RouteMath.h"
#include "routes/voyage/VoyagePrediction.h"
#include "settings/Settings.h"

namespace test {
namespace {

TEST(RouteSchedule, AddsLegsAndStaysAndIsEmptyWithoutDepartureOrSpeed)
{
    Route route = *cornerRoute();
    EXPECT_THAT(calculateSchedule(route), IsEmpty());

    route.etd = 10'000;
    route.waypoints[1].stayTime = 300;
    route.waypoints[1].plannedSpeed = 4;
    route.waypoints[2].plannedSpeed = 0;
    const auto schedule = calculateSchedule(route);
    ASSERT_EQ(schedule.size(), 3u);
    // The first leg is 2 NM at 6 knots, 1200 s, so arrival is 11,200; the stay of 300 s makes
    // departure 11,500. The second leg, 2 NM at 4 knots, takes 1800 s and ends at 13,300. A leg
    // takes the speed of the waypoint it starts from, so the zero at the last one does no harm.
    EXPECT_NEAR(schedule[1].eta, 11'200, 1);
    EXPECT_NEAR(schedule[1].etd, 11'500, 1);
    EXPECT_NEAR(schedule[2].eta, 13'300, 2);

    route.waypoints[1].plannedSpeed = 0;
    EXPECT_THAT(calculateSchedule(route), IsEmpty());
}

TEST(RouteCheck, AWaypointGetsItsMostSevereFinding)
{
    const struct {
        double limitNm;
        bool badGeometry;
        bool polar;
        int status;
    } cases[] = {{0.5, false, false, 1}, {0.51, false, false, 2}, {0.1, true, false, 2}, {0.51, true, true, 3}};
    // The distance passed below, 926 m, is 0.5 NM: a limit of exactly 0.5 does not exceed it, 0.51
    // does.
    for (const auto &[limitNm, badGeometry, polar, status] : cases) {
        Waypoint waypoint;
        waypoint.devStar = limitNm;
        const auto result = std::make_shared<WaypointCheckResult>();
        result->incorrectGeometry = badGeometry;
        result->beyondLatitudeLimit = polar;
        ASSERT_TRUE(Routes::processWaypointCheck(waypoint, 926, result));
        EXPECT_EQ(result->status, status) << limitNm;
        EXPECT_EQ(result->xtdExceedsMinDistance, limitNm > 0.5);
    }
}

TEST(ManoeuvreZone, ItsWidthAddsRunDriftAndErrorsAndIsNeverNaN)
{
    using Vessel = settings::VesselSettings;
    const Harness h;
    for (const auto &[setting, value] : {std::pair(Vessel::VESSEL_CCRP_A, 15),
                                         {Vessel::VESSEL_CCRP_B, 5},
                                         {Vessel::VESSEL_CCRP_C, 3},
                                         {Vessel::VESSEL_CCRP_D, 3},
                                         {Vessel::MAX_DRIFT_ANGLE, 40}})
        settings::set(setting, value);
    double widthM = 0;
    EXPECT_TRUE(Routes::getManeurZoneWidth(10, 20, 6, widthM));
    EXPECT_FALSE(Routes::getManeurZoneWidth(10, 20, qQNaN(), widthM));
    // Checked after the refused NaN call, so it also shows that a refusal leaves the earlier width
    // in place.
    EXPECT_NEAR(widthM, 49.0727, 1e-4);
}

TEST(ChartAccuracy, TheOperatorsFigureCountsOnlyForPoorZones)
{
    EXPECT_EQ(voyage::catzocAccuracyM(2, 120.7), 20);
    // From this category on the entered figure counts, with its fraction dropped: 120.7 becomes
    // 120.
    EXPECT_EQ(voyage::catzocAccuracyM(3, 120.7), 120);
    EXPECT_EQ(voyage::catzocAccuracyM(6, {}), 1000);
    EXPECT_EQ(voyage::catzocAccuracyM(-1, 120.7), 1000);
}

} // namespace
} // namespace test
