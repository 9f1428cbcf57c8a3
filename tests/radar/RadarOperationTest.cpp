/*
 * Runs the radar overlay inside a complete program started in demo mode. A test changes radars
 * through the model, the pages or a script, lets time pass with sweep(), and then looks at the
 * painted echoes, the events sent and the texts on show. The fixture's accessors fetch their model
 * or service anew at each call, so a test can go on using them after h.restart().
 */
#include "chart/QRVWindow.h"
#include "host/demo/voyage/Simulator.h"
#include "host/engine/ChartEngine.h"
#include "host/engine/OverlayManager.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/engine/ISDKScene.h"
#include "platform/engine/ITargetManagers.h"
#include "radar/DynamicPainter.h"
#include "radar/RadarListModel.h"
#include "radar/RadarRecordModel.h"
#include "radar/RadarSensorSettingsModel.h"
#include "radar/RadarSettings.h"
#include "settings/Settings.h"
#include "support/ChartView.h"
#include "support/Harness.h"
#include "targets/Targets.h"

#include <QDir>
#include <QPainter>
#include <QSignalSpy>

namespace {

using namespace qorvanta::ecs;
using enum RadarKeys::E_RadarSettings;
using testing::Contains;
using testing::IsEmpty;

class Radar : public testing::Test
{
protected:
    gui::RadarSensorSettingsModel &radars() { return h.model<gui::RadarSensorSettingsModel>(); }
    host::SdkManager &engine() { return h.service<host::ChartEngine>()->manager(); }
    host::RadarPicture picture()
    {
        // The cast is unchecked: it relies on the engine's overlay manager being the host's own
        // class, which is where picture() is taken from.
        return static_cast<host::OverlayManager *>(engine().getOverlayManager())->picture();
    }

    // One turn is a second of the harness's time. Zero or a negative count advances nothing.
    void sweep(int turns = 1)
    {
        while (turns-- > 0)
            h.advance(1000);
    }

    // Two turns follow the choice, so that the overlay has had time to be painted before a test
    // looks at it.
    void switchOn(int id = 0)
    {
        radars().setCurrentRadarIndex(id);
        sweep(2);
    }

    // Counts the bytes that are not zero, so a pixel stored in several bytes may count more than
    // once. The result is fit for comparing with zero or with another count, not as a number of
    // pixels.
    int echoPixels()
    {
        // The image is kept in a local because picture() returns by value: both ends of the range
        // must point into the same data.
        const QImage echoes = picture().echoes;
        return echoes.sizeInBytes() - std::count(echoes.constBits(), echoes.constBits() + echoes.sizeInBytes(), 0);
    }

    void openSettings()
    {
        h.evaluate("sdkView.showBasementWidget('Settings'); SettingsModel.changeNode('Radars')");
        h.item("radarList");
    }

