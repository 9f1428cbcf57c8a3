// Real small file systems that are full or read-only. They are mounted in a namespace of a child process.

#include "faults/OwnMounts.h"
#include "faults/Stores.h"
#include "host/engine/ChartEngine.h"
#include "host/engine/chart/ChartLibrary.h"
#include "host/framework/Home.h"
#include "host/stores/Sqlite.h"
#include "host/stores/logbook/LogbookStore.h"
#include "logbook/LogbookModel.h"
#include "logbook/StandartPositionModel.h"
#include "ownship/vessel/Odometer.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/logbook/ILogBook.h"
#include "platform/support/Clock.h"
#include "preferences/backup/BackupModel.h"
#include "settings/Settings.h"
#include "shell/MessagesModel.h"

#include <QJsonDocument>
#include <QLockFile>
#include <QSignalSpy>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

using namespace qorvanta::ecs;
using test::Outcome;
using test::runInOwnMounts;

namespace {

// The disk is a tmpfs of 16 MiB, small enough to be filled quickly, and `flags` go to mount() as
// they are, such as MS_RDONLY. A failed ASSERT_EQ leaves only this helper: the calling test is
// marked as failed but goes on.
void mountDisk(const QString &path, unsigned long flags = 0)
{
    QDir().mkpath(path);
    ASSERT_EQ(::mount("tmpfs", QFile::encodeName(path), "tmpfs", flags, "size=16m"), 0);
}

/// Gives the file that takes up the room.
QString fillDisk(const QString &path, const QString &name = "ballast")
{
    QFile ballast(path + '/' + name);
    // Unbuffered, so that each write meets the file system at once. With a buffer a write could be
    // accepted before the disk has refused it.
    ballast.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    // Ends when write() gives -1, for want of room or because the file could not be opened.
    while (ballast.write(QByteArray(4096, 'x')) > 0) {
    }
    return ballast.fileName();
}

/// Takes up the room of the disk but `leftBytes`, and gives the file that does.
QString leaveFree(const QString &path, qint64 leftBytes)
{
    struct statvfs disk {
    };
    ::statvfs(QFile::encodeName(path), &disk);
    // The file is reserved, not written: its size is the free room less `leftBytes`. With blocks
    // of 4096 bytes, 16 MiB free and 65536 to leave, 16777216 - 65536 = 16711680 bytes are taken.
    const QString ballast = path + "/ballast";
    const int file = ::open(QFile::encodeName(ballast), O_WRONLY | O_CREAT, 0600);
    // posix_fallocate() gives the error number itself, and 0 for success. Whole blocks are taken,
    // so slightly less than asked may stay free: with blocks of 4096 bytes, 100,000 to leave
    // becomes 24 blocks, 98,304 bytes.
    EXPECT_EQ(::posix_fallocate(file, 0, qint64(disk.f_bavail * disk.f_frsize) - leftBytes), 0);
    ::close(file);
    return ballast;
}

// There is no upper bound in time, so the records between two moments are the difference of two
// calls.
int trackRecordsSince(qint64 fromMs)
{
    std::vector<LogRecordTrack> records;
    qorvanta::ecs::app().getLogBook()->getTrackRecords(fromMs, UINT64_MAX, 0, records);
    return int(records.size());
}

// Gives the status text that the model shows once things have settled. The callers compare it with
// the whole sentence, so an empty or unfinished status fails their tests.
QString makeBackup(test::Harness &h, const QString &medium)
{
    h.model<gui::BackupModel>().makeBackup(medium);
    test::settle();
    return h.model<gui::BackupModel>().property("status").toString();
}

} // namespace

