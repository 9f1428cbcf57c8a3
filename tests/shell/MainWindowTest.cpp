/*
 * Starts the application in a harness and works its main window with clicks, keys and evaluated
 * QML calls, then checks geometry, visibility and stored settings. A restart() stands for the next
 * run and shows what was remembered. Changes that come about gradually are awaited with waitFor(),
 * because checking or clicking too early would meet a half-finished state.
 */
#include "core/AlertHandle.h"
#include "routes/VoyageProcessor.h"
#include "settings/Settings.h"
#include "support/Harness.h"

using namespace qorvanta;
using namespace qorvanta::ecs;
using namespace qorvanta::ecs::settings;

TEST(MainWindow, OpensMinimisesAndRemembersItsPanels)
{
    test::Harness h;
    EXPECT_FALSE(h.isShown("mainMenu"));
    h.click("buttonMenu");
    EXPECT_TRUE(h.isShown("leftButtons"));
    const double sf = h.evaluate("sf").toDouble();
    // Eight buttons of 35 * sf and a fixed 10: with sf at 1 that is 290, and 255 once a button is
    // hidden. The column has to close up rather than leave a gap.
    EXPECT_DOUBLE_EQ(h.item("leftButtons").height(), 35 * 8 * sf + 10);
    QQuickItem &personOverboard = h.item("buttonMOB");
    personOverboard.setVisible(false);
    EXPECT_DOUBLE_EQ(h.item("leftButtons").height(), 35 * 7 * sf + 10);
    personOverboard.setVisible(true);
    const QQuickItem &lowest = h.item("buttonSTD");
    // Measured in scene coordinates, because the two buttons need not share a parent: the top of
    // the menu button lies 4 below the bottom of the lowest button.
    EXPECT_DOUBLE_EQ(h.item("buttonMenu").mapToScene({}).y() - lowest.mapToScene({0, lowest.height()}).y(), 4);
    EXPECT_TRUE(h.isShown("btnOffSmall"));
    EXPECT_FALSE(h.isShown("btnOffWide"));

    h.click("menuMarkers");
    EXPECT_TRUE(h.isShown("rightLayout/Markers"));
    // The same menu entry closes the panel it opened, while a different entry puts its own panel
    // in place.
    h.click("menuMarkers");
    EXPECT_FALSE(h.isShown("rightLayout"));
    h.click("menuRoutes");
    EXPECT_TRUE(h.isShown("rightLayout/Routes"));
    EXPECT_FALSE(h.isShown("basement"));

    h.click("menuLogbook");
    EXPECT_FALSE(h.isShown("rightLayout"));
    // The right side is gone as soon as the logbook opens, but the left one may take a moment.
    EXPECT_TRUE(test::waitFor([&] { return !h.isShown("leftLayout"); }));
    h.evaluate("hideBasementWidget()");
    // The hidden basement is pushed below the window's lower edge, so its position tells the state
    // here. The tab brings it back to 0.
    EXPECT_GE(h.item("basement").y(), h.window()->height());
    h.click("basementTab");
    EXPECT_EQ(h.item("basement").y(), 0);

    // The power dialog is no panel, and so is not what comes back.
    emit app().GetGui()->openWidget("OffDialog");
    h.advance(1000);
    h.restart();
    EXPECT_TRUE(h.isShown("basement/Logbook"));
    h.evaluate("basement.close()");
    EXPECT_FALSE(h.isShown("basement"));
    // The stored name has to go with the panel, or the next run would open it again.
    EXPECT_EQ(settings::get(CommonData::OPENED_BASEMENT_WIDGET), "");
}

