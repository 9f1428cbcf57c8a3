/*
 * Checks what the settings log records and when. Some tests run the application on a simulated
 * clock and read the records back from its log book, while others hand made-up sensors or display
 * groups straight to the functions that fill a record. A burst of changes is recorded once, after
 * it has gone quiet, so the tests advance the time before they count.
 */
#include "SettingsFixture.h"
#include "platform/logbook/ILogBook.h"
#include "platform/support/Clock.h"
#include "radar/RadarSensorSettingsModel.h"
#include "routes/VoyageProcessor.h"
#include "settings/SettingsRecord.h"

using namespace qorvanta;
using namespace qorvanta::ecs;
using namespace qorvanta::ecs::settings;
using testing::ElementsAre;

namespace {

// Asks for the whole range of times. The newest record comes first, so the tests look at the
// front.
std::vector<LogRecordSettingsAll> records()
{
    std::vector<LogRecordSettingsAll> all;
    EXPECT_TRUE(app().getLogBook()->getSettingsRecords(0, UINT64_MAX, 0, all));
    return all;
}

TEST(SettingsLog, RecordsTheStartEachBurstOfChangesAndMidnight)
{
    // The clock is set before the application starts, ten minutes short of midnight, so that the
    // day changes within the test.
    support::Clock::setNow(QDateTime(QDate(2025, 6, 1), QTime(23, 50), Qt::UTC));
    test::Harness h;
    h.advance(5000);
    ASSERT_EQ(records().size(), 1u);
    const LogRecordSettings start = records().front();
    EXPECT_EQ(start.type, LogRecordType::Settings);
    EXPECT_EQ(start.currentDraught, 7);
    EXPECT_EQ(start.hazardDetectionSeconds, 360);
    // One nautical mile, recorded in kilometres.
    EXPECT_EQ(start.targetActivationKm, 1.852);
    EXPECT_TRUE(start.excludedGroups && !start.catzoc && !start.activeRoute);

    set(EcsSettings::SYSTEM_LANGUAGE, "en-EN");
    // Neither the language nor these echo parameters lead to a record: six seconds later the count
    // is still one.
    store<EchoSettings>()->modifyParameters("E1", {{"ze", 0}, {"zk", 3}});
    h.advance(6000);
    // The changes come two seconds apart, too close for a record between them. Only after the
    // quiet that follows is one written, with the last palette.
    for (const Palette palette : {Palette::Night, Palette::Day, Palette::Dusk}) {
        set(EcsSettings::SYSTEM_DISPLAY_PALETTE, palette);
        h.advance(2000);
    }
    EXPECT_EQ(records().size(), 1u);
    h.advance(20'000);
    ASSERT_EQ(records().size(), 2u);
    EXPECT_EQ(records().front().type, LogRecordType::SettingsChanged);
    EXPECT_EQ(records().front().palette, 1);

    // About 37 seconds have passed since 23:50, so ten more minutes cross midnight, and the record
    // bears the time 00:00 of the next day.
    h.advance(10 * 60 * 1000);
    ASSERT_EQ(records().size(), 3u);
    EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(records().front().time, Qt::UTC).toString("dd hh:mm"), "02 00:00");
    support::Clock::reset();
}

TEST(SettingsLog, RecordsTheRadarImageAndTheMonitoredRoute)
{
    test::Harness h({"--demo"});
    auto &radars = h.model<gui::RadarSensorSettingsModel>();
    radars.setIsRadarLayerOn(true);
    h.advance(20'000);
    ASSERT_FALSE(records().empty());
    // The layer is on, but without a chosen radar there is no image to record.
    EXPECT_EQ(records().front().radarImage, false) << "no radar is chosen";

    radars.setCurrentRadarIndex(0);
    h.advance(6000);
    const LogRecordSettings changed = records().front();
    EXPECT_EQ(changed.type, LogRecordType::SettingsChanged);
    EXPECT_EQ(changed.radarImage, true);
    const auto route = app().GetVoyageProcessor()->getVoyage();
    ASSERT_TRUE(route);
    EXPECT_EQ(changed.activeRoute, QString::fromStdWString(route->name).toStdString());
    EXPECT_EQ(changed.minimumHazardDistance, route->checkSettings.minimumDistance);

    radars.setIsRadarLayerOn(false);
    h.advance(6000);
    EXPECT_EQ(records().front().radarImage, false);
}

// The sensor "off" has the lowest number, 0, but is disabled, so "first" with 1 and "second" with
// 5 take the two places. The only radar is disabled and is still recorded, as nothing better
// exists.
TEST(SettingsLog, PrefersEnabledSensorsThenTheLowestPriorityNumber)
{
    using sensors::SensorType;
    LogRecordSettings record;
    recordSensorPositions({{SensorType::Position, "off", "", false, 0, 1, -1},
                           {SensorType::Position, "second", "", true, 5, 2, -2},
                           {SensorType::Arpa, "only", "", false, 9, 3, -3},
                           {SensorType::Position, "first", "", true, 1, 4, -4}},
                          record);
    EXPECT_EQ(record.gps1Along, 4);
    EXPECT_EQ(record.gps2Across, -2);
    EXPECT_EQ(record.radar1Along, 3);
    EXPECT_FALSE(record.radar2Along || record.transducerAlong);
}

// All three categories share one tree. Groups that are off, a and a2, are listed as excluded, and
// groups that are on, a1 and b, as added. Each appears once, a parent does not speak for its
// children, and the root is not listed.
TEST(SettingsLog, ListsTheDifferencesFromTheStandardCategory)
{
    const DisplayGroup root{
        L"root",
        L"",
        false,
        {{L"a", L"", false, {{L"a1", L"", true, {}}, {L"a2", L"", false, {}}}}, {L"b", L"", true, {}}}};
    LogRecordSettings record;
    recordDisplayGroups({{L"Standard", L"", root}, {L"Other", L"", root}, {L"Text", L"", root}}, record);
    EXPECT_THAT(*record.excludedGroups, ElementsAre("a", "a2"));
    EXPECT_THAT(*record.addedGroups, ElementsAre("a1", "b"));
}

} // namespace