    test::Harness h{{"--demo"}};
};

TEST_F(Radar, OverlayPanelSwitchesAndSteersThePicture)
{
    radars().addNewRadar(RadarKeys::HandlerRPU1_3);
    h.showPage("common/qml/Radar/Radar.qml");
    EXPECT_EQ(echoPixels(), 0);
    h.click("radarSwitch0");
    sweep(2);
    // The count at the initial gain is the yardstick for the check after the gain is raised.
    const int atFirst = echoPixels();
    EXPECT_GT(atFirst, 1000);

    h.enter("radarCard0/radarGain/sliderInput", "100");
    sweep();
    EXPECT_GT(echoPixels(), 2 * atFirst);
    h.click("radarCard0/radarRangeDown");
    sweep();
    EXPECT_EQ(picture().rangeNm, 1.5);
    EXPECT_TRUE(h.shows("1.50\nNM"));

    // With radar 0 active, switching on another has to ask first, and a refusal must leave radar 0
    // current.
    h.click("radarSwitch1");
    EXPECT_TRUE(h.shows("Active radar \"Demo radar\" will be turned off. Continue?"));
    h.click("radarSwitchDialog/dialogCancel");
    EXPECT_EQ(radars().currentRadarIndex(), 0);

    h.closePage();
    radars().setIsRadarLayerOn(false);
    sweep();
    EXPECT_TRUE(h.shows("Radar layer is disabled"));

    // Changes in a row must come to rest on the last.
    radars().setCurrentRadarIndex(-1);
    // No time passes between deselecting with -1 and choosing radar 1, so the second change
    // arrives right behind the first.
    switchOn(1);
    EXPECT_EQ(radars().currentRadarIndex(), 1);
    EXPECT_EQ(echoPixels(), 0);
}

// Neither a restart nor adding a radar afterwards may bring the layer back or move the choice away
// from radar 0.
TEST_F(Radar, AnOverlayThatWasSwitchedOffStaysOff)
{
    switchOn();
    ASSERT_TRUE(radars().isRadarLayerOn());
    radars().setIsRadarLayerOn(false);
    sweep();

    h.restart();
    sweep();
    radars().addNewRadar(RadarKeys::HandlerQTX);
    sweep();
    // The demo radar and the one just added.
    ASSERT_EQ(radars().getRadarsNames().size(), 2);
    EXPECT_EQ(radars().currentRadarIndex(), 0);
    EXPECT_FALSE(radars().isRadarLayerOn());
}

TEST_F(Radar, ModeStepsItsRangeAndSurvivesARestart)
{
    const auto palette = [this] {
        QVariant value;
        // The view is built at each call, because the lambda is used on both sides of a restart.
        test::ChartView(h).engine().getDisplayParameter(DisplayParameter::Palette, value);
        return value.toInt();
    };
    switchOn();
    h.evaluate("AppModeManager.activateMode(1)");
    EXPECT_THAT(h.texts("rangeBox"), Contains("3.00 NM"));
    EXPECT_EQ(palette(), 1);
    // One wheel step takes the range from 3.00 to 1.5 NM, the value the range box must still show
    // after the restart.
    h.wheel(test::ChartView(h).at(), 1);
    EXPECT_EQ(radars().getSetting(RangeNm), 1.5);
    h.pressKey(Qt::Key_R);

    h.restart();
    sweep();
    EXPECT_THAT(h.texts("rangeBox"), Contains("1.50 NM"));
    // distanceTo() gives metres, so the chart has to be centred within 50 m of the ship.
    EXPECT_LT(test::ChartView(h).center().distanceTo(h.simulator().ownShip().position()), 50);
    EXPECT_EQ(h.evaluate("RadarModeMng.isRRVisible"), true);
    EXPECT_EQ(h.evaluate("RadarModeMng.isTransmitEnabled"), true);
    const double scale = test::ChartView(h).scale();
    h.evaluate("RadarModeMng.range = 2");
    // The comparison is exact: assigning this range must leave the chart scale untouched, not
    // merely close.
    EXPECT_EQ(test::ChartView(h).scale(), scale);

    // Leaving the mode must also restore the first palette and the ordinary scale box.
    h.evaluate("AppModeManager.activateMode(0)");
    EXPECT_EQ(palette(), 0);
    EXPECT_TRUE(h.isShown("scaleBox"));
}

TEST_F(Radar, TheBearingScaleTurnsWithTheChartAndFitsTheScene)
{
    switchOn();
    h.evaluate("AppModeManager.activateMode(1)");
    settings::set(settings::EcsSettings::CHART_ORIENTATION, settings::ChartOrientation::Arbitrary);
    const test::ChartView chart(h);
    ASSERT_TRUE(chart.engine().setRotation(33));
    sweep();

    const double rangeNm = h.evaluate("RadarModeMng.range").toDouble();
    double pixelsPerNm = 0;
    ASSERT_TRUE(chart.engine().getPixelsPerNm(pixelsPerNm));
    // Where the ship stands as the scale is painted, which a slow run must not let drift apart.
    const QGeoCoordinate ship = app().GetOwnShip()->position();
    const auto pointOf = [&](const QGeoCoordinate &place) {
        // Longitude comes first, as x. The same array is input and output, so the transform
        // overwrites the position with the item coordinates.
        double point[] = {place.longitude(), place.latitude()};
        chart.engine().transform(Transform::GeoToItem, point, point);
        return QPointF(point[0], point[1]);
    };
    const QPoint centre = pointOf(ship).toPoint();

    auto &scale = dynamic_cast<gui::DynamicPainter &>(h.item("azimuthCircle"));
    QImage image(scale.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Starting from full transparency makes alpha alone tell
    // where the scale was painted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scale.paint(&painter);
    painter.end();
    // Only the ticks of every tenth degree reach so far.
    const auto isTickAt = [&](double bearing) {
        // The direction is taken from two points put through the chart's own transform, so it
        // already contains the rotation and the test never has to add the 33 degrees itself.
        const QPointF along = pointOf(ship.atDistanceAndAzimuth(10000, bearing)) - centre;
        const QPointF outwards = along / std::hypot(along.x(), along.y());
        // The outward direction turned by a quarter: outwards (0, -1), straight up the screen,
        // gives across (1, 0), to the right.
        const QPointF across(-outwards.y(), outwards.x());
        // Range times scale is the radius of the range circle in pixels; the probe lies 18 pixels
        // outside it.
        const double radius = rangeNm * pixelsPerNm + 18;
        // A pixel either way outwards, and a few along the circle, where a degree is several pixels wide.
        int brightest = 0;
        // Three steps outwards by seven sideways make 21 samples, and the strongest alpha among
        // them decides.
        for (int out = -1; out <= 1; ++out) {
            for (int side = -3; side <= 3; ++side) {
                const QPoint point = (centre + outwards * (radius + out) + across * side).toPoint();
                brightest = std::max(brightest, qAlpha(image.pixel(point)));
            }
        }
        return brightest > 32; // a thin slanting line covers no pixel wholly
    };
    for (const double bearing : {0, 90, 250})
        EXPECT_TRUE(isTickAt(bearing)) << bearing;
    // None of these is a multiple of ten. 87 and 183 lie only three degrees from one, so a scale
    // turned slightly wrong would show up here.
    for (const double bearing : {5, 87, 183})
        EXPECT_FALSE(isTickAt(bearing)) << bearing;

    // The scale reaches this far to either side of its centre, so twice the reach has to fit into
    // the item's height.
    const int reach = int(rangeNm * pixelsPerNm) + gui::DynamicPainter::reachBeyondRange(h.evaluate("sf").toDouble());
    EXPECT_LE(2 * reach, scale.height());
}

TEST_F(Radar, TracksAnAcquiredVesselUntilItIsCancelled)
{
    host::demo::SimulatedVessel &vessel = h.simulator().traffic().front().vessel;
    // The vessel is put 600 m astern of the ship, on the same course. The sum may pass 360 and
    // still names the right direction: 270 + 180 = 450 is the same as 90.
    vessel.moveTo(h.simulator().ownShip().position().atDistanceAndAzimuth(600, h.simulator().ownShip().course() + 180));
    vessel.steer(h.simulator().ownShip().course(), 10);
    switchOn();
    const test::ChartView chart(h);
    chart.show(vessel.position(), 15'000);
    const auto targets = [this] {
        std::vector<ITargetSP> all;
        engine().getArpaManager()->getTargets(all);
        return all;
    };
    // The tool is activated before each click and the position is worked out anew, because the
    // vessel moves on between the two uses. The first use acquires the target, the second cancels
    // it.
    const auto clickWithTool = [&] {
        app().GetGui()->getWindow()->activateState(gui::StateType::ARPA);
        h.hover(chart.pointOf(vessel.position()));
        h.click(chart.pointOf(vessel.position()));
    };

    clickWithTool();
    ASSERT_EQ(targets().size(), 1U);
    app().GetTargets()->selectTarget(targets()[0]);
    EXPECT_THAT(h.texts("arpaStatus"), Contains("Query"));
    sweep(20);
    // Clearing the selection and selecting again makes the panel take up the target as it is after
    // twenty seconds of tracking.
    app().GetTargets()->selectTarget({});
    app().GetTargets()->selectTarget(targets().at(0));
    EXPECT_THAT(h.texts("arpaStatus"), Contains("Tracking"));
    // A target without a speed would read as 0.0 and fail, since only 8 to 12 is accepted.
    EXPECT_NEAR(targets().at(0)->attributeOr(TargetAttribute::Sog, 0.0), 10, 2);
    clickWithTool();
    EXPECT_THAT(targets(), IsEmpty());
}

TEST_F(Radar, EveryKindHasAPageThatSendsNothingByItself)
{
    const int kinds = radars().getConfigs(RadarHandlerType_list).toStringList().size();
    // Types are added in order from 1 beside the radar that already has id 0, so ids and types
    // agree. That is why HandlerRPU1_3 can serve as an id further down, next to radarEdit3.
    for (int type = 1; type < kinds; ++type)
        radars().addNewRadar(type);
    openSettings();
    for (const int id : {0, 1, 2, 3, 5, 10}) {
        SCOPED_TRACE(id);
        switchOn(id);
        // Counted after the switch, so that only what opening the page sends is measured.
        const size_t edits = h.events(Events::RadarSetSetting).size();
        radars().editRadar(id);
        sweep();
        EXPECT_TRUE(h.shows("Hardware: " + radars().getRadarHandlerTypeName(id)));
        // Of the ids tried, only the demo radar at 0 delivers a picture; the others must say that
        // none is there.
        EXPECT_THAT(radars().getVideoInfo().toStdString(), testing::HasSubstr(id ? "No radar is" : "Transmitting"));
        EXPECT_EQ(h.events(Events::RadarSetSetting).size(), edits);
        h.click("radarBack");
    }

    switchOn(RadarKeys::HandlerRPU1_3);
    h.click("radarEdit3");
    h.click("radarGain/radarAuto/checkBoxSquare");
    // The automatic box beside the gain slider of this kind writes FilterAutoSea.
    EXPECT_EQ(radars().getSetting(FilterAutoSea), true);
    h.enter("radarName", "Mast");
    h.restart();
    openSettings();
    EXPECT_THAT(h.texts("radarList"), Contains("Mast"));
    EXPECT_TRUE(h.shows("TOLVE"));
}

TEST_F(Radar, RecordingGrowsAndIsExportedAndDeleted)
{
    auto &records = h.model<gui::RadarRecordModel>();
    // Each outcome arrives as a signal whose first argument is the message, so the last entry of
    // the spy is the latest result.
    QSignalSpy outcomes(&records, &gui::RadarRecordModel::exportProcessChanged);
    const auto exportTo = [&](const QString &medium) {
        records.exportSelected(medium);
        sweep();
        return outcomes.last().first().toString();
    };
    records.startRecord(false);
    EXPECT_EQ(outcomes.last().first(), "Failed to find active radar");

    switchOn();
    openSettings();
    h.click("radarRecording");
    records.startRecord(false);
    sweep(4);
    EXPECT_TRUE(h.shows("Radar image is recording"));
    EXPECT_TRUE(h.shows(" MiB"));
    h.click("radarRecordButton");
    EXPECT_FALSE(records.property("isRecording").toBool());

    records.selectAll();
    const QString medium = h.addMedium();
    h.click("radarRecordExport");
    // The dialog grows as it opens. Waiting for full scale keeps the click from going to a button
    // that is still moving.
    ASSERT_TRUE(test::waitFor([&] { return h.item("radarExportDialog").scale() == 1; }));
    EXPECT_TRUE(h.shows(QFileInfo(medium).fileName())) << "the medium by its name";
    EXPECT_FALSE(h.shows(medium));
    h.click("radarExportDialog/dialogApply");
    sweep();
    EXPECT_EQ(outcomes.last().first(), "Export completed successfully.");
    EXPECT_EQ(QDir(medium + "/RadarRecords").entryList(QDir::Files).size(), 1);
    // The medium already holds the file from the first export, and a second one must end in an
    // error, not in success.
    EXPECT_EQ(exportTo(medium), "An error occurred while exporting a file.");
    EXPECT_EQ(exportTo(""), "An error occurred while exporting. Failed to create directory");
    EXPECT_FALSE(records.property("isExporting").toBool());
    records.deleteSelectedRecords();
    EXPECT_EQ(records.rowCount(), 0);
}

/// A recording restored from a backup may be named anything: it is listed as it reads, and is still the file itself.
TEST_F(Radar, ARecordingIsNamedAsItReads)
{
    const QString folder = h.home() + "/data/RadarRecords";
    // The stored name contains a right-to-left override, a line break and a control character. In
    // the list the break becomes a space and the other two vanish, which gives "Baygnp line.db".
    const QString stored = "Bay\u202Egnp\nline\u0001.db";
    test::writeFile(folder + '/' + stored, "recording");
    openSettings();
    h.click("radarRecording");
    EXPECT_THAT(h.texts("radarRecord0"), Contains("File name: Baygnp line.db"));
    for (const QString &text : h.texts())
        EXPECT_FALSE(text.contains(QChar(0x202E)) || text.contains('\n') || text.contains(QChar(1)))
            << qPrintable(text);
    h.click("radarRecord0");
    auto &records = h.model<gui::RadarRecordModel>();
    records.deleteSelectedRecords();
    // Deleting must go by the stored name: a file looked up by its cleaned name would not be
    // found, and this one would remain.
    EXPECT_FALSE(QFile::exists(folder + '/' + stored));
}

TEST_F(Radar, PresetsAndExpertStoreReachTheRadarModule)
{
    auto &presets = h.model<gui::RadarListModel>();
    // The role number is looked up by its name, as a page would do it.
    EXPECT_TRUE(presets.setData(presets.index(0), "35", presets.roleNames().key("powerRole")));
    radars().addNewRadar(RadarKeys::HandlerMox6);
    switchOn(1);
    EXPECT_EQ(radars().getSetting(0, FilterGain).toInt(), 35);

    settings::RadarSettings store;
    // The store is filled by hand with the latest settings event, handed over as if it had just
    // been loaded.
    store.onEvent(int(Events::RadarSettingsLoaded), {}, h.events(Events::RadarSettingsChanged).back());
    const size_t edits = h.events(Events::RadarSetSetting).size();
    // Only radars 0 and 1 exist, so asking for radar 2 falls back to a range of zero.
    EXPECT_EQ(store.getSetting(2, RangeNm), "Range 0.00 nm");
    store.setSetting(2, FilterGain, 10);
    store.setSetting(1, FilterGain, qQNaN());
    sweep();
    // A value for an unknown radar and a NaN for a known one are both dropped without an event.
    EXPECT_EQ(h.events(Events::RadarSetSetting).size(), edits);

    h.showPage("common/qml/Radars/Expert/Handlers/Mox6/HandlerMox6.qml",
               {{"store", QVariant::fromValue<QObject *>(&store)}});
    h.enter("mox6TriggerThreshold/spinInput", "3.25");
    // The store lives on this function's stack while the harness outlives it, so the page that
    // uses it is closed first.
    h.closePage();
    h.restart();
    EXPECT_EQ(radars().getSetting(1, MOX6_TriggerThrs), 3.25);
}

TEST(RadarTarget, ATargetWithoutNumberSaysSo)
{
    test::Harness h;
    h.showPage("common/qml/Radar/RadarTargetWidget.qml", {{"isActive", true}});
    // Joining all texts of the title shows that this is the only one; a second would appear after
    // a bar.
    EXPECT_EQ(h.texts("targetTitle").join('|'), "Number: No data");
}

} // namespace
