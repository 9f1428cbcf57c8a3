/*
 * Feeds own ship with sentences, ready-made sensor events and settings, and checks the position,
 * motion, alerts, anchor watch and odometer that result. Heading and offsets turn a received fix
 * into the ship's position, so several tests set a heading before they look at places. Records
 * pass the sensor hub, which also decides between a master's data and the station's own. Simulated
 * time drives timeouts, alert escalation and odometer samples, and restarts show what is restored
 * from settings and files.
 */
#include "Bridge.h"
#include "ownship/sensors/Sensors.h"
#include "ownship/vessel/Odometer.h"
#include "platform/sensors/ISensorManager.h"
#include "workstation/MasterSlaveHandler.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

namespace bridge {
namespace {

using OwnShipTest = Bridge;
using sensorsProc::Sensors;

constexpr double kMetresPerMile = 1852;

// Builds a valid course record without a sentence, which lets a test say whether it came from the
// master.
SensorDataEvent courseEvent(float cog, bool fromMaster = false)
{
    const auto record = std::make_shared<GnssCogSog>();
    record->cog = cog;
    record->valid = true;
    return {SensorDatatype::CogSog, record, "GPS1", fromMaster};
}

TEST_F(OwnShipTest, TakesSoundRecordsOnlyAndMovesTheFixToTheReferencePoint)
{
    h.feedFix(kBerth, 90, 6);
    EXPECT_LT(ship().position().distanceTo(kBerth), 0.5);
    EXPECT_EQ(ship().hdg(), 90);
    EXPECT_EQ(ship().sog(), 6);

    // One shared record is altered between the sends, so each send differs from the one before
    // just in the fields set in between.
    const auto fix = std::make_shared<GnssLatLon>();
    fix->latitude = 10;
    fix->longitude = 20;
    fix->offsetX = 10.9f;
    const auto send = [&] { h.route(Events::SensorData, SensorDataEvent{SensorDatatype::LatLon, fix, "GPS1"}); };

    // Two records must be refused: one without a fix, then one that carries a checksum not marked
    // valid. The berth and the differential mode of the earlier fix show that neither got through.
    fix->modeIndicator = GnssModeIndicator::NoFix;
    send();
    fix->modeIndicator = GnssModeIndicator::Autonomous;
    fix->hasChecksum = true;
    send();
    EXPECT_LT(ship().position().distanceTo(kBerth), 0.5);
    EXPECT_EQ(ship().gnssModeIndicator(), GnssModeIndicator::Differential);

    fix->isChecksumValid = true;
    send();
    // With heading 90 the offset moves the fix towards 270. The distance is whole metres: 10.9
    // moves it by 10, within 0.1, while offsetX() still returns 10.9.
    EXPECT_LT(ship().position().distanceTo(QGeoCoordinate(10, 20).atDistanceAndAzimuth(10, 270)), 0.1);
    EXPECT_EQ(ship().offsetX(), 10.9f);

    // After the timeout the position turns invalid and the numbers NaN, so stale values cannot be
    // taken for current ones.
    h.advance(test::Harness::kFeedTimeoutMs + 2000);
    EXPECT_FALSE(ship().position().isValid());
    EXPECT_THAT((std::vector{ship().cog(), ship().sog(), ship().hdg()}), testing::Each(IsNan()));
}

TEST_F(OwnShipTest, ASlavePrefersTheMastersDataUntilTheMasterIsGone)
{
    Sensors &hub = *app().GetSensors();
    // Emitting the handler's signal by hand puts the station into the slave role with no second
    // station present.
    emit app().GetMasterSlaveHandler()->isMasterChanged(false);
    QSignalSpy changes(&hub, &Sensors::dataFromMasterAvaliableChanged);

    hub.setData(courseEvent(10, true));
    hub.setData(courseEvent(11, true));
    // The station's own course 20 is ignored while the master delivers, so 11 stays. The change
    // signal came once, with the first of the two master records.
    hub.setData(courseEvent(20));
    EXPECT_EQ(ship().cog(), 11);
    EXPECT_EQ(changes.size(), 1);
    // Distress works the other way round from the course: the master's is refused and the
    // station's own is accepted, even now.
    EXPECT_FALSE(hub.filterData(true, SensorDatatype::Distress));
    EXPECT_TRUE(hub.filterData(false, SensorDatatype::Distress));

    hub.setNoDataFromMaster();
    // The second call changes nothing, which is why the signal count is 2 and not 3. The master's
    // course is dropped at once and reads NaN until an own record arrives.
    hub.setNoDataFromMaster();
    EXPECT_THAT(ship().cog(), IsNan());
    EXPECT_EQ(changes.size(), 2);
    hub.setData(courseEvent(20));
    EXPECT_EQ(ship().cog(), 20);
}

TEST_F(OwnShipTest, WarnsOfAPoorFixAndOfAForeignDatum)
{
    const auto feedHdop = [this](const QString &hdop) {
        h.feed("$GPGGA,120000,5930,N,03015,E,2,08," + hdop + ",0,M,0,M,,");
    };
    // 4.0 is still accepted and 4.1 is not, so the pair fixes the limit to the tenth.
    feedHdop("4.1");
    EXPECT_EQ(alertText("HDOP", 3056), "HDOP exceeded");
    feedHdop("4.0");
    EXPECT_FALSE(isRaised("HDOP", 3056));

    h.feed("$GPDTM,W72,,0,N,0,E,0,W84");
    EXPECT_EQ(alertText("Different geodetic datum", 3005), "GPS1  Datum deviation");
    EXPECT_EQ(ship().datumName(), "WGS-72");
    h.feed("$GPDTM,W84,,0,N,0,E,0,W84");
    EXPECT_FALSE(isRaised("Different geodetic datum", 3005));
    // Raises the alert a second time to check its other way out: losing the datum sensor ends it
    // just as a return to W84 does.
    h.feed("$GPDTM,W72,,0,N,0,E,0,W84");
    lose(SensorType::Position, SensorDatatype::Datum);
    EXPECT_FALSE(isRaised("Different geodetic datum", 3005));
}

TEST_F(OwnShipTest, DimensionsAndPositionErrorFollowTheSettings)
{
    settings::set(VesselSettings::BARGE_LENGTH, 30);
    settings::set(VesselSettings::BARGE_WIDTH, 8);
    settings::set(VesselSettings::BARGE_DRAUGHT_CURRENT, 40);
    // The barge's draught of 40 has no effect until the barge is switched on; from then on it
    // replaces 30 as the safety depth.
    EXPECT_EQ(ship().safetyDepth(), 30);
    settings::set(VesselSettings::BARGE_IS_EXIST, true);
    // The barge's width of 8 is added on the side where it lies. On side C that gives 3 + 8 = 11;
    // position 1 moves it to side D, leaving 3 on C and 11 on D.
    EXPECT_EQ(ship().ccrpC(), 11);
    EXPECT_EQ(ship().safetyDepth(), 40);
    settings::set(VesselSettings::BARGE_POSITION, 1);
    EXPECT_EQ(ship().ccrpC(), 3);
    EXPECT_EQ(ship().ccrpD(), 11);

    // The errors 3 and 4 combine to √(3² + 4²) = 5. The second sentence has empty fields and must
    // not overwrite that result.
    h.feed("$GPGST,120000,1,,,,3,4,1\n$GPGST,120001,,,,,,,");
    EXPECT_EQ(ship().rms(), 5);
    settings::set(VesselSettings::RMS_FROM_SENSOR, false);
    settings::set(VesselSettings::MANUAL_RMS, 12);
    h.restart();
    h.feed("$GPGST,120000,1,,,,3,4,1");
    double width = 0;
    // Without a fix there is no zone: the call returns false although an RMS is available.
    EXPECT_FALSE(ship().getManeurZoneWidth(5, width));
    h.feedFix(kBerth);
    EXPECT_TRUE(ship().getManeurZoneWidth(5, width));
    // 14 is the breadth with the barge, 3 on side C plus 11 on side D. 13 is √(5² + 12²), the
    // argument joined with the manual RMS; the sensor's 5 would have given about 7.1 instead.
    EXPECT_DOUBLE_EQ(width, 14 + 13);
}

TEST_F(OwnShipTest, TheAnchorWatchSurvivesARestartAndEscalates)
{
    h.feed("$HEHDT,90,T");
    lose(SensorType::Position, SensorDatatype::LatLon);
    // A refused activation must leave the settings alone, so the radius is still 50 and not the
    // requested 100.
    EXPECT_FALSE(ship().activateAnchorWatch(100));
    EXPECT_EQ(settings::get(VesselSettings::ANCHOR_WATCH_RADIUS), 50);

    settings::set(VesselSettings::ANCHOR_X, 20.7);
    h.feedFix(kBerth, 90);
    ASSERT_TRUE(ship().activateAnchorWatch(100));
    const QGeoCoordinate anchor(settings::get(VesselSettings::ANCHOR_WATCH_LAT).toDouble(),
                                settings::get(VesselSettings::ANCHOR_WATCH_LON).toDouble());
    // The anchor lies ahead of the berth along heading 90. The setting 20.7 counts as 20 m, since
    // the 0.3 m tolerance would not admit 20.7.
    EXPECT_LT(anchor.distanceTo(kBerth.atDistanceAndAzimuth(20, 90)), 0.3);

    h.restart();
    // Attached after the restart, to the ship of the new run. The watch is not yet on at that
    // moment and comes back within the five seconds.
    QSignalSpy watching(&ship(), &vessel::OwnShip::anchorWatchEnabledChanged);
    h.advance(5000);
    EXPECT_THAT(watching, ElementsAre(QVariantList{true, false}));

    // 150 m from the anchor is outside the radius of 100 m.
    const QGeoCoordinate adrift = anchor.atDistanceAndAzimuth(150, 0);
    h.feedFix(adrift);
    EXPECT_TRUE(isRaised("Anchor watch", 3032));
    // The ship stays adrift for 60 + 62 = 122 s, with the fix repeated on the way so that the
    // position does not go stale. By then 3032 has given way to 3031.
    h.advance(60000);
    h.feedFix(adrift);
    h.advance(62000);
    h.feedFix(adrift);
    EXPECT_FALSE(isRaised("Anchor watch", 3032));
    EXPECT_TRUE(isRaised("Anchor watch", 3031));

    // The berth is 20 m from the anchor, inside the circle, which ends the alert. The next drift
    // starts again at 3032 and not at the escalated 3031.
    h.feedFix(kBerth);
    EXPECT_FALSE(isRaised("Anchor watch", 3031));
    h.feedFix(adrift);
    EXPECT_TRUE(isRaised("Anchor watch", 3032));
    EXPECT_TRUE(ship().deactivateAnchorWatch());
    h.feedFix(adrift);
    EXPECT_FALSE(isRaised("Anchor watch", 3032));
}

TEST_F(OwnShipTest, AWatchRestoredAtStartStandsOverTheChartUntilTheOperatorStopsIt)
{
    EXPECT_FALSE(h.isShown("anchorWatchStatus"));
    // Writes the settings that an active watch leaves behind, so the restart restores a watch that
    // was not started in this run.
    settings::set(VesselSettings::ANCHOR_WATCH_LAT, kBerth.latitude());
    settings::set(VesselSettings::ANCHOR_WATCH_LON, kBerth.longitude());
    settings::set(VesselSettings::ANCHOR_WATCH_RADIUS, 80);
    settings::set(VesselSettings::ANCHOR_WATCH_ENABLED, true);
    h.restart();
    h.advance(5000);
    const QGeoCoordinate adrift = kBerth.atDistanceAndAzimuth(150, 0);
    h.feedFix(adrift);
    ASSERT_TRUE(isRaised("Anchor watch", 3032));
    ASSERT_TRUE(h.isShown("anchorWatchStatus"));
    EXPECT_EQ(reading("anchorWatchCaption"), "Anchor watch: 80 m");

    h.click("anchorWatchStop");
    // Waits for the dialog to reach full size; a click during its opening could miss the button.
    ASSERT_TRUE(test::waitFor([this] { return h.item("anchorWatchStopDialog").scale() == 1; }));
    h.click("anchorWatchStopDialog/dialogCancel");
    EXPECT_TRUE(h.isShown("anchorWatchStatus"));
    EXPECT_EQ(settings::get(VesselSettings::ANCHOR_WATCH_ENABLED), true);

    h.click("anchorWatchStop");
    ASSERT_TRUE(test::waitFor([this] { return h.item("anchorWatchStopDialog").scale() == 1; }));
    h.click("anchorWatchStopDialog/dialogApply");
    EXPECT_EQ(settings::get(VesselSettings::ANCHOR_WATCH_ENABLED), false);
    EXPECT_FALSE(isRaised("Anchor watch", 3032));
    EXPECT_FALSE(h.isShown("anchorWatchStatus"));
    h.feedFix(adrift);
    EXPECT_FALSE(isRaised("Anchor watch", 3032));
}

TEST_F(OwnShipTest, TheAnchorDialogNeedsAHeadingAndARadiusThatHoldsTheVessel)
{
    QObject &dialog = h.showPage("common/qml/AnchorWatch/AnchorWatchDialog.qml");
    QMetaObject::invokeMethod(&dialog, "open");
    EXPECT_EQ(reading("anchorWatchTitle"), "A course is required for anchor watch");
    EXPECT_FALSE(h.isShown("anchorWatchActivate"));

    h.feedFix(kBerth);
    ASSERT_TRUE(test::waitFor([this] { return h.item("anchorWatchTitle").parentItem()->scale() == 1; }));
    // Drops the title near the bottom left corner, which would push part of the panel out of the
    // window. The panel has to stop with its own corner exactly in the window's.
    h.drag(test::Harness::centerOf(h.item("anchorWatchTitle")), {5, h.window()->height() - 5});
    const QQuickItem &panel = h.item("anchorWatchDialog");
    EXPECT_EQ(panel.mapToScene({0, panel.height()}).toPoint(), QPoint(0, h.window()->height()));

    h.enter("anchorWatchRadius", "12");
    h.click("anchorWatchActivate");
    EXPECT_EQ(settings::get(VesselSettings::ANCHOR_WATCH_ENABLED), true);
    // A radius of 12 is not refused but raised to 20 before it is stored.
    EXPECT_EQ(settings::get(VesselSettings::ANCHOR_WATCH_RADIUS), 20);
}

TEST_F(OwnShipTest, TheOdometerCountsWhatWasSailedAndKeepsIt)
{
    // Puts the ship the given miles north of the berth, waits half a minute for the odometer to
    // take it in, and returns the trip so far.
    const auto sampleAt = [this](double milesNorth) {
        h.feedFix(kBerth.atDistanceAndAzimuth(milesNorth * kMetresPerMile, 0));
        h.advance(30000);
        return ship().odometer()->tripDistance();
    };
    h.advance(65000); // at the restored position, far from the first fix
    EXPECT_EQ(sampleAt(0), 0);
    // Short moves are held back but not lost: 0.02 and 0.04 miles still read zero, and at 0.06 the
    // whole way since the start is counted.
    EXPECT_EQ(sampleAt(0.02), 0);
    EXPECT_EQ(sampleAt(0.04), 0);
    EXPECT_NEAR(sampleAt(0.06), 0.06, 0.001);
    EXPECT_NEAR(sampleAt(2), 2, 0.01);

    h.showPage(kSettingsPages + "Odometer.qml");
    EXPECT_EQ(reading("tripDistance"), "2.0 NM");
    app().GetGui()->setIsAdminPrivilegesEnabled(false);
    // Without admin rights the total is locked, while the trip can still be reset.
    EXPECT_FALSE(h.item("resetTotal").isEnabled());
    h.click("resetTrip");
    h.clickText("Reset");
    EXPECT_EQ(reading("tripDistance"), "0.0 NM");
    EXPECT_EQ(reading("totalDistance"), "2.0 NM");
    // One more mile, from 2 to 3: the trip restarts at 1 and the total reaches 3.
    sampleAt(3);

    const QString file = QString::fromStdString(app().GetSettings()->getAppPaths().data) + "/Odometer/Odometer";
    // Read before the restart, so the total must already be on disk while the application runs.
    EXPECT_NEAR(QJsonDocument::fromJson(test::readFile(file))["Full"].toDouble(), 3, 0.01);
    h.restart();
    EXPECT_NEAR(ship().odometer()->tripDistance(), 1, 0.01);
    EXPECT_NEAR(ship().odometer()->totalDistance(), 3, 0.01);
    EXPECT_NEAR(ship().position().distanceTo(kBerth), 3 * kMetresPerMile, 1);
}

TEST_F(OwnShipTest, CountersThatCannotBeReadAreNamedAndNeverWrittenOver)
{
    const QString file = QString::fromStdString(app().GetSettings()->getAppPaths().data) + "/Odometer/Odometer";
    const QByteArray stored = R"({"Full": 120, "Trip": 4})";
    for (auto [content, isLocked, problem] : test::unreadableFiles(stored, 16, "Odometer cannot be read (%1)")) {
        SCOPED_TRACE(problem.toStdString());
        // What a copy cut off leaves: the file is kept whole beside the new one, and its total counts on.
        const bool isDamaged = problem.contains("it is damaged");
        if (isDamaged) {
            // Cuts the text just before "Trip": the total of 120 is still there to be found, the
            // trip of 4 is gone.
            content = stored.left(stored.indexOf("\"Trip"));
            problem = QDir::toNativeSeparators(file) + " is damaged (it is damaged: ";
        }
        {
            const test::UnreadableOnDisk onDisk(file, content, isLocked);
            // Counted before the restart, because the log keeps earlier lines; a file that cannot
            // be opened must add exactly one.
            const qsizetype unopened = h.log().filter("failed to read data file").size();
            h.restart();
            EXPECT_TRUE(h.shows(problem));
            h.advance(65000);
            for (const double milesNorth : {0.0, 1.0, 2.0}) {
                h.feedFix(kBerth.atDistanceAndAzimuth(milesNorth * kMetresPerMile, 0));
                h.advance(30000);
            }
            // A file that cannot be opened leaves the odometer off.
            EXPECT_NEAR(ship().odometer()->tripDistance(), isDamaged ? 2 : 0, 0.01);
            // Two miles are sailed after the start. A damaged file gives 120 + 2 = 122 with the
            // trip counted from zero.
            EXPECT_NEAR(ship().odometer()->totalDistance(), isDamaged ? 122 : 0, 0.01);
            EXPECT_EQ(h.log().filter("failed to read data file").size(), unopened + (isDamaged ? 0 : 1));
            EXPECT_EQ(ship().odometer()->resetTripDistance(), isDamaged);
        }
        const QStringList kept = QDir(QFileInfo(file).path()).entryList({"Odometer.damaged-*"});
        // The old content must survive byte for byte: in the single set-aside copy if it was
        // damaged, in place otherwise. With no copy or several, the comparison falls back to the
        // new file and fails.
        EXPECT_EQ(test::readFile(isDamaged && kept.size() == 1 ? QFileInfo(file).path() + '/' + kept.front() : file),
                  content);
        if (isDamaged)
            EXPECT_NEAR(QJsonDocument::fromJson(test::readFile(file))["Full"].toDouble(), 122, 0.01);
    }
    // With the readable file back the total is 120 again, so the earlier rounds left no lasting
    // refusal behind.
    test::writeFile(file, stored);
    h.restart();
    EXPECT_EQ(ship().odometer()->totalDistance(), 120);
    EXPECT_FALSE(h.shows("Odometer cannot be read"));
}

} // namespace
} // namespace bridge
