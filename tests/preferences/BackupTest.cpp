/*
 * Runs backup and restore through a whole application under the test harness, and calls the
 * unpacking of archives directly where the room on the disk matters. A restore has two halves: the
 * request checks the archive and stages its content under data/restore, and the next start swaps
 * that content in. So the tests restart before they look for restored data, and some put files
 * into the staging folder by hand to show a start an interrupted or finished swap. The unpacking
 * takes the free room as an argument, so most tests need no small disk; the last one mounts a real
 * one.
 */
#include "faults/OwnMounts.h"
#include "host/engine/ChartEngine.h"
#include "host/engine/chart/ChartLibrary.h"
#include "host/framework/Host.h"
#include "host/stores/Sqlite.h"
#include "platform/routes/IRoutesDatabase.h"
#include "preferences/backup/BackupArchive.h"
#include "preferences/backup/BackupModel.h"
#include "settings/Settings.h"
#include "support/Harness.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <sys/statvfs.h>
#include <unistd.h>

using namespace qorvanta::ecs;
using settings::EcsSettings;

namespace {

// Locks the manager's reference anew for each use, so that no test keeps the database alive over a
// stop or a restart.
std::shared_ptr<IRoutesDatabase> routes()
{
    return app().getRoutesDatabaseManager()->routesDatabase().lock();
}

// The library belongs to the running engine, so the tests ask for it again after a restart instead
// of keeping the reference.
host::ChartLibrary &charts(const test::Harness &h)
{
    return h.service<host::ChartEngine>()->manager().library();
}

QString status(const test::Harness &h)
{
    return h.model<gui::BackupModel>().property("status").toString();
}

// Asks the model for a backup directly, without the page, and waits until the work has settled.
// Row 0 is then taken for the new archive; with no row, as after a refusal, the result is an empty
// string.
QString makeBackup(test::Harness &h, const QString &medium)
{
    h.model<gui::BackupModel>().makeBackup(medium);
    test::settle();
    const QString *archive = h.model<gui::BackupModel>().rowAt(0);
    return archive ? *archive : QString();
}

/// Room of that many bytes, and entries enough.
support::DiskRoom bytes(qint64 count)
{
    // With 2^30 entries to spare, only the bytes can run out.
    return {count, 1 << 30};
}

// Blocks until the program ends and gives back only what it wrote to standard output. A program
// that fails to start yields an empty array, so a failure shows only in what the caller then finds
// missing.
QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return process.readAllStandardOutput();
}

} // namespace

