/*
 * Puts a ship near charted dangers and checks which grounding alerts stand afterwards. Fixes come
 * through the harness or, for load, as UDP datagrams from a second thread. The look-ahead settings
 * decide how far and how wide the check reaches, so the tests choose them to fit the distance to
 * the danger. Results are read from the alerts manager, the hazard strip's model and the window,
 * and one test computes the look-ahead shapes directly. Demo terrain, a real chart and a cell
 * built on the spot supply the dangers.
 */
#include "host/demo/charts/Landscape.h"
#include "ownship/vessel/OwnShip.h"
#include "passage/PassageFixture.h"
#include "platform/alerts/IAlertsManager.h"
#include "platform/engine/ISdkManager.h"
#include "platform/nmea/NmeaDataBase.h"
#include "routes/RouteFixtures.h"
#include "routes/VoyageProcessor.h"
#include "safety/GroundCheckWidgetModel.h"
#include "safety/GroundingCheck.h"
#include "settings/Settings.h"
#include "support/ChartView.h"

#include <QElapsedTimer>

#include <netinet/in.h>
#include <sys/socket.h>

#include <mutex>
#include <set>
#include <thread>

using namespace qorvanta;
using namespace qorvanta::ecs;
using namespace test;
using Setting = settings::GroundingCheckSettings;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

// Compared with the alerts' messages as whole strings, so a changed wording makes
// groundingAlerts() miss the alert.
const std::wstring kContour = L"Crossing safety contour";
const std::wstring kHazard = L"Navigational hazard";
const std::wstring kSpecialArea = L"Approaching Area in special conditions";

/// Metres east and north of the middle of the demo chart.
QGeoCoordinate demoPlace(double x, double y)
{
    return {host::demo::latitudeOf({x, y}), host::demo::longitudeOf({x, y})};
}

/// The standing grounding alerts with their ids.
std::map<std::wstring, int> groundingAlerts()
{
    std::map<std::wstring, int> alerts;
    for (const bam::AlertPtr &alert : app().getAlertsManager()->getAlerts(nullptr)) {
        // Alerts on other subjects are passed over. Two with the same message share one entry,
        // which keeps the id of the later. Looking up a message that does not stand with [] gives
        // 0, so a comparison with an id fails cleanly.
        if (alert->isActive() && std::set{kContour, kHazard, kSpecialArea}.contains(alert->getMessage()))
            alerts[alert->getMessage()] = alert->getKey()->getId();
    }
    return alerts;
}

/// Where the demo chart's sea ends in a shoal, on the way north from open water: a ship 600 m south of it that heads
/// north has it within its look-ahead.
QGeoCoordinate southOfTheShoal()
{
    // Goes north in steps of 10 m until the depth is 1 m or less, which places the edge to within
    // 10 m. The loop relies on the demo terrain shoaling along x = -4000.
    double shoalY = -4000;
    while (host::demo::terrainAt({-4000, shoalY}).depthM > 1)
        shoalY += 10;
    return demoPlace(-4000, shoalY - 600);
}

/// Own-ship sentences sent to a port from another thread, for a minute at most: as fast as the socket takes them, or so
/// many pairs a second.
class OwnShipFlood
{
public:
    // Whole pairs per millisecond: 1000 a second gives 1, while 0, or any rate below 1000, gives 0
    // and means unpaced. Nothing is sent until steer() has been called.
    explicit OwnShipFlood(quint16 port, int pairsPerSecond = 0)
        : m_pairsPerMs(pairsPerSecond / 1000), m_thread([this, port](std::stop_token stop) { run(stop, port); })
    {}

