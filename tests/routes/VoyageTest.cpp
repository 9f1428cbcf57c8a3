/*
 * Sails a simulated ship along a route and checks what the voyage shows, warns of and stores. The
 * fixture feeds fixes and moves the harness clock on. The tests then read the outcome from the
 * processor, the standing alerts, the stored route id and the window's items. A fix has to come
 * before an activation, which is refused without a position and completes only some time after the
 * call returns.
 */
#include "routes/RouteFixtures.h"
#include "routes/VoyageProcessor.h"
#include "routes/voyage/VoyageWidgetModel.h"
#include "settings/Settings.h"

namespace test {
namespace {

class Voyage : public Test
{
protected:
    // Looked up at each call, so that no reference is kept across h.restart().
    static voyage::VoyageProcessor &processor() { return *app().GetVoyageProcessor(); }

    static auto hasAlert(const QString &start)
    {
        // The prefix is captured by value, as the matcher outlives the call that builds it.
        return Contains(Truly([start](const QString &message) { return message.startsWith(start); }));
    }

    void sail(const QGeoCoordinate &position, double course)
    {
        h.feedFix(position, course, 6);
        h.advance(1000);
    }

    void start(const RouteSP &route)
    {
        // Activation needs a position, so the fix comes first. The second request is refused
        // because the first is still pending or done. A failed ASSERT here leaves only this
        // helper, and the calling test goes on.
        h.feedFix(from(kDeparture, 0, 0.1), 0, 6);
        ASSERT_TRUE(processor().activateVoyage(route, 0));
        EXPECT_FALSE(processor().activateVoyage(route, 0));
        ASSERT_TRUE(waitFor([] { return processor().isVoyageActivated(); }));
        h.advance(1000);
    }