TEST(Backup, BringsBackARouteAChartAndASettingAtTheNextStart)
{
    test::Harness h({"--charts", host::Home::shipped("demo/ENC_ROOT")});
    h.stop();
    h.start();
    Route route;
    route.uid = L"kept";
    ASSERT_TRUE(routes()->addRoute(route));
    // The unit is 1 in the backup and goes to 0 after it, so a 1 after the restart can only come
    // from the archive.
    settings::set(EcsSettings::UNITS_DEPTH, 1);
    const size_t cellCount = charts(h).snapshot().cells().size();
    // Directory listings in Qt pass over names that begin with a dot unless asked for them, so
    // such a file is easily lost when a folder is copied or replaced. It is not deleted below: the
    // restore itself must not lose it.
    const QString dotted = app().GetSettings()->getCurrentUserDir() + ".dotted.json";
    test::writeFile(dotted, "{}");
    const QString sensorSetup = h.home() + "/config/sensors.json";
    test::writeFile(sensorSetup, "{}");
    // Anyone can make an archive with a sound checksum: what a backup brings is checked as any settings file is.
    const QString chart = h.settingsDir() + "chart.json";
    // The value goes straight into the file, past the settings store, and before the backup is
    // made so that the archive carries it. After the restore the depth must read 30 and the load
    // error must name the chart settings.
    QJsonObject chartValues = QJsonDocument::fromJson(test::readFile(chart)).object();
    chartValues["SAFETY_DEPTH"] = -50;
    test::writeFile(chart, QJsonDocument(chartValues).toJson());
    h.addMedium();
    h.evaluate("showSettingsWidget(); SettingsModel.changeNode('Backup')");
    h.click("backupMake");
    ASSERT_EQ(status(h), "The backup was made.");

    // From here to the change of the unit, everything the backup holds is undone, one thing of
    // each kind, so that none of the later checks can pass on data that was there anyway.
    QFile::remove(sensorSetup);
    routes()->deleteRoute(route.uid);
    charts(h).removeCell(charts(h).snapshot().cells().front()->id);
    settings::set(EcsSettings::UNITS_DEPTH, 0);
    const QString archive = QFileInfo(*h.model<gui::BackupModel>().rowAt(0)).fileName();
    // The digit after the underscore is the version that a restore accepts; the same content under
    // a name ending in _2 is refused further down.
    EXPECT_TRUE(QRegularExpression(R"(^\d{6}-\d{8}_1\.tar$)").match(archive).hasMatch());
    EXPECT_LT(Backup::timeOf(archive).secsTo(QDateTime::currentDateTimeUtc()), 3600);
    // secsTo() returns 0 for an invalid time, which would pass the check above, so validity is
    // checked on its own.
    EXPECT_TRUE(Backup::timeOf(archive).isValid());
    h.clickText(archive);
    h.click("backupRestore");
    h.click("dialogApply");
    EXPECT_TRUE(h.shows("at the next start"));
    // Confirming the dialog only stages the archive. The route must still be absent here, since
    // the running application has the present database open.
    EXPECT_FALSE(routes()->getRoute(L"kept", route));

    h.restart();
    EXPECT_TRUE(routes()->getRoute(L"kept", route));
    EXPECT_EQ(settings::get(EcsSettings::UNITS_DEPTH), 1);
    EXPECT_EQ(settings::get(settings::ChartSettings::SAFETY_DEPTH).toDouble(), 30);
    EXPECT_TRUE(h.shows("Load settings error: \n Chart"));
    EXPECT_TRUE(QFile::exists(dotted));
    EXPECT_TRUE(QFile::exists(sensorSetup));
    const host::ChartSnapshot restored = charts(h).snapshot();
    EXPECT_EQ(restored.cells().size(), cellCount);
    // The right number of cells shows only that the catalogue is back; loading each one shows that
    // its file came back with it.
    for (const auto &record : restored.cells())
        EXPECT_TRUE(restored.load(*record));

    // Once only.
    settings::set(EcsSettings::UNITS_DEPTH, 0);
    // The first start must have used up the staged content. If it were applied again, the unit
    // would jump back to 1 and undo what the user has set since.
    h.restart();
    EXPECT_EQ(settings::get(EcsSettings::UNITS_DEPTH), 0);
}

// Anyone can make an archive with a sound checksum, and the chart catalogue in it names the files of the cells.
TEST(Backup, ACellOfARestoredCatalogueThatLeadsOutOfItsFolderIsLeftOut)
{
    const QString demo = host::Home::shipped("demo/ENC_ROOT");
    test::Harness h({"--charts", demo});
    const size_t cellCount = charts(h).snapshot().cells().size();
    // One cell is spoilt below, so at least one more is needed to show that the rest of the
    // catalogue survives.
    ASSERT_GE(cellCount, 2u);
    const host::CellRecordPtr victim = charts(h).snapshot().cells().front();
    h.addMedium();
    h.evaluate("showSettingsWidget(); SettingsModel.changeNode('Backup')");
    h.click("backupMake");
    ASSERT_EQ(status(h), "The backup was made.");
    h.clickText(QFileInfo(*h.model<gui::BackupModel>().rowAt(0)).fileName());
    h.click("backupRestore");
    h.click("dialogApply");
    ASSERT_TRUE(h.shows("at the next start"));

    // The path begins in the cells folder and leaves it again through "..", so a look at how it
    // begins would not be enough to catch it.
    const QString row = "cells/../" + victim->info.name + ".000";
    // The staged catalogue is changed between the request and the restart, when the archive has
    // already passed its checksum. Only the checks made at the start can still find the bad row.
    const QString staged = h.host().context().home().dataDir() + "/restore/data/charts/catalogue.db";
    ASSERT_TRUE(host::Sqlite(staged).execute("UPDATE cells SET path = ? WHERE id = ?", {row, victim->id}));
    // The start installs the charts of the command line again, and so the cell of that row.
    h.restart();
    // The message names the path, the cell and the dataset, so the user can tell which chart was
    // left out.
    EXPECT_TRUE(h.shows(row + " (cell " + victim->info.name + " of dataset demo)"));
    const host::ChartSnapshot restored = charts(h).snapshot();
    EXPECT_EQ(restored.cells().size(), cellCount);
    for (const auto &record : restored.cells())
        EXPECT_TRUE(restored.load(*record)) << record->info.name.toStdString();
}

