/*
 * Exercises the chart as an operator uses it when no special tool is active: panning, zooming, the
 * cursor readout, the radial menu, touch gestures, status messages and the logbook. Input goes
 * through the window, and the result is read back from the chart view, the shown texts, the
 * settings or the stored records. Most waiting is done by advancing the harness, because messages
 * and the saved view follow a change only after some time. The cases at the end start their own
 * harness with shipped charts, to check which view is chosen at the first start, after a restart
 * and when the window is resized.
 */
#include "ChartTest.h"
#include "host/engine/ChartEngine.h"
#include "host/engine/SdkManager.h"
#include "host/engine/chart/ChartLibrary.h"
#include "platform/engine/ISencManager.h"
#include "platform/logbook/ILogBook.h"
#include "platform/support/Clock.h"

#include <QSignalSpy>

using namespace qorvanta::ecs;
using namespace test;
using testing::Contains;

using Viewing = ChartTest;

TEST_F(Viewing, ChartFollowsThePointerAlsoWhenTurned)
{
    // The second round repeats the drag on a turned chart, where a movement on the screen is no
    // longer the same movement in north and east.
    for (const double heading : {0, 125}) {
        settings::set(EcsSettings::CHART_ORIENTATION, settings::ChartOrientation::CourseUp);
        h.feedFix(fairway(0), heading);
        const QGeoCoordinate grabbed = chart.placeAt(chart.at(-100, 50));
        QTest::mousePress(h.window(), Qt::LeftButton, {}, chart.at(-100, 50));
        // The drag begins with a step of a single pixel. Movement lost at the start would show at
        // the end as an offset between the grabbed place and the pointer.
        for (const QPoint point : {chart.at(-100, 51), chart.at(0, 0), chart.at(120, -80)})
            QTest::mouseMove(h.window(), point);
        QTest::mouseRelease(h.window(), Qt::LeftButton, {}, chart.at(120, -80));
        EXPECT_THAT(chart.pointOf(grabbed), IsNearPoint(chart.at(120, -80), 3)) << heading;
    }

    const QGeoCoordinate underPointer = chart.placeAt(chart.at(200, 100));
    h.wheel(chart.at(200, 100), 1);
    // One wheel step divides the scale by 1.1, and the place under the pointer must keep its
    // pixel.
    EXPECT_NEAR(chart.scale(), kScale / 1.1, 1);
    EXPECT_THAT(chart.pointOf(underPointer), IsNearPoint(chart.at(200, 100), 1));
}

TEST_F(Viewing, ScaleBoxStepsChoosesAndFixesAndTheViewSurvivesARestart)
{
    h.click("scaleBoxMinus");
    EXPECT_THAT(h.texts("scaleBox"), Contains("1 : 45 000"));

    h.click("scaleBoxField");
    h.clickText("Best Scale");
    double best = 0;
    ASSERT_TRUE(chart.engine().getBestScale(best));
    EXPECT_EQ(chart.scale(), best);

    // The menu entry is a toggle: the first choice fixes the scale and the second releases it, so
    // the message has to come and go with it.
    for (const bool fixed : {true, false}) {
        h.click("scaleBoxField");
        h.clickText("Fix Scale");
        EXPECT_EQ(h.shows("Chart scale fix is enabled"), fixed);
        EXPECT_EQ(h.item("scaleBox").property("isScaleFixed").toBool(), fixed);
    }

    chart.show(fairway(1), 8000);
    h.advance(2000);
    // The restart may come only after the new view has been stored. The stored text begins with
    // the latitude, so three decimals of it tell the new view from the old one.
    ASSERT_TRUE(waitFor([] {
        return settings::get(settings::CommonData::SCENES_POSITION)
            .toMap()["main"]
            .toString()
            .startsWith(QString::number(fairway(1).latitude(), 'f', 3));
    }));
    h.advance(1000);
    h.restart();
    const ChartView again(h);
    EXPECT_EQ(again.scale(), 8000);
    EXPECT_LT(again.center().distanceTo(fairway(1)), 100);
}