// The DISABLED_ prefix keeps the tests of this suite out of a plain run, where their mounts would
// be refused or would touch the machine's own mount table. FailingDisks at the end starts them in
// a child process.
TEST(OnOwnMounts, DISABLED_AFullDiskRefusesWritesAndKeepsWhatItHad)
{
    const QString home = qEnvironmentVariable(test::kHomeVariable) + "/full";
    mountDisk(home);
    test::Harness h({"--home", home});
    // The last count that each store said it took. A refused write leaves the earlier number,
    // which is then what must be read back.
    std::map<std::string, int> accepted;
    const auto writeAll = [&](int count) {
        for (const test::Store &store : test::stores()) {
            if (store.write(h, count))
                accepted[store.name] = count;
        }
    };
    // One round with room first: each store must be able to write here, so that a later refusal
    // can be put down to the disk.
    writeAll(1);
    ASSERT_EQ(accepted.size(), test::stores().size());

    // A database may have room left in its last page, but not for long.
    const QString ballast = fillDisk(home);
    constexpr int kLast = 30;
    for (int count = 2; count <= kLast; ++count)
        writeAll(count);
    // Time passes and the host stops while the disk is still full, so the last saves of a shutdown
    // meet it too.
    h.advance(5000);
    h.stop();

    // Room comes back only between the two runs: what is read below is what the files kept.
    QFile::remove(ballast);
    h.restart();
    EXPECT_FALSE(h.shows("Load settings error"));
    for (const test::Store &store : test::stores()) {
        // A store that still took the last round would not have met the full disk, and the next
        // check would prove nothing about it.
        EXPECT_LT(accepted[store.name], kLast) << store.name;
        // Equality catches both errors. If 7 was the last count accepted, reading 6 means that an
        // accepted write was lost, and 8 that a refused one was stored after all.
        EXPECT_EQ(store.read(h), accepted[store.name]) << store.name;
    }
}

TEST(OnOwnMounts, DISABLED_AHomeWithoutRoomShowsItsChartsAndSaysWhatCannotBeWrittenUntilItCan)
{
    const QString home = qEnvironmentVariable(test::kHomeVariable) + "/tiny";
    mountDisk(home);
    test::Harness h({"--home", home});
    // The charts are the last of the stores. The loops below rely on that order when they take all
    // but the last, and change the catalogue through the library instead.
    const test::Store &chart = test::stores().back();
    ASSERT_TRUE(chart.write(h, 1));
    h.stop();

    // Too little for the index that each database needs beside its file, even to be read.
    const QString ballast = leaveFree(home, 64 * 1024);
    h.restart();
    ASSERT_EQ(chart.read(h), 1) << "the installed chart is gone";
    host::ChartLibrary &library = h.service<host::ChartEngine>()->manager().library();
    // Taken before the disk is full; showing and hiding this one cell is what makes the catalogue
    // write.
    const std::vector<qint64> cells = {library.snapshot().cells().front()->id};

    // Then it fills up, and what one failed write gives back cannot be taken by another.
    const QString rest = fillDisk(home, "rest");
    const QGeoCoordinate start(20, -156);
    const qint64 fullFromMs = support::Clock::nowMs();
    // One fix a second, 10 m further east each time: 10 m/s * 3600 / 1852 = 19.44 knots, so
    // position and speed agree. Each call begins again at `start`, so sail(1) feeds that same
    // place.
    const auto sail = [&](int seconds) {
        for (int i = 0; i < seconds; ++i) {
            h.feedFix(start.atDistanceAndAzimuth(10 * i, 90), 90, 19.44);
            h.advance(1000);
        }
    };
    const char *const kMessages[] = {"Settings cannot be saved", "Routes cannot be saved", "Markers cannot be saved",
                                     "The chart catalogue cannot be written", "The logbook cannot be written"};
    // 39 rounds of one second each, and so 39 fixes while the disk is full.
    for (int count = 2; count <= 40; ++count) {
        for (const test::Store &store : test::stores().first(test::stores().size() - 1))
            store.write(h, count);
        // Turns over in each round, so that there is always something to write: hidden at 2, shown
        // at 3, and hidden at 40, which makes the call after the room is back a change as well.
        library.setVisible(cells, count % 2);
        sail(1);
    }
    for (const char *message : kMessages)
        EXPECT_TRUE(h.shows(message)) << message;

    QFile::remove(ballast);
    QFile::remove(rest);
    // Parts the track in two: records from here on were sailed with room, those between
    // `fullFromMs` and here without it.
    const qint64 freedMs = support::Clock::nowMs();
    for (const test::Store &store : test::stores().first(test::stores().size() - 1))
        store.write(h, 41);
    library.setVisible(cells, true);
    sail(5);
    // The messages have to go by themselves once writing works again, with no restart and nobody
    // closing them.
    for (const char *message : kMessages)
        EXPECT_FALSE(h.shows(message))
            << message << " among: "
            << h.model<qorvanta::ecs::gui::MessagesModel>().permanentMessagesList().join("|").toStdString();
    EXPECT_GE(trackRecordsSince(freedMs), 4) << "the logbook has not gone on by itself";
    // The difference counts the records dated while the disk was full. They can only have been
    // kept back and written later; of the 39 fixes fed, 30 are enough.
    EXPECT_GE(trackRecordsSince(fullFromMs) - trackRecordsSince(freedMs), 30) << "the held track was not written";
    EXPECT_EQ(chart.read(h), 1);

    // What kept the file to itself while there was no room shares it again, so that a backup can read it.
    sail(11);
    const QString copy = qEnvironmentVariable(test::kHomeVariable) + "/logbook-copy.db";
    // VACUUM INTO refuses a target that already has content. The copy lies outside the small disk,
    // so its room plays no part.
    QFile::remove(copy);
    // This is a second connection beside that of the running host, so it would fail if the host
    // still held the database locked for itself.
    EXPECT_TRUE(host::Sqlite(home + "/data/logbook.db").execute("VACUUM INTO ?", {copy}));
}

