// The logbook's recorder while its writes cannot go on, as on a stalled disk, with the file held by another program or
// on a full disk, and the sentences keep coming at whatever rate their sources send them.

#include "host/alerts/Alert.h"
#include "host/stores/logbook/LogbookRecorder.h"
#include "platform/support/Clock.h"
#include "sensors/SensorRig.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>

#include <condition_variable>

using host::LogbookRecorder;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// A logbook whose writes can be held up, as a stalled disk holds them, or fail.
class StallingStore : public host::LogbookStore
{
public:
    enum class Mode { Writes, Hangs, Fails };

    using LogbookStore::LogbookStore;

    // Wakes a held write, which then goes on by the new mode: it is written after Writes and
    // reported as failed after Fails.
    void set(Mode mode)
    {
        const std::lock_guard lock(m_mutex);
        m_mode = mode;
        m_changed.notify_all();
    }

    bool isHanging() const
    {
        const std::lock_guard lock(m_mutex);
        return m_isHanging;
    }

    // Runs in the recorder's write, while the test changes the mode from outside. Waiting gives
    // the lock back, so set() and isHanging() can get in while the write is held.
    bool addBatch(const Batch &batch) override
    {
        std::unique_lock lock(m_mutex);
        m_isHanging = m_mode == Mode::Hangs;
        m_changed.wait(lock, [this] { return m_mode != Mode::Hangs; });
        m_isHanging = false;
        if (m_mode == Mode::Fails)
            return false;
        // The real write runs without the lock, so that a slow one does not hold up the test's own
        // calls.
        lock.unlock();
        return LogbookStore::addBatch(batch);
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    Mode m_mode = Mode::Writes;
    bool m_isHanging = false;
};

using Mode = StallingStore::Mode;

class Recorder : public testing::Test
{
protected:
    // A test that stops at a failed ASSERT may leave a write hanging. This body runs before the
    // members are destroyed, so the write is let go before the recorder ends.
    ~Recorder() override { store->set(Mode::Writes); }

    void feed(int count, bool raisesAlarm = false)
    {
        qorvanta::sensors::GnssLatLon data;
        for (int i = 0; i < count; ++i) {
            // The numbers run on from call to call: feed(1) and then feed(3) give 1 and 2, 3, 4.
            // Thus each sentence can be told from the others when it is read back.
            data.sentence = "$GPGLL," + std::to_string(++m_fed);
            recorder.addSentence(m_sensor, true, data, raisesAlarm);
        }
    }

    /// Seconds under way, with a fix in each.
    void sail(int seconds)
    {
        const auto fix = std::make_shared<qorvanta::sensors::GnssLatLon>();
        fix->latitude = 54.5;
        fix->longitude = 10.25;
        for (int second = 0; second < seconds; ++second) {
            recorder.onSensorData({.dataType = fix->dataType(), .data = fix, .sensorName = "gps"});
            support::Clock::advance(1000);
        }
    }

    void changeAlert(int id)
    {
        // A new object with the same key at each call, so the recorder sees another change of the
        // same alert.
        const auto alert = std::make_shared<host::Alert>(std::make_shared<host::AlertKey>("alert", id));
        alert->setStatus({.content = {.priority = host::Alert::Priority::Alarm, .title = "Alarm"},
                          .state = host::Alert::State::Unacknowledged});
        recorder.onAlertChanged({.alert = alert});
    }

    /// The fed sentences that were written, by their numbers, oldest first.
    std::vector<int> written()
    {
        std::vector<LogRecordRawSensorData> records;
        EXPECT_TRUE(store->getRawSensorData(0, UINT64_MAX, 0, records));
        std::vector<int> numbers;
        // The store returns the newest first, so the list is walked from its end. The seven
        // characters cut off are "$GPGLL,".
        for (auto record = records.rbegin(); record != records.rend(); ++record)
            numbers.push_back(std::stoi(record->content.substr(7)));
        return numbers;
    }

    std::size_t alarmsWritten()
    {
        std::vector<LogRecordAlarm> records;
        EXPECT_TRUE(store->getAlarmRecords(0, UINT64_MAX, 0, records));
        return records.size();
    }

    std::size_t trackWritten()
    {
        std::vector<LogRecordTrack> records;
        EXPECT_TRUE(store->getTrackRecords(0, UINT64_MAX, 0, records));
        return records.size();
    }

    /// The newest sentences fed, oldest first.
    std::vector<int> newest(int count) const
    {
        std::vector<int> numbers;
        // With 100,001 fed and a count of 20,000 this runs from 80,002 to 100,001.
        for (int number = m_fed - count + 1; number <= m_fed; ++number)
            numbers.push_back(number);
        return numbers;
    }

    // An empty text is a message too, so silence gets a text of its own.
    std::string lastTold() const { return told.empty() ? "(nothing told)" : told.back(); }

