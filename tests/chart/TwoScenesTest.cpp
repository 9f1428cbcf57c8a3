/*
 * Runs the main chart and the overview in one window and checks how the two influence each other.
 * The overview follows the ship's course, and the loupe and lens modes take it over for a while
 * and must return it to its earlier view. The last case picks on the chart where no model answers,
 * and looks for the messages this leaves in the log.
 */
#include "ChartTest.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/engine/ToolLayers.h"

using namespace qorvanta::ecs;
using namespace test;

namespace {

// Bases are constructed in the order written, so the two-scene setup is in place before the chart
// fixture, and the overview, which needs the harness, follows last.
class TwoScenes : private TwoSceneWindow, public ChartTest
{
protected:
    ChartView overview{h, gui::kOverviewScene};
};

} // namespace

TEST_F(TwoScenes, OverviewTracksCourseUpUntilTheCourseIsLost)
{
    h.click("overviewTrack");
    h.feedFix(fairway(1), 90, 5);
    // The chart turns against the course: 90 degrees of course give a rotation of -90, with the
    // ship 100 pixels below the centre.
    EXPECT_NEAR(overview.engine().getRotation(), -90, 0.01);
    EXPECT_THAT(overview.pointOf(fairway(1)), IsNearPoint(overview.at(0, 100), 2));

    app().GetOwnShip()->setCog(qQNaN());
    EXPECT_FALSE(settings::get(EcsSettings::OVERVIEW_OWNSHIP_TRACKING_ENABLED).toBool());
    EXPECT_EQ(overview.engine().getRotation(), 0);
}

TEST_F(TwoScenes, LoupeAndLensBorrowTheOverviewAndGiveItBack)
{
    overview.show(fairway(1), 90'000);
    double best = 0;
    h.clickText("Loupe");
    // The best scale is asked for with the pointer already near the place, as the overview moves
    // along with it.
    h.hover(chart.at(90, 50));
    ASSERT_TRUE(overview.engine().getBestScale(best));
    h.hover(chart.at(100, 50));
    EXPECT_LT(overview.center().distanceTo(chart.placeAt(chart.at(100, 50))), 1);
    EXPECT_EQ(overview.scale(), best);
    QTest::mousePress(h.window(), Qt::LeftButton, {}, chart.at(100, 50));
    EXPECT_NEAR(overview.scale(), best / 1.5, 1);
    QTest::mouseRelease(h.window(), Qt::LeftButton, {}, chart.at(100, 50));
    EXPECT_TRUE(chart.layer<ILayer>(Layer::LoupeOutline).isVisible());

    h.clickText("Lens");
    EXPECT_LT(overview.center().distanceTo(fairway(1)), 1);
    EXPECT_FALSE(chart.layer<ILayer>(Layer::LoupeOutline).isVisible());
    h.wheel(overview.at(), 1);
    EXPECT_LT(overview.scale(), 90'000);
    h.clickText("View");
    EXPECT_EQ(overview.scale(), 90'000);
}

TEST_F(TwoScenes, PicksForOtherEditionsEndAtTheirMissingModels)
{
    h.clickText("Lines of position");
    h.click(chart.at());
    EXPECT_TRUE(h.logContains("findInfo() model nullptr"));
    h.clickText("Updates");
    h.click(chart.at());
    EXPECT_TRUE(h.logContains("mu nullptr"));
}
