/*
 * Checks the parts of the radar that need no running application: the ranges, the filters for the
 * video, the search for echoes, the tracker, the store of radars and two text formats. The video
 * test follows the path of the data, from a painted sweep through filtering and the comparison
 * with the last scan to the spots found in it. The tracker test starts after that step and feeds
 * positions directly. The store tests write to a temporary folder and read the file back with a
 * new store.
 */
#include "host/radar/RadarStore.h"
#include "host/radar/Sweep.h"
#include "host/radar/Tracker.h"
#include "radar/RadarModeManager.h"
#include "radar/RadarSensorSettingsModel.h"
#include "radar/RadarTargetModel.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

using namespace host::radar;
using namespace qorvanta::ecs;
using enum RadarKeys::E_RadarSettings;

TEST(RadarRanges, StepThroughTheTableAndLeadTheRadarsOwn)
{
    // Each row is a range, whether to go smaller, and the result. An empty result means that there
    // is no further step: 0.25 has nothing smaller and 24 nothing larger, though 0.125 can still
    // be left upwards.
    const std::tuple<double, bool, std::optional<double>> steps[] = {
        {0.25, true, {}}, {0.125, false, 0.25}, {24, false, {}}, {24, true, 12}, {2, false, 3}, {2, true, 1.5}};
    for (const auto &[from, smaller, to] : steps)
        EXPECT_EQ(steppedRange(standardRanges(), from, smaller), to) << from;

    const QStringList own{"0.25", "0.5", "1", "2", "3"};
    // 0.75 lies between 0.5 and 1 and takes the lower one, at index 1. A range twice or half as
    // large as the nearest of the radar's own finds none: 6 against 3, or 0.75 against 1.5.
    EXPECT_EQ(radarRangeIndex(own, 0.75), 1);
    EXPECT_EQ(radarRangeIndex(own, 3), 4);
    EXPECT_EQ(radarRangeIndex(own, 6), std::nullopt);
    EXPECT_EQ(radarRangeIndex({"1.5"}, 0.75), std::nullopt);

    const RadarModeManager mode;
    EXPECT_EQ(mode.getRefScale(0.125), 2062);
    EXPECT_EQ(mode.refScaleToScale(mode.getRefScale(3), 60), 98999);
}

/// An echo of even strength over whole spokes and samples.
void paintEcho(Sweep &sweep, QRect spokesBySamples, uchar strength)
{
    // QRect's bottom() is the last row inside it, top + height - 1, so the loop has to include it.
    for (int spoke = spokesBySamples.top(); spoke <= spokesBySamples.bottom(); ++spoke)
        std::fill_n(sweep.spoke(spoke) + spokesBySamples.left(), spokesBySamples.width(), strength);
}