    void steer(const QGeoCoordinate &position, double course)
    {
        using namespace seacommon::nmea;
        const std::string heading = formatNumber(course, 1);
        // Both sentences are replaced under one lock, so the thread never copies the heading of
        // one call with the position of another.
        const std::lock_guard lock(m_mutex);
        m_datagrams = {finishSentence("$HEHDT," + heading + ",T") + "\r\n",
                       finishSentence("$GPRMC,120000,A," + formatPosition(position.latitude(), position.longitude()) +
                                      ",5.0," + heading + ",010626,,,A") +
                           "\r\n"};
    }

private:
    void run(const std::stop_token &stop, quint16 port)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
        auto due = std::chrono::steady_clock::now();
        while (!stop.stop_requested() && std::chrono::steady_clock::now() < end) {
            std::vector<std::string> datagrams;
            {
                // Copied so that the lock is not held while sending, and steer() need not wait for
                // the socket.
                const std::lock_guard lock(m_mutex);
                datagrams = m_datagrams;
            }
            // Unpaced, this is one pair a round and the next round follows at once.
            for (int pair = 0; pair < std::max(m_pairsPerMs, 1); ++pair) {
                for (const std::string &datagram : datagrams)
                    sendto(socket, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr *>(&address),
                           sizeof address);
            }
            // The due time moves on from the last due time, not from now. After waking 3 ms late,
            // the next rounds run without sleep until they have caught up, which holds the average
            // rate.
            if (m_pairsPerMs > 0)
                std::this_thread::sleep_until(due += std::chrono::milliseconds(1));
        }
        close(socket);
    }

    const int m_pairsPerMs;
    std::mutex m_mutex;
    std::vector<std::string> m_datagrams;
    // Declared last: the thread starts when the mutex and the datagrams exist, and on destruction
    // it is stopped and joined before they go.
    std::jthread m_thread;
};

class Grounding : public testing::Test
{
protected:
    Grounding()
    {
        // Type 1 takes the reach from the length setting, whatever the speed. 0.2 NM is 370 m,
        // enough for the 200 m of approach(). The harness is a member, so it is already running
        // when these are set.
        settings::set(Setting::DISTANCE_TYPE, 1);
        settings::set(Setting::DISTANCE_LENGTH_VALUE, 0.2);
    }

    /// From 200 m off.
    void approach(const QGeoCoordinate &place, double course, double offCourse = 0)
    {
        // The ship stands on the reverse bearing, so the course leads straight to the place. An
        // off-course angle turns the ship without moving it: with 90 and 20 it lies 200 m to the
        // west, heads 110, and has the place 20° to port.
        h.feedFix(place.atDistanceAndAzimuth(200, course + 180), course + offCourse, 5);
    }

    const QGeoCoordinate buoy = demoPlace(-1040, -2760);
    Harness h{{"--demo"}};
};

} // namespace

TEST_F(Grounding, ShoalAheadRaisesTheAlarmUntilTheShipTurnsAway)
{
    // 0.4 NM is 741 m and reaches the shoal 600 m away; the fixture's 370 m would not.
    settings::set(Setting::DISTANCE_LENGTH_VALUE, 0.4);
    const QGeoCoordinate ship = southOfTheShoal();

    h.feedFix(ship, 0, 5);
    EXPECT_EQ(groundingAlerts()[kContour], 3031);
    EXPECT_TRUE(h.shows("Crossing safety contour"));

    // Stopping shows nothing to be safe.
    settings::set(Setting::DISTANCE_TYPE, 0);
    // With the reach now taken from time and speed, a speed of 0 looks at no water at all. The
    // empty hazard list is therefore no reason to end the alarm.
    h.feedFix(ship, 180, 0);
    EXPECT_TRUE(groundingAlerts().contains(kContour));
    EXPECT_THAT(h.model<gui::GroundCheckWidgetModel>().hazards(), IsEmpty());

    // Same place and course, but with way on the check covers the water to the south, and finding
    // it clear ends the alarm.
    h.feedFix(ship, 180, 5);
    EXPECT_FALSE(groundingAlerts().contains(kContour));
}

// As fast as the socket takes them, most are thinned; at a rate that the window takes, every fix moves the ship, and
// the check must not fall behind them.
class GroundingUnderAFlood : public testing::TestWithParam<int>
{
};

