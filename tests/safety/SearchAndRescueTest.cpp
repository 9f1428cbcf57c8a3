/*
 * Drives the search and rescue panel and the person-overboard mark through the running
 * application. Items are clicked by their names, and the results are then read from the model, the
 * chart's edit layer, the route store and the voyage processor. Many steps depend on the ones
 * before: a mark must be set before it can serve as a starting point, an area must be applied
 * before its pattern can be generated, and a running voyage must be stopped before another is
 * started.
 */
#include "chart/QRVWindow.h"
#include "platform/engine/ToolLayers.h"
#include "routes/RouteFixtures.h"
#include "routes/VoyageProcessor.h"
#include "safety/SARModel.h"
#include "support/ChartView.h"

using namespace qorvanta::ecs;
using namespace test;
using gui::SARModel;
using gui::StateType;

namespace {

const QGeoCoordinate kShip(48.55, -16.45);

class SearchAndRescue : public testing::Test
{
protected:
    // Members are built before this body runs, so the application is already up when it receives
    // the fix. The tests measure their distances from this position.
    SearchAndRescue() { h.feedFix(kShip); }

    void showPanel() { h.showPanel("common/qml/SAR/SARWidget.qml"); }
    // Looked up on each call, so that no reference is carried across h.restart().
    SARModel &sar() const { return h.model<SARModel>(); }
    static StateType tool() { return app().GetGui()->getWindow()->getCurrentStateType(); }

    Harness h{{"--demo"}};
};

} // namespace

TEST_F(SearchAndRescue, OverboardMarkAndAlarmSurviveARestart)
{
    const AlertHandle alarm("POB", 3097);
    h.click("buttonMenu");
    h.click("buttonMOB");
    // The button has already set the mark, so a second activation must be refused and leave a
    // single event behind.
    EXPECT_FALSE(sar().activateMOB()) << "one mark at a time";
    EXPECT_TRUE(h.shows("Person overboard"));
    ASSERT_EQ(h.events(Events::ManOverboard).size(), 1u);
    EXPECT_NEAR(std::any_cast<MobEvent>(h.events(Events::ManOverboard)[0]).latitude, kShip.latitude(), 1e-4);

    h.restart();
    EXPECT_TRUE(sar().isMOBActive() && alarm.isRaised());
    showPanel();
    h.click("sarFromPob");
    EXPECT_LT(sar().commencePoint().distanceTo(kShip), 10);

    h.showPage("common/qml/SAR/MOBOffDialog.qml");
    h.clickText("Deactivate");
    EXPECT_FALSE(sar().isMOBActive() || alarm.isRaised());
    // Restarting once more shows that switching the mark off is stored as well, not just setting
    // it.
    h.restart();
    EXPECT_FALSE(sar().isMOBActive() || alarm.isRaised());
}

TEST_F(SearchAndRescue, CommencePointAndAreaAreTakenFromTheChart)
{
    const ChartView chart(h);
    const auto &layer = chart.layer<IGeometryEditLayer>(Layer::GeometryEdit);
    showPanel();
    EXPECT_FALSE(h.item("sarFromPob").isEnabled());
    h.click("buttonMenu");
    h.click("buttonMOB");
    EXPECT_TRUE(h.item("sarFromPob").isEnabled());
    // With a mark set, the same button leads to a question instead, and the mark goes once it is
    // answered with "Yes".
    h.click("buttonMOB");
    h.clickText("Yes");
    EXPECT_FALSE(h.item("sarFromPob").isEnabled());
    h.click("buttonMenu");

    h.click("sarFromCursor");
    h.click(chart.at(100, 100));
    EXPECT_THAT(chart.pointOf(sar().commencePoint()), IsNearPoint(chart.at(100, 100), 1));
    EXPECT_NEAR(h.evaluate("getLatDouble()", &h.item("sarLatitude")).toDouble(), sar().commencePoint().latitude(),
                1e-4);
    // One click on the chart ends the picking and gives the chart back its normal tool.
    EXPECT_EQ(tool(), StateType::Viewing);

    // This pattern needs an area: generating fails here and succeeds at the end of the test, once
    // an area has been applied.
    h.item("sarPattern").setProperty("currentIndex", 2);
    h.click("sarGenerate");
    EXPECT_TRUE(h.shows("Failed to generate route.\nGeometry"));
    h.clickText("Ok");
    // The message has to be gone before the next clicks, or they could land on it instead of the
    // chart.
    ASSERT_TRUE(waitFor([&] { return !h.isShown("sarFailure"); }));

    // Returns the number of vertices just before the button is pressed, so points that a cancel is
    // about to discard are counted too.
    const auto edit = [&](const std::vector<QPoint> &clicks, const QString &button) {
        h.click("sarSelectArea");
        for (const QPoint point : clicks)
            h.click(point);
        const size_t vertices = layer.getVertices().size();
        h.click(button);
        return vertices;
    };
    // Four corners are applied. The next round opens with those four and adds one, 5, which is
    // cancelled, so the third round again starts with 4.
    EXPECT_EQ(
        edit({chart.at(-300, -200), chart.at(300, -200), chart.at(300, 200), chart.at(-300, 200)}, "sarAreaApply"), 4u);
    EXPECT_EQ(edit({chart.at(-350, 0)}, "sarAreaCancel"), 5u);
    EXPECT_EQ(edit({}, "sarAreaApply"), 4u);
    EXPECT_EQ(edit({}, "sarAreaCancel"), 4u) << "applying without an edit keeps the saved area";
    EXPECT_EQ(tool(), StateType::Viewing);
    h.click("sarGenerate");
    EXPECT_TRUE(h.shows("created successfully"));
}

TEST_F(SearchAndRescue, SquareFromTheShipBecomesARouteThatCanBeSailed)
{
    showPanel();
    h.click("sarFromOwnship");
    h.enter("sarRadiusSpin", "0.5");
    h.enter("sarWidthSpin", "0.2");
    h.click("sarVeco");
    h.click("sarGenerate");
    ASSERT_TRUE(h.shows("created successfully"));
    confirm(h, "sarSuccess");
    EXPECT_TRUE(h.isShown("routeRow0"));

    const RouteSP route = store().getRoutes().back();
    EXPECT_LT(route->waypoints[0].coordinate.distanceTo(kShip), 3);
    // The first leg is as long as the track width entered above: 0.2 NM is 370.4 m.
    EXPECT_NEAR(route->waypoints[1].coordinate.distanceTo(kShip), 0.2 * 1852, 5);
    // With the panel open, the window's own buttons sail it.
    voyage::VoyageProcessor &voyages = *app().GetVoyageProcessor();
    h.advance(1000); // the demo's own route is taken up a second after the start
    ASSERT_TRUE(waitFor([&] { return voyages.isVoyageActivated(); }));
    // The same button stops and starts. The demo's voyage has to end first, then the new route,
    // which is last in the store and so in the last row, is selected and started.
    h.click("routeActivate");
    ASSERT_TRUE(waitFor([&] { return !voyages.isVoyageActivated(); }));
    h.click(QString("routeRow%1").arg(store().getRoutes().size() - 1));
    h.click("routeActivate");
    ASSERT_TRUE(waitFor([&] { return voyages.isVoyageActivated(); }));
    EXPECT_EQ(voyages.getVoyage()->uid, route->uid);
}
