/*
 * Covers the support layer: replacing and reading files, removing trees, cleaning names, running
 * jobs off the main thread, and a clock that tests can move. The file tests work in temporary
 * folders and look at what remains on disk as well as at the results. The job tests hold a worker
 * back with a promise or a long sleep, so that the order of events does not depend on timing.
 * Tests that set or advance the clock reset it before they end, because it is shared by the whole
 * program.
 */
#include "platform/support/AtomicFile.h"
#include "platform/support/BackgroundJobs.h"
#include "platform/support/Clock.h"
#include "platform/support/FileNames.h"
#include "platform/support/Removal.h"
#include "platform/support/StoredFile.h"
#include "platform/support/Timer.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace support;
using testing::ElementsAre;

constexpr qint64 kHourMs = 3'600'000;

TEST(AtomicFile, ReplacesAReadOnlyFileAndKeepsItAfterAFailure)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("file");
    ASSERT_TRUE(writeFile(path, "old"));
    // A file replaced by renaming a new one over it needs no write permission of its own, only
    // that of the folder.
    QFile::setPermissions(path, QFile::ReadOwner);

    ASSERT_TRUE(writeFile(path, "new"));
    EXPECT_TRUE(QFile::permissions(path) & QFile::WriteOwner);

    // The writer puts four bytes down and then reports failure, as 4 < 0 is false. The
    // half-written text must not reach the path.
    EXPECT_FALSE(writeFile(path, [](QFileDevice &file) { return file.write("half") < 0; }));
    EXPECT_FALSE(copyFile(folder.filePath("absent"), path));
    EXPECT_FALSE(writeFile(folder.filePath("absent/file"), "text"));
    EXPECT_EQ(test::readFile(path), "new");
    // Hidden entries are listed too, so a temporary file left by one of the failures would show up
    // here.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"file"});
}