TEST_P(GroundingUnderAFlood, TheAlarmComesAsSoonAsWithout)
{
    if (test::kIsSanitized && GetParam() > 0)
        GTEST_SKIP() << "whether the check keeps up with a flood in real time says nothing under the sanitizers";
    const quint16 port = freeUdpPort();
    Harness h({"--demo", "--nmea", QString("udp:%1").arg(port)});
    settings::set(Setting::DISTANCE_TYPE, 1);
    settings::set(Setting::DISTANCE_LENGTH_VALUE, 0.4);
    const QGeoCoordinate ship = southOfTheShoal();
    // Within a metre of the target, which shows that the flood's fixes are reaching the ship.
    const auto isThere = [&] { return app().GetOwnShip()->position().distanceTo(ship) < 1; };
    const auto isAlarmed = [] { return groundingAlerts().contains(kContour); };

    // Declared after the harness, so the sending thread ends before the window is taken down.
    OwnShipFlood flood(port, GetParam());
    flood.steer(ship, 180);
    ASSERT_TRUE(waitFor(isThere));
    // Expected to time out, so this takes the full 3 s.
    EXPECT_FALSE(waitFor(isAlarmed, 3000)) << "heading away from the shoal";

    // Only the heading changes. The ship is in place already, so the clock measures the check and
    // not the arrival of a position.
    flood.steer(ship, 0);
    QElapsedTimer sinceTurn;
    sinceTurn.start();
    ASSERT_TRUE(waitFor(isAlarmed, 20'000));
    // Under the sanitizers the alarm still has to come, but each look ahead takes many times as long.
    if (!test::kIsSanitized)
        EXPECT_LT(sinceTurn.elapsed(), 2000);
}

// 0 is unpaced; 1000 is one pair every millisecond.
INSTANTIATE_TEST_SUITE_P(PairsPerSecond, GroundingUnderAFlood, testing::Values(0, 1000));

TEST_F(Grounding, FixesThatComeWhileItRunsMakeOneRunOnTheNewest)
{
    int runs = 0;
    QObject::connect(app().groundingCheck(), &GroundingCheckBase::groundingCheckFinished, [&] { ++runs; });
    const QGeoCoordinate ship = southOfTheShoal();
    QString fixes;
    for (int i = 0; i < 2000; ++i) {
        // Each fix lies a millionth of a degree, about 0.11 m, south of the one before, so the
        // last is some 222 m from the first and can be told from it.
        const std::string place = seacommon::nmea::formatPosition(ship.latitude() - i * 1e-6, ship.longitude());
        fixes += QString("$GPRMC,,A,%1,5.0,180.0,,,,D\n").arg(place.c_str());
    }
    h.feed(fixes);
    EXPECT_LT(runs, 20);
    // The newest fix has to survive the thinning: the position must be that of index 1999.
    EXPECT_NEAR(app().GetOwnShip()->position().latitude(), ship.latitude() - 1999 * 1e-6, 1e-6);
}

TEST_F(Grounding, BuoyAheadIsWarnedOfListedAndShownOnTheStrip)
{
    // A reference into the model: the later checks see the new bars without asking again.
    const auto &bars = h.model<gui::GroundCheckWidgetModel>().hazards();
    // 30° to each side takes in a buoy 20° off the bow, so it gets a bar. It is still outside the
    // narrower zone that raises alerts.
    settings::set(Setting::GUARD_ZONE_ANGLE, 60);
    approach(buoy, 90, 20);
    EXPECT_THAT(groundingAlerts(), IsEmpty());
    ASSERT_EQ(bars.size(), 1u);
    // Relative to the course, with port negative: the buoy bears 90 from a ship on 110.
    EXPECT_NEAR(bars[0].angle, -20, 1);
    EXPECT_FALSE(bars[0].inManoeuvreZone);

    approach(buoy, 90);
    EXPECT_EQ(groundingAlerts()[kHazard], 3035);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_TRUE(bars[0].inManoeuvreZone);

    h.evaluate("showBasementWidget('alertsWidget')");
    h.click("alertMore");
    EXPECT_THAT(h.texts("hazardList"),
                Contains(testing::Truly([](const QString &name) { return name.startsWith("Buoy"); })));
    h.click("hazardLocate0");
    h.click("hazardsBack");
    EXPECT_TRUE(h.isShown("alertTable"));

    settings::set(Setting::ALERT_PRIORITY, 1);
    // Changing the priority clears the standing alert. The next fix raises it again under the id
    // of the other priority, 3036 instead of 3035.
    EXPECT_THAT(groundingAlerts(), IsEmpty());
    approach(buoy, 90);
    EXPECT_EQ(groundingAlerts()[kHazard], 3036);
}

TEST_F(Grounding, RestrictedAreaObeysItsFilter)
{
    const QGeoCoordinate boundary = demoPlace(-2600, -4625);
    approach(boundary, 0);
    EXPECT_TRUE(groundingAlerts().contains(kSpecialArea));
    settings::set(Setting::FILTER_RESTRICTED_AREA, false);
    settings::set(Setting::FILTER_AREAS_TO_BE_AVIODED, false);
    // The same approach again, so that the two filters are the only difference.
    approach(boundary, 0);
    EXPECT_FALSE(groundingAlerts().contains(kSpecialArea));
}

TEST_F(Grounding, ShapesAheadFollowTheHullAndWhateverSensorsAreLeft)
{
    // 0.001° short of the 180° meridian, about 56 m at this latitude, so shapes that reach east
    // cross it. Heading and speed over ground are left out, and the check must manage with course
    // and speed through the water.
    const ShipMotion ship{
        .position = {60, 179.999}, .cog = 90, .stw = 8, .toBow = 30, .toStern = 10, .toPort = 2, .toStarboard = 8};
    const LookAhead lookAhead(*app().getSDKManager(), ship);
    GroundingCheckParameters zone;
    ASSERT_TRUE(lookAhead.createCheckGeometry({.guardZoneAngle = 10, .distanceTimeMin = 6}, zone));
    // 8 knots for 6 minutes is 0.8 NM. Half of the 10° angle gives the half width: 0.8 × tan 5° =
    // 0.07.
    EXPECT_DOUBLE_EQ(zone.distance, 0.8);
    EXPECT_NEAR(zone.halfWidth, 0.07, 0.0001);
    EXPECT_EQ(zone.area.size(), 185u);
    // An angle of zero spans no area, so no geometry is made.
    EXPECT_FALSE(lookAhead.createCheckGeometry({.guardZoneAngle = 0, .distanceTimeMin = 6}, zone));

    // No heading: the rectangle lies evenly about the reference point.
    for (const QGeoCoordinate &corner : lookAhead.createAlertsGeometry(0.8, 40).beamStarts)
        EXPECT_NEAR(ship.position.distanceTo(corner), 20, 0.2);
    ShipMotion crabbing = ship;
    crabbing.hdg = 120;
    // The hull's middle lies 10 m ahead of the reference point, (30 - 10) / 2, and 3 m to
    // starboard, (8 - 2) / 2. Heading 30° off the course, it is displaced across the track by 10 ×
    // sin 30° + 3 × cos 30°, about 7.6 m.
    EXPECT_NEAR(LookAhead(*app().getSDKManager(), crabbing).calculateCCRPoffset(), 10 * 0.5 + 3 * 0.866, 0.01);
}

TEST_F(Grounding, SettingsPageStoresEntriesAndNothingElse)
{
    settings::set(Setting::DISTANCE_LENGTH_VALUE, 0.04);
    h.showPage("common/qml/Settings/OrdaneSettingsPages/Alarms/GroundCheck.qml");
    EXPECT_THAT(h.texts("gcRange"), Contains("0.04"));
    // Opening the page must not write back a rounded or limited value.
    EXPECT_EQ(settings::get(Setting::DISTANCE_LENGTH_VALUE).toDouble(), 0.04);

    h.enter("gcRange", "1.5");
    h.enter("gcAngle", "40");
    // A new fix makes the check run with the entries just made, before its last results are
    // fetched.
    approach(buoy, 90);
    std::shared_ptr<GroundingCheckParameters> zone;
    std::shared_ptr<IGroundingCheckResults> results;
    app().groundingCheck()->getLastGroundingCheckResults(zone, results);
    // 1.5 × tan 20°, from the two values entered on the page.
    EXPECT_NEAR(zone->halfWidth, 0.546, 0.001);

    settings::set(Setting::ALERT_USE_CATZOC, true);
    settings::set(Setting::ALERT_USE_CATZOC_MANUAL_INPUT, true);
    approach(buoy, 90);
    ASSERT_TRUE(waitFor([&] { return !h.shows("CATZOC=N/D"); }));
    // Switching off the use of CATZOC has to switch off its manual input as well.
    settings::set(Setting::ALERT_USE_CATZOC, false);
    EXPECT_FALSE(settings::get(Setting::ALERT_USE_CATZOC_MANUAL_INPUT).toBool());
}

TEST(CourseStrip, AnnouncesTheNextCourseAndTheSideOfTheTurn)
{
    Harness h;
    // Miles north and then east of the departure: the route turns east at 2 miles north.
    const auto sail = [&](double northNm, double eastNm, double course) {
        h.feedFix(from(from(kDeparture, 0, northNm), 90, eastNm), course, 6);
        h.advance(1000);
    };
    sail(1, 0, 0);
    ASSERT_TRUE(app().GetVoyageProcessor()->activateVoyage(cornerRoute(), 0));
    ASSERT_TRUE(waitFor([] { return app().GetVoyageProcessor()->isVoyageActivated(); }));
    sail(1.1, 0, 0);
    EXPECT_EQ(h.item("courseToSteer").rotation(), 180);
    EXPECT_FALSE(h.isShown("rightTurnArrows"));

    // The wheel goes over at 1.9 miles.
    sail(1.85, 0, 0);
    EXPECT_FALSE(h.item("rightTurnArrows").property("running").toBool());
    // 0.005 NM past the wheel-over point. From north to east is a turn to starboard, so only the
    // right arrows may show.
    sail(1.905, 0, 0);
    EXPECT_TRUE(h.item("rightTurnArrows").property("running").toBool());
    EXPECT_FALSE(h.isShown("leftTurnArrows"));

    sail(2, 0.3, 90);
    sail(2, 0.4, 90);
    EXPECT_FALSE(h.isShown("rightTurnArrows") || h.isShown("courseToSteer")) << "no turn follows the last leg";
}

TEST(GroundingOnRealCharts, SanDiegoChannelIsClearAndItsShoreIsNot)
{
    REQUIRE_DATA("enc/san-diego");
    Harness h({"--demo", "--charts", dataPath("enc/san-diego")});
    // 3 minutes at 6 knots reach 0.3 NM, 556 m. Fixes 250 m apart therefore overlap, and no
    // stretch of the channel between them goes unchecked.
    settings::set(Setting::DISTANCE_TIME_VALUE, 3);

    const QGeoCoordinate entrance(32.6650, -117.2275);
    const QGeoCoordinate ballastPoint(32.6900, -117.2310);
    const double course = entrance.azimuthTo(ballastPoint);
    for (double metres = 0; metres < 2500; metres += 250) {
        h.feedFix(entrance.atDistanceAndAzimuth(metres, course), course, 6);
        EXPECT_FALSE(groundingAlerts().contains(kContour)) << metres;
    }
    // Only 50 m beyond the last clear fix, so it is the turn west towards the shore that raises
    // the alarm.
    h.feedFix(entrance.atDistanceAndAzimuth(2300, course), 270, 6);
    EXPECT_TRUE(groundingAlerts().contains(kContour));
}

TEST(GroundingInDeepWater, SoundingSnagAndBreakwaterEachRaiseAnAlert)
{
    host::demo::CellBuilder cell = emptyCell();
    // At least 50 m deep all over, so an alert can come only from one of the three objects put
    // into it.
    cell.area("DEPARE", patch(-10, -10, 10, 10), {{"DRVAL1", 50}, {"DRVAL2", 100}});
    cell.soundings({{spot(1, 0.3), 1}});
    cell.point("OBSTRN", spot(2, 0.3), {{"CATOBS", 1}});
    cell.line("SLCONS", {spot(2.8, 0.3), spot(3.2, 0.3)}, {{"CATSLC", 1}});
    // Declared before the harness so that the folder is deleted after it. The cell has to be
    // written before the harness opens the charts.
    const QTemporaryDir folder;
    cell.write(folder.path().toStdString());
    Harness h({"--demo", "--charts", folder.path()});
    // 6 minutes at 5 knots reach 0.5 NM, beyond the objects 0.3 NM to the north.
    settings::set(Setting::DISTANCE_TIME_VALUE, 6);

    for (const double eastNm : {1, 2, 3}) {
        // Half a mile to the west nothing lies ahead. This fix also clears the alert of the object
        // before, so the next one must come from the object at eastNm.
        h.feedFix(at(eastNm - 0.5, 0), 0, 5);
        EXPECT_THAT(groundingAlerts(), IsEmpty()) << eastNm;
        h.feedFix(at(eastNm, 0), 0, 5);
        EXPECT_THAT(groundingAlerts(), Not(IsEmpty())) << eastNm;
    }
}
