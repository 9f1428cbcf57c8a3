// Real small file systems that are full or read-only. They are mounted in a namespace of a child process.

#include "faults/OwnMounts.h"
#include "faults/Stores.h"
#include "host/stores/logbook/LogbookStore.h"
#include "logbook/LogbookModel.h"
#include "logbook/StandartPositionModel.h"
#include "platform/support/Clock.h"
#include "preferences/backup/BackupModel.h"

#include <QSignalSpy>

#include <sys/mount.h>

using namespace qorvanta::ecs;
using test::Outcome;
using test::runInOwnMounts;

namespace {

void mountDisk(const QString &path, unsigned long flags = 0)
{
    QDir().mkpath(path);
    ASSERT_EQ(::mount("tmpfs", QFile::encodeName(path), "tmpfs", flags, "size=16m"), 0);
}

/// Gives the file that takes up the room.
QString fillDisk(const QString &path)
{
    QFile ballast(path + "/ballast");
    ballast.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    while (ballast.write(QByteArray(4096, 'x')) > 0) {
    }
    return ballast.fileName();
}

QString makeBackup(test::Harness &h, const QString &medium)
{
    h.model<gui::BackupModel>().makeBackup(medium);
    test::settle();
    return h.model<gui::BackupModel>().property("status").toString();
}

} // namespace

TEST(OnOwnMounts, DISABLED_AFullDiskRefusesWritesAndKeepsWhatItHad)
{
    const QString home = qEnvironmentVariable(test::kHomeVariable) + "/full";
    mountDisk(home);
    test::Harness h({"--home", home});
    std::map<std::string, int> accepted;
    const auto writeAll = [&](int count) {
        for (const test::Store &store : test::stores()) {
            if (store.write(h, count))
                accepted[store.name] = count;
        }
    };
    writeAll(1);
    ASSERT_EQ(accepted.size(), test::stores().size());

    // A database may have room left in its last page, but not for long.
    const QString ballast = fillDisk(home);
    constexpr int kLast = 30;
    for (int count = 2; count <= kLast; ++count)
        writeAll(count);
    h.advance(5000);
    h.stop();

    QFile::remove(ballast);
    h.restart();
    EXPECT_FALSE(h.shows("Load settings error"));
    for (const test::Store &store : test::stores()) {
        EXPECT_LT(accepted[store.name], kLast) << store.name;
        EXPECT_EQ(store.read(h), accepted[store.name]) << store.name;
    }
}

TEST(OnOwnMounts, DISABLED_AReadOnlyHomeIsRefused)
{
    const QString home = qEnvironmentVariable(test::kHomeVariable) + "/read-only";
    mountDisk(home, MS_RDONLY);
    EXPECT_THAT(
        [&home] {
            test::Harness({"--home", home});
        },
        testing::ThrowsMessage<host::StartError>(testing::HasSubstr("cannot write")));
}

TEST(OnOwnMounts, DISABLED_AMediumThatFillsUpKeepsItsEarlierBackup)
{
    test::Harness h;
    const QString medium = qEnvironmentVariable(test::kHomeVariable) + "/medium";
    mountDisk(medium);
    ASSERT_EQ(makeBackup(h, medium), "The backup was made.");
    const QDir backups(medium + "/Backups");
    const QString earlier = backups.entryInfoList(QDir::Files).at(0).filePath();
    const QByteArray content = test::readFile(earlier);

    fillDisk(medium);
    h.advance(2000);
    EXPECT_EQ(makeBackup(h, medium), "The backup could not be written to the medium.");
    EXPECT_EQ(QDir(backups.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_EQ(test::readFile(earlier), content);
}

TEST(OnOwnMounts, DISABLED_AnExportThatErasesToAFullMediumErasesNothing)
{
    test::Harness h;
    const QString medium = qEnvironmentVariable(test::kHomeVariable) + "/full-medium";
    mountDisk(medium);
    fillDisk(medium);
    host::LogbookStore::Batch batch;
    for (int i = 0; i < 3000; ++i)
        batch.track.emplace_back().time = support::Clock::nowMs() - (40 + i % 5) * 24 * 60 * 60 * 1000LL;
    ASSERT_TRUE(static_cast<host::LogbookStore &>(*app().getLogBook()).addBatch(batch));

    auto &logbook = h.model<gui::LogbookModel>();
    logbook.logbookStandartPosModel()->refresh("0", QString::number(support::Clock::nowMs() / 1000), 0);
    test::settle();
    QSignalSpy told(&logbook, &gui::LogbookModel::showInfo);
    logbook.processExport(medium, {"track"}, true, true, true);
    ASSERT_TRUE(test::waitFor([&] { return !told.empty(); }));
    EXPECT_EQ(told.last().first().toString(),
              "Export failed.\nThere is not enough free space.\nAll data remains on the device.");
    std::vector<LogRecordTrack> track;
    EXPECT_TRUE(app().getLogBook()->getTrackRecords(0, UINT64_MAX, 0, track));
    EXPECT_EQ(track.size(), batch.track.size());
}

TEST(FailingDisks, GiveErrorsAndNoFalseSuccess)
{
    const QTemporaryDir folder;
    if (runInOwnMounts({"mount", "-t", "tmpfs", "tmpfs", folder.path()}).exitCode != 0)
        GTEST_SKIP() << "this machine lets no process mount file systems of its own";

    const test::ScopedVariable home(test::kHomeVariable, folder.path());
    const Outcome outcome = runInOwnMounts(
        {QCoreApplication::applicationFilePath(), "--gtest_filter=OnOwnMounts.*", "--gtest_also_run_disabled_tests"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output.data();
}
