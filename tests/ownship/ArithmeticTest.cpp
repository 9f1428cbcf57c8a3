/*
 * Checks the calculations behind own ship's displays and outputs by calling plain functions, with
 * no application started. The tests run tables of inputs against expected results, with a
 * tolerance where the figures are rounded. Results that may be absent are unwrapped with value(),
 * which throws and so fails the test when there is none.
 */
#include "ownship/NavValues.h"
#include "ownship/echo/DepthAlerts.h"
#include "ownship/navigation/RowVerdict.h"
#include "ownship/output/VdrFormat.h"
#include "ownship/vessel/VesselGeometry.h"
#include "ownship/wind/WindMath.h"
#include "support/TestSupport.h"

#include <QGeoCoordinate>

namespace {

using namespace qorvanta::ecs;
using namespace qorvanta::ecs::gui;
using namespace qorvanta::ecs::vessel;
using namespace qorvanta::sensors;

TEST(VesselGeometry, ABargeWidensTheOutlineOnItsSide)
{
    // The own hull is 20 long, 10 to each end. A 30 long barge alongside stretches both ends to
    // 15, a 12 long one leaves them at 10, and its width of 8 is added on its side: 3 + 8 = 11.
    // Ahead or astern, the length goes to that end and the sides become 8 / 2 = 4. An unknown
    // position changes nothing.
    const struct {
        BargePosition position;
        double length;
        Outline expected;
    } cases[] = {
        {BargePosition::Port, 30, {15, 15, 11, 3}}, {BargePosition::Starboard, 12, {10, 10, 3, 11}},
        {BargePosition::Ahead, 30, {40, 10, 4, 4}}, {BargePosition::Astern, 30, {10, 40, 4, 4}},
        {BargePosition(7), 30, {10, 10, 3, 3}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(outlineWithBarge({10, 10, 3, 3}, c.position, c.length, 8), c.expected) << int(c.position);
}

TEST(VesselGeometry, EachVerticalFigureIsTheWorseOfBothHulls)
{
    // The second result is first plus second figure, 6 + 23 = 29, and the third is third plus
    // fourth less first, 1 + 7 - 6 = 2. With two hulls each result is the larger one: 7 + 23 = 30
    // beats 9 + 2, and 5 + 8 - 9 = 4 beats 1 + 7 - 7.
    EXPECT_EQ(verticalDimensions({6, 23, 1, 7}, std::nullopt), (VerticalDimensions{6, 29, 2}));
    EXPECT_EQ(verticalDimensions({7, 23, 1, 7}, HullProfile{9, 2, 5, 8}), (VerticalDimensions{9, 30, 4}));
}

TEST(VesselGeometry, TheSweptZoneGrowsWithDriftSpeedAndUncertainty)
{
    // A drift of 30 degrees turns the 20 by 6 hull into a box 20 sin 30 + 6 cos 30 = 15.196 wide
    // and 20.321 long. Both then grow by 15.433, the metres run in three seconds at 10 kn, and by
    // the uncertainty. A drift of 210 degrees counts as 30, and a missing direction as no drift.
    const struct {
        Motion motion;
        double uncertainty;
        SweptZone expected;
    } cases[] = {
        {{120, 90, 10, kNoValue}, 0, {30.629, 35.754}},
        {{300, 90, 10, 3}, 0, {30.629, 35.754}}, // going astern
        {{120, kNoValue, kNoValue, 5}, 1000, {1013.717, 1027.717}},
        {{kNoValue, 90, 0, kNoValue}, 0, {6, 20}},
    };
    const Outline outline{10, 10, 3, 3};
    for (const auto &c : cases) {
        const SweptZone zone = sweptZone(c.motion, outline, c.uncertainty).value();
        EXPECT_NEAR(zone.width, c.expected.width, 0.001);
        EXPECT_NEAR(zone.length, c.expected.length, 0.001);
    }
    // No zone can be given when both directions or both speeds are missing.
    EXPECT_FALSE(sweptZone({kNoValue, kNoValue, 5, 5}, outline, 0));
    EXPECT_FALSE(sweptZone({90, 90, kNoValue, kNoValue}, outline, 0));
}

TEST(VesselGeometry, AnOffsetTurnsWithTheHeading)
{
    // Moving 30 back and 40 to port on heading 90 means 30 west and 40 north, so 50 m on bearing
    // 323.13. The fourth case crosses the 180th meridian. Without a heading the position must stay
    // as it was.
    const struct {
        QGeoCoordinate from;
        double heading, forward, starboard, azimuth, distance;
    } cases[] = {
        {{60, 30}, 45, 20, 0, 45, 20},      {{60, 30}, 90, 0, 20, 180, 20},    {{-60, 30}, 90, -30, -40, 323.13, 50},
        {{0, 179.9999}, 90, 50, 0, 90, 50}, {{60, 30}, kNoValue, 20, 0, 0, 0}, {{60, 30}, kNoAngle, 20, 0, 0, 0},
    };
    for (const auto &c : cases) {
        double latitude = c.from.latitude();
        double longitude = c.from.longitude();
        moveInShipFrame(latitude, longitude, c.heading, c.forward, c.starboard);
        EXPECT_NEAR(c.from.distanceTo({latitude, longitude}), c.distance, 0.1);
        EXPECT_NEAR(c.from.azimuthTo({latitude, longitude}), c.azimuth, 0.1);
    }
}

TEST(WindMath, TrueWindIsTheApparentWindLessTheShipsOwn)
{
    // Angles are where the wind comes from: relative to the bow going in, true coming out.
    // Apparent wind 10 from abeam less 5 of headwind gives sqrt(100 + 25) = 11.18 at 116.57, and
    // the heading is then added, wrapping at 360: 243.43 + 300 becomes 183.43.
    const struct {
        Wind apparent;
        double heading, stwKn;
        Wind expected;
    } cases[] = {
        {{10, 90}, 0, 5, {11.18, 116.57}},    {{10, 270}, 0, 5, {11.18, 243.43}},
        {{10, 270}, 300, 5, {11.18, 183.43}}, {{10, 0}, 40, 4.3, {5.7, 40}}, // dead ahead
        {{10, 180}, 40, 4.3, {14.3, 220}},                                   // dead astern
        {{10, 30}, 100, 0, {10, 130}},                                       // lying still
        {{0, 0}, 100, 6, {6, 280}},                                          // running as fast as the wind
        {{5, 0}, 100, 5, {0, 100}},                                          // a calm
    };
    for (const auto &c : cases) {
        const Wind wind = calcTrueWind(c.apparent, c.heading, c.stwKn);
        EXPECT_NEAR(wind.speedKn, c.expected.speedKn, 0.01);
        EXPECT_NEAR(wind.angle, c.expected.angle, 0.01);
    }
}

TEST(WindMath, BeaufortNumbersBeginAtTheirLowerLimit)
{
    // A limit belongs to the number it opens, so 0.6 is already 1. An unknown speed gives -1,
    // apart from the 0 of a calm.
    const std::pair<double, int> cases[] = {{0.59, 0}, {0.6, 1}, {11, 4}, {63.99, 11}, {64, 12}, {kNoValue, -1}};
    for (const auto &[speedKn, number] : cases)
        EXPECT_EQ(getBeaufortScale(speedKn), number) << speedKn;
}

TEST(DepthAlerts, TheSoundersOffsetIsComparedByItsSignToTheMillimetre)
{
    // A positive offset is held against the second argument and a negative one, without its sign,
    // against the third. 1.2004 rounds to 1.200 and agrees, while 1.201 does not.
    EXPECT_TRUE(depthAlerts::offsetAgrees(1.2004, 1.2, 0.8));
    EXPECT_TRUE(depthAlerts::offsetAgrees(-0.8, 1.2, 0.8));
    EXPECT_TRUE(depthAlerts::offsetAgrees(0, 0, 0));
    for (const double offset : {1.201, 0.8, -1.2, 0.0, kNoValue})
        EXPECT_FALSE(depthAlerts::offsetAgrees(offset, 1.2, 0.8)) << offset;
}

// Builds a record and returns its verdict. A mode of 0 stands for a sentence that carried no mode,
// and the flag for that is set just for record types that have one. The prepare step runs last, so
// it can override what was set before.
template <typename Record>
RowVerdict verdictOn(const char *source, char mode, const std::function<void(Record &)> &prepare = {})
{
    const auto record = std::make_shared<Record>();
    record->modeIndicator = mode ? GnssModeIndicator(mode) : GnssModeIndicator::Unknown;
    if constexpr (requires { record->hasModeIndicator; })
        record->hasModeIndicator = mode != 0;
    if (prepare)
        prepare(*record);
    return judgeRecord({record->dataType(), record, source}).value();
}

TEST(RowVerdict, FollowsSourceModeAndStatus)
{
    using enum NavigationWidgetModel::E_DataTypeState;
    const auto ok = DataState_Normal, warn = DataState_Warning, bad = DataState_Error;
    const auto valid = [](auto &record) { record.valid = true; };
    const std::pair<RowVerdict, RowVerdict> cases[] = {
        {verdictOn<GnssLatLon>("GPS1", 'R'), {ok, ok, "RTK"}},
        {verdictOn<GnssLatLon>("GPS1", 'A'), {ok, warn, "Autonom"}},
        {verdictOn<GnssLatLon>("GPS1", 'N'), {ok, bad, "N/D"}},
        {verdictOn<GnssLatLon>("GPS1", 0), {ok, ok, "N/D"}},
        {verdictOn<GnssLatLon>("MAN", 'M'), {warn, warn, ""}},
        {verdictOn<GnssLatLon>("GPS1", 'A', [](auto &fix) { fix.navigationalStatus = 'C'; }), {warn, ok, "Autonom"}},
        {verdictOn<GnssLatLon>("GPS1", 'D', [](auto &fix) { fix.integrityLetter = 'F'; }), {ok, warn, "Diff"}},
        {verdictOn<GnssCogSog>("GPS1", 'D'), {ok, warn, "Diff"}},
        {verdictOn<GnssCogSog>("GPS1", 'V', valid), {ok, bad, "Not valid"}},
        {verdictOn<GnssCogSog>("DR", 'E', valid), {ok, ok, "Estim"}},
        {verdictOn<GnssCogSog>("EP", 'E', valid), {ok, warn, "Estim"}},
        {verdictOn<CompassHeading>("HDG1", 'E'), {ok, warn, "Estim"}},
        {verdictOn<CompassHeading>("MAN", 'M'), {ok, warn, ""}},
        {verdictOn<CompassHeading>("HDG1", 'A', [](auto &compass) { compass.isMagnetic = true; }), {ok, ok, "MAG"}},
    };
    // The distance from the start of the array is the index of the failing case.
    for (const auto &c : cases)
        EXPECT_EQ(c.first, c.second) << "case " << &c - cases;
}

TEST(VdrFormat, SlotsLieStrictlyAfterTheLastImage)
{
    // The start is a whole minute, so with a step of 15 and a shift of 8 the slots fall at seconds
    // 8, 23, 38 and 53. A time exactly on a slot yields the following one, or an image would be
    // taken twice. A step of 0 gives the next second.
    constexpr qint64 minute = 1'800'000'000;
    EXPECT_EQ(vdr::nextSlotS(minute + 8, 15, 8), minute + 23);
    EXPECT_EQ(vdr::nextSlotS(minute + 22, 15, 8), minute + 23);
    EXPECT_EQ(vdr::nextSlotS(minute + 53, 15, 8), minute + 68);
    EXPECT_EQ(vdr::nextSlotS(minute, 0, 8), minute + 1);
}

TEST(VdrFormat, HeaderAndChartList)
{
    const QDateTime time({2026, 12, 10}, {21, 5, 38, 7}, Qt::UTC);
    const std::string start = "VDRI/1.0\r\nTime: Thu, 10 Dec 2026 21:05:38\r\nTime-ms: 007\r\n";
    EXPECT_EQ(vdr::transferHeader(time, "ECDIS.1", "E1", false),
              start + "Source: ECDIS.1\r\nLocation: E1\r\nActive: no\r\n");
    // Empty names and an unknown active state leave their lines out altogether.
    EXPECT_EQ(vdr::transferHeader(time, "", "", std::nullopt), start);
    EXPECT_EQ(vdr::chartsUsedText({{"US5CA72M", 12, 3}}),
              "identifier=VDRI\r\nidentifier.version=1.0\r\n"
              "chart.chart1=US5CA72M\r\nchart.chart1.edition=12\r\nchart.chart1.update=3\r\n");
}

} // namespace