TEST(OnOwnMounts, DISABLED_AHomeWithNoByteFreeStartsSaysSoAndLocksOnceItCan)
{
    const QString home = qEnvironmentVariable(test::kHomeVariable) + "/no-room";
    mountDisk(home);
    test::Harness h({"--home", home});
    // The first run makes the home while there is room, so that the second lacks nothing but
    // space.
    h.stop();
    const QString ballast = fillDisk(home);
    h.restart();
    h.advance(1000);
    const QString told = "The home folder " + home + " has no room left: nothing can be saved until there is room.";
    EXPECT_TRUE(h.shows(told));
    EXPECT_FALSE(QFile::exists(home + "/lock"));
    // Even without a lock file a second host must be kept out of the same home, so the refusal
    // cannot rest on that file alone.
    EXPECT_THAT([&home] { host::Home second(home); },
                testing::ThrowsMessage<host::StartError>(testing::HasSubstr("another host")));

    QFile::remove(ballast);
    // The host is not started again: it has to find the room and make its lock while it runs.
    h.advance(6000);
    EXPECT_TRUE(QFile::exists(home + "/lock"));
    EXPECT_FALSE(h.shows(told));
}

TEST(OnOwnMounts, DISABLED_ADamagedSettingsFileOnAFullDiskIsKeptAsItIsAndCopiedOnceThereIsRoom)
{
    const QString home = qEnvironmentVariable(test::kHomeVariable) + "/damaged";
    mountDisk(home);
    test::Harness h({"--home", home});
    h.stop();
    const QString folder = home + "/config/application-ecs/current_config/";
    // Cut off in the middle of a string: MMSI is whole and can still be read, while SHIP_NAME has
    // no end.
    const QByteArray cut = R"({"MMSI": "211234560", "SHIP_NAME": "Pet)";
    test::writeFile(folder + "vessel.json", cut);
    // The common data are saved on a timer of their own, and so learn of the room without another file's write.
    const QByteArray commonCut = R"({"CURRENT_USER": "Default", "VESSEL_LAST_LAT": 54.5, "VESS)";
    test::writeFile(folder + "common_data.json", commonCut);
    const QString ballast = fillDisk(home);
    h.restart();
    h.advance(1000);
    // Byte for byte the same. With no room for a copy, writing over the damaged file would destroy
    // the only one there is.
    EXPECT_EQ(test::readFile(folder + "vessel.json"), cut);
    EXPECT_EQ(settings::get(settings::VesselSettings::MMSI).toString(), "211234560");
    // Meanwhile the window tells what is so: the file is read as far as it goes, and mending it waits for no restart.
    EXPECT_TRUE(h.shows("vessel.json: it is damaged, ")) << h.texts().join("|").toStdString();
    EXPECT_TRUE(h.shows("what could still be read of it is in use")) << h.texts().join("|").toStdString();
    EXPECT_FALSE(h.shows("start again")) << h.texts().join("|").toStdString();
    EXPECT_TRUE(h.shows("Settings cannot be saved: ")) << h.texts().join("|").toStdString();
    // Changed while nothing can be saved. The value has to wait in memory and be in the file at
    // the end, beside what was read from the damaged one.
    settings::set(settings::VesselSettings::SHIP_NAME, "Petrel");

    QFile::remove(ballast);
    h.advance(6000);
    const QStringList kept = QDir(folder).entryList({"vessel.json.damaged-*"});
    // Exactly one: trying again must neither fail to make the copy nor make several.
    ASSERT_EQ(kept.size(), 1) << h.texts().join("|").toStdString();
    EXPECT_EQ(test::readFile(folder + kept.front()), cut);
    const QStringList commonKept = QDir(folder).entryList({"common_data.json.damaged-*"});
    ASSERT_EQ(commonKept.size(), 1) << h.texts().join("|").toStdString();
    EXPECT_EQ(test::readFile(folder + commonKept.front()), commonCut);
    for (const char *message : {"cannot be read", "cannot be saved"})
        EXPECT_FALSE(h.shows(message)) << h.texts().filter(message).join("|").toStdString();
    // Each copy is named, the one told first once the newer message is closed.
    for (const QString &copy : {commonKept.front(), kept.front()}) {
        EXPECT_TRUE(h.shows("It is kept whole as " + QDir::toNativeSeparators(folder + copy)))
            << h.texts().join("|").toStdString();
        // Closing the newest message brings up the one before it, which is why the copy of
        // common_data.json, told last, comes first in this list.
        h.model<gui::MessagesModel>().removeNewestMessage();
    }
    // Stopped before the files are read, so that saves still waiting are written.
    h.stop();
    // This value stood only in the damaged text, so it was read from there and saved again in a
    // whole file.
    EXPECT_EQ(QJsonDocument::fromJson(test::readFile(folder + "common_data.json"))["VESSEL_LAST_LAT"].toDouble(), 54.5);
    const QJsonObject saved = QJsonDocument::fromJson(test::readFile(folder + "vessel.json")).object();
    EXPECT_EQ(saved["MMSI"].toString(), "211234560");
    EXPECT_EQ(saved["SHIP_NAME"].toString(), "Petrel");
}