TEST_F(Viewing, CursorReadoutAndGoTo)
{
    // The distance of 18 520 m is exactly 10 nautical miles. The bearing 9.96 is below ten but
    // rounds to 10.0, so leading zeros chosen before rounding would give 0010.0.
    const QGeoCoordinate north = fairway(0).atDistanceAndAzimuth(18'520, 9.96);
    window().setCursorGeoPosition(north);
    EXPECT_TRUE(h.shows("010.0°") && !h.shows("0010.0°"));
    EXPECT_THAT(h.item("cursorDistance").property("text").toString().toStdString(), testing::HasSubstr("10.00"));
    settings::set(EcsSettings::UNITS_DISTANCE, settings::DistanceUnit::Kilometres);
    EXPECT_THAT(h.item("cursorDistance").property("text").toString().toStdString(), testing::HasSubstr("18.52"));

    h.hover(chart.at(-150, 0));
    // The expression is evaluated in the context of the readout item. The pointer is straight left
    // of the centre, hence a bearing of about 270.
    EXPECT_NEAR(h.evaluate("peleng", &h.item("cursorCoords")).toDouble(), 270, 1);

    h.click("cursorCoords");
    h.item("goToLatitude").setProperty("latitude", "32°30.000'N");
    h.item("goToLongitude").setProperty("longitude", "117°15.000'W");
    // The format is switched after both values have been entered, so the place must survive the
    // change: 32°30' N is 32.5 and 117°15' W is -117.25.
    h.click("goToFormat1");
    h.click("goToButton");
    EXPECT_LT(chart.center().distanceTo({32.5, -117.25}), 1);
}

TEST_F(Viewing, RadialMenuOpensInsideTheChartAndChoosesATool)
{
    const QRectF area = chart.item().mapRectToScene(chart.item().boundingRect());
    // Only 10 pixels from the left edge, a menu centred on the click would reach beyond the chart,
    // so it has to shift inwards.
    h.click(QPoint(area.left() + 10, area.center().y()), Qt::RightButton);
    ASSERT_TRUE(waitFor([&] { return h.item("radialMenu").isEnabled(); }));
    for (const int tool : {1, 4, 5, 6, 10, 14}) {
        const QQuickItem &button = h.item("radialButton" + QString::number(tool));
        EXPECT_TRUE(area.contains(button.mapRectToScene(button.boundingRect()))) << tool;
        // No button may lie under the pointer when the menu opens, or the next click would choose
        // a tool by accident.
        EXPECT_FALSE(button.property("containsMouse").toBool()) << tool;
    }

    const QImage viewingCursor = chart.item().cursor().pixmap().toImage();
    h.click("radialButton5");
    EXPECT_EQ(window().getCurrentStateType(), StateType::ZoomTool);
    EXPECT_FALSE(h.isShown("radialMenu"));
    EXPECT_NE(chart.item().cursor().pixmap().toImage(), viewingCursor);

    // The number 15 is refused as a state, and the refusal must leave the history alone.
    // Deactivating goes back to the state before the current one, so doing it twice leads from the
    // zoom tool to viewing and back to the zoom tool.
    EXPECT_FALSE(window().activateState(StateType(15)));
    window().deactivateState();
    EXPECT_EQ(window().getCurrentStateType(), StateType::Viewing);
    window().deactivateState();
    EXPECT_EQ(window().getCurrentStateType(), StateType::ZoomTool);
}

TEST_F(Viewing, LongPressOpensTheMenuAndEachPinchStartsAfresh)
{
    const QSignalSpy menus(&window(), &gui::QRVWindow::openRadialMenu);
    touch({{Qt::TouchPointPressed, chart.at(-300, 0)}});
    // Holding the finger for 300 ms is enough to open the menu, and the release that follows must
    // not open it again.
    h.advance(300);
    touch({{Qt::TouchPointReleased, chart.at(-300, 0)}});
    EXPECT_EQ(menus.size(), 1);

    // Each pinch spreads the fingers from 100 to 200 pixels apart and so halves the scale. The
    // second has to start from the scale the first one left, which gives a quarter.
    for (const double expected : {kScale / 2, kScale / 4}) {
        touch({{Qt::TouchPointPressed, chart.at(-50, 0)}});
        touch({{Qt::TouchPointMoved, chart.at(-50, 0)}, {Qt::TouchPointPressed, chart.at(50, 0)}});
        touch({{Qt::TouchPointMoved, chart.at(-100, 0)}, {Qt::TouchPointMoved, chart.at(100, 0)}});
        touch({{Qt::TouchPointReleased, chart.at(-100, 0)}, {Qt::TouchPointReleased, chart.at(100, 0)}});
        EXPECT_NEAR(chart.scale(), expected, 1);
    }
}

TEST_F(Viewing, StatusFollowsTheChartInView)
{
    const auto messagesAfterShowing = [&](const QGeoCoordinate &center) {
        chart.show(center, kScale);
        h.advance(2000);
        return h.texts();
    };
    EXPECT_THAT(messagesAfterShowing({0, 0}), Contains("No ENC, use paper chart"));
    // The centre itself is still below 85 degrees. The message appears because the upper part of
    // the view reaches beyond.
    EXPECT_THAT(messagesAfterShowing({84.999, 0}), Contains("The screen is beyond 85° latitude"));
    // Back over the fairway, the earlier messages have to be withdrawn as well as no new ones
    // raised.
    messagesAfterShowing(fairway(0));
    for (const char *gone : {"No ENC", "85°", "SSE 25", "SSE 27"})
        EXPECT_FALSE(h.shows(gone)) << gone;

    settings::set(settings::TargetsSettings::AIS_SHOW, false);
    EXPECT_TRUE(h.shows("AIS layer is disabled"));
    settings::set(settings::TargetsSettings::AIS_SHOW, true);
    EXPECT_FALSE(h.shows("AIS layer is disabled"));
}

TEST_F(Viewing, AnExpiredOrOutdatedCellIsNamedWhileItIsInView)
{
    host::ChartLibrary &library = h.service<host::ChartEngine>()->manager().library();
    const host::CellRecordPtr cell = library.snapshot().cells().front();
    const QString name = cell->info.name;
    constexpr qint64 kDayMs = 86'400'000;
    // A permit expiry of 0 means that there is none, so it does not count as long past. The last
    // case has both faults, but the view is elsewhere and neither message may appear.
    const struct {
        qint64 permitExpiryMs;
        int missingUpdates;
        QGeoCoordinate center;
        bool expired;
        bool outdated;
    } cases[] = {
        {support::Clock::nowMs() - kDayMs, 0, fairway(1), true, false},
        {0, 0, fairway(1), false, false},
        {support::Clock::nowMs() + kDayMs, 1, fairway(1), false, true},
        {support::Clock::nowMs() - kDayMs, 1, {0, 0}, false, false},
    };
    for (const auto &c : cases) {
        // The state is copied and only two of its fields are changed, so everything else about the
        // cell stays as installed. One missing update means a latest update one above the
        // installed number.
        host::CellState state = cell->state;
        state.permitExpiryMs = c.permitExpiryMs;
        state.latestUpdate = cell->info.updateNumber + c.missingUpdates;
        ASSERT_TRUE(library.setState(cell->id, state));
        chart.show(c.center, kScale);
        h.advance(2000);
        // The pointer difference is the index of the case, which names the one that failed.
        EXPECT_EQ(h.shows("SSE 25 - The permit for ENC " + name), c.expired) << &c - cases;
        EXPECT_EQ(h.shows("SSE 27 - ENC." + name), c.outdated) << &c - cases;
    }
}

TEST_F(Viewing, LogbookGainsARecordForEachCellThatTheShipEnters)
{
    const QGeoCoordinate offshore = fairway(0).atDistanceAndAzimuth(9000, 180);
    for (const QGeoCoordinate &position : {fairway(0), fairway(1), offshore, {0, 0}, offshore, fairway(0)}) {
        h.feedFix(position);
        h.advance(2000);
    }
    std::vector<LogRecordEnc> records;
    ASSERT_TRUE(app().getLogBook()->getEncRecords(0, support::Clock::nowMs(), 0, records));
    // Six positions give only three records. The last names the same cell as the first, so coming
    // back into a cell after leaving it is logged again.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].cellName, records[2].cellName);
    EXPECT_NE(records[0].cellName, records[1].cellName);
    EXPECT_GT(records[0].editionNumber, 0u);
}

/// The corners of the installed cells' coverage.
std::vector<QGeoCoordinate> cellCorners()
{
    std::vector<std::shared_ptr<IChartDataSet>> dataSets;
    app().getSDKManager()->getSencManager()->getDataSets(dataSets);
    std::vector<QGeoCoordinate> corners;
    for (const auto &dataSet : dataSets) {
        ChartCells cells;
        dataSet->getCells({}, cells);
        for (const auto &cell : cells) {
            double south = 0, west = 0, north = 0, east = 0;
            cell->getAttributeValueT(CellAttribute::SouthLatitude, south);
            cell->getAttributeValueT(CellAttribute::WestLongitude, west);
            cell->getAttributeValueT(CellAttribute::NorthLatitude, north);
            cell->getAttributeValueT(CellAttribute::EastLongitude, east);
            // Two opposite corners are enough, because the limits of a cell are a rectangle in
            // latitude and longitude.
            corners.insert(corners.end(), {{south, west}, {north, east}});
        }
    }
    return corners;
}

TEST(FirstView, OpensOnTheInstalledChartsWhereNoViewShowsThem)
{
    Harness h({"--charts", host::Home::shipped("demo/ENC_ROOT")});
    const auto expectFitted = [&](const char *when) {
        // The view is built anew at each call, since the harness is restarted between the calls.
        const ChartView chart(h);
        const std::vector<QGeoCoordinate> corners = cellCorners();
        // ASSERT leaves only the lambda, which therefore must return nothing. The caller goes on
        // after a failure.
        ASSERT_FALSE(corners.empty());
        QRectF spanned;
        for (const QGeoCoordinate &corner : corners) {
            const QPointF point = chart.item().mapFromScene(chart.pointOf(corner));
            EXPECT_TRUE(QRectF(QPointF(), chart.item().size()).contains(point)) << when << ": a cell is cut off";
            // A point becomes a rectangle of one by one pixel, because uniting with an empty
            // rectangle would ignore it.
            spanned = spanned.isNull() ? QRectF(point, QSizeF(1, 1)) : spanned.united(QRectF(point, QSizeF(1, 1)));
        }
        // Charts spanning 900 of 1000 pixels across and 300 of 600 down give 0.9. One direction
        // that is nearly filled is all a good fit can promise, as the shape of the charts need not
        // match the window.
        const double share = std::max(spanned.width() / chart.item().width(), spanned.height() / chart.item().height());
        EXPECT_GT(share, 0.8) << when << ": the charts are a speck";
    };
    expectFitted("a new home");

    // A view that an earlier run left on the empty sea is no place to open either.
    ChartView(h).show({10, -30}, 100'000);
    // Gives the view time to be saved. Without this the restart would find the earlier one.
    h.advance(2000);
    h.restart();
    expectFitted("a view away from the charts");

    const QGeoCoordinate onTheCharts(host::demo::demoRoute().at(0).latitude, host::demo::demoRoute().at(0).longitude);
    ChartView(h).show(onTheCharts, 30'000);
    h.advance(2000);
    h.restart();
    EXPECT_LT(ChartView(h).center().distanceTo(onTheCharts), 100) << "a view on the charts is the operator's";
    EXPECT_EQ(ChartView(h).scale(), 30'000);
}

TEST(FirstView, FollowsTheWindowUntilTheOperatorMovesIt)
{
    Harness h({"--charts", host::Home::shipped("demo/ENC_ROOT")});
    const ChartView chart(h);
    const auto resize = [&](int dx, int dy) {
        h.window()->resize(h.window()->size() + QSize(dx, dy));
        h.advance(500);
    };
    const double fitted = chart.scale();
    resize(-400, -300);
    // The same charts in fewer pixels need a larger scale denominator, so the fit was made again.
    EXPECT_GT(chart.scale(), fitted * 1.1) << "a smaller window shows less of the charts";

    // The wheel step makes the view the operator's own. From then on resizing must keep the scale
    // exactly and the centre within a metre, even though the window grows back to its first size.
    h.wheel(chart.at(60, 40), 1);
    const double chosen = chart.scale();
    const QGeoCoordinate centre = chart.center();
    resize(400, 300);
    EXPECT_EQ(chart.scale(), chosen) << "the operator's zoom was undone";
    EXPECT_LT(chart.center().distanceTo(centre), 1);
}