TEST(StoredFile, IsWrittenThroughALinkToAPlainFileOnlyAndTheLinkStays)
{
    const QTemporaryDir home;
    const QTemporaryDir elsewhere;
    ASSERT_TRUE(writeFile(elsewhere.filePath("file"), "old"));
    QDir().mkdir(elsewhere.filePath("folder"));
    // Each target gives its name to a link in the other folder. A link to nothing must not create
    // its target, and one to a folder must not be replaced by a file.
    const struct {
        const char *target;
        bool written;
    } cases[] = {{"file", true}, {"not-there", false}, {"folder", false}};
    for (const auto &[target, written] : cases) {
        SCOPED_TRACE(target);
        const QString link = home.filePath(target);
        ASSERT_TRUE(QFile::link(elsewhere.filePath(target), link));
        EXPECT_EQ(bool(writeStoredFile(link, "new")), written);
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
    EXPECT_EQ(test::readFile(elsewhere.filePath("file")), "new");
    // Shows that "not-there" was not created and that no temporary file was left beside the
    // target.
    EXPECT_THAT(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                ElementsAre("file", "folder"));
}

TEST(StoredFile, KeepsTheSameDamageOnce)
{
    // Seen again at the next start, or at each try while the new file waits for room: a copy each time would fill the
    // disk.
    const QTemporaryDir folder;
    const QString path = folder.filePath("vessel.json");
    test::writeFile(path, "{\"MMSI\": \"2112");
    QString error;
    Clock::setNow(QDateTime(QDate(2026, 12, 30), QTime(21, 30), Qt::UTC));
    const QString first = keepDamaged(path, "{\"MMSI\": \"2112", error);
    Clock::setNow(QDateTime(QDate(2026, 12, 30), QTime(21, 30, 1), Qt::UTC));
    // One second later the same content is recognized, and the name of the first copy comes back
    // instead of a new one.
    EXPECT_EQ(keepDamaged(path, "{\"MMSI\": \"2112", error), first);
    // Different content does get a copy, named after the current time of the set clock.
    EXPECT_EQ(keepDamaged(path, "{\"MMSI\": \"21", error), path + ".damaged-20261230-213001");
    Clock::reset();
    EXPECT_EQ(first, path + ".damaged-20261230-213000");
    EXPECT_EQ(test::readFile(first), "{\"MMSI\": \"2112");
    EXPECT_THAT(
        QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
        ElementsAre("vessel.json", "vessel.json.damaged-20261230-213000", "vessel.json.damaged-20261230-213001"));
}

TEST(StoredFile, IsReadWithinItsBoundAndOnlyWhenItIsAPlainFile)
{
    const QTemporaryDir folder;
    const auto at = [&](const char *name) { return folder.filePath(name); };
    test::writeFile(at("plain"), "[1, 2]");
    test::writeFile(at("at bound"), QByteArray(10, ' '));
    test::writeFile(at("damaged"), "[1, ");
    // The length is given because a plain literal would end at the first zero byte: 3 for "[1]", 2
    // zeros and 4 for "junk" make 9.
    test::writeFile(at("after a power cut"), QByteArray("[1]\0\0junk", 9));
    test::writeFile(at("locked"), "[1]");
    QFile::setPermissions(at("locked"), {});
    QDir().mkdir(at("folder"));
    QFile large(at("large"));
    // 11 bytes are one more than the bound used below, next to the file of exactly 10 that must
    // still be read.
    ASSERT_TRUE(large.open(QIODevice::WriteOnly) && large.resize(11));
    large.close();
    ASSERT_TRUE(QFile::link("/dev/zero", at("device")));
    // Opening a pipe to read waits until somebody opens it to write, so a reader that does not
    // look at the kind of file first would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(at("pipe")), 0600), 0);
    // Nothing called "gone" is ever made: one link stands for a missing file, the other for a
    // missing folder on the way to a file.
    ASSERT_TRUE(QFile::link(at("gone"), at("link to nothing")));
    ASSERT_TRUE(QFile::link(at("gone"), at("folder elsewhere")));

    const struct {
        const char *name;
        QByteArray content;
        const char *error;
        const char *jsonError;
    } cases[] = {
        {"absent", "", "", ""},
        {"plain", "[1, 2]", "", ""},
        {"at bound", QByteArray(10, ' '), "", ""},
        {"damaged", "[1, ", "", "it is damaged: "},
        {"after a power cut", QByteArray("[1]\0\0junk", 9), "", ""},
        {"locked", "", "Permission denied", "Permission denied"},
        {"folder", "", "a folder is in its place", "a folder is in its place"},
        {"large", "", "it is larger than", "it is larger than"},
        {"device", "", "it is no plain file", "it is no plain file"},
        {"pipe", "", "it is no plain file", "it is no plain file"},
        {"link to nothing", "", "it links to a file that is not there", "it links to a file that is not there"},
        {"folder elsewhere/file", "", "it lies in a folder that links to one that is not there",
         "it lies in a folder that links to one that is not there"},
        {"folder elsewhere/missing/file", "", "it lies in a folder that links", "it lies in a folder that links"},
        {"plain/file", "", "", ""},
    };
    constexpr qint64 kBound = 10;
    // The row "locked" depends on file permissions binding the process, which they do not do for
    // root.
    const test::WithoutPermissionOverride asAnyone;
    for (const auto &[name, content, error, jsonError] : cases) {
        SCOPED_TRACE(name);
        // Read on another thread, so that a read that blocks fails its own case instead of
        // stopping the whole test run.
        auto reading = std::async(std::launch::async, [path = at(name)] { return StoredFile::read(path, kBound); });
        // The destructor of a std::async future waits for its thread, so a blocked reader has to
        // be released before the turn is left.
        if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            // Lets the reader go, which waits for a writer.
            ::close(::open(QFile::encodeName(at(name)), O_WRONLY | O_NONBLOCK));
            ADD_FAILURE() << "the read waits";
            continue;
        }
        const StoredFile file = reading.get();
        // A path that runs through a plain file counts as absent, like a name that is not in its
        // folder, and not as an error.
        EXPECT_EQ(file.isAbsent, std::string_view(name) == "absent" || std::string_view(name) == "plain/file");
        EXPECT_TRUE(file.content == content);
        EXPECT_THAT(file.error.toStdString(), testing::StartsWith(error));
        // An empty prefix matches any text above, so it is this line that tells a reading without
        // an error from a failed one.
        EXPECT_EQ(file.isUnreadable(), *error != '\0');
        EXPECT_THAT(StoredFile::readJson(at(name), kBound).error.toStdString(), testing::StartsWith(jsonError));
    }
}

TEST(Removal, RemovesLinksAsLinksAndNeverWhatTheyPointTo)
{
    const QTemporaryDir home;
    const QTemporaryDir elsewhere;
    test::writeFile(elsewhere.filePath("kept/file"), "kept");
    const QString tree = home.filePath("tree");
    test::writeFile(tree + "/inner/file", "gone");
    ASSERT_TRUE(QFile::link(elsewhere.filePath("kept"), tree + "/inner/folder-link"));
    ASSERT_TRUE(QFile::link(elsewhere.filePath("kept/file"), tree + "/file-link"));
    const QString topLink = home.filePath("top-link");
    ASSERT_TRUE(QFile::link(elsewhere.filePath("kept"), topLink));

    // The link at the top is itself the argument here, while the tree below holds links inside it.
    // A path that does not exist counts as removed.
    EXPECT_TRUE(removeTree(topLink));
    EXPECT_TRUE(removeTree(tree));
    EXPECT_TRUE(removeTree(home.filePath("absent")));

    // isSymLink looks at the link and not at its target, so it would notice a link left dangling
    // too.
    EXPECT_FALSE(QFileInfo(topLink).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(tree));
    EXPECT_EQ(test::readFile(elsewhere.filePath("kept/file")), "kept");
}