TEST(MainWindow, StepsThroughTheScalesAndStoresTheView)
{
    // Start scale, request, and the scale stored for the main scene afterwards. From 700000 one
    // step leads to 1500000 or 350000. At 500 and 1e8 the ladder ends and the scale stays put. The
    // last row steps the overview and must leave the main scene at 8000.
    const std::tuple<double, const char *, double> steps[] = {
        {700000, "increaseSceneScale('main')", 1500000}, {700000, "decreaseSceneScale('main')", 350000},
        {20000, "increaseSceneScale('main')", 25000},    {600, "decreaseSceneScale('main')", 500},
        {500, "decreaseSceneScale('main')", 500},        {1e8, "increaseSceneScale('main')", 1e8},
        {8000, "increaseSceneScale('overview')", 8000},
    };
    test::Harness h;
    for (const auto &[from, request, to] : steps) {
        // Both calls go into one evaluation, so the step starts from the scale just set.
        h.evaluate(QString("sceneFBO.setSceneScale(%1); %2").arg(from).arg(request));
        EXPECT_EQ(settings::get(CommonData::SCENES_SCALES).toMap()["main"].toDouble(), to) << from << ' ' << request;
    }
    h.evaluate("sceneFBO.setGeoCenter(54.3214, -12.3456)");
    // The position is kept as text, rounded to three decimals: 54.3214 becomes 54.321 and -12.3456
    // becomes -12.346.
    EXPECT_EQ(settings::get(CommonData::SCENES_POSITION).toMap()["main"], "54.321;-12.346");
}

TEST(MainWindow, SidePagesAndTopBarFollowTheVoyage)
{
    // The later steps need an active voyage, which the demo start provides: the route button is
    // clicked and the voyage is then ended.
    test::Harness h({"--demo"});
    h.advance(3000);
    const auto page = [&h] { return h.item("stackOverview").property("currentIndex").toInt(); };
    const auto topPage = [&h] { return h.item("topLayout").property("currentIndex").toInt(); };

    h.evaluate("stackOverview.currentIndex = 0");
    // The clicks run on from one another, starting at page 0. The echo button leads to page 2, the
    // same button leads back to 0, and the route button leads to 1.
    const std::pair<const char *, int> clicks[] = {
        {"echoPageButton", 2}, {"echoPageButton", 0}, {"routePageButton", 1}};
    for (const auto &[button, shown] : clicks) {
        h.click(button);
        EXPECT_EQ(page(), shown) << button;
    }
    h.doubleClick(h.centerOf(h.item("topLayout")));
    EXPECT_EQ(topPage(), 1);

    ASSERT_TRUE(app().GetVoyageProcessor()->deactivateVoyage());
    // The route page is showing when its button goes away, so the side has to move to a page that
    // is still on offer. The top bar leaves page 1 as well.
    ASSERT_TRUE(test::waitFor([&] { return !h.isShown("routePageButton"); }));
    EXPECT_EQ(page(), 6) << "the last page on offer is the wind";
    EXPECT_EQ(topPage(), 0);
}

TEST(MainWindow, ColumnButtonsFollowAndChangeTheirSettings)
{
    test::Harness h;
    settings::set(EcsSettings::CHART_ORIENTATION, ChartOrientation::RouteUp);
    h.restart();
    // RouteUp left over from the previous run does not last: the setting returns to 0, though not
    // necessarily at once.
    EXPECT_TRUE(test::waitFor([] { return settings::get(EcsSettings::CHART_ORIENTATION).toInt() == 0; }));

    h.click("buttonMenu");
    for (const auto &[button, key] : {std::pair{"buttonTracking", EcsSettings::OWNSHIP_TRACKING_ENABLED},
                                      {"buttonMotion", EcsSettings::MOTION_MODE}}) {
        // Starting from both values catches a button that can only switch on, and one that misses
        // a change made directly in the settings.
        for (const int before : {0, 1}) {
            settings::set(key, before);
            h.click(button);
            EXPECT_EQ(settings::get(key).toInt(), 1 - before) << button;
        }
    }
}