    Harness h;
};

TEST_F(Voyage, IsRefusedWithoutAPositionThenMonitoredAndTakenUpAgainAfterARestart)
{
    const RouteSP route = cornerRoute();
    // The copy keeps the last waypoint's other values and only its coordinate moves, which adds a
    // leg of 1 NM at 45°. With it, skipping one waypoint still leaves a route to sail.
    route->waypoints.push_back(route->waypoints.back());
    route->waypoints.back().coordinate = from(route->waypoints.back().coordinate, 45, 1);
    store().addRoute(route);
    openRoutes(h);
    h.click("routeRow0");
    h.click("routeActivate");
    EXPECT_TRUE(h.shows("Failed to activate route: No ship position"));
    EXPECT_FALSE(processor().getVoyage());
    // Still shown after 14 s and gone after 16: the notice's lifetime lies between the two.
    h.advance(14'000);
    EXPECT_TRUE(h.shows("Failed to activate route: No ship position"));
    h.advance(2000);
    EXPECT_TRUE(waitFor([&] { return !h.shows("Failed to activate route: No ship position"); }));

    sail(from(kDeparture, 0, 0.5), 0);
    const auto eye = [&] { return h.item("routeEye0").property("source").toString(); };
    EXPECT_THAT(eye().toStdString(), EndsWith("Visible_off.svg"));
    h.click("routeActivate");
    h.advance(1000);
    // From 0.5 NM up the first leg: 1.5 to the corner, 2.0 along the second leg and 1.0 on the
    // added one make 4.5.
    EXPECT_THAT(h.texts("voyageToEnd"), Contains("4.5 NM"));
    EXPECT_THAT(eye().toStdString(), EndsWith("Visible_full.svg")); // the route of a voyage is drawn
    h.click("voyageWaypoint1");
    EXPECT_THAT(h.texts("voyageWaypointInfo"), IsSupersetOf({"WP 2", "2.0 NM", "90.0°"}));

    h.click("voyageNext");
    h.advance(1000);
    EXPECT_TRUE(processor().isVoyageActivated());
    EXPECT_EQ(h.model<gui::VoyageWidgetModel>().nextWpIndex(), 2);

    h.restart();
    // Nothing is clicked after the restart: the stored route id and a new fix are enough to bring
    // the voyage back.
    sail(from(kDeparture, 0, 0.5), 0);
    h.advance(1000);
    ASSERT_TRUE(h.isShown("voyageWidget"));
    openRoutes(h);
    // With a voyage under way the same button ends it, and the stored id must go too, or the next
    // start would take the voyage up again.
    h.click("routeActivate");
    EXPECT_FALSE(h.isShown("voyageWidget"));
    EXPECT_FALSE(h.isShown("voyageArrow"));
    EXPECT_EQ(settings::get(settings::CommonData::ACTIVATED_ROUTE_ID), "");
    EXPECT_THAT(eye().toStdString(), EndsWith("Visible_off.svg"));
}

TEST_F(Voyage, WarnsOfTheCorridorEventMarksAndTurns)
{
    const RouteSP route = cornerRoute();
    route->waypoints[0].eventMarks.push_back({from(kDeparture, 0, 1), L"Call the port", 0.2, 0, 7});
    start(route);

    // Still on the track, but a course of 30° on a leg that runs north leads out of the corridor,
    // so the error is only predicted. The next fix is outside, and the prediction has to give way
    // to the error itself.
    sail(from(kDeparture, 0, 0.2), 30);
    EXPECT_THAT(activeAlertMessages(), hasAlert("XTD Limit error in 10 min."));
    sail(from(from(kDeparture, 0, 0.5), 90, 0.15), 30);
    EXPECT_THAT(activeAlertMessages(), AllOf(Contains("XTD Limit error"), Not(hasAlert("XTD Limit error in"))));
    h.doubleClick(h.centerOf(h.item("topLayout")));
    // 0.15 NM is 277.8 m, or 1.5 cables.
    EXPECT_THAT(h.texts("routeChannel"), Contains(AnyOf("XTD 278 m", "XTD 279 m", "XTD 1.5 cbl")));

    sail(from(kDeparture, 0, 0.9), 0);
    EXPECT_THAT(activeAlertMessages(), AllOf(Contains("Event point: Call the port"), Not(Contains("XTD Limit error"))));
    sail(from(kDeparture, 0, 1.6), 0);
    EXPECT_THAT(activeAlertMessages(), AllOf(Contains("Turn on course: 90.0° in 5 min"), Not(hasAlert("Event point"))));
    // Past the wheel-over point but short of the corner at 2 NM. The colon tells the early
    // announcement from the alert for the turn itself.
    sail(from(kDeparture, 0, 1.92), 0);
    EXPECT_THAT(activeAlertMessages(), AllOf(Contains("Turn on course 90.0"), Not(hasAlert("Turn on course:"))));
    EXPECT_EQ(h.item("voyageArrow").property("turn").toInt(), 90);

    // The next voyage announces its first turn, although this one ended in the middle of one.
    processor().deactivateVoyage();
    settle();
    // An alert left over from the first voyage would let the last check pass without a new one.
    EXPECT_THAT(activeAlertMessages(), Not(AnyOf(hasAlert("Turn"), hasAlert("XTD"))));
    start(route);
    sail(from(kDeparture, 0, 1.92), 0);
    EXPECT_THAT(activeAlertMessages(), Contains("Turn on course 90.0"));
}

TEST_F(Voyage, ARefusedRestartEndsIt)
{
    start(cornerRoute());
    // No waypoint has index 99. The refusal arrives later, hence the wait, and must end the
    // running voyage rather than leave it half restarted.
    processor().restartVoyage(99);
    ASSERT_TRUE(waitFor([&] { return h.shows("Failed to activate route: Invalid arguments"); }));
    EXPECT_FALSE(processor().isVoyageActivated());
    EXPECT_FALSE(processor().isVoyageStatusProcessing());
    EXPECT_EQ(settings::get(settings::CommonData::ACTIVATED_ROUTE_ID), "");
}

TEST_F(Voyage, GivesUpOnARouteThatIsGoneAndOnAMissingEngine)
{
    settings::set(settings::CommonData::ACTIVATED_ROUTE_ID, QString("gone"));
    h.advance(1000);
    h.restart();
    h.advance(4000);
    EXPECT_TRUE(h.shows("Failed to activate existing route"));
    EXPECT_EQ(settings::get(settings::CommonData::ACTIVATED_ROUTE_ID), "");

    // Held so that it can be put back before the checks. The final start() proves that the failed
    // attempt does not block a later one.
    const auto engine = app().getSDKManager();
    app().setSdkManager({});
    processor().activateVoyage(cornerRoute(), 0);
    settle();
    app().setSdkManager(engine);
    EXPECT_FALSE(processor().isVoyageStatusProcessing());
    start(cornerRoute());
}

} // namespace
} // namespace test