TEST(OnOwnMounts, DISABLED_DamagedOdometerCountersOnAFullDiskAreKeptAndCopiedOnceThereIsRoom)
{
    const QString home = qEnvironmentVariable(test::kHomeVariable) + "/odometer";
    mountDisk(home);
    test::Harness h({"--home", home});
    // Asked while the host runs, as the path comes from its settings; the file itself is changed
    // only after the stop.
    const QString file = QString::fromStdString(app().GetSettings()->getAppPaths().data) + "/Odometer/Odometer";
    h.stop();
    const QByteArray cut = R"({"Full": 120, "Tr)";
    test::writeFile(file, cut);
    const QString ballast = fillDisk(home);
    h.restart();
    const QGeoCoordinate berth(54.5, 10.25);
    // The first fix only sets where counting begins; the next two add a nautical mile of 1852 m
    // each.
    for (const double milesNorth : {0.0, 1.0, 2.0}) {
        h.feedFix(berth.atDistanceAndAzimuth(milesNorth * 1852, 0));
        h.advance(30000);
    }
    // Distance has been sailed by now, but the counters may not be written over the damaged file
    // before it is copied.
    EXPECT_EQ(test::readFile(file), cut);
    EXPECT_FALSE(h.shows("counted from naught")) << h.texts().join("|").toStdString();

    QFile::remove(ballast);
    h.advance(6000);
    const QStringList kept = QDir(QFileInfo(file).path()).entryList({"Odometer.damaged-*"});
    ASSERT_EQ(kept.size(), 1) << h.texts().join("|").toStdString();
    EXPECT_EQ(test::readFile(QFileInfo(file).path() + '/' + kept.front()), cut);
    EXPECT_TRUE(h.shows("It is kept whole as")) << h.texts().join("|").toStdString();
    EXPECT_FALSE(h.shows("Odometer cannot be read")) << h.texts().join("|").toStdString();
    h.stop();
    // 120 could still be read from the cut text, and two miles were sailed while the disk was
    // full: 120 + 2 = 122. Counting from naught would give 2.
    EXPECT_NEAR(QJsonDocument::fromJson(test::readFile(file))["Full"].toDouble(), 122, 0.01);
}

