/*
 * Tests the logbook store on a real database file, in a temporary folder made anew for each test.
 * The fixture adds track records that differ only in their time and reads the times back, so that
 * a list of numbers tells which records were selected or erased. Times are milliseconds since
 * 1970.
 */
#include "host/stores/logbook/LogbookStore.h"
#include "platform/support/Clock.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <cmath>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using host::LogbookStore;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Store : public testing::Test
{
protected:
    // A failed ASSERT leaves only this function; the calling test runs on.
    void addTrack(std::initializer_list<std::int64_t> times)
    {
        LogbookStore::Batch batch;
        for (const std::int64_t time : times)
            batch.track.emplace_back().time = time;
        ASSERT_TRUE(store.addBatch(batch));
    }

    std::vector<std::int64_t> trackTimes(std::uint64_t from, std::uint64_t to, std::int64_t intervalMs)
    {
        // Starts with one stale record, so that a query that appends to the list instead of
        // replacing it is noticed, even when nothing matches.
        std::vector<LogRecordTrack> records(1);
        EXPECT_TRUE(store.getTrackRecords(from, to, intervalMs, records));
        std::vector<std::int64_t> times;
        std::ranges::transform(records, std::back_inserter(times), &LogRecordTrack::time);
        return times;
    }

    // Declared before the store, whose file lies in it: members are destroyed in reverse order, so
    // the store is gone before the folder is removed.
    QTemporaryDir folder;
    LogbookStore store{folder.filePath("logbook.db")};
};

TEST_F(Store, SelectsNewestFirstWithInclusiveBoundsAndThins)
{
    addTrack({3000, 1000, 2000, 2000, 4500, 5000});
    EXPECT_THAT(trackTimes(2000, 4500, 0), ElementsAre(4500, 3000, 2000, 2000));
    // Bounds in the wrong order select the same period, and an interval of 1 still keeps both
    // records of time 2000.
    EXPECT_THAT(trackTimes(4500, 2000, 1), ElementsAre(4500, 3000, 2000, 2000));
    // Of records close together the newest stays: 4500 gives way to 5000, and both of 2000 to
    // 3000.
    EXPECT_THAT(trackTimes(0, UINT64_MAX, 2000), ElementsAre(5000, 3000, 1000));
    EXPECT_THAT(trackTimes(5001, 9000, 0), ElementsAre());
}

TEST_F(Store, MarksKeepTheirTimeAndTheirNumbersAreNeverReused)
{
    LogRecordOperationalMark mark;
    mark.time = 1000;
    mark.cog = NAN;
    mark.modeIndicator = 'D';
    ASSERT_TRUE(store.addOperationalMark(mark));
    // addOperationalMark() writes the number it gave into the mark, so this one has to be kept
    // before the next add replaces it.
    const std::uint32_t deleted = mark.number;
    ASSERT_TRUE(store.deleteOperationalMark(deleted));
    ASSERT_TRUE(store.addOperationalMark(mark));
    // The deleted mark was the only one, the case in which plain SQLite row numbers would begin
    // again with the same number.
    EXPECT_GT(mark.number, deleted);
    EXPECT_FALSE(store.updateOperationalMarkText(deleted, "gone", {}));

    // Pasted into a statement, this quote would end the string; the name has to come back
    // unchanged, Cyrillic letters included.
    const std::string name = "Буй'); DROP TABLE events; --";
    ASSERT_TRUE(store.updateOperationalMarkText(mark.number, name, ""));
    ASSERT_TRUE(store.updateOperationalMarkPosition(mark.number, -12.5, 170));
    EXPECT_FALSE(store.updateOperationalMarkPosition(mark.number, NAN, 0));

    LogRecordOperationalMark read;
    ASSERT_TRUE(store.getOperationalMark(mark.number, read));
    EXPECT_EQ(std::tie(read.time, read.name, read.description, read.lat, read.modeIndicator),
              std::tuple(1000, name, "", -12.5, 'D'));
    // NaN equals nothing, itself included, so it cannot be compared in the tuple above. It is also
    // kept apart from a value never set, as the next line shows.
    EXPECT_TRUE(std::isnan(read.cog));
    EXPECT_FALSE(read.hdt || read.screenshotPath);
}

TEST_F(Store, AnAcceptedRecordSurvivesAKill)
{
    // A file of its own, because the fixture's store is open already and an SQLite connection must
    // not be carried across a fork.
    const QString path = folder.filePath("killed.db");
    const auto addAndDie = [&] {
        LogbookStore victim(path);
        // SIGKILL runs no destructor, so only what had left the process when addEncRecord()
        // returned can be found later. If the record is refused, the child ends with 1 instead and
        // WIFSIGNALED fails.
        if (victim.addEncRecord(LogRecordEnc()))
            raise(SIGKILL);
    };
    if (fork() == 0) {
        addAndDie();
        _exit(1);
    }
    int status = 0;
    wait(&status);
    ASSERT_TRUE(WIFSIGNALED(status));

    std::vector<LogRecordEnc> records;
    // The default record has time 0, which the inclusive period from 0 to 0 finds.
    EXPECT_TRUE(LogbookStore(path).getEncRecords(0, 0, 0, records));
    EXPECT_EQ(records.size(), 1u);
}

