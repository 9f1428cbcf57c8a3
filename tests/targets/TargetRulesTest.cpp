/*
 * Checks the rules behind the target displays on small tables of values: time texts, capacity
 * levels, DSC distress positions and the stored station list. The functions are called directly,
 * without a Harness, so rounding, boundaries and damaged input can be tried case by case.
 */
#include "support/TestSupport.h"
#include "targets/DscDistress.h"
#include "targets/TargetCapacityAlerts.h"
#include "targets/TargetTexts.h"
#include "targets/UswTargetFile.h"

using namespace qorvanta::ecs;
using namespace testing;

namespace {

TEST(TargetTexts, TimesKeepTheirSignAndCarry)
{
    // 4.999 minutes are 299.94 seconds, which must round to 300 before the split, or the text
    // would read "4min 60sec". -0.5 has no whole minute to carry its sign, yet must show it.
    for (const auto &[minutes, text] : {std::pair{2.5, "2min 30sec"},
                                        {-3.25, "-3min 15sec"},
                                        {-0.5, "-0min 30sec"},
                                        {4.999, "5min 0sec"},
                                        {0.0, "0min 0sec"},
                                        {qQNaN(), "N/D"}})
        EXPECT_EQ(gui::tcpaText(minutes), text);
    // Each unit includes its upper bound: 60 is still seconds, 3600 still minutes.
    for (const auto &[seconds, text] : {std::pair{60, "60s"}, {61, "1m 1sec"}, {3600, "60m 0sec"}, {3660, "1h 1m"}})
        EXPECT_EQ(gui::timeToGoText(seconds), text);
}

TEST(TargetCapacity, Thresholds)
{
    using enum vessel::CapacityLevel;
    // 19 of 21 is only 90%, yet nearly full: that fits a threshold of 95% rounded down, 19.95 to
    // 19. A maximum of -1 sets no limit, while 0 is full at once.
    const std::tuple<int, int, vessel::CapacityLevel> cases[] = {
        {949, 1000, Free},    {950, 1000, NearlyFull}, {1000, 1000, Full}, {19, 20, NearlyFull},
        {19, 21, NearlyFull}, {0, 1, NearlyFull},      {0, 0, Full},       {5000, -1, Free}};
    for (const auto &[count, maximum, level] : cases)
        EXPECT_EQ(vessel::capacityLevel(count, maximum), level) << count << " of " << maximum;
}

TEST(DscDistress, TheQuadrantGivesTheSigns)
{
    qorvanta::sensors::DistressInfo call;
    call.latitudeDegrees = 59;
    call.latitudeMinutes = 30;
    call.longitudeDegrees = 10;
    call.longitudeMinutes = 15;
    qorvanta::sensors::DistressAdditionalInfo expansion;
    expansion.latitudeFraction = 5000;
    expansion.longitudeFraction = 2500;
    // 30 minutes and a fraction of 5000 are 30.5', so 59.508333°. Quadrant 7 falls back to north
    // and east.
    for (const auto &[quadrant, north, east] : {std::tuple{0, 1, 1}, {1, 1, -1}, {2, -1, 1}, {3, -1, -1}, {7, 1, 1}}) {
        call.quadrant = quadrant;
        EXPECT_NEAR(distressPosition(call, expansion).latitude(), north * 59.508333, 1e-6);
        EXPECT_NEAR(distressPosition(call, expansion).longitude(), east * 10.254167, 1e-6);
    }
}

TEST(UswTargetFile, ReadsWhatItCanAndWritesItBack)
{
    // The second entry has no longitude and the third is no object, so both are dropped without
    // losing the rest.
    const QByteArray json = R"([{"mmsi": "230000001", "lat": 1, "lon": 2, "cog": null, "time": 4102444800},
                                {"mmsi": 2, "lat": 1}, 7,
                                {"mmsi": 999999999, "lat": 3, "lon": 4, "sog": 5.5, "distCode": 4.5}])";
    const auto read = uswTargetsFromJson(json + QByteArray("\0junk", 5));
    ASSERT_TRUE(read);
    const auto targets = uswTargetsFromJson(uswTargetsToJson(*read)).value_or(std::vector<UswTargetInfo>());
    ASSERT_THAT(targets, SizeIs(2));
    EXPECT_EQ(targets[0].mmsi, 230000001u);
    EXPECT_EQ(targets[0].time, 4102444800);
    EXPECT_THAT(targets[0].cog, IsNan());
    EXPECT_FALSE(targets[0].isInDistress());
    EXPECT_EQ(targets[1].position, QGeoCoordinate(3, 4));
    EXPECT_EQ(targets[1].sog, 5.5);
    EXPECT_EQ(targets[1].distCode, 0);
    // Nothing stored is a valid empty list; unreadable text gives no value, so callers can tell
    // the two apart.
    for (const char *empty : {"", " \n", "[]"})
        EXPECT_THAT(uswTargetsFromJson(empty), Optional(IsEmpty())) << empty;
    for (const char *damaged : {"{}", "[{\"mmsi\": 1, ", "garbage"})
        EXPECT_FALSE(uswTargetsFromJson(damaged).has_value()) << damaged;
}

} // namespace
