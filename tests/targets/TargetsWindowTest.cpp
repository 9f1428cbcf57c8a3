/*
 * Runs the application in a Harness, feeds it NMEA sentences, clicks and simulated time, and reads
 * back its pages, target table, chart and alert list. The fixture starts its tests with AIS shown,
 * a fix at kOwnPosition on course 0 at 10 knots, and the chart centred there; tests that need
 * another start build their own Harness. Targets age as time is advanced, and `sail` repeats the
 * own fix meanwhile so that only the targets fall silent. Results that may come late are polled
 * with `waitFor`, and several checks that something did not happen come after such a wait, when it
 * would have had its chance.
 */
#include "Stations.h"

#include "host/engine/targets/AisManager.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/engine/ISdkManager.h"
#include "platform/radar/IRadarPlugin.h"
#include "settings/Settings.h"
#include "support/ChartView.h"
#include "targets/AisModel.h"
#include "targets/Targets.h"
#include "targets/TargetsTableModel.h"
#include "targets/TargetsTableProxyModel.h"
#include "targets/UswRadioStationHandler.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>

using namespace qorvanta::ecs;
using namespace test;
using namespace testing;
using settings::TargetsSettings;
using Kind = AisStation::Kind;

namespace {

// The ten digits are the nine of the MMSI and a closing zero, so 2300000010 is station 230000001.
// The group 1500100502 reads as quadrant 1 (north-west), 50°01' and 005°02', about 1.6 NM from
// kOwnPosition.
const QString kStationReport = "$CDDSC,20,2300000010,00,21,26,1500100502,1902,,,B,E\n"
                               "$CDDSE,1,1,A,2300000010,00,00000000,02,0065,03,1234";
// Quadrant 1, 49°59' and 005°01', with nature 05, shown as "Sinking". The closing E announces an
// expansion, and the call raises no alarm until that has come.
const QString kDistressCall = "$CDDSC,12,2300000020,12,05,00,1495900501,2019,,,S,E";
// Supplies the decimals of the call's minutes: 5000 and 2500 turn 59' and 01' into 59.5' and
// 1.25', the `wreck` position of the tests below.
const QString kExpansion = "$CDDSE,1,1,A,2300000020,00,50002500";

/// Active or over.
qsizetype alertsSaying(const QString &text)
{
    // isActive is deliberately not asked, so an alarm that is over but still listed counts too. A
    // result of 0 therefore proves that the alarm has left the list, which activeAlertMessages()
    // cannot show.
    return std::ranges::count_if(app().getAlertsManager()->getAlerts(nullptr), [&](const auto &alert) {
        return QString::fromStdWString(alert->getMessage()) == text;
    });
}

class TargetsWindow : public Test
{
protected:
    TargetsWindow()
    {
        settings::set(TargetsSettings::AIS_SHOW, true);
        h.feedFix(kOwnPosition, 0, 10);
        ChartView(h).show(kOwnPosition, 60'000);
    }

    void hear(const AisStation &station)
    {
        for (const std::string &sentence : sentencesOf(station))
            h.feed(QString::fromStdString(sentence));
    }

    void clickOn(const QGeoCoordinate &place) { h.click(ChartView(h).pointOf(place)); }

    /// Keeps own position alive meanwhile.
    void sail(int seconds)
    {
        // sail(65) advances 20, 20, 20 and 5 seconds, with a fix after each step. One long advance
        // could let the own fix time out, and the test would then see a lost position as well as a
        // silent target.
        for (; seconds > 0; seconds -= 20) {
            h.advance(std::min(seconds, 20) * 1000);
            h.feedFix(kOwnPosition, 0, 10);
        }
    }

    QStringList column(gui::TargetRow::Role role)
    {
        // Read through the proxy, the cells come in the order the table shows, not the order in
        // which the targets were heard. A row is addressed by role, so column 0 serves for every
        // value.
        const QAbstractItemModel &proxy = *h.model<gui::TargetsTableModel>().proxy();
        QStringList cells;
        for (int row = 0; row < proxy.rowCount(); ++row)
            cells << proxy.index(row, 0).data(role).toString();
        return cells;
    }

    // As a member it is built before the constructor's body runs, which already feeds it and draws
    // on it.
    Harness h;
};

TEST_F(TargetsWindow, EachKindOfStationGetsItsPage)
{
    // Each station has a bearing of its own, so a click meets just one. TERN starts 0.71 NM east
    // of the own track and runs due south while own ship runs due north; the sideways distance
    // never changes, so 0.71 NM is also the closest approach.
    const struct {
        AisStation station;
        const char *page;
        QStringList texts;
    } cases[] = {
        {placed({Kind::ClassA, 200000001, "TERN", "TRN"}, 45, 1, 180, 10),
         "aisVesselInfo",
         {"Name: TERN", "200000001", "0.71 NM", "045.0°", "Under way using engine"}},
        {placed({Kind::BaseStation, 2000002}, 135, 1), "aisBaseStationInfo", {"Name: Base station", "2000002"}},
        {placed({Kind::RescueAircraft, 111200003}, 225, 1, 0, 90), "aisSARInfo", {"111200003", "GNSS"}},
        {placed({Kind::VirtualAid, 992006004, "WRECK", {}, 28}, 315, 1),
         "aisAtoNInfo",
         {"Virtual", "Buoy, isolated danger"}},
        {placed({Kind::ClassA, 970000005}, 90, 1), "aisVesselInfo", {"Type of device:", "AIS-SART"}},
    };
    for (const auto &c : cases) {
        hear(c.station);
        clickOn(c.station.vessel.position());
        // The texts need only be among those on the page, so a page may gain fields without
        // breaking this.
        EXPECT_THAT(h.texts(c.page), IsSupersetOf(c.texts));
    }
    // The last station of the table lies here and is still selected, so this is a second click on
    // it: it takes the selection away and closes the page.
    clickOn(offOwnShip(90, 1));
    EXPECT_EQ(app().GetTargets()->isTargetSelected(), -1);
    EXPECT_FALSE(h.isShown("aisVesselInfo"));
}

TEST_F(TargetsWindow, TheActivationButtonDoesWhatItSays)
{
    hear(placed({Kind::ClassA, 200000001}, 270, 3));
    const auto &ais = dynamic_cast<host::AisManager &>(*app().getSDKManager()->getAisManager());
    // The order matters: the target must be active before there is anything to deactivate. The
    // signal stands in for the chart asking for the button, and the button must vanish after each
    // use.
    for (const bool activate : {true, false}) {
        emit app().GetTargets()->setAISActivateVisible(activate, 300, 300, 200000001, true);
        h.clickText(activate ? "Activate" : "Deactivate");
        // Guards the front() below, which must not be called on an empty list.
        ASSERT_EQ(ais.states().size(), 1u);
        EXPECT_EQ(ais.states().front().isActive, activate);
        EXPECT_FALSE(h.isShown("aisActivateButton"));
    }
}

TEST_F(TargetsWindow, TheTableSortsSelectsCentresAndDetails)
{
    hear(placed({Kind::ClassA, 200000001, "ZULU;ONE"}, 90, 1, 0, 5));
    hear(placed({Kind::ClassB, 200000002, "ALFA"}, 180, 4));
    // Adds a radar target numbered 7, at 3.0 NM on 010°, and a radio station without a name, so
    // the table holds three sources at once.
    h.feed("$RATTM,07,3.0,10.0,T,5.0,180.0,T,,,N,MIKE,T,,,A\n" + kStationReport);
    h.evaluate("sdkView.showBasementWidget('TargetsTableWidget')");
    const auto &table = h.model<gui::TargetsTableModel>();
    h.item("targetsTable");
    // Sorted by name at first, with the nameless station last, although an empty text would sort
    // first in a plain comparison.
    EXPECT_THAT(column(gui::TargetRow::NameRole), ElementsAre("ALFA", "MIKE", "ZULU;ONE", ""));
    EXPECT_THAT(column(gui::TargetRow::SourceRole), ElementsAre("AIS", "ARPA", "AIS", "DSC"));
    EXPECT_THAT(h.texts("targetsTable"), IsSupersetOf({"4.0NM", "---", "180.0°"}));

    h.clickText("ZULU;ONE");
    // The selection belongs to the target, not to the row number: ZULU;ONE goes from row 2 to 0
    // and then to 3 as the order changes beneath it.
    EXPECT_EQ(table.selectedRow(), 2);
    h.click("targetsHeader3");
    EXPECT_EQ(table.selectedRow(), 0);
    h.click("targetsHeader3");
    // The first click on this header sorts by rising distance, the second by falling: 4 NM, 3 NM,
    // about 1.6 NM for the radio station, and 1 NM.
    EXPECT_THAT(column(gui::TargetRow::NumberRole), ElementsAre("200000002", "7", "230000001", "200000001"));
    EXPECT_EQ(table.selectedRow(), 3);
    // The QML selection is a second record of the same choice and must follow the model, with no
    // stale row left selected.
    EXPECT_TRUE(h.evaluate("selection.count === 1 && selection.contains(3)", &h.item("targetsTable")).toBool());

    // Row 0 is now ALFA, 4 NM south. The buttons are named by row, so they depend on the sorting
    // above. The tolerance is in metres.
    h.click("targetCenter0");
    EXPECT_LT(ChartView(h).center().distanceTo(offOwnShip(180, 4)), 5);
    h.click("targetDetails3");
    EXPECT_THAT(h.texts("targetDetailsTable"), IsSupersetOf({"ZULU;ONE", "1.00 NM", "090.0°"}));
    h.click("targetsBack");
    EXPECT_TRUE(h.isShown("targetsTable"));
    EXPECT_EQ(table.selectedRow(), 3);
}

TEST_F(TargetsWindow, ALostAidAlertsUntilItIsForgotten)
{
    // The two aids lie just inside and just outside the radius of 1 within which a lost target
    // raises an alert.
    hear(placed({Kind::Aid, 992000001, "NEAR"}, 90, 0.9));
    hear(placed({Kind::Aid, 992000002, "FAR"}, 270, 1.1));
    clickOn(offOwnShip(90, 0.9));
    ASSERT_EQ(app().GetTargets()->isTargetSelected(), 0);
    sail(405);
    ASSERT_TRUE(waitFor([] { return activeAlertMessages().contains("Lost target 992000001"); }));
    // Both fell silent together, so ten more seconds give the far one time to alert as well; only
    // then does its absence mean anything.
    sail(10);
    EXPECT_THAT(activeAlertMessages(), Not(Contains("Lost target 992000002")));
    sail(60);
    EXPECT_TRUE(waitFor([] { return !activeAlertMessages().contains("Lost target 992000001"); }));
    // Forgetting the target must also end its selection, or the window would go on pointing at a
    // target that is gone.
    EXPECT_EQ(app().GetTargets()->isTargetSelected(), -1);
}

TEST_F(TargetsWindow, ARescueTransmitterThatTurnsActiveSoundsTheAlarmUntilItStops)
{
    // A SART's safety broadcasts, as gpsdecode reads them: type 14 from 970000002, "SART ACTIVE" and "SART TEST".
    const QString sartActive = "!AIVDM,1,1,,A,>>M46PQ<59B04=@UHD,2*38";
    const QString sartTest = "!AIVDM,1,1,,A,>>M46PQ<59B1@E=@,2*51";
    const QString mobAlarm = "AIS MOB 972000001 active", sartAlarm = "AIS-SART 970000002 active";
    // Text alone is not enough: the alert must be active and of priority Alarm, so a warning with
    // the same words does not pass.
    const auto isAlarm = [](const QString &message) {
        return std::ranges::any_of(app().getAlertsManager()->getAlerts(nullptr), [&](const auto &alert) {
            return alert->isActive() && QString::fromStdWString(alert->getMessage()) == message &&
                   alert->getPriority() == qorvanta::bam::AlertPriority::Alarm;
        });
    };
    // All three send ordinary Class A position reports. The number decides what they are called
    // (970 AIS-SART, 972 MOB, 974 EPIRB), and the status whether they alarm: 14 does, 15 does not.
    AisStation mob = placed({Kind::ClassA, 972000001}, 90, 0.5);
    mob.navigationalStatus = 14;
    AisStation sart = placed({Kind::ClassA, 970000002}, 180, 0.5);
    sart.navigationalStatus = 15;
    AisStation epirb = placed({Kind::ClassA, 974000003}, 270, 0.5);
    epirb.navigationalStatus = 14;

    // The SART is heard first, so once the MOB alarm is up the SART's report has had its turn too,
    // and the missing alarm below is a result rather than a matter of timing.
    hear(sart);
    hear(mob);
    ASSERT_TRUE(waitFor([&] { return isAlarm(mobAlarm); }));
    EXPECT_FALSE(isAlarm(sartAlarm)) << "a transmitter under test";
    // The position report said status 15, so this alarm comes from the text broadcast alone; the
    // test broadcast that follows must end it again.
    h.feed(sartActive);
    ASSERT_TRUE(waitFor([&] { return isAlarm(sartAlarm); }));
    h.feed(sartTest);
    EXPECT_TRUE(waitFor([&] { return !activeAlertMessages().contains(sartAlarm); }));

    sail(200);
    EXPECT_TRUE(waitFor([&] { return !activeAlertMessages().contains(mobAlarm); })) << "lost";

    settings::set(TargetsSettings::AIS_SART_ALERT, false);
    hear(epirb);
    sail(6);
    EXPECT_THAT(activeAlertMessages().filter("EPIRB-AIS"), IsEmpty());
    // No further report is fed: turning the setting on must raise the alarm for a transmitter that
    // is already known.
    settings::set(TargetsSettings::AIS_SART_ALERT, true);
    EXPECT_TRUE(waitFor([&] { return isAlarm("EPIRB-AIS 974000003 active"); }));
}

TEST_F(TargetsWindow, TheAlarmOfARescueTransmitterLeavesTheListOnceItIsForgotten)
{
    // Forged transmitters that come and go, each active once, must not fill the list with alarms that are over.
    const auto standing = [](int mmsi) { return alertsSaying(QStringLiteral("AIS-SART %1 active").arg(mmsi)); };
    constexpr int kFirst = 970000100, kCount = 5;
    for (int mmsi = kFirst; mmsi < kFirst + kCount; ++mmsi) {
        // Bearings 0, 36, 72, 108 and 144 keep the five apart.
        AisStation sart = placed({Kind::ClassA, std::uint32_t(mmsi)}, 36 * (mmsi - kFirst), 0.5);
        sart.navigationalStatus = 14;
        hear(sart);
    }
    // Exactly one alarm for the last transmitter; the earlier ones were heard before it.
    ASSERT_TRUE(waitFor([&] { return standing(kFirst + kCount - 1) == 1; }));

    sail(200);
    ASSERT_TRUE(
        waitFor([&] { return !activeAlertMessages().contains(QStringLiteral("AIS-SART %1 active").arg(kFirst)); }));
    // Two stages follow the silence. After 200 seconds the alarm is no longer active but stays in
    // the list; after 400 the transmitter is forgotten and the entry goes with it.
    EXPECT_EQ(standing(kFirst), 1) << "over, and not yet acknowledged";
    sail(200);
    for (int mmsi = kFirst; mmsi < kFirst + kCount; ++mmsi)
        EXPECT_TRUE(waitFor([&] { return standing(mmsi) == 0; })) << mmsi;
}

TEST_F(TargetsWindow, ABroadcastHeardBeforeAnyPositionSoundsTheAlarmWithoutPlacingATarget)
{
    // What gpsdecode reads as type 14 from 970000002, "SART ACTIVE", and as type 12 from 972000014 to 211000000,
    // "MOB ACTIVE".
    ASSERT_EQ(safetyMessage(970000002, "SART ACTIVE"), "!AIVDM,1,1,,A,>>M46PQ<59B04=@UHD,2*38\r\n");
    ASSERT_EQ(safetyMessage(972000014, "MOB ACTIVE", 211000000), "!AIVDM,1,1,,A,<>Nv;3PjCVd0=?2P13D9F5,0*03\r\n");
    const QString mobAlarm = "AIS MOB 972000011 active", epirbAlarm = "EPIRB-AIS 974000013 active";
    const auto numbers = [this] {
        // The refresh brings the model up to date, so an empty result means no target and not an
        // old picture.
        h.model<gui::TargetsTableModel>().refresh();
        return column(gui::TargetRow::NumberRole);
    };
    for (const auto &[mmsi, text] :
         {std::pair{972000011u, "MOB ACTIVE"}, {972000012u, "MOB TEST"}, {974000013u, "EPIRB ACTIVE"}})
        h.feed(QString::fromStdString(safetyMessage(mmsi, text)));
    h.feed(QString::fromStdString(safetyMessage(972000014, "MOB ACTIVE", 211000000)));
    // Each count must be exactly 1: a repeated alarm would fail here just as a missing one would.
    ASSERT_TRUE(waitFor([&] {
        const QStringList active = activeAlertMessages();
        return active.count(mobAlarm) == 1 && active.count(epirbAlarm) == 1 &&
               active.count("AIS MOB 972000014 active") == 1;
    }));
    EXPECT_THAT(activeAlertMessages().filter("972000012"), IsEmpty()) << "under test";
    const auto &ais = dynamic_cast<host::AisManager &>(*app().getSDKManager()->getAisManager());
    // A broadcast carries no position, so its sender may alarm but must appear neither on the
    // chart nor in the table.
    EXPECT_THAT(ais.states(), IsEmpty()) << "nothing to draw";
    EXPECT_THAT(numbers(), IsEmpty());

    // The position report comes from a transmitter already alarming by broadcast. It must take
    // over that alarm: the table gains one row while the list still holds one entry.
    AisStation mob = placed({Kind::ClassA, 972000011}, 90, 0.5);
    mob.navigationalStatus = 14;
    hear(mob);
    EXPECT_THAT(numbers(), ElementsAre("972000011"));
    h.advance(2000);
    EXPECT_EQ(alertsSaying(mobAlarm), 1) << "one alarm, not two";
    EXPECT_TRUE(activeAlertMessages().contains(mobAlarm));

    // The broadcast alone falls silent and is forgotten as a position report does, only later.
    sail(480);
    // One of the two was last heard by a position report, the other only ever by broadcast; after
    // 480 seconds both entries must have left the list.
    EXPECT_TRUE(waitFor([&] { return alertsSaying(mobAlarm) == 0 && alertsSaying(epirbAlarm) == 0; }));
}

TEST_F(TargetsWindow, BroadcastsFromEverNewTransmittersKeepOnlyTheNewestAlarms)
{
    // As many transmitters are kept before their position as the list keeps with one.
    settings::set(TargetsSettings::AIS_MAX_CAPACITY_AIS, 20);
    constexpr std::uint32_t kFirst = 970000300, kCount = 25;
    const auto alarmOf = [](std::uint32_t mmsi) { return QStringLiteral("AIS-SART %1 active").arg(mmsi); };
    for (std::uint32_t mmsi = kFirst; mmsi < kFirst + kCount; ++mmsi) {
        h.feed(QString::fromStdString(safetyMessage(mmsi, "SART ACTIVE")));
        // The time between the broadcasts gives them a clear order of age, on which the choice of
        // the ones to drop rests.
        h.advance(500);
    }
    ASSERT_TRUE(waitFor([&] { return activeAlertMessages().filter(" active").size() == 20; }));
    h.advance(2000);
    // With 25 senders and room for 20, numbers 970000300 to 970000304 are dropped and leave no
    // entry, not even one that is over; 970000305 to 970000324 keep one each.
    for (std::uint32_t mmsi = kFirst; mmsi < kFirst + kCount; ++mmsi)
        EXPECT_EQ(alertsSaying(alarmOf(mmsi)), mmsi < kFirst + kCount - 20 ? 0 : 1) << mmsi;
}

TEST_F(TargetsWindow, TheFullListReplacesTheNearlyFullOne)
{
    const auto capacityAlertIs = [this](const QString &text) {
        h.advance(2000);
        // Compares the whole filtered list, so the earlier capacity alert must be gone before the
        // new one counts as shown.
        return waitFor([&] { return activeAlertMessages().filter("capacity") == QStringList{text}; });
    };
    settings::set(TargetsSettings::AIS_MAX_CAPACITY_AIS, 20);
    // 19 of 20 is 95%, the lowest share that counts as nearly full; the next station makes it
    // 100%.
    for (unsigned number = 1; number <= 19; ++number)
        hear(placed({Kind::BaseStation, 2000000 + number}, number, 5));
    EXPECT_TRUE(capacityAlertIs("AIS targets capacity is about to be exceeded - 95%"));
    hear(placed({Kind::BaseStation, 2000020}, 20, 5));
    EXPECT_TRUE(capacityAlertIs("AIS targets capacity has been exceeded - 100%"));
}

TEST_F(TargetsWindow, AnApproachingVesselEntersTheGuardZoneTurnsDangerousAndIsLost)
{
    settings::set(TargetsSettings::AIS_CPA_TCPA_ALERT, true);
    // Own ship steers north and TERN south, both at 10 knots, so they close at 20: from 3.5 NM
    // they would meet in 10.5 minutes, from 0.6 NM in under two.
    const auto alertsAt = [this](double distanceNm) {
        hear(placed({Kind::ClassA, 200000001, "TERN"}, 0, distanceNm, 180, 10));
        h.advance(1000);
        return activeAlertMessages().filter("TERN");
    };
    EXPECT_THAT(alertsAt(3.5), IsEmpty());
    // The edge of the guard zone lies between 3.5 and 2.9 NM, so this report is the first inside
    // it.
    EXPECT_THAT(alertsAt(2.9), ElementsAre("AIS target TERN in the guard zone"));
    // Contains, not ElementsAre: the guard zone alert may still stand beside this one.
    EXPECT_THAT(alertsAt(0.6), Contains("Dangerous AIS target TERN"));
    sail(65);
    // Once lost, the vessel must leave this one alert; the guard zone and danger alerts end with
    // it.
    EXPECT_THAT(activeAlertMessages().filter("TERN"), ElementsAre("Lost AIS target TERN"));
}

TEST_F(TargetsWindow, ADistressOutlivesARestartUntilTheOperatorEndsIt)
{
    const QString alarm = "Vessel 230000002 Sinking";
    const QGeoCoordinate wreck(49 + 59.5 / 60, -(5 + 1.25 / 60));
    // Asks the handler itself, since a station without an alarm leaves no trace in the alert list.
    const auto isKnown = [](quint64 mmsi) {
        ITargetSP target;
        return app().GetUswRadioStationHandler()->getTarget(mmsi, target);
    };
    h.feed(kStationReport + '\n' + kDistressCall);
    // The call has announced an expansion, so its position is not complete and it has to wait.
    EXPECT_THAT(activeAlertMessages(), Not(Contains(alarm)));
    h.feed(kExpansion);
    EXPECT_THAT(activeAlertMessages(), Contains(alarm));
    app().GetUswRadioStationHandler()->centerOnFirstDistressTarget();
    EXPECT_LT(ChartView(h).center().distanceTo(wreck), 1);
    // An ordinary station is forgotten somewhere between 55 and 77 seconds after its last report.
    // The distress was heard at the same moment and must outlast that.
    sail(55);
    EXPECT_TRUE(isKnown(230000001));
    sail(22);
    EXPECT_FALSE(isKnown(230000001));

    h.restart();
    // Nothing is fed after the restart, so the alarm can only come from the stored list.
    EXPECT_THAT(activeAlertMessages(), Contains(alarm));
    // Own ship is put 2 NM south of the wreck, which gives the "2.00 NM" expected on the page.
    h.feedFix(host::geodesy::greatCirclePoint(wreck, 180, 2));
    ChartView(h).show(wreck, 60'000);
    clickOn(wreck);
    EXPECT_THAT(h.texts("uswTargetInfo"), IsSupersetOf({"MMSI: 230000002", "Sinking", "2.00 NM"}));
    h.click("endDistressButton");
    h.clickText("End");
    EXPECT_THAT(activeAlertMessages(), Not(Contains(alarm)));
    // Ending the distress only turns it back into an ordinary station, which then ages out in the
    // same 77 seconds.
    EXPECT_TRUE(isKnown(230000002));
    sail(77);
    EXPECT_FALSE(isKnown(230000002));
}

TEST_F(TargetsWindow, AStationListThatCannotBeReadIsKeptAndNamedAndItsCallSoundsOnceItCan)
{
    const QString alarm = "Vessel 230000002 Sinking";
    h.feed(kDistressCall + '\n' + kExpansion);
    ASSERT_TRUE(app().GetUswRadioStationHandler()->saveJson());
    const QString file =
        QString::fromStdString(app().GetSettings()->getAppPaths().configuration) + "/usw_radiostation/uswTargets.json";
    // Taken while the list is good: the damaged cases are made from it, and it is put back at the
    // end.
    const QByteArray stored = test::readFile(file);
    const auto keepsIt = [&](const QString &problem) {
        // Only a start reads the file, so each case needs a restart while the bad file is in
        // place.
        h.restart();
        EXPECT_THAT(activeAlertMessages(), Not(Contains(alarm)));
        EXPECT_TRUE(h.shows("uswTargets.json " + problem));
        EXPECT_TRUE(h.shows("It is kept as it is"));
        // A call heard meanwhile sounds all the same.
        h.feed("$CDDSC,12,2300000030,12,06,00,1495900501,2019,,,S,E\n$CDDSE,1,1,A,2300000030,00,50002500");
        EXPECT_THAT(activeAlertMessages(), Contains("Vessel 230000003 The ship is disabled and drifting"));
        // The new call, this report and a minute of sailing are changes that would normally be
        // worth storing; the comparison after the block checks that none of them overwrote the
        // file.
        h.feed(kStationReport);
        sail(60);
    };

    std::vector<test::UnreadableFile> cases = test::unreadableFiles(stored, 16, "cannot be read (%1)");
    cases.push_back({"{}", false, "cannot be read (it holds no list of stations)"});
    for (const auto &[content, isLocked, problem] : cases) {
        SCOPED_TRACE(problem.toStdString());
        {
            // Lives only for this block, so the file is compared after `onDisk` has been
            // destroyed.
            const test::UnreadableOnDisk onDisk(file, content, isLocked);
            // The log keeps growing from case to case, so only the increase over this count is
            // checked.
            const qsizetype unloaded = h.log().filter("failed to load usw targets").size();
            keepsIt(problem);
            // A file that was opened counts as loaded, however little it held.
            const bool isOpened = problem.contains("it is damaged") || problem.contains("no list");
            EXPECT_EQ(h.log().filter("failed to load usw targets").size(), unloaded + (isOpened ? 0 : 1));
        }
        EXPECT_TRUE(test::readFile(file) == content);
    }

    test::writeFile(file, stored);
    h.restart();
    // The call was never sent again: it sounds now because the file kept it through all the failed
    // starts.
    EXPECT_THAT(activeAlertMessages(), Contains(alarm));
    EXPECT_FALSE(h.shows("uswTargets.json"));
}

TEST_F(TargetsWindow, CallsThatAwaitTheirExpansionAreBoundedAndTheNewestKept)
{
    UswRadioStationHandler &radio = *app().GetUswRadioStationHandler();
    const auto send = [&](const std::shared_ptr<qorvanta::sensors::SensorData> &record) {
        // Calls and expansions carry the same sensor name, since an expansion only completes a
        // call from its own port.
        radio.addDistressInfo({.dataType = record->dataType(), .data = record, .sensorName = "VHF1"});
    };
    const auto call = [&](quint64 mmsi) {
        auto record = std::make_shared<qorvanta::sensors::DistressInfo>();
        record->formatSpecifier = "12";
        record->hasExpansion = true;
        record->mmsi = mmsi;
        record->nature = 5;
        record->latitudeDegrees = record->longitudeDegrees = 1;
        send(record);
    };
    // Asking changes the state: it sends the expansion, and only a call still waiting turns into a
    // target. Each number can therefore be asked once, after all the calls are in.
    const auto isInDistress = [&](quint64 mmsi) {
        auto expansion = std::make_shared<qorvanta::sensors::DistressAdditionalInfo>();
        expansion->mmsi = mmsi;
        send(expansion);
        ITargetSP target;
        return radio.getTarget(mmsi, target);
    };

    constexpr quint64 kFirst = 211000000, kMost = UswRadioStationHandler::kMostPendingCalls;
    // The bound is inclusive, so one call more than kMost is sent and kFirst, the oldest, drops
    // out.
    for (quint64 mmsi = kFirst; mmsi <= kFirst + kMost; ++mmsi)
        call(mmsi);
    call(kFirst + 1); // sent again, it is the newest
    // With kFirst + 1 renewed, kFirst + 2 is the oldest, and this new call pushes it out; kFirst +
    // 3 stays.
    call(kFirst + kMost + 1);
    EXPECT_FALSE(isInDistress(kFirst));
    EXPECT_TRUE(isInDistress(kFirst + 1));
    EXPECT_FALSE(isInDistress(kFirst + 2));
    EXPECT_TRUE(isInDistress(kFirst + 3));
    EXPECT_TRUE(isInDistress(kFirst + kMost + 1));
}

// Anyone with a transmitter may send an expansion of another's number: only one that comes in on the call's own port
// places it.
TEST_F(TargetsWindow, ACallTakesTheExpansionOfItsOwnPortAlone)
{
    const QGeoCoordinate wreck(49 + 59.5 / 60, -(5 + 1.25 / 60));
    h.feed(kDistressCall, 1);
    // Same number, other port, other decimals. Had it been accepted, the minutes would read
    // 59.9999' instead of 59.5', about 900 metres off, which the check to within one metre would
    // reveal.
    h.feed("$CDDSE,1,1,A,2300000020,00,99999999", 2);
    EXPECT_THAT(activeAlertMessages(), Not(Contains("Vessel 230000002 Sinking")));
    h.feed(kExpansion, 1);
    EXPECT_THAT(activeAlertMessages(), Contains("Vessel 230000002 Sinking"));
    app().GetUswRadioStationHandler()->centerOnFirstDistressTarget();
    EXPECT_LT(ChartView(h).center().distanceTo(wreck), 1);
}

TEST_F(TargetsWindow, AStationListThatCannotBeStoredSaysSo)
{
    h.feed(kDistressCall + '\n' + kExpansion);
    UswRadioStationHandler &radio = *app().GetUswRadioStationHandler();
    EXPECT_TRUE(radio.saveJson());
    const QString file =
        QString::fromStdString(app().GetSettings()->getAppPaths().configuration) + "/usw_radiostation/uswTargets.json";
    QFile::remove(file);
    // A directory that is not empty now bears the file's name, so the list can be neither written
    // there nor moved into place.
    QDir().mkpath(file + "/in the way");
    EXPECT_FALSE(radio.saveJson());
}

TEST_F(TargetsWindow, ARendezvousOffersItsPage)
{
    hear(placed({Kind::ClassA, 200000001}, 45, 1));
    clickOn(offOwnShip(45, 1));
    // The vessel alone offers no such button; it takes the event below.
    EXPECT_FALSE(h.isShown("rendezvousButton"));
    // 125 seconds become "2m 5sec" and the distance of 2 becomes "2.00 NM" on the page.
    h.route(Events::Rendezvous, RendezvousInfo{1, true, offOwnShip(0, 2), 0, 125, 2, false, 1, 1, L"TERN"});
    h.click("rendezvousButton");
    EXPECT_THAT(h.texts("aisRendezvousInfo"),
                IsSupersetOf({"2.00 NM", "2m 5sec", "The rendezvous point is in an unsafe area"}));
    h.click("rendezvousCenter");
    EXPECT_LT(ChartView(h).center().distanceTo(offOwnShip(0, 2)), 1);
    // An empty RendezvousInfo withdraws the offer. The open page must then give way to the
    // vessel's own page rather than stay with old figures.
    h.route(Events::Rendezvous, RendezvousInfo{});
    EXPECT_TRUE(h.isShown("aisVesselInfo"));
    EXPECT_FALSE(h.isShown("rendezvousButton"));
}

TEST_F(TargetsWindow, TheOwnShipPageSetsTheAisBesideTheSystem)
{
    settings::set(settings::VesselSettings::SHIP_NAME, "AS ENTERED");
    AisStation own = placed({Kind::ClassA, 200000009, "AS SENT", "SNT", 36, {9, 6, 2, 2}, 1.8}, 0, 0);
    // Marks the sentences as own ship's, so they fill the AIS side of the page instead of adding a
    // target.
    own.isOwnShip = true;
    hear(own);
    h.showPage("common/qml/Settings/OrdaneSettingsPages/AISOwnShip.qml");
    ASSERT_TRUE(waitFor([this] { return h.shows("AS SENT"); }));
    // Each row holds a label, the AIS value and the system's value. The order is left open, and
    // "No data" stands where the system has no MMSI.
    EXPECT_THAT(h.texts("aisOwnShipRow_name"), UnorderedElementsAre("Name", "AS SENT", "AS ENTERED"));
    EXPECT_THAT(h.texts("aisOwnShipRow_mmsi"), UnorderedElementsAre("MMSI", "200000009", "No data"));
    EXPECT_THAT(h.texts("aisOwnShipRow_shipType"), Contains("Sailing"));
    EXPECT_THAT(h.texts("aisOwnShipRow_ccrpA"), Contains("9.0 m"));
}

TEST_F(TargetsWindow, TheLimitsOfTheStandardDisplayLastOnlyWhileItIsOn)
{
    settings::set(TargetsSettings::AIS_CPA, 0.5);
    const auto &ais = dynamic_cast<host::AisManager &>(*app().getSDKManager()->getAisManager());
    // Checks the page and the rules the AIS manager works by, since the two could differ. The page
    // shows minutes, the rules hold seconds: 24 is 1440.
    const auto expectLimits = [&](const char *cpa, const char *tcpa, double cpaNm, double tcpaS) {
        EXPECT_EQ(h.item("cpaLimit").property("displayValue").toString(), cpa);
        EXPECT_EQ(h.item("tcpaLimit").property("displayValue").toString(), tcpa);
        EXPECT_DOUBLE_EQ(ais.rules().cpaLimitNm, cpaNm);
        EXPECT_DOUBLE_EQ(ais.rules().tcpaLimitS, tcpaS);
    };

    ASSERT_TRUE(app().GetGui()->setSTDDisplayEnabled(true));
    h.showPage("common/qml/Settings/OrdaneSettingsPages/AisAndTargets.qml");
    expectLimits("4.00", "24", 4, 1440);
    // Saving one limit of its own must not store the standard display's others with it.
    h.enter("tcpaLimit", "30");
    const QJsonObject stored = QJsonDocument::fromJson(test::readFile(h.settingsDir() + "targets.json")).object();
    // The screen shows 4.00 at this moment, yet the file must keep the user's 0.5; only the limit
    // just entered changes, 30 minutes stored as 1800 seconds.
    EXPECT_EQ(stored["AIS_CPA"].toDouble(), 0.5);
    EXPECT_EQ(stored["AIS_TCPA"].toInt(), 1800);
    EXPECT_EQ(stored["AIS_LOST_TARGET_RADIUS"].toDouble(), 1);
    EXPECT_FALSE(stored["ARPA_TargetsAssociationEnabled"].toBool());

    ASSERT_TRUE(app().GetGui()->setSTDDisplayEnabled(false));
    // Leaving the standard display brings back the user's CPA, while the TCPA entered during it
    // stays.
    expectLimits("0.50", "30", 0.5, 1800);
    h.closePage();
    h.restart();
    h.showPage("common/qml/Settings/OrdaneSettingsPages/AisAndTargets.qml");
    // `ais` was taken before the restart, so from here on only the page is asked.
    EXPECT_EQ(h.item("cpaLimit").property("displayValue").toString(), "0.50");
    EXPECT_EQ(h.item("tcpaLimit").property("displayValue").toString(), "30");
}

// A plain TEST, because the fixture would have started its Harness before the time zone could be
// set.
TEST(AisOwnShipPage, GivesTheEtaInUtcWhateverTheTimeZone)
{
    const QByteArray zone = qgetenv("TZ");
    // Runs however the test ends, a failed ASSERT included. Being declared before `h`, it restores
    // the zone only after the application has been destroyed.
    const auto restoreZone = qScopeGuard([&] { zone.isEmpty() ? qunsetenv("TZ") : qputenv("TZ", zone); });
    // POSIX counts the offset westwards, so EAST-5 is five hours ahead of UTC.
    qputenv("TZ", "EAST-5");
    Harness h({"--demo"});
    h.advance(5000);
    ASSERT_TRUE(waitFor([&] { return h.evaluate("VoyageModel.etaTime()") != "N/D"; }));
    const QTime local = QTime::fromString(h.evaluate("VoyageModel.etaTime()").toString(), "hh:mm");
    h.showPage("common/qml/Settings/OrdaneSettingsPages/AISOwnShip.qml");
    // UTC is local time less five hours, and addSecs wraps at midnight: 03:00 gives 22:00.
    EXPECT_TRUE(waitFor([&] { return h.shows(local.addSecs(-5 * 3600).toString("hh:mm")); }));
}

TEST_F(TargetsWindow, TheTrackerIsToldTheBearingFromTheBow)
{
    h.feedFix(kOwnPosition, 350, 5);
    ClickedPosInfo info;
    ASSERT_TRUE(vessel::Targets::createTrackerData(offOwnShip(10, 2), 0.1, info));
    // From a course of 350°, a target on 010° lies 20° to starboard: 10 - 350 = -340, and a full
    // turn added gives 20.
    EXPECT_NEAR(info.distance, 2, 0.001);
    EXPECT_NEAR(info.bearing, 10, 0.01);
    EXPECT_NEAR(info.relativeBearing, 20, 0.01);
}

} // namespace

// A plain TEST with its own Harness, as the fixture would already have fed a fix.
TEST(TargetsBeforeAFix, AreNotMeasuredFromAPositionThatThisRunDidNotGive)
{
    Harness h;
    settings::set(TargetsSettings::AIS_SHOW, true);
    const auto hearVessel = [&] {
        for (const std::string &sentence : sentencesOf(placed({Kind::ClassA, 200000001, "TERN"}, 90, 2, 270, 10)))
            h.feed(QString::fromStdString(sentence));
    };
    const auto measures = [&](int role) {
        h.advance(1000);
        h.model<gui::TargetsTableModel>().refresh();
        const QAbstractItemModel &proxy = *h.model<gui::TargetsTableModel>().proxy();
        // "no row" converts to the number 0, which is not NaN, so a missing target fails the
        // checks for an empty measurement instead of passing them.
        return proxy.rowCount() == 1 ? proxy.index(0, 0).data(role) : QVariant("no row");
    };
    const auto expectNothingMeasured = [&](const char *when) {
        for (const int role : {gui::TargetRow::DistRole, gui::TargetRow::BrgRole, gui::TargetRow::CpaRole}) {
            const QVariant value = measures(role);
            EXPECT_TRUE(!value.isValid() || std::isnan(value.toDouble()))
                << when << ", role " << role << ": " << value.toString().toStdString();
        }
        EXPECT_EQ(measures(gui::TargetRow::TcpaRole), "N/D") << when;
        EXPECT_THAT(h.texts("targetsTable"), Contains("N/D")) << when;
    };

    EXPECT_FALSE(app().GetOwnShip()->position().isValid()) << "the factory value of the last position counts as a fix";
    hearVessel();
    h.evaluate("sdkView.showBasementWidget('TargetsTableWidget')");
    h.item("targetsTable");
    expectNothingMeasured("without any fix");

    h.feedFix(kOwnPosition, 0, 10);
    EXPECT_NEAR(measures(gui::TargetRow::DistRole).toDouble(), 2, 0.01);
    EXPECT_NEAR(measures(gui::TargetRow::BrgRole).toDouble(), 90, 0.1);
    // The vessel lies 2 NM east and steers west at 10 knots while own ship steers north at 10. The
    // relative track runs at 45° to the line between them, so the closest approach is 2 × sin 45°
    // = 1.41 NM.
    EXPECT_NEAR(measures(gui::TargetRow::CpaRole).toDouble(), std::sqrt(2.0), 0.05);
    h.advance(2000);

    // The receiver falls silent: the last fix grows old, and is no place to measure from either.
    h.advance(Harness::kFeedTimeoutMs + 2000);
    // Heard afresh, so only the own fix is old and the blank cells cannot be blamed on a silent
    // target.
    hearVessel();
    expectNothingMeasured("after the fix was lost");
    h.feedFix(kOwnPosition, 0, 10);
    EXPECT_NEAR(measures(gui::TargetRow::DistRole).toDouble(), 2, 0.01);
    h.advance(2000);

    h.restart();
    settings::set(TargetsSettings::AIS_SHOW, true);
    // The old position is still known, for instance to open the chart there, but it must not serve
    // as a place to measure from.
    EXPECT_LT(app().GetOwnShip()->position().distanceTo(kOwnPosition), 1) << "the last fix of the run before is lost";
    hearVessel();
    h.evaluate("sdkView.showBasementWidget('TargetsTableWidget')");
    h.item("targetsTable");
    expectNothingMeasured("from the last fix of the run before");
    h.feedFix(kOwnPosition, 0, 10);
    EXPECT_NEAR(measures(gui::TargetRow::DistRole).toDouble(), 2, 0.01);
}

TEST(TargetsBeforeAFix, ARadioStationIsNotMeasuredFromThePositionOfAnEarlierRun)
{
    Harness h;
    h.feedFix(kOwnPosition, 0, 10);
    h.advance(2000);
    h.restart();
    const auto measured = [&](int role) {
        // Repeated at every call, because a station is forgotten within 77 seconds and the wait
        // for the fix to time out would add to its age.
        h.feed(kStationReport);
        h.advance(1000);
        h.model<gui::TargetsTableModel>().refresh();
        const QAbstractItemModel &proxy = *h.model<gui::TargetsTableModel>().proxy();
        for (int row = 0; row < proxy.rowCount(); ++row) {
            if (proxy.index(row, 0).data(gui::TargetRow::SourceRole) == "DSC")
                return proxy.index(row, 0).data(role).toDouble();
        }
        // Neither NaN nor above 0, so a station missing from the table fails both kinds of check
        // below.
        return -1.0;
    };
    for (const int role : {gui::TargetRow::DistRole, gui::TargetRow::BrgRole})
        EXPECT_TRUE(std::isnan(measured(role))) << "role " << role << ": " << measured(role);

    h.feedFix(kOwnPosition, 0, 10);
    EXPECT_GT(measured(gui::TargetRow::DistRole), 0);
    h.advance(Harness::kFeedTimeoutMs + 2000);
    // The same station was measured a moment ago, so the distance has to be withdrawn when the fix
    // is lost, not merely left out at the start.
    EXPECT_TRUE(std::isnan(measured(gui::TargetRow::DistRole))) << "measured from a lost fix";
}