TEST(MainWindow, OverboardButtonNeedsAFixAndAsksBeforeItEnds)
{
    test::Harness h;
    // Reads the state the button displays, which must follow the overboard state and not the mere
    // fact of a click.
    const auto isPressed = [&h] { return h.item("buttonMOB").property("down").toBool(); };
    h.click("buttonMenu");
    h.click("buttonMOB");
    EXPECT_TRUE(h.shows("Position of the vessel is required to activate POB"));
    EXPECT_FALSE(isPressed());
    // The refusal is dismissed first, so that the button can be pressed again once there is a fix.
    h.click("infoDialog/dialogApply");

    h.feedFix({54.5, 10.25});
    h.click("buttonMOB");
    // The second click only asks. The button stays down until the question is confirmed.
    h.click("buttonMOB");
    EXPECT_TRUE(isPressed());
    // Waits until the question has grown to full size and the earlier dialog is gone, since a
    // click during the movement could miss its button.
    ASSERT_TRUE(test::waitFor([&] { return h.item("mobDialog").scale() == 1 && !h.isShown("infoDialog"); }));
    h.click("mobDialog/dialogApply");
    EXPECT_FALSE(isPressed());
}

TEST(StandardDisplay, ComesAndGoesWithoutTouchingTheOperatorsSettings)
{
    test::Harness h;
    // The operator's values differ from the standard ones in preset, vector length and speed unit,
    // so each check in expectStandard can tell the two states apart.
    store<ChartSettings>()->loadPreset("Full");
    settings::set(ChartSettings::OWNSHIP_VELOCITY_VECTOR_LENGTH, 120);
    settings::set(EcsSettings::UNITS_VESSEL_SPEED, 0);
    const QByteArray savedEcs = test::readFile(h.settingsDir() + "ecs.json");
    const AlertHandle lost("lost", bam::AlertId::LostTarget);
    const AlertHandle other("other", bam::AlertId::LimitCaution);
    // The braces copy the handles. Raising through a copy counts for the original too, as the
    // checks of lost and other below rely on.
    for (const AlertHandle &alert : {lost, other})
        alert.raise(bam::AlertPriority::Caution, "title", "text");

    const auto expectStandard = [](bool on) {
        EXPECT_EQ(app().GetGui()->getSTDDisplayEnabled(), on);
        EXPECT_EQ(settings::get(ChartSettings::CHART_OBJECTS_CURRENT_PRESET), on ? "Standard" : "Full");
        EXPECT_EQ(settings::get(ChartSettings::OWNSHIP_VELOCITY_VECTOR_LENGTH).toInt(), on ? 360 : 120);
        EXPECT_EQ(settings::get(EcsSettings::UNITS_VESSEL_SPEED).toInt(), on ? 1 : 0);
    };

    h.click("buttonMenu");
    h.click("buttonSTD");
    expectStandard(true);
    // The standard values are in force by now, yet the operator's file must be the same byte for
    // byte.
    EXPECT_EQ(test::readFile(h.settingsDir() + "ecs.json"), savedEcs);
    // Switching on clears the lost target alert and leaves the other caution of the same priority
    // standing.
    EXPECT_FALSE(lost.isRaised());
    EXPECT_TRUE(other.isRaised());
    h.click("buttonSTD");
    expectStandard(false);

    // The mode itself outlives a restart. The operator's values have to outlive it too, which
    // shows when the mode is switched off in the later run and again after one more restart.
    h.click("buttonSTD");
    h.advance(1000);
    h.restart();
    expectStandard(true);
    ASSERT_TRUE(app().GetGui()->setSTDDisplayEnabled(false));
    h.advance(1000);
    h.restart();
    expectStandard(false);
}

TEST(MainWindow, AnswersTabWhenTheFocusedItemHasBeenHidden)
{
    test::Harness h;
    h.find("goToFormat0")->forceActiveFocus();
    h.click("leftTab");
    // Until the panel is hidden the focused field can still be seen, and the check after Tab would
    // prove nothing.
    ASSERT_TRUE(test::waitFor([&] { return !h.isShown("leftLayout"); }));

    h.pressKey(Qt::Key_Tab);

    EXPECT_TRUE(h.window()->activeFocusItem()->isVisible());
}