TEST(FileNames, ReadAsTheyAreAndStayInTheirFolder)
{
    // Direction marks and control characters vanish, and separators become underscores. "  ../up"
    // with its trailing breaks is trimmed to "../up", then its leading dot and its slash are
    // replaced, which gives "_._up". When nothing is left, the fallback is used.
    const struct {
        const char16_t *text;
        const char16_t *name;
    } cases[] = {
        {u"Harbour", u"Harbour"},
        {u"Ærø → Мыс 🚢", u"Ærø → Мыс 🚢"},
        {u"route\u202Egnp.exe", u"routegnp.exe"},
        {u"\u2066a\u2069\u200Fb\u061C\u200Dc\uFEFF", u"abc"},
        {u"  ../up\n\t", u"_._up"},
        {u"a/b\\c:d*e?f\"g<h>i|j", u"a_b_c_d_e_f_g_h_i_j"},
        {u"line\u2028break\u2029", u"linebreak"},
        {u".hidden", u"_hidden"},
        {u"\u202E\u0007 ", u"fallback"},
        {u"", u"fallback"},
    };
    for (const auto &[text, name] : cases)
        EXPECT_EQ(fileNameOf(QString::fromUtf16(text), "fallback"), QString::fromUtf16(name))
            << QString::fromUtf16(text).toStdString();

    EXPECT_EQ(fileNameOf(QString(70, 'x'), {}), QString(kLongestFileName, 'x'));
    // The first ten characters are nine letters and a space, and a name does not end in a space,
    // so nine remain.
    EXPECT_EQ(fileNameOf(QString(9, 'x') + " " + QString::fromUtf16(u"🚢🚢"), {}, 10), QString(9, 'x'));
    // Counts whole characters: each ship takes two UTF-16 units, so a cut after two units would
    // have kept one ship.
    EXPECT_EQ(leftCharacters(QString::fromUtf16(u"🚢🚢🚢"), 2), QString::fromUtf16(u"🚢🚢"));
}

TEST(FileNames, ShowNamesInTheOrderInWhichTheyAreStored)
{
    // Unlike a file name, a shown name keeps its dots and slashes. Line breaks and tabs become
    // spaces, so that it stays on one line without joining words.
    const std::pair<const char16_t *, const char16_t *> cases[] = {
        {u"Harbour\u202Egnp.exe", u"Harbourgnp.exe"},
        {u"Ærø → Мыс 🚢", u"Ærø → Мыс 🚢"},
        {u"\u2066a\u2069\u200Fb\u061C\u200Dc\uFEFF\u0001\u007F\u0085", u"abc "},
        {u"two\nlines\u2028and\ttab", u"two lines and tab"},
        {u"../up", u"../up"},
    };
    for (const auto &[text, shown] : cases)
        EXPECT_EQ(shownNameOf(QString::fromUtf16(text)), QString::fromUtf16(shown))
            << QString::fromUtf16(text).toStdString();
}

TEST(BackgroundJobs, DeliverOnTheOwnersThreadUnlessCancelled)
{
    BackgroundJobs jobs;
    std::vector<int> results;
    const auto collect = [&](std::unique_ptr<int> value) {
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        // A job no longer counts as running when its result is delivered, so a callback may look
        // at busy() to decide what to start next.
        EXPECT_FALSE(jobs.busy());
        results.push_back(*value);
    };

    jobs.run([] { return std::make_unique<int>(1); }, collect);
    // The first job may already have finished its work by now. Its result must be dropped all the
    // same, since delivery waits for the event loop.
    jobs.cancel();
    jobs.runNamed(
        "second", [] { return std::make_unique<int>(2); }, collect);
    EXPECT_TRUE(jobs.busy());
    test::settle();

    EXPECT_THAT(results, ElementsAre(2));
}

