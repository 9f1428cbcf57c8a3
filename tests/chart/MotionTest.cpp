/*
 * Feeds fixes to the real window and checks where the chart puts the ship and how far it is
 * turned. Engine rotation is the negative of the bearing that points up, so course 250 up reads as
 * -250. Most checks convert places on the globe to screen points through the chart view, and
 * tracking starts switched off by the fixture, so a test that needs it turns it on.
 */
#include "ChartTest.h"
#include "routes/VoyageProcessor.h"

using namespace qorvanta::ecs;
using namespace test;
using settings::ChartOrientation;

using Motion = ChartTest;

TEST_F(Motion, TrueMotionRecentresNearTheEdgeOnlyWhileTracking)
{
    const int halfWidth = int(chart.item().width() / 2);
    // The two places straddle the recentring limit. On a chart 1000 pixels wide they lie 390 and
    // 410 pixels right of the middle. Both are worked out before any fix moves the chart.
    const QGeoCoordinate inside = chart.placeAt(chart.at(halfWidth * 78 / 100));
    const QGeoCoordinate nearEdge = chart.placeAt(chart.at(halfWidth * 82 / 100));

    h.feedFix(nearEdge);
    EXPECT_LT(chart.center().distanceTo(fairway(0)), 1);
    // The ship returns inside the limit before tracking starts; otherwise switching it on could
    // recentre the chart at once.
    h.feedFix(inside);
    settings::set(EcsSettings::OWNSHIP_TRACKING_ENABLED, true);
    h.feedFix(inside);
    EXPECT_LT(chart.center().distanceTo(fairway(0)), 1);
    h.feedFix(nearEdge);
    EXPECT_THAT(chart.pointOf(nearEdge), IsNearPoint(chart.at(), 2));
}

TEST_F(Motion, RelativeMotionHoldsTheShipAtItsFixingPointThroughEveryTurn)
{
    settings::set(EcsSettings::OWNSHIP_TRACKING_ENABLED, true);
    settings::set(EcsSettings::MOTION_MODE, settings::MotionMode::Relative);
    window().activateState(StateType::FixingPosition);
    h.click(chart.at(60, 200));
    EXPECT_EQ(window().getCurrentStateType(), StateType::Viewing);

    // The stabilised chart ignores small changes: 260 is 10 degrees from 250 and leaves it alone,
    // 181 is 2 from 179 and does too, while 190 is 11 from 179 and turns it.
    const struct {
        ChartOrientation orientation;
        double heading;
        double up;
    } steps[] = {
        {ChartOrientation::NorthUp, 70, 0},
        {ChartOrientation::CourseUp, 250, 250},
        {ChartOrientation::CourseStabilised, 260, 250},
        {ChartOrientation::CourseStabilised, 179, 179},
        {ChartOrientation::CourseStabilised, 181, 179},
        {ChartOrientation::CourseStabilised, 190, 190},
    };
    QGeoCoordinate ship = fairway(0);
    for (const auto &step : steps) {
        settings::set(EcsSettings::CHART_ORIENTATION, step.orientation);
        ship = ship.atDistanceAndAzimuth(200, step.heading);
        h.feedFix(ship, step.heading, 5);
        EXPECT_NEAR(chart.engine().getRotation(), -step.up, 0.01) << step.heading;
        EXPECT_THAT(chart.pointOf(ship), IsNearPoint(chart.at(60, 200), 3)) << step.heading;
    }
}

TEST_F(Motion, LegUpTurnsWithTheActiveLegAndNotWithTheShip)
{
    ASSERT_TRUE(waitFor([] { return app().GetVoyageProcessor()->isVoyageActivated(); }));
    settings::set(EcsSettings::CHART_ORIENTATION, ChartOrientation::CourseUp);
    // Steps on from course up to the next orientation, which is leg up when a voyage is active.
    window().checkoutChartOrientation();
    for (const size_t leg : {0, 1}) {
        const double bearing = fairway(leg).azimuthTo(fairway(leg + 1));
        for (const double metres : {20, 200, 400}) {
            // The ship heads 20 degrees off the leg, so a chart that followed her would miss the
            // tolerance of 0.1 by far.
            h.feedFix(fairway(leg).atDistanceAndAzimuth(metres, bearing), bearing + 20, 5);
            h.advance(1000);
        }
        EXPECT_NEAR(chart.engine().getRotation(), -bearing, 0.1) << leg;
    }
}

TEST(Orientation, PassesOverLegUpWithoutAVoyage)
{
    Harness h;
    for (const auto expected :
         {ChartOrientation::CourseStabilised, ChartOrientation::CourseUp, ChartOrientation::NorthUp}) {
        h.evaluate("checkoutChartOrientation()");
        EXPECT_EQ(settings::as<ChartOrientation>(settings::EcsSettings::CHART_ORIENTATION), expected);
    }
}
