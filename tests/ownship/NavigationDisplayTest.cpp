/*
 * Runs the navigation widget and its panel inside the application that the harness `h` controls.
 * NMEA sentences, settings and mouse or key input go in, and named QML items, their colours and
 * properties, alerts and model signals are read back. Data lives on between the steps of a test,
 * so the order of feeds, clicks and clock advances matters: a later reading often depends on a
 * source chosen or a value timed out earlier. Tests that restart the application check which
 * choices and values outlive it.
 */
#include "Bridge.h"
#include "host/alerts/LostPositionAlert.h"
#include "ownship/navigation/NavigationWidgetModel.h"
#include "platform/engine/ISceneInfo.h"
#include "platform/support/Clock.h"

#include <QTest>

#include <thread>

namespace bridge {
namespace {

using gui::NavigationWidgetModel;

class NavigationDisplay : public Bridge
{
protected:
    void showPanel() { h.showPage("common/qml/NavigationWidget/NavigationWidget.qml"); }
    // Window y grows downwards, so a smaller result means a row nearer the top; the row order is
    // compared with EXPECT_LT on this.
    int topOf(const QString &row) const { return test::Harness::centerOf(h.item(row)).y(); }
};

TEST_F(NavigationDisplay, TheWidgetShowsTheFixAndHowFarItCanBeTrusted)
{
    // RMC brings 10 knots over ground in mode D (differential): 10 × 1.852 = 18.52, shown as 18.5
    // km/h. The heading and the 5 knots through water arrive too, but stay unseen until the cells
    // are clicked.
    h.feed("$HEHDT,359.97,T\n$GPRMC,,A,5930.000,N,03015.000,E,10,45.3,,,,D\n$VWVHW,,T,,M,5,N,,K");
    EXPECT_EQ(reading("navigationCourseValue"), "45.3°");
    EXPECT_EQ(reading("navigationSpeedValue"), "18.5 km/h");
    EXPECT_EQ(reading("navigationLatitude"), "59°30.000'N");
    EXPECT_EQ(reading("navigationLongitude"), "030°15.000'E");
    EXPECT_EQ(colorOf("navigationLatitude"), style("sideWidget.colorTextWhite"));

    // The same fix in mode A (autonomous): the value stays and the colour alone tells that the fix
    // is less accurate.
    h.feed("$GPRMC,,A,5930.000,N,03015.000,E,10,45.3,,,,A");
    EXPECT_EQ(colorOf("navigationLatitude"), style("sideWidget.colorTextYellow"));

    settings::set(EcsSettings::UNITS_VESSEL_SPEED, 1);
    // The clicks switch both cells to their other source, heading and speed through water. The
    // heading 359.97 rounds to 360.0 at one decimal and has to wrap to 0.0°.
    h.click("navigationCourse");
    h.click("navigationSpeed");
    EXPECT_EQ(reading("navigationCourseValue"), "0.0°");
    EXPECT_EQ(colorOf("navigationCourseValue"), style("sideWidget.colorTextWhite"));
    EXPECT_EQ(reading("navigationSpeedValue"), "5.0 kn");

    // Two seconds past the feed timeout nothing fed above is current any more, so no label may
    // keep its last value.
    h.advance(test::Harness::kFeedTimeoutMs + 2000);
    for (const char *label :
         {"navigationCourseValue", "navigationSpeedValue", "navigationLatitude", "navigationLongitude"})
        EXPECT_EQ(reading(label), "N/D") << label;
}

TEST_F(NavigationDisplay, TheDateReadsTheSameInEveryFormat)
{
    // A day below ten also shows that the leading zero is kept in all three formats.
    support::Clock::setNow(QDateTime({2024, 3, 7}, {12, 0}));
    for (const int format : {0, 1, 2}) {
        settings::set(EcsSettings::UNITS_DATE_FORMAT, format);
        h.advance(1000);
        EXPECT_EQ(reading("navigationDate"), "07 March") << format;
    }
}

TEST_F(NavigationDisplay, SourcesAndDataOfARecordAreToldInTheirOrder)
{
    auto &model = h.model<NavigationWidgetModel>();
    QStringList told;
    // Declared after `told`, so it is destroyed first and takes both connections with it; the
    // lambdas hold `told` by reference and must not outlive it.
    const QObject receiver;
    QObject::connect(&model, &NavigationWidgetModel::dataTypeSensorChanged, &receiver,
                     [&](NavigationWidgetModel::E_NavDataRoles role) { told << QString("source %1").arg(role); });
    QObject::connect(&model, &NavigationWidgetModel::dataTypeDataChanged, &receiver,
                     [&](NavigationWidgetModel::E_NavDataRoles role) { told << QString("data %1").arg(role); });
    // The numbers are the roles' enum values. The expected order depends on the record: VTG tells
    // both its sources before either value and HDT its source first, while depth and rate of turn
    // tell the value before the source.
    const std::pair<const char *, QStringList> records[] = {
        {"$GPVTG,45.3,T,,M,10,N,18.5,K,A", {"source 0", "source 2", "data 0", "data 2"}},
        {"$SDDPT,12.3,0.5", {"data 4", "source 4"}},
        {"$HEROT,3.5,A", {"data 6", "source 6"}},
        {"$HEHDT,359.97,T", {"source 1", "data 1"}},
    };
    for (const auto &[sentence, order] : records) {
        h.feed(sentence); // a new source is announced first
        // Drops what the first feed announced. What follows shows that a repeat with an unchanged
        // value from a known source is still told in full.
        told.clear();
        h.feed(sentence);
        EXPECT_EQ(told, order) << sentence;
    }
}

TEST_F(NavigationDisplay, TheWaterAreaMayComeFromAnyThread)
{
    auto &model = h.model<NavigationWidgetModel>();
    // True gives the name and signed whole metres, so 35.4 reads +35 m; false gives kilometres
    // with one decimal and no name, so -12.34 reads -12.3 km. A distance of zero reads N/D even
    // with a name.
    const std::pair<DistanceMarkInfo, QString> cases[] = {
        {{true, 35.4, L"Bridge"}, "Bridge +35 m"},
        {{true, -35.4, L"Pier"}, "Pier -35 m"},
        {{false, -12.34, L"Pier"}, "-12.3 km"},
        {{true, 0, L"Pier"}, "N/D"},
    };
    for (const auto &c : cases) {
        model.setDistMark(c.first);
        EXPECT_EQ(model.distanceMark(), c.second);
    }

    QStringList names;
    const QObject receiver;
    // A direct connection runs the lambda in the emitting thread. If the worker emitted the signal
    // itself, the name would already be in the list after the join; the list stays empty until the
    // test's own thread has handled its events. The join also keeps the two threads from touching
    // `names` at once.
    QObject::connect(
        &model, &NavigationWidgetModel::areaNameChanged, &receiver, [&](const QString &name) { names << name; },
        Qt::DirectConnection);
    std::thread([&model] { model.setAreaName("The Sound"); }).join();
    EXPECT_THAT(names, IsEmpty());
    test::settle();
    EXPECT_THAT(names, Contains("The Sound"));
}

TEST_F(NavigationDisplay, ThePanelKeepsTheOperatorsOrderAndChoice)
{
    showPanel();
    const QPoint from = test::Harness::centerOf(h.item("navigationRowCog"));
    QTest::mousePress(h.window(), Qt::LeftButton, {}, from);
    // The button has to stay down until the row is lifted; moving sooner would not drag it. The
    // flag sits on an item two levels above the row.
    ASSERT_TRUE(test::waitFor(
        [this] { return h.item("navigationRowCog").parentItem()->parentItem()->property("isLifted").toBool(); }));
    // Keeps x, so the row is dragged straight down or up to the place of the STW row.
    const QPoint to(from.x(), topOf("navigationRowStw"));
    QTest::mouseMove(h.window(), to);
    QTest::mouseRelease(h.window(), Qt::LeftButton, {}, to);

    h.click("navigationRowChooser");
    // Aims five units inside the check box's own top left corner, mapped to the window, instead of
    // at its centre.
    h.click(h.item("navigationRowCheck2").mapToScene({5, 5}).toPoint());
    EXPECT_FALSE(h.isShown("navigationRowSog"));

    // The hidden row and the new order, STW before COG before DPT, have to come from what was
    // stored and not from the panel that was open.
    h.restart();
    showPanel();
    EXPECT_FALSE(h.isShown("navigationRowSog"));
    EXPECT_LT(topOf("navigationRowStw"), topOf("navigationRowCog"));
    EXPECT_LT(topOf("navigationRowCog"), topOf("navigationRowDpt"));
}

TEST_F(NavigationDisplay, ThePanelShowsLostSensorsAndTheManualRms)
{
    // Feeds a position and lets it time out, so that the status list has a lost sensor to name.
    h.feedFix(kBerth);
    h.advance(test::Harness::kFeedTimeoutMs + 2000);
    showPanel();
    h.click("sensorsStatusButton");
    EXPECT_THAT(h.texts("sensorsStatusWidget"), Contains("GPS1 sensor LAT/LON lost"));
    h.click("sensorsStatusClose");

    h.feedFix(kBerth);
    EXPECT_FALSE(h.isShown("sensorsStatusButton"));
    EXPECT_EQ(reading("navigationRowPosValue"), "LAT 59°30.000'N LON 030°15.000'E");
    EXPECT_EQ(h.item("navigationRowPos").property("shownValueStatus"), NavigationWidgetModel::DataState_Normal);
    // Same place and a differential quality of 2, but an HDOP of 5. The row goes to warning with
    // its data still arriving; error is kept for the lost sensor below.
    h.feed("$GPGGA,120000,5930,N,03015,E,2,08,5,0,M,0,M,,");
    EXPECT_EQ(h.item("navigationRowPos").property("shownValueStatus"), NavigationWidgetModel::DataState_Warning);
    lose(SensorType::Position, SensorDatatype::LatLon);
    EXPECT_EQ(h.item("navigationRowPos").property("shownValueStatus"), NavigationWidgetModel::DataState_Error);

    h.click("rmsCell");
    // The value is entered before manual mode is chosen; the choice then shows 15 at once, under
    // the source name RMSMAN.
    h.enter("rmsEdit", "15");
    h.click("rmsManual");
    EXPECT_EQ(reading("rmsSource"), "RMSMAN");
    EXPECT_EQ(reading("rmsValue"), "15.0 m");
}

/// The position of the run before is the last known one until a receiver that stops would have been missed; then it
/// is lost as that receiver's, and the first fix brings the row back.
TEST_F(NavigationDisplay, AStartWithoutAFixLosesThePositionOfTheRunBefore)
{
    const QString berth = "LAT 59°30.000'N LON 030°15.000'E";
    const auto status = [&] { return h.item("navigationRowPos").property("shownValueStatus"); };
    h.feedFix(kBerth);
    h.advance(2000);
    h.restart();
    h.feed(""); // the receiver, silent
    showPanel();
    // One second short of the wait; the next 1000 ms reach it, so the two sets of checks hold the
    // limit from both sides.
    h.advance(host::LostPositionAlert::kFirstFixWaitMs - 1000);
    EXPECT_EQ(reading("navigationRowPosValue"), berth);
    EXPECT_EQ(status(), NavigationWidgetModel::DataState_Normal);

    h.advance(1000);
    EXPECT_EQ(reading("navigationRowPosValue"), "LAT N/D LON N/D");
    EXPECT_EQ(status(), NavigationWidgetModel::DataState_Error);

    h.feedFix(kBerth);
    EXPECT_EQ(reading("navigationRowPosValue"), berth);
    EXPECT_EQ(status(), NavigationWidgetModel::DataState_Normal);
}

TEST_F(NavigationDisplay, ThePageOffersRouteUpOnlyWithARoute)
{
    h.showPage(kSettingsPages + "Navigation.qml");
    choose("chartOrientation", "By course");
    EXPECT_EQ(settings::get(EcsSettings::CHART_ORIENTATION), 2);
    // Without a route this choice must not take effect: the setting keeps the 2 that "By course"
    // has just stored.
    choose("chartOrientation", "By route");
    EXPECT_EQ(settings::get(EcsSettings::CHART_ORIENTATION), 2);
    h.pressKey(Qt::Key_Escape);

    // The text belongs to relative motion, so it may appear only after the mode has been changed.
    EXPECT_FALSE(h.shows("Fix. binding in RM"));
    choose("motionMode", "Relative");
    EXPECT_TRUE(h.shows("Fix. binding in RM"));
    h.enter("resetEdgePercent", "30");
    EXPECT_EQ(settings::get(EcsSettings::RESET_DISPLAY_EDGE_PERCENT), 30);
}

TEST_F(NavigationDisplay, ReckoningCautionsEndWhileThereIsNoDeadReckoning)
{
    // As a restart may leave them behind, or a master that stops reckoning.
    for (const char *name : {"dr", "ep"})
        AlertHandle(name, 3119).raise(bam::AlertPriority::Caution, "DR activated", "DR mode activated", {}, 1);
    // The heading brings no reckoning with it, and both cautions must be gone afterwards. They
    // share the number 3119 and differ by name, so they are checked apart.
    h.feed("$HEHDT,10,T");
    EXPECT_FALSE(isRaised("dr", 3119));
    EXPECT_FALSE(isRaised("ep", 3119));
}

TEST_F(NavigationDisplay, ManualInputStartsFromTheSensorsAndTakesOver)
{
    settings::set(EcsSettings::UNITS_VESSEL_SPEED, 1);
    h.click("navigationCourse");
    h.showPage(kSettingsPages + "DeadReconing.qml");
    h.feedFix(kBerth, 80, 5);
    h.enter("courseCorrection", "2");
    // Fed again after the correction was entered: 80 + 2 gives 82.0°, and the correction is shown
    // beside the sum.
    h.feedFix(kBerth, 80, 5);
    EXPECT_EQ(reading("navigationCourseValue"), "82.0° +2°");

    h.click("manualCourseSwitch");
    // Manual course takes over the corrected 82 and not the raw 80, so switching does not make the
    // heading jump.
    EXPECT_EQ(ship().hdg(), 82);
    h.enter("manualCourse", "123.5");
    EXPECT_EQ(reading("navigationCourseValue"), "123.5°");
    EXPECT_EQ(colorOf("navigationCourseValue"), style("sideWidget.colorTextYellow"));

    h.click("manualSpeedSwitch");
    h.enter("manualSpeed", "6");
    h.click("manualPositionSwitch");
    // One minute at 6 knots is 6 × 1852 / 60 = 185 m along 123.5°, which the reckoned position has
    // to match with no fix coming in.
    h.advance(60000);
    EXPECT_NEAR(kBerth.distanceTo(ship().position()), 185, 15);
    EXPECT_NEAR(kBerth.azimuthTo(ship().position()), 123.5, 1);
    EXPECT_TRUE(isRaised("dr", 3119));

    h.click("driftSwitch");
    h.enter("driftSpeed", "1.5");
    h.enter("driftDirection", "45");
    h.advance(1000);
    // Adding drift swaps the caution "dr" for "ep"; the two are not meant to stand together.
    EXPECT_TRUE(isRaised("ep", 3119));
    EXPECT_FALSE(isRaised("dr", 3119));
    EXPECT_TRUE(h.shows("The drift timer (045.0°, 1.5 kn) is disabled"));

    // 0.1 hours are 360 s. After 30 s no drift text is shown; after 210 s 150 s remain, hence "02:
    // "; after 363 s the time is over, the switch goes off by itself and the caution returns to
    // "dr".
    h.enter("driftTimer", "0.1");
    h.advance(30000);
    EXPECT_FALSE(h.shows("(045.0°, 1.5 kn)"));
    h.advance(180000);
    EXPECT_TRUE(h.shows("The time of drift calculation (045.0°, 1.5 kn) expires after 02: "));
    h.advance(153000);
    EXPECT_TRUE(h.shows("Drift calculating (045.0°, 1.5 kn) has been discontinued"));
    EXPECT_EQ(h.item("driftSwitch").property("active"), false);
    EXPECT_TRUE(isRaised("dr", 3119));

    h.restart();
    EXPECT_EQ(ship().hdg(), 123.5);
}

} // namespace
} // namespace bridge