TEST(Backup, NamesAMediumAsItReads)
{
    test::Harness h;
    // U+202E turns the direction of the text after it, so "gnp.exe" would read as "exe.png". In
    // the name shown, this character and the control character are dropped and the line break
    // becomes a space.
    h.addMedium("Bay\u202Egnp.exe\nline\u0001ctl");
    h.evaluate("showSettingsWidget(); SettingsModel.changeNode('Backup')");
    const QString shown = "Baygnp.exe linectl";
    EXPECT_EQ(h.item("backupMedium").property("displayText"), shown);
    h.click("backupMake");
    ASSERT_EQ(status(h), "The backup was made.");
    EXPECT_TRUE(h.texts("BackupsTable").contains(shown));
    // Looks at all the texts on the screen, not only at the two places known to show the medium.
    for (const QString &text : h.texts())
        EXPECT_FALSE(text.contains(QChar(0x202E)) || text.contains('\n')) << qPrintable(text);
}

TEST(Backup, RefusesBadArchivesAndMediaAndChangesNothing)
{
    test::Harness h;
    const QString medium = h.addMedium();
    // No folder of that name exists on the medium, so there is no archive to list and the helper
    // returns an empty string.
    EXPECT_EQ(makeBackup(h, medium + "/pulled"), "");
    EXPECT_EQ(status(h), "The medium cannot be written to.");
    // What writes cut short left behind is no part of a backup.
    test::writeFile(app().GetSettings()->getCurrentUserDir() + ".unfinished-a1B2c3", "half");
    test::writeFile(h.home() + "/data/charts/.unfinished-d4E5f6", "half");
    const QString goodPath = makeBackup(h, medium);
    const QByteArray good = test::readFile(goodPath);
    // The archive is compressed with gzip although its name ends in .tar, hence the z.
    const QByteArray entries = run("tar", {"-tzf", goodPath});
    EXPECT_TRUE(entries.contains("data/routes.sqlite"));
    EXPECT_FALSE(entries.contains(".unfinished-")) << entries.constData();

    test::writeFile(medium + "/escaped", "text");
    // Makes an archive with one entry of any name: --transform renames the file on its way in,
    // with # as the delimiter because the names hold slashes. Without -P, tar would strip the
    // leading part up to the last ".." and the climbing path would never reach the archive.
    const auto tarOf = [&medium](const QString &name) {
        QProcess tar;
        tar.start("tar", {"-cPf", "-", "-C", medium, "--transform", "s#escaped#" + name + '#', "escaped"});
        tar.waitForFinished();
        return tar.readAllStandardOutput();
    };
    // The first four have an acceptable name and bad content: cut in half, without a checksum,
    // with a path that climbs out, and with a folder that no backup has. The last two hold the
    // good archive, so only their names can be the reason for the refusal.
    const std::tuple<const char *, QByteArray, const char *> cases[] = {
        {"a_1.tar", good.left(good.size() / 2), "damaged"},
        {"a_1.tar", tarOf("data/no-checksum"), "damaged"},
        {"a_1.tar", tarOf("data/../../../../escaped"), "does not belong"},
        {"a_1.tar", tarOf("passwords/.settingsHash"), "does not belong"},
        {"a_2.tar", good, "version"},
        {"a_b_1.tar", good, "version"},
    };
    for (const auto &[name, content, reason] : cases) {
        test::writeFile(medium + '/' + name, content);
        // The call returns true even for a bad archive, because it only starts the work. The
        // refusal arrives later through the status.
        ASSERT_TRUE(app().GetBackup()->restoreBackup(medium + '/' + name));
        test::settle();
        EXPECT_TRUE(status(h).contains(reason)) << name << ": " << qPrintable(status(h));
    }
    EXPECT_FALSE(QFile::exists(h.home() + "/escaped"));
    // A refused archive must leave nothing staged, or this start would install it.
    h.restart();
    EXPECT_FALSE(h.logContains("backup was restored"));
}