TEST(BackgroundJobs, AreStoppedAndAwaitedWhenTheirGroupClosesOrTheirOwnerDies)
{
    JobGroup group;
    std::atomic<int> ended = 0;
    const auto loop = [&ended](const std::stop_token &stop) {
        // Each sleep lasts an hour, so the loop can end in time only because a stop request wakes
        // it and makes sleepFor return false.
        while (Clock::sleepFor(stop, kHourMs)) {
        }
        ++ended;
    };
    {
        BackgroundJobs jobs(&group);
        jobs.runLoop("loop", loop);
        group.close();
        // Read right after close() without any waiting, which proves that close() returns only
        // when the loop has ended.
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(jobs.runLoop("refused", loop));

        group.open();
        // The work ends when jobs is destroyed at the brace below. Its completion must not be
        // delivered then, though the work itself has run to its end.
        jobs.run(loop, [] { ADD_FAILURE() << "delivered to a dead owner"; });
    }
    EXPECT_EQ(ended, 2);
    // Gives a delivery that was queued by mistake the chance to run and fail the test.
    test::settle();
}

TEST(SerialJobs, RunInOrderWithoutHoldingUpTheCallerAndFinishEvenWhenTheirGroupIsClosed)
{
    JobGroup group;
    std::promise<void> diskFrees;
    std::vector<int> written;
    std::vector<int> delivered;
    {
        // Declared after the promise and the vectors that its jobs use, so that it is destroyed,
        // and its jobs finished, before them.
        SerialJobs writes(&group);
        // The first write waits for a disk that does not answer; the caller goes on all the same.
        writes.post([&, stalled = diskFrees.get_future().share()] {
            stalled.wait();
            written.push_back(1);
        });
        for (int piece = 2; piece <= 4; ++piece)
            writes.post(
                [&written, piece] {
                    written.push_back(piece);
                    return piece;
                },
                [&](int piece) {
                    EXPECT_EQ(QThread::currentThread(), qApp->thread());
                    delivered.push_back(piece);
                });
        EXPECT_TRUE(writes.busy());
        // May be read without a lock, because the first job is still held back and the others run
        // after it.
        EXPECT_TRUE(written.empty());
        diskFrees.set_value();
        // Waits for the work and not for the deliveries, which need the event loop of settle()
        // below.
        writes.finish();
        EXPECT_THAT(written, ElementsAre(1, 2, 3, 4));
        test::settle();
        EXPECT_THAT(delivered, ElementsAre(2, 3, 4));

        // Once no job may start, a write is done at once rather than lost.
        group.close();
        // With the group closed the job runs inside post(), so its effect is there as soon as the
        // call returns.
        writes.post([&] { written.push_back(5); });
        EXPECT_THAT(written, ElementsAre(1, 2, 3, 4, 5));
        group.open();
        // Nothing waits for this job explicitly; the destructor at the end of the block has to
        // finish it.
        writes.post([&] { written.push_back(6); });
    }
    EXPECT_THAT(written, ElementsAre(1, 2, 3, 4, 5, 6));
}

// Such as a file's whole content, written again at each change that a peer's flood of answers makes.
TEST(SerialJobs, KeepOnlyTheNewestWaitingPieceOfEachKeyWhileOneHangs)
{
    std::promise<void> diskFrees;
    std::vector<std::string> written;
    SerialJobs writes;
    // Holds the only worker, so that all the pieces below are still waiting when their successors
    // arrive.
    writes.post([stalled = diskFrees.get_future().share()] { stalled.wait(); });
    for (int change = 1; change <= 10'000; ++change) {
        writes.postNewest("a.json", [&written, change] { written.push_back("a" + std::to_string(change)); });
        writes.postNewest("b.json", [&written, change] { written.push_back("b" + std::to_string(change)); });
    }
    writes.post([&] { written.push_back("c"); });
    writes.postNewest("a.json", [&] { written.push_back("a last"); });
    diskFrees.set_value();
    writes.finish();
    // A newer piece takes the place in the queue of the one it replaces. "a last" was posted after
    // "c" but stands where the first "a.json" stood, and of 10,000 changes to "b.json" only the
    // last is written.
    EXPECT_THAT(written, ElementsAre("a last", "b10000", "c"));
}

TEST(Clock, FiresTheTimersOnItsWayInOrder)
{
    const qint64 startMs = Clock::nowMs();
    std::vector<qint64> hours;
    // The extra second absorbs a timer that fires slightly early: 7,199,990 ms would otherwise be
    // cut down to hour 1 instead of 2.
    const auto note = [&] { hours.push_back((Clock::nowMs() - startMs + 1000) / kHourMs); };
    Timer repeating;
    QObject::connect(&repeating, &Timer::timeout, note);
    repeating.start(2 * kHourMs);
    Timer::singleShot(3 * kHourMs, &repeating, note);

    // One jump over seven hours: the repeating timer is due at 2, 4 and 6, the single one at 3,
    // and each callback must see the clock at its own time and not at the end of the jump.
    Clock::advance(7 * kHourMs);

    EXPECT_THAT(hours, ElementsAre(2, 3, 4, 6));
    Clock::reset();
}
