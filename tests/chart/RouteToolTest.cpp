/*
 * Drives the route editor through clicks and touches on the window, then compares the waypoints in
 * the edit model with the screen points they should have. The fixture leaves a route of two
 * waypoints whose last one is in the middle of the chart. Window state, edit model and chart
 * position are shared, so each step starts from what the one before left behind.
 */
#include "ChartTest.h"
#include "routes/editing/RoutesEditModel.h"

using namespace qorvanta::ecs;
using namespace test;

namespace {

/// A new route of two waypoints on a chart turned by 45°, where a square on the screen is a diamond on the globe.
class RouteTool : public ChartTest
{
protected:
    RouteTool()
    {
        h.evaluate("sdkView.openRightWidget('Routes', true)");
        h.click("routeAdd");
        h.click("createWaypoint");
        // The chart is turned before the first waypoint is placed, so the clicks below refer to
        // the rotated picture.
        settings::set(EcsSettings::CHART_ORIENTATION, settings::ChartOrientation::CourseUp);
        h.feedFix(fairway(0), 45);
        h.click(chart.at(-200, 0));
        h.click(chart.at(0, 0));
    }

    gui::RoutesEditModel &editor() const { return h.model<gui::RoutesEditModel>(); }
    QPoint endOfRoute() const { return chart.pointOf(editor().editableRoute()->waypoints.back().coordinate); }

    // Leaves the finger down at the end, so the caller decides how the gesture finishes.
    void slide(QPoint from, QPoint to)
    {
        touch({{Qt::TouchPointPressed, from}});
        touch({{Qt::TouchPointMoved, (from + to) / 2}});
        touch({{Qt::TouchPointMoved, to}});
    }
};

} // namespace

TEST_F(RouteTool, ATouchDragIsCommittedHoweverItEndsAndTheNextOnePans)
{
    const std::function<void(QPoint)> endings[] = {
        [&](QPoint finger) {
            touch({{Qt::TouchPointReleased, finger}});
        },
        [&](QPoint finger) {
            // A second finger lands in the middle of the drag, and both are then lifted together.
            touch({{Qt::TouchPointMoved, finger}, {Qt::TouchPointPressed, chart.at(0, 200)}});
            touch({{Qt::TouchPointReleased, finger}, {Qt::TouchPointReleased, chart.at(0, 200)}});
        },
        [&](QPoint finger) {
            // The window leaves the route state while the finger is still down. The state is
            // restored afterwards for the next round.
            window().activateState(StateType::Viewing);
            touch({{Qt::TouchPointReleased, finger}});
            window().activateState(StateType::Route);
        },
    };
    ASSERT_EQ(editor().rowCount(), 2);
    for (const auto &end : endings) {
        // Iterating by reference makes this difference the index of the ending, 0 to 2, which a
        // failure then reports.
        SCOPED_TRACE(&end - endings);
        const double distanceNm = editor().fullDistance();
        const QPoint target = endOfRoute() + QPoint(60, 0);
        // The finger lands 8 pixels off in both directions and must still catch the waypoint,
        // which then ends under the finger instead of keeping that offset.
        slide(endOfRoute() + QPoint(8, 8), target);
        end(target);
        EXPECT_THAT(endOfRoute(), IsNearPoint(target, 1));
        // The leg grows from 200 to 260 pixels, then to 320 and 380, so even the last round adds
        // almost 19 percent.
        EXPECT_GT(editor().fullDistance(), distanceNm * 1.1);

        slide(chart.at(0, -200), chart.at(0, -160));
        touch({{Qt::TouchPointReleased, chart.at(0, -160)}});
        // The slide covers 40 pixels in two moves of 20, and the chart follows by 20. The drag
        // must pan and not pull the waypoint along.
        EXPECT_THAT(endOfRoute(), IsNearPoint(target + QPoint(0, 20), 2));
        EXPECT_EQ(editor().rowCount(), 2);
    }
}