TEST(RadarVideo, SensitivityTimeControlScanToScanAndTheBeamShapeWhatTheTrackerFinds)
{
    Sweep raw{QGeoCoordinate(10, 20), 3};                         // about 10.9 m a sample
    // At 10.9 m a sample, the near echo starts about 220 m out and the far one about 4.3 km. The
    // reach of 2000 m used below lies between them, so only the near one should feel it.
    const QRect nearEcho(20, 100, 4, 5), farEcho(400, 300, 4, 5); // x: samples, y: spokes
    paintEcho(raw, nearEcho, 60);
    paintEcho(raw, farEcho, 60);
    // Looks at one sample inside the echo, away from its edges, where a filter may trim it.
    const auto shows = [](const Sweep &sweep, QRect echo) { return sweep.spoke(echo.top() + 2)[echo.left() + 1] > 0; };

    const Sweep plain = filtered(raw, {.gain = 100});
    EXPECT_TRUE(shows(plain, nearEcho) && shows(plain, farEcho));
    const Sweep damped = filtered(raw, {.gain = 100, .stcLevel = 75, .stcReachM = 2000});
    EXPECT_FALSE(shows(damped, nearEcho));
    EXPECT_TRUE(shows(damped, farEcho));
    // A negative level lifts the near echoes. At half the gain the far echo is lost, and the near
    // one shows only thanks to that lift.
    const Sweep sharpened = filtered(raw, {.gain = 50, .stcLevel = -75, .stcReachM = 2000});
    EXPECT_TRUE(shows(sharpened, nearEcho));
    EXPECT_FALSE(shows(sharpened, farEcho));

    // The scan before holds only the far echo, so the near one counts as new.
    Sweep before{raw.antenna, raw.rangeNm};
    paintEcho(before, farEcho, 60);
    const Sweep steady = filtered(before, {.gain = 100});
    // At 100 an echo must be in both scans to stay; at 50 a new one is weakened but still shows.
    EXPECT_TRUE(shows(correlated(plain, steady, 100), farEcho));
    EXPECT_FALSE(shows(correlated(plain, steady, 100), nearEcho)) << "it was not there a scan ago";
    EXPECT_TRUE(shows(correlated(plain, steady, 50), nearEcho));
    EXPECT_TRUE(shows(correlated(plain, Sweep{raw.antenna, 6}, 100), nearEcho)) << "another range tells nothing";

    // The last argument is the width of the beam in degrees. These echoes are 5 spokes wide, about
    // 1.8 degrees, and pass at 1.5, while the 30 spokes below are too wide for that and pass only
    // at 10.
    EXPECT_EQ(findSpots(plain, 50, 1.5).size(), 2u);
    Sweep wide{raw.antenna, raw.rangeNm};
    paintEcho(wide, QRect(400, 300, 4, 30), 60); // 10.5 degrees across at 2.3 NM
    EXPECT_EQ(findSpots(filtered(wide, {.gain = 100}), 50, 1.5).size(), 0u);
    EXPECT_EQ(findSpots(filtered(wide, {.gain = 100}), 50, 10).size(), 1u);
}

TEST(RadarTarget, TcpaKeepsItsSignAndCarriesSeconds)
{
    // The time is rounded to whole seconds before it is split: 4.999 minutes are 299.94 seconds,
    // so 5 min 0 sec and not 4 min 60 sec. For -0.5 the minutes are zero, and the sign must still
    // be shown.
    const std::pair<double, QString> cases[] = {
        {0, "0 min 0 sec"},       {4.5, "4 min 30 sec"},    {4.999, "5 min 0 sec"},  {-3, "-3 min 0 sec"},
        {-2.25, "-2 min 15 sec"}, {-2.999, "-3 min 0 sec"}, {-0.5, "-0 min 30 sec"}, {qQNaN(), "N/D"}};
    for (const auto &[minutes, text] : cases)
        EXPECT_EQ(gui::RadarTargetModel::tcpaText(minutes), text);
}

TEST(RadarDiagnostics, NestedReportsBecomeHtmlWithoutPlainValues)
{
    // A nested map gives a heading for each level and a table one line for each row. The plain 5
    // under C leaves only its heading.
    const QVariantMap report{{"B", QVariantMap{{"A", QVariant::fromValue(MonitoringTable{{"x", "1"}})}}}, {"C", 5}};
    EXPECT_EQ(gui::RadarSensorSettingsModel::toString(report),
              "<br><b>B</b></br><br><b>A</b></br><br>x = 1</br><br><b>C</b></br>");
}

TEST(RadarStore, KeepsRadarsWithoutGapsAndAnswersRangeCommands)
{
    const QTemporaryDir folder;
    RadarStore store(folder.filePath("radars.json"));
    // The ids are places in the list, so these three radars get 0, 1 and 2.
    for (const int type : {RadarKeys::HandlerDemo, RadarKeys::HandlerQTX, RadarKeys::HandlerONWA_KRA_1007})
        ASSERT_TRUE(store.add(type));
    EXPECT_FALSE(store.add(11));
    EXPECT_TRUE(store.setCurrent(2));
    // The current radar cannot be removed.
    EXPECT_FALSE(store.remove(2));
    // Removing the first radar moves the others down, so the current one now has the id 1. The
    // commands below and the reread file use that number.
    EXPECT_TRUE(store.remove(0));

    EXPECT_TRUE(store.apply({1, FilterGain, 35}).empty());
    QMap<int, QVariant> answers;
    // A change of range also changes which pulses can be chosen, so one command brings several
    // answers; they are gathered by key because their order does not matter.
    for (const RadarSettingMsg &answer : store.apply({1, RangeUp, {}}))
        answers[answer.key] = answer.value;
    EXPECT_EQ(answers[RangeNm], 6.0);
    EXPECT_EQ(answers[ONWA_pulse_list], (QStringList{"MP", "LP"}));
    ASSERT_TRUE(store.save());

    const RadarStore reread(folder.filePath("radars.json"));
    ASSERT_EQ(reread.currentId(), 1);
    EXPECT_EQ(reread.radar(1)->number(FilterGain), 35);
    EXPECT_EQ(reread.radar(1)->number(RangeNm), 6);
    EXPECT_TRUE(reread.radar(1)->flag(ARPA_Tracking_ON));
    EXPECT_EQ(reread.radar(2), nullptr);
}