TEST(Backup, DeletesNothingWhenAnInterruptedSwapCannotBeFinished)
{
    // The home is laid out before the first start, which then meets the remains of a swap that
    // stopped halfway.
    test::Harness h(test::Harness::NotStarted{});
    const QString staging = h.home() + "/data/restore";
    // In the staging folder, "previous" takes what the swap moves aside, and the folders beside it
    // hold what is still to be installed. Here config was already moved, so this file exists
    // nowhere else.
    test::writeFile(staging + "/previous/config/moved-earlier", "the only copy");
    test::writeFile(staging + "/user/UserCharts/new", "");
    // A plain file stands where the present user folder would have to be moved, so that step must
    // fail.
    test::writeFile(staging + "/previous/user", "in the way of the folder");
    test::writeFile(h.home() + "/user/UserCharts/old", "present");
    h.start();

    EXPECT_TRUE(h.logContains("could not be restored"));
    EXPECT_EQ(test::readFile(h.home() + "/user/UserCharts/old"), "present");
    // The staging folder is kept under a new name, since it may hold the only copy of the user's
    // data. If no such folder exists, value(0) gives an empty entry and the comparison below fails
    // without a crash.
    const QString kept = QDir(h.home() + "/data").entryInfoList({"restore.failed-*"}).value(0).filePath();
    EXPECT_EQ(test::readFile(kept + "/previous/config/moved-earlier"), "the only copy");
}

TEST(Backup, ClearsWhatARestoreLeftWithoutFollowingALinkOutOfTheHome)
{
    test::Harness h(test::Harness::NotStarted{});
    const QTemporaryDir outside;
    const QStringList outsideFiles = {outside.filePath("mine"), outside.filePath("deeper/mine too")};
    for (const QString &file : outsideFiles)
        test::writeFile(file, "not the home's");
    // With "previous" there and nothing left to install, the swap counts as done: the start
    // reports the restore and has only the clearing up to do.
    ASSERT_TRUE(QDir().mkpath(h.home() + "/data/restore/previous"));
    // One link takes the place of a folder to be deleted and the other lies inside one. Deleting
    // through either would empty the outside folder.
    ASSERT_TRUE(QFile::link(outside.path(), h.home() + "/data/restore.discarded"));
    ASSERT_TRUE(QFile::link(outside.path(), h.home() + "/data/restore/previous/linked"));
    h.start();

    EXPECT_TRUE(h.logContains("backup was restored"));
    for (const QString &file : outsideFiles)
        EXPECT_EQ(test::readFile(file), "not the home's") << qPrintable(file);
    // exists() follows links, and the outside folder is still there, so false means that the link
    // itself is gone.
    EXPECT_FALSE(QFileInfo::exists(h.home() + "/data/restore.discarded"));
}