TEST(OnOwnMounts, DISABLED_OdometerCountersPutBackWhileTheirCopyWaitsAreLeftForTheNextStart)
{
    const QString home = qEnvironmentVariable(test::kHomeVariable) + "/odometer-back";
    mountDisk(home);
    test::Harness h({"--home", home});
    const QString file = QString::fromStdString(app().GetSettings()->getAppPaths().data) + "/Odometer/Odometer";
    h.stop();
    test::writeFile(file, R"({"Full": 120, "Tr)");
    const QString ballast = fillDisk(home);
    h.restart();
    h.advance(1000);
    EXPECT_TRUE(h.shows("cannot be saved")) << h.texts().join("|").toStdString();

    // The operator mends the file as soon as there is room, before the copy is made.
    QFile::remove(ballast);
    const QByteArray mended = R"({"Full": 130, "Trip": 4})";
    // Written after the room is back but before the clock moves on, so that the host has not yet
    // tried again. Advancing first would let it copy the damaged file.
    test::writeFile(file, mended);
    h.advance(6000);
    // The file is no longer the one that the host read, so it may neither write its own counters
    // over it nor keep it as a damaged copy.
    EXPECT_EQ(test::readFile(file), mended);
    EXPECT_THAT(QDir(QFileInfo(file).path()).entryList({"Odometer.damaged-*"}), testing::IsEmpty());
    for (const char *untrue : {"cannot be saved", "once a copy can be kept"})
        EXPECT_FALSE(h.shows(untrue)) << h.texts().join("|").toStdString();
    EXPECT_TRUE(h.shows("until the next start reads it")) << h.texts().join("|").toStdString();
    h.restart();
    // 130 comes from the mended file; 120 would mean that the counters of the damaged one had won.
    EXPECT_NEAR(app().GetOwnShip()->odometer()->totalDistance(), 130, 0.01);
}

/// The tables of each database of the home.
std::map<QString, QStringList> tablesOf(const QString &home)
{
    std::map<QString, QStringList> tables;
    for (const char *file : {"data/logbook.db", "data/markers.db", "data/routes.sqlite", "data/charts/catalogue.db"}) {
        // Makes an entry even for a missing database, so that at() finds each name and the test
        // fails on an empty list, not on an exception.
        QStringList &names = tables[file];
        if (QFileInfo::exists(home + '/' + file))
            host::Sqlite(home + '/' + file)
                .execute("SELECT name FROM sqlite_master WHERE type = 'table'", {},
                         [&names](const QVariantList &row) { names << row[0].toString(); });
    }
    return tables;
}