TEST_F(Store, OnlySentencesExpire)
{
    // The records lie a minute to either side of the limit, so that the time the test itself takes
    // does not matter.
    const std::int64_t limit = support::Clock::nowMs() - LogbookStore::kSentenceRetentionMs;
    LogbookStore::Batch batch;
    batch.sentences.emplace_back().time = limit - 60'000;
    batch.sentences.emplace_back().time = limit + 60'000;
    // Far older than the limit, yet it must stay: the retention is for sentences alone.
    batch.track.emplace_back().time = 1;
    ASSERT_TRUE(store.addBatch(batch));

    std::vector<LogRecordRawSensorData> sentences;
    ASSERT_TRUE(store.getRawSensorData(0, UINT64_MAX, 0, sentences));
    ASSERT_EQ(sentences.size(), 1u);
    EXPECT_GT(sentences.front().time, limit);
    EXPECT_THAT(trackTimes(0, 1, 0), ElementsAre(1));
}

TEST_F(Store, ErasesWithinThePeriodsBeforeTheLimitAllOrNothing)
{
    addTrack({1000, 2000, 3000, 5000});
    LogRecordOperationalMark mark;
    mark.time = 1500;
    ASSERT_TRUE(store.addOperationalMark(mark));
    const auto marks = [this] {
        std::vector<LogRecordOperationalMark> records;
        EXPECT_TRUE(store.getOperationalMarks(0, UINT64_MAX, records));
        return records.size();
    };

    // A table that the store does not have takes back the whole erase.
    EXPECT_FALSE(store.eraseRecords({{LogRecordType::Track, 0, UINT64_MAX}, {LogRecordType::Unknown, 0, 9000}}, 9000));
    // The track period came first in the list, so all four records being there shows that its
    // erase was undone.
    EXPECT_THAT(trackTimes(0, UINT64_MAX, 0), ElementsAre(5000, 3000, 2000, 1000));
    // Bounds in the wrong order count here too: 1500 to 4000 takes 2000 and 3000.
    EXPECT_TRUE(store.eraseRecords({{LogRecordType::Track, 4000, 1500}}, UINT64_MAX));
    EXPECT_THAT(trackTimes(0, UINT64_MAX, 0), ElementsAre(5000, 1000));
    // The limit itself is excluded: 1000 goes and 5000 stays. The mark at 1500 lies outside the
    // second period.
    EXPECT_TRUE(store.eraseRecords({{LogRecordType::Track, 0, UINT64_MAX}, {LogRecordType::Events, 0, 1000}}, 5000));
    EXPECT_THAT(trackTimes(0, UINT64_MAX, 0), ElementsAre(5000));
    EXPECT_EQ(marks(), 1u);
    EXPECT_TRUE(store.eraseRecords({{LogRecordType::Events, 0, UINT64_MAX}}, 0));
    EXPECT_EQ(marks(), 1u);
}

TEST_F(Store, ExportsThePeriodInBothFormsAndSaysWhyItCannot)
{
    addTrack({1000, 2000, 3000});
    ASSERT_TRUE(store.addSettingsRecord(LogRecordSettingsActual()));
    ASSERT_TRUE(store.addSettingsRecord(LogRecordSettingsChanged()));
    ExportHeader header;
    header.shipName = "Petrel";
    const auto exportTo = [&](const QString &directory) {
        // A value that none of the cases expects, so that an export that leaves the error unset is
        // noticed.
        ExportError error = ExportError::Running;
        const bool done =
            store.exportLogbook(header, {{LogRecordType::Track, 2000, 3000}, {LogRecordType::Settings, 0, 1}},
                                {ExportFormat::Database, ExportFormat::Text}, directory.toStdString(), &error);
        EXPECT_EQ(done, error == ExportError::Success);
        return error;
    };

    const QDir out(folder.filePath("out"));
    ASSERT_EQ(exportTo(out.path()), ExportError::Success);
    // Hidden files count too, so that a temporary file left behind would show. The indexes below
    // rely on the sorting by name.
    const QStringList files = out.entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(files.size(), 3); // the database, the settings, the track
    const std::string track = test::readFile(out.filePath(files[2])).toStdString();
    EXPECT_THAT(track, HasSubstr("Ship name: Petrel"));
    EXPECT_THAT(track, HasSubstr("\t1970-01-01T00:00:02.000Z\t"));
    EXPECT_THAT(track, Not(HasSubstr("00:00:01")));

    QVariantList counts;
    host::Sqlite(out.filePath(files[0]))
        .execute("SELECT (SELECT count(*) FROM track), (SELECT count(*) FROM settings), value FROM header WHERE name = "
                 "'Ship name'",
                 {}, [&](const QVariantList &row) { counts = row; });
    // Two track records lie within 2000 to 3000, and both kinds of settings records share one
    // table.
    EXPECT_EQ(counts, (QVariantList{2, 2, "Petrel"}));

    EXPECT_EQ(exportTo(""), ExportError::Directory);
    // The export above made "out" itself, but a missing parent is an error, so that no folder is
    // made in place of a drive that is gone.
    EXPECT_EQ(exportTo(folder.filePath("unplugged/out")), ExportError::Directory);
    // The kernel lets nobody make a folder in /sys, so this holds even when the tests run as root.
    EXPECT_EQ(exportTo("/sys/out"), ExportError::Permission);
}

} // namespace