TEST(Backup, RefusesAnArchiveThatWouldNotFitBeforeWritingAnything)
{
    const QTemporaryDir folder;
    // Zeros pack so well that 4 MiB of them make an archive under 64 KiB. The size of the archive
    // therefore says nothing about the room that it needs.
    test::writeFile(folder.filePath("config/application-ecs/zeros"), QByteArray(4 << 20, '\0'));
    const QString archive = folder.filePath("bomb_1.tar");
    run("tar", {"-czf", archive, "-C", folder.path(), "config/application-ecs/zeros"});
    ASSERT_LT(QFileInfo(archive).size(), 64 << 10);

    const QString target = folder.filePath("unpacked");
    const QStringList folders = {"config/application-ecs"};
    // The file alone is 3 MiB short of the 1 MiB of room, and the folders above it need some as
    // well. The advice is rounded up to whole megabytes, so that freeing that much is enough.
    EXPECT_EQ(qorvanta::backup::unpackArchive(archive, folders, target, bytes(1 << 20), {}),
              "There is not enough free space to restore the backup. Free at least 4 MB more on this workstation's "
              "disk and try again.");
    EXPECT_FALSE(QFileInfo::exists(target));

    // Empty files, each in a folder of its own, say they hold nothing, and yet take the disk; a sparse file holds
    // little in the archive and much on the disk.
    QStringList empties = {"-czf", folder.filePath("empties_1.tar"), "-C", folder.path()};
    for (int i = 0; i < 300; ++i) {
        empties << QString("config/application-ecs/%1/empty").arg(i);
        // The last argument for tar is also the path of the file below the folder, so the list and
        // the files cannot drift apart.
        test::writeFile(folder.filePath(empties.last()), "");
    }
    run("tar", empties);
    QFile sparse(folder.filePath("config/application-ecs/sparse"));
    // resize() sets the length without writing data, which leaves a hole of 64 MiB. The S given to
    // tar below stores it as a hole instead of as zeros.
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(64 << 20));
    sparse.close();
    run("tar", {"-cSzf", folder.filePath("sparse_1.tar"), "-C", folder.path(), "config/application-ecs/sparse"});
    for (const char *name : {"empties_1.tar", "sparse_1.tar"}) {
        EXPECT_TRUE(qorvanta::backup::unpackArchive(folder.filePath(name), folders, target, bytes(1 << 20), {})
                        .startsWith("There is not enough free space to restore the backup."))
            << name;
        EXPECT_FALSE(QFileInfo::exists(target)) << name;
    }
    // What it says is the whole of what it needs, not what it counted until it had seen enough: 300 files, their 300
    // folders and the 2 above them, a block and an entry each.
    const std::pair<support::DiskRoom, QString> shortOf[] = {
        {bytes(64 << 10), "Free at least 3 MB more on this workstation's disk and try again."},
        {{1 << 30, 100},
         "It holds 602 files and folders: remove at least 502 files or folders from this workstation's disk and try "
         "again."},
    };
    // One row lacks bytes and the other entries. With blocks of 4 KiB, 602 of them take about 2.35
    // MiB, which is 2.29 more than the 64 KiB of room and is rounded up to 3. Of 602 entries, 100
    // fit and 502 do not.
    for (const auto &[room, advice] : shortOf) {
        EXPECT_EQ(qorvanta::backup::unpackArchive(folder.filePath("empties_1.tar"), folders, target, room, {}),
                  "There is not enough free space to restore the backup. " + advice);
        EXPECT_FALSE(QFileInfo::exists(target));
    }

    // Links write nothing of their own and so declare nothing: they are no part of a backup.
    const QString links = folder.filePath("links/config/application-ecs/");
    test::writeFile(links + "file", "text");
    ASSERT_TRUE(QFile::link("/proc/self/mem", links + "symbolic"));
    // QFile::link() makes symbolic links, so the hard link needs the system call.
    ASSERT_EQ(::link(QFile::encodeName(links + "file"), QFile::encodeName(links + "hard")), 0);
    for (const QString name : {"symbolic", "hard"}) {
        const QString linked = folder.filePath(name + "_1.tar");
        // The plain file comes first, because tar stores the first name of a file with its content
        // and a later one as a link to it. In the other order, "hard" would be an ordinary file.
        run("tar", {"-czf", linked, "-C", folder.filePath("links"), "config/application-ecs/file",
                    "config/application-ecs/" + name});
        EXPECT_EQ(qorvanta::backup::unpackArchive(linked, folders, target, bytes(1 << 20), {}),
                  "The archive holds a file that does not belong in a backup.")
            << name.toStdString();
        EXPECT_FALSE(QFileInfo::exists(target + "/config/application-ecs/" + name));
        // The plain file ahead of the link may already be unpacked when the link is refused, so
        // the target is cleared for the next round.
        QDir(target).removeRecursively();
    }

    // With room for it, it is unpacked, and then found to lack its checksum.
    EXPECT_EQ(qorvanta::backup::unpackArchive(archive, folders, target, bytes(5 << 20), {}),
              "The backup is damaged or incomplete.");
    EXPECT_EQ(QFileInfo(target + "/config/application-ecs/zeros").size(), 4 << 20);
}