TEST(OnOwnMounts, DISABLED_AFreshHomeWithNoRoomStartsSaysSoAndIsMadeOnceThereIs)
{
    // A disk can run out in two ways, of files or of bytes, and the host has a message of its own
    // for each.
    const struct {
        const char *name;
        const char *told;
    } cases[] = {
        {"no-file", "has no room left for another file"},
        {"no-byte", "has no room left: nothing"},
    };
    for (const auto &[name, told] : cases) {
        SCOPED_TRACE(name);
        const QString home = qEnvironmentVariable(test::kHomeVariable) + '/' + name;
        const bool withoutFiles = QString(name) == "no-file";
        QDir().mkpath(home);
        // With nr_inodes=1 the root folder of the disk takes the only inode: no file can be made
        // although all 16 MiB are free.
        ASSERT_EQ(
            ::mount("tmpfs", QFile::encodeName(home), "tmpfs", 0, withoutFiles ? "size=16m,nr_inodes=1" : "size=16m"),
            0);
        // Without inodes there can be no ballast either. In the other case the disk is full before
        // the host first starts, so it finds none of its files.
        const QString ballast = withoutFiles ? QString() : fillDisk(home);
        test::Harness h({"--home", home});
        h.advance(1000);
        EXPECT_TRUE(h.shows("The home folder " + home + ' ' + told));
        EXPECT_FALSE(h.shows("It is kept as it is")) << "a file that could not be made is taken for one to keep: "
                                                     << h.texts().filter("kept").join("|").toStdString();
        EXPECT_FALSE(QFile::exists(home + "/lock"));
        EXPECT_THAT(h.texts().filter("cannot be created in").join("|").toStdString(),
                    testing::HasSubstr("vessel.json"));
        // What the skipper does meanwhile.
        settings::set(settings::VesselSettings::MMSI, "211234560");

        // A remount raises the limit in place: the disk stays mounted under the running host, as
        // it does when the ballast is removed.
        if (withoutFiles)
            ASSERT_EQ(::mount("tmpfs", QFile::encodeName(home), "tmpfs", MS_REMOUNT, "size=16m,nr_inodes=10000"), 0);
        else
            QFile::remove(ballast);
        h.advance(6000);
        EXPECT_TRUE(QFile::exists(home + "/lock"));
        EXPECT_FALSE(h.shows(told));
        for (const char *message :
             {"cannot be saved", "cannot be written", "not saved", "without reading marks", "cannot be created"})
            EXPECT_FALSE(h.shows(message)) << h.texts().filter(message).join("|").toStdString();
        EXPECT_TRUE(QFileInfo(home + "/data/charts/reading").isDir());
        // Those that only a start, a move or an operator's preset would have made otherwise.
        EXPECT_TRUE(QFileInfo(home + "/data/Odometer").isDir());
        EXPECT_TRUE(QFileInfo(home + "/config/application-ecs/current_config/presets").isDir());
        EXPECT_TRUE(QFileInfo(home + "/shared/presets/Standard.json").isFile());
        EXPECT_THAT(settings::store<settings::ChartSettings>()->getChartObjectsPresetsList(),
                    testing::ElementsAre("Base", "Full", "Standard"));
        // A distress relay call and its position supplement, received once there is room, so that
        // the list of radio targets has something to save.
        h.feed("$CDDSC,12,2734567800,12,06,00,1423108312,2019,,,S,E\n$CDDSE,1,1,A,2734567800,00,45894494");
        h.advance(1000);
        h.stop();

        // As a start with room would have made them.
        const QString settingsDir = home + "/config/application-ecs/current_config/";
        EXPECT_EQ(QDir(settingsDir).entryList({"*.json"}).size(), 8);
        EXPECT_TRUE(QFileInfo(home + "/config/application-ecs/users/Default").isDir());
        // Through a variant, so that the number is found whether it was saved as text or as a
        // number.
        EXPECT_EQ(QJsonDocument::fromJson(test::readFile(settingsDir + "vessel.json"))["MMSI"].toVariant().toString(),
                  "211234560");
        // The call names the station with ten digits, 2734567800: the nine of its MMSI and a
        // closing zero.
        EXPECT_THAT(test::readFile(home + "/config/usw_radiostation/uswTargets.json").toStdString(),
                    testing::HasSubstr("273456780"));
        const std::map<QString, QStringList> tables = tablesOf(home);
        EXPECT_THAT(tables.at("data/logbook.db"), testing::Contains("track"));
        EXPECT_THAT(tables.at("data/markers.db"), testing::Contains("markers"));
        EXPECT_THAT(tables.at("data/routes.sqlite"), testing::Contains("routes"));
        EXPECT_THAT(tables.at("data/charts/catalogue.db"), testing::Contains("cells"));
    }
}