TEST_F(RouteTool, OnlyAWaypointOffersToBeDeleted)
{
    // Halfway along the leg, 100 pixels from either waypoint.
    h.click(chart.at(-100, 0), Qt::RightButton);
    EXPECT_FALSE(h.isShown("customButton") || h.isShown("radialMenu"));
    h.click(chart.at(0, 0), Qt::RightButton);
    h.click("customButton");
    // The click has already deleted the waypoint, and a repeated signal must not take the
    // remaining one.
    emit window().customButtonClicked();
    EXPECT_EQ(editor().rowCount(), 1);
    EXPECT_THAT(endOfRoute(), IsNearPoint(chart.at(-200, 0), 1));
}

TEST_F(RouteTool, AFixMovesTheChartNeitherBetweenClicksNorUntilTheEditEnds)
{
    settings::set(EcsSettings::OWNSHIP_TRACKING_ENABLED, true);
    settings::set(EcsSettings::MOTION_MODE, settings::MotionMode::Relative);
    // Taken before any fix, because tracking is on and the ship is about to sail 900 metres in
    // three steps.
    const QGeoCoordinate center = chart.center();
    const double rotation = chart.engine().getRotation();
    const auto hasWaypointAt = [&](QPoint target) {
        return std::ranges::any_of(editor().editableRoute()->waypoints, [&](const Waypoint &waypoint) {
            return (chart.pointOf(waypoint.coordinate) - target).manhattanLength() <= 2;
        });
    };

    QGeoCoordinate ship = fairway(0);
    for (const QPoint target : {chart.at(150, 120), chart.at(-150, 160), chart.at(40, -180)}) {
        ship = ship.atDistanceAndAzimuth(300, 100);
        h.feedFix(ship, 100, 6);
        h.click(target);
        // Measured after the fix and the click: had the chart moved in between, the waypoint would
        // not lie under the target.
        EXPECT_TRUE(hasWaypointAt(target)) << target.x() << ' ' << target.y();
    }
    EXPECT_EQ(editor().rowCount(), 5);
    EXPECT_LT(chart.center().distanceTo(center), 1);
    EXPECT_EQ(chart.engine().getRotation(), rotation);

    // Ending the edit lets the chart follow again, so the next fix both centres the ship and turns
    // the chart to her course of 100.
    editor().btnCancelEditRouteClicked();
    h.feedFix(ship, 100, 6);
    EXPECT_THAT(chart.pointOf(ship), IsNearPoint(chart.at(), 2));
    EXPECT_NEAR(chart.engine().getRotation(), -100, 0.01);
}

TEST_F(RouteTool, PickingAnEventMarkLeavesTheChartMakingWaypoints)
{
    // Counts over all waypoints, whichever of them a mark is attached to.
    const auto marks = [&] {
        std::size_t count = 0;
        for (const Waypoint &waypoint : editor().editableRoute()->waypoints)
            count += waypoint.eventMarks.size();
        return count;
    };
    editor().startEventMarkEdit(0);
    h.click(chart.at(-100, 60));
    editor().stopEventMarkEdit();
    ASSERT_EQ(marks(), 1u);

    // The first click hits the existing mark and adds nothing; the second, on open water, adds the
    // third waypoint. Had picking changed the tool, the second would have added none.
    h.click(chart.at(-100, 60));
    h.click(chart.at(100, 150));
    EXPECT_EQ(editor().rowCount(), 3);
    EXPECT_EQ(marks(), 1u);

    h.click(chart.at(-100, 60), Qt::RightButton);
    h.click("customButton");
    EXPECT_EQ(marks(), 0u);
    // Deleting the mark must not change the tool either: this click adds a waypoint, not another
    // mark.
    h.click(chart.at(-120, -150));
    EXPECT_EQ(editor().rowCount(), 4);
    EXPECT_EQ(marks(), 0u);
}