    QTemporaryDir folder;
    const std::shared_ptr<StallingStore> store = std::make_shared<StallingStore>(folder.filePath("logbook.db"));
    std::vector<std::string> told;
    // Declared after the store and the list that it uses, so it is built after them and destroyed
    // before them.
    LogbookRecorder recorder{store, [this](const std::string &text) { told.push_back(text); }};

private:
    const qorvanta::sensors::SensorConfig m_sensor{.id = "gps", .name = "GPS"};
    int m_fed = 0;
};

constexpr int kHeld = int(LogbookRecorder::kHeldSentences);

TEST_F(Recorder, HoldsTheNewestWhileAWriteHangsSentencesFirstAndTellsHowManyWereLost)
{
    store->set(Mode::Hangs);
    // This sentence goes into the write that hangs. It has left the queue by then, so it takes
    // none of the room counted below.
    feed(1);
    support::Clock::advance(1000);
    ASSERT_TRUE(test::waitFor([&] { return store->isHanging(); }));

    // 100,000 sentences against room for 20,000 leave 80,000 lost. The minute under way adds 60
    // track points, none of which is dropped yet.
    feed(100'000);
    sail(60);
    EXPECT_EQ(lastTold(), "The logbook's writes are held up: 80000 raw sentences were left out so far, the oldest "
                          "first. Every change of an alert is kept.");
    // The track gives way only after an hour.
    sail(3600);
    EXPECT_THAT(lastTold(), HasSubstr(": 80000 raw sentences and 60 track points were left out so far"));

    store->set(Mode::Writes);
    // The held write has to finish before the next second hands over what was queued behind it.
    test::settle();
    support::Clock::advance(1000);
    test::settle();
    std::vector<int> kept = newest(kHeld);
    // Sentence 1 was in the held write and comes first; after it there is a gap of 80,000 numbers.
    kept.insert(kept.begin(), 1);
    EXPECT_EQ(written(), kept);
    EXPECT_EQ(trackWritten(), LogbookRecorder::kHeldTrackRecords);
    EXPECT_EQ(
        lastTold(),
        "The logbook is written again. Of what waited for it, 80000 raw sentences and 60 track points were lost.");

    // A minute later an empty text takes the notice back.
    support::Clock::advance(60'000);
    EXPECT_EQ(lastTold(), "");
}

TEST_F(Recorder, KeepsEveryChangeOfAnAlertWhileWritesFail)
{
    store->set(Mode::Fails);
    constexpr int kChanges = 1500;
    // 1,500 changes over 40 alerts, with 20 sentences each: 30,000 sentences, of which 10,000 find
    // no room. The clock runs on for 150 seconds meanwhile, so writes fail again and again, and
    // what they carried must be neither lost nor doubled.
    for (int i = 0; i < kChanges; ++i) {
        changeAlert(i % 40);
        feed(20);
        support::Clock::advance(100);
    }
    test::settle();
    support::Clock::advance(1000);
    EXPECT_THAT(lastTold(), HasSubstr("10000 raw sentences were left out so far"));

    store->set(Mode::Writes);
    support::Clock::advance(1000);
    test::settle();
    EXPECT_EQ(alarmsWritten(), std::size_t(kChanges));
    EXPECT_EQ(written(), newest(kHeld));
    // The closing message comes a second after the write that succeeded, once nothing is waiting
    // any more.
    support::Clock::advance(1000);
    EXPECT_EQ(lastTold(), "The logbook is written again. Of what waited for it, 10000 raw sentences were lost.");
}

TEST_F(Recorder, KeepsASentenceThatRaisesAnAlarmApartFromTheTrafficAndBoundsAFloodOfAlerts)
{
    store->set(Mode::Fails);
    // The oldest sentence of all, so it would be the first to go if it shared the room of the
    // traffic that follows.
    feed(1, true);
    feed(kHeld + 5000);
    constexpr int kAlertChanges = int(LogbookRecorder::kHeldAlertChanges) + 7;
    // Seven more than there is room for. The limit counts changes and not alerts, as there are
    // just 40 different ones.
    for (int i = 0; i < kAlertChanges; ++i)
        changeAlert(i % 40);
    test::settle();
    support::Clock::advance(1000);
    EXPECT_EQ(lastTold(), "The logbook's writes are held up: 5000 raw sentences and 7 changes of alerts were left out "
                          "so far, the oldest first.");

    store->set(Mode::Writes);
    support::Clock::advance(1000);
    test::settle();
    std::vector<int> kept = newest(kHeld);
    kept.insert(kept.begin(), 1);
    EXPECT_EQ(written(), kept);
    EXPECT_EQ(alarmsWritten(), LogbookRecorder::kHeldAlertChanges);
    support::Clock::advance(1000);
    EXPECT_EQ(
        lastTold(),
        "The logbook is written again. Of what waited for it, 5000 raw sentences and 7 changes of alerts were lost.");
}

// The sentences come in as from a port, and the sensor manager itself says which raise alarms: a distress call with its
// expansion, and the reports of an AIS-SART, a MOB device and an EPIRB outlast a flood of fixes and ordinary reports.
TEST_F(Recorder, KeepsWhatTheSensorsFindRaisesAnAlarmWhileTheTrafficGivesWay)
{
    test::SensorRig rig;
    // The rig is local to the test and the recorder belongs to the fixture, so the observer never
    // outlives what it calls.
    rig.manager->setRawDataObserver(std::bind_front(&LogbookRecorder::addSentence, &recorder));
    store->set(Mode::Fails);
    // Each as its source sends it, with its checksum.
    const auto sent = [](const std::vector<std::string> &texts) {
        std::vector<std::string> lines;
        // finishSentence adds the checksum and the line end. The line end is cut off again,
        // because the stored text is compared with these lines and has none.
        for (const std::string &text : texts)
            lines.push_back(test::finishSentence(text).substr(0, test::finishSentence(text).find_first_of("\r\n")));
        return lines;
    };
    const std::vector<std::string> alarms = sent({
        "$CDDSC,12,2320000010,12,06,00,1423108312,2019,,,S,E", "$CDDSE,1,1,A,2320000010,00,45894494",
        "!AIVDM,1,1,,A,1>M46P@0000000000000000000000,0", // an AIS-SART, 970000001
        "!AIVDM,1,1,,A,1>Nv;0@0000000000000000000000,0", // a MOB device, 972000001
        "!AIVDM,1,1,,A,1>Pp?P@0000000000000000000000,0", // an EPIRB, 974000001
    });
    const std::vector<std::string> others = sent({
        "$CDDSC,20,3381581370,00,21,26,1423108312,1902,,,B,E", // a DSC position report
        "!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0",        // an ordinary station
    });
    // Sent first, so that the whole flood comes after them.
    for (const std::string &line : alarms)
        rig.feed(line);
    // Nine of ten are fixes, each at a latitude of its own. Every tenth is one of the two other
    // reports in turn: i = 0 takes the first, 10 the second, 20 the first again.
    for (int i = 0; i < kHeld + 1000; ++i)
        rig.feed(i % 10 ? test::fixAt(1 + i * 1e-5, 0) : others[std::size_t(i / 10) % others.size()]);
    test::settle();
    store->set(Mode::Writes);
    support::Clock::advance(1000);
    test::settle();

    std::vector<LogRecordRawSensorData> records;
    ASSERT_TRUE(store->getRawSensorData(0, UINT64_MAX, 0, records));
    std::vector<std::string> kept;
    for (const LogRecordRawSensorData &record : records)
        kept.push_back(record.content);
    // 21,000 ordinary sentences fill their room of 20,000, and the five alarms come on top of it.
    EXPECT_EQ(kept.size(), std::size_t(kHeld) + alarms.size());
    for (const std::string &alarm : alarms)
        EXPECT_EQ(std::ranges::count(kept, alarm), 1) << alarm;
}

// Such as a flood of forged distress calls.
TEST_F(Recorder, BoundsAFloodOfNothingButSentencesThatRaiseAlarms)
{
    store->set(Mode::Fails);
    constexpr int kHeldAlarms = int(LogbookRecorder::kHeldAlarmSentences);
    // There is no ordinary traffic here that could give way, so the alarm sentences meet a limit
    // of their own and the oldest three are dropped. They are told as raw sentences like the
    // others.
    feed(kHeldAlarms + 3, true);
    test::settle();
    store->set(Mode::Writes);
    support::Clock::advance(1000);
    test::settle();
    EXPECT_EQ(written(), newest(kHeldAlarms));
    support::Clock::advance(1000);
    EXPECT_EQ(lastTold(), "The logbook is written again. Of what waited for it, 3 raw sentences were lost.");
}

// Eight sources at the most that the window takes of each, 64 sentences every 20 ms.
TEST_F(Recorder, LosesNothingAtTheRateTheWindowTakesWhileTheWritesKeepUp)
{
    constexpr int kSeconds = 5;
    for (int step = 0; step < kSeconds * 50; ++step) {
        // 512 sentences a step and 50 steps a second make 25,600 a second, more than the 20,000
        // that are held. Writing once a second would lose some, so the recorder has to write
        // sooner when much comes in.
        feed(8 * 64);
        support::Clock::advance(20);
        test::settle();
    }
    support::Clock::advance(1000);
    test::settle();
    EXPECT_EQ(written(), newest(kSeconds * 50 * 8 * 64));
    // No message at all, neither of a hold-up nor of an end to one.
    EXPECT_THAT(told, ElementsAre());
}

} // namespace