TEST(RadarStore, NeverWritesOverAFileThatItCannotRead)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("radars.json");
    {
        RadarStore store(path);
        ASSERT_TRUE(store.add(RadarKeys::HandlerQTX));
        ASSERT_TRUE(store.save());
    }
    for (const auto &[content, isLocked, error] : test::unreadableFiles(test::readFile(path), 16)) {
        SCOPED_TRACE(error.toStdString());
        {
            // Ends with the inner block, before the comparison, so that the file can be read
            // again.
            const test::UnreadableOnDisk onDisk(path, content, isLocked);
            RadarStore store(path);
            EXPECT_THAT(store.readError().toStdString(), testing::StartsWith(error.toStdString()));
            EXPECT_EQ(store.radar(0), nullptr);
            ASSERT_TRUE(store.add(RadarKeys::HandlerDemo));
            // The store stays usable in memory and the save reports success, yet the file must
            // still have its old content, as the comparison below checks.
            EXPECT_TRUE(store.save());
        }
        EXPECT_TRUE(test::readFile(path) == content);
    }
}

TEST(RadarTracker, FindsTheMotionOfItsOwnEchoAndLosesItWithoutOne)
{
    // A thousandth of a degree at 60 degrees north is about 56 m, so the target crosses the 180th
    // meridian after some 11 seconds. A plain difference of longitudes would then be wrong by a
    // full turn.
    const QGeoCoordinate start{60, 179.999};
    const QGeoCoordinate buoy = start.atDistanceAndAzimuth(200, 0);
    Tracker tracker;
    // The point is 70 m from the start, within the 100 m of the search, while the buoy is well
    // outside it.
    ASSERT_TRUE(tracker.acquire(start.atDistanceAndAzimuth(70, 200), 100, 1));
    EXPECT_FALSE(tracker.acquire(buoy, 100, 1));

    // Five metres a second to the east, seen three metres to either side in turn.
    int second = 0;
    for (; second < 30; ++second) {
        const QGeoCoordinate echo =
            start.atDistanceAndAzimuth(5 * second, 90).atDistanceAndAzimuth(3, 180 * (second % 2));
        // The buoy is in each update, and in first place, so the tracker has to pick its own echo
        // by position and not by order.
        tracker.update({buoy, echo}, 10, 1000 * second);
        if (second == 2)
            EXPECT_EQ(tracker.tracks()[0].status(), TrackingStatus::Query);
    }
    EXPECT_EQ(tracker.tracks()[0].status(), TrackingStatus::Tracking);
    EXPECT_NEAR(tracker.tracks()[0].courseDeg(), 90, 2);
    // Five metres a second are 9.72 knots; the sideways scatter must average out.
    EXPECT_NEAR(tracker.tracks()[0].speedKn(), 9.72, 0.2);

    // With only the buoy left, the track must become lost and not jump to it. The limit of 60
    // keeps the loop from running on if that never happens.
    while (second < 60 && tracker.tracks()[0].status() != TrackingStatus::Lost)
        tracker.update({buoy}, 10, 1000 * second++);
    // A lost track is still listed once, so that it can be shown as lost, and goes with the next
    // update.
    tracker.update({buoy}, 10, 1000 * second);
    EXPECT_TRUE(tracker.tracks().empty());
}

} // namespace