TEST(OnOwnMounts, DISABLED_AReadOnlyHomeIsRefused)
{
    const QString root = qEnvironmentVariable(test::kHomeVariable);
    const QString fresh = root + "/read-only", locked = root + "/read-only-locked";
    mountDisk(fresh, MS_RDONLY);

    // As a host that was killed left it, with the lock of a process that is gone.
    mountDisk(locked);
    // A process that has ended gives a number that was real and now belongs to nobody. It is read
    // before the wait, as QProcess gives 0 once the process has finished.
    QProcess gone;
    gone.start("true", QStringList());
    ASSERT_TRUE(gone.waitForStarted());
    const qint64 pid = gone.processId();
    ASSERT_TRUE(gone.waitForFinished());
    // Written before the disk becomes read-only. The lock names this machine, since a process
    // number says nothing about a lock made on another.
    test::writeFile(locked + "/lock",
                    QString("%1\nhalcyra-host\n%2\n").arg(pid).arg(QSysInfo::machineHostName()).toUtf8());
    ASSERT_EQ(::mount(nullptr, QFile::encodeName(locked), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);

    // Both must fail for the same reason, and say so: a stale lock that cannot be removed is no
    // sign of another host.
    for (const QString &home : {fresh, locked}) {
        EXPECT_THAT(
            [&home] {
                test::Harness({"--home", home});
            },
            testing::ThrowsMessage<host::StartError>(testing::HasSubstr("cannot write")))
            << qPrintable(home);
    }
}

// Settings files kept elsewhere through links take a loaded configuration all or none: one whose disk is full or
// read-only refuses the load, and leaves those that took theirs before it as they were.
TEST(OnOwnMounts, DISABLED_AConfigurationLoadThatALinkedFileRefusesChangesNoFileElsewhere)
{
    const QString root = qEnvironmentVariable(test::kHomeVariable) + "/linked";
    test::Harness h({"--home", root + "/home"});
    settings::Settings &facade = *app().GetSettings();
    const QString current = root + "/home/config/application-ecs/current_config/";
    const QString vessel = current + "vessel.json", elsewhere = root + "/elsewhere/vessel.json";
    settings::set(settings::VesselSettings::SHIP_NAME, "Petrel");
    // The saved configuration holds Petrel while the current one is changed to Fulmar below, so
    // the name tells whether a load has touched the file.
    ASSERT_TRUE(facade.saveSettings("summer"));
    // Named after vessel.json, so that it is written after it.
    test::writeFile(facade.getCurrentUserDir() + "configs/summer/zz.json", "{}");
    QDir().mkpath(root + "/elsewhere");
    // A save still waiting could otherwise write vessel.json while it is being moved and replaced
    // by a link.
    facade.finishSaves();
    ASSERT_TRUE(QFile::rename(vessel, elsewhere) && QFile::link(elsewhere, vessel));
    settings::set(settings::VesselSettings::SHIP_NAME, "Fulmar");
    facade.finishSaves();
    // Makes sure that saves go through the link to the file elsewhere; without that the checks
    // below would look at a file nobody writes.
    ASSERT_EQ(QJsonDocument::fromJson(test::readFile(elsewhere))["SHIP_NAME"].toString(), "Fulmar");

    const std::pair<const char *, std::function<void(const QString &)>> disks[] = {
        {"full", [](const QString &disk) { fillDisk(disk); }},
        {"read-only",
         [](const QString &disk) {
             ASSERT_EQ(::mount(nullptr, QFile::encodeName(disk), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
         }},
    };
    for (const auto &[kind, spoil] : disks) {
        SCOPED_TRACE(kind);
        const QString disk = root + "/" + kind;
        mountDisk(disk);
        test::writeFile(disk + "/zz.json", "{\"kept\": true}");
        // Takes away the link of the pass before; in the first pass it does not matter whether
        // there is anything to remove.
        QFile::remove(current + "zz.json");
        ASSERT_TRUE(QFile::link(disk + "/zz.json", current + "zz.json"));
        // Only after the file and its link are in place, since neither a full nor a read-only disk
        // would take the file.
        spoil(disk);
        EXPECT_FALSE(facade.loadSettings("summer"));
        // vessel.json comes before the file that is refused and its own disk has room. Petrel here
        // would mean that the load had stopped halfway.
        EXPECT_EQ(QJsonDocument::fromJson(test::readFile(elsewhere))["SHIP_NAME"].toString(), "Fulmar");
        EXPECT_EQ(test::readFile(disk + "/zz.json"), "{\"kept\": true}");
        // A link replaced by a plain file would cut the settings off from the place where they are
        // kept.
        EXPECT_TRUE(QFileInfo(vessel).isSymLink() && QFileInfo(current + "zz.json").isSymLink());
    }

    // Nor one whose disk would have no room to take its old content back: here that content stays there under a second
    // name, so that taking the new frees nothing.
    const QString shared = root + "/shared";
    mountDisk(shared);
    const QByteArray held = "{\"SHIP_NAME\": \"Skua\", \"NOTE\": \"" + QByteArray(900'000, 'n') + "\"}";
    test::writeFile(shared + "/vessel.json", held);
    // A hard link: replacing vessel.json leaves the old blocks in use under the second name.
    ASSERT_EQ(::link(QFile::encodeName(shared + "/vessel.json"), QFile::encodeName(shared + "/second")), 0);
    ASSERT_TRUE(QFile::remove(vessel) && QFile::link(shared + "/vessel.json", vessel));
    // More than 900,000 bytes of old content could not be written a second time into the 100,000
    // left, so nothing could be undone once the new content was in place.
    leaveFree(shared, 100'000);
    EXPECT_FALSE(facade.loadSettings("summer"));
    EXPECT_EQ(test::readFile(shared + "/vessel.json"), held);
    EXPECT_TRUE(QFileInfo(vessel).isSymLink());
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
    // Hidden files count too, so that a half-written backup left under such a name is noticed.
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
    // Spread over 40 to 44 days ago: i = 0 gives 40, i = 4 gives 44, i = 5 gives 40 again. The
    // factor 1000LL makes the product 64 bits wide, as 44 days are 3,801,600,000 ms, too many for
    // an int.
    for (int i = 0; i < 3000; ++i)
        batch.track.emplace_back().time = support::Clock::nowMs() - (40 + i % 5) * 24 * 60 * 60 * 1000LL;
    ASSERT_TRUE(static_cast<host::LogbookStore &>(*app().getLogBook()).addBatch(batch));

    auto &logbook = h.model<gui::LogbookModel>();
    // The model takes its range as text in seconds, while the records carry milliseconds. From 0
    // to now it covers the whole batch.
    logbook.logbookStandartPosModel()->refresh("0", QString::number(support::Clock::nowMs() / 1000), 0);
    test::settle();
    // Connected before the export starts, or an answer given at once would be missed.
    QSignalSpy told(&logbook, &gui::LogbookModel::showInfo);
    logbook.processExport(medium, {"track"}, true, true, true);
    ASSERT_TRUE(test::waitFor([&] { return !told.empty(); }));
    EXPECT_EQ(told.last().first().toString(),
              "Export failed.\nThere is not enough free space.\nAll data remains on the device.");
    std::vector<LogRecordTrack> track;
    EXPECT_TRUE(app().getLogBook()->getTrackRecords(0, UINT64_MAX, 0, track));
    // The message alone is not enough: all 3000 records must still be in the logbook.
    EXPECT_EQ(track.size(), batch.track.size());
}

TEST(FailingDisks, GiveErrorsAndNoFalseSuccess)
{
    const QTemporaryDir folder;
    // A trial mount shows whether this machine allows it at all. It ends with the namespace of its
    // child process, so the folder is plain again for the real run.
    if (runInOwnMounts({"mount", "-t", "tmpfs", "tmpfs", folder.path()}).exitCode != 0)
        GTEST_SKIP() << "this machine lets no process mount file systems of its own";

    // Set before the child starts, because each test there takes the place for its disks from this
    // variable.
    const test::ScopedVariable home(test::kHomeVariable, folder.path());
    // The same program runs again, limited to the disabled suite. This test is not in the filter,
    // so the child does not start another.
    const Outcome outcome = runInOwnMounts(
        {QCoreApplication::applicationFilePath(), "--gtest_filter=OnOwnMounts.*", "--gtest_also_run_disabled_tests"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output.data();
}