namespace {

// Counts the entries that a process without special rights may still create. The structure starts
// zeroed, so a failed call reads as none.
qint64 freeEntriesOn(const QString &folder)
{
    struct statvfs disk {
    };
    ::statvfs(QFile::encodeName(folder), &disk);
    return qint64(disk.f_favail);
}

} // namespace

// The DISABLED_ prefix keeps this test out of a normal run, where it could not mount its disk. The
// test at the end of the file starts it in mounts of its own.
TEST(OnSmallDisks, DISABLED_ABackupOfMoreFilesThanTheDiskTakesIsRefusedBeforeAnythingIsWritten)
{
    const QTemporaryDir folder;
    QStringList empties = {"-czf", folder.filePath("empties_1.tar"), "-C", folder.path()};
    // The 3300 files and the two folders above them make 3302 entries, more than the 3200 that the
    // disk is mounted with.
    for (int i = 0; i < 3300; ++i) {
        empties << QString("config/application-ecs/empty%1").arg(i);
        test::writeFile(folder.filePath(empties.last()), "");
    }
    run("tar", empties);
    const QString disk = folder.filePath("disk");
    ASSERT_TRUE(QDir().mkpath(disk));
    // Bytes enough for the files, but not entries.
    const test::SmallDisk small(disk, "size=64m,nr_inodes=3200");
    ASSERT_TRUE(small.mounted());
    // Taken before the unpacking, as the figure for the expected advice and for the check that
    // nothing was written.
    const qint64 entries = freeEntriesOn(disk);
    // Less what the restore keeps free for the logbook and the stores: what it says to free covers that too.
    constexpr qint64 kReservedEntries = 100;
    const support::DiskRoom room = support::roomOn(disk, {0, kReservedEntries});
    ASSERT_EQ(room.entries, entries - kReservedEntries);

    // The advice counts the reserve as well: with 3199 entries free, it would be 3302 - 3199 + 100
    // = 203 to remove.
    EXPECT_EQ(qorvanta::backup::unpackArchive(folder.filePath("empties_1.tar"), {"config/application-ecs"},
                                              disk + "/unpacked", room, {}),
              QString("There is not enough free space to restore the backup. It holds 3302 files and folders: remove "
                      "at least %1 files or folders from this workstation's disk and try again.")
                  .arg(3302 - entries + kReservedEntries));
    EXPECT_EQ(freeEntriesOn(disk), entries) << "nothing is written";
}

TEST(SmallDisks, RefuseBackupsThatDoNotFit)
{
    if (!test::canMountOwnDisks())
        GTEST_SKIP() << "this machine lets no process mount file systems of its own";
    // The output of the inner run is printed on failure, since its own messages are the only hint
    // at what went wrong there.
    const test::Outcome outcome = test::runTestsInOwnMounts("OnSmallDisks.*");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output.data();
}
