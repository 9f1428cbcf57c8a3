/*
 * Runs the chart installation as a whole: exchange sets, loose cells, archives, permits and
 * certificates are written to a temporary folder, handed to a real SencManager over a real
 * ChartLibrary, and judged by the results, the library's snapshot and the bytes left on the disk.
 * The fixture builds its sources at fresh paths and can end both objects and open them again on
 * the same folder, which is how a test tells what was stored from what was merely held in memory.
 * Its tests share one results object and one growing list of events, so the order of the calls in
 * a test matters. The other tests drive the licence store, the unpacking of archives and the S-63
 * functions directly. Those on small disks are disabled in a plain run, and another test starts
 * them with mounts of their own.
 */
#include "Supplier.h"

#include "chartdata/install/InstallationMessages.h"
#include "faults/OwnMounts.h"
#include "host/engine/chart/ChartCell.h"
#include "host/engine/chart/FileIdentity.h"
#include "host/engine/chart/UpdateHistory.h"
#include "host/engine/senc/Archives.h"
#include "host/engine/senc/Licences.h"
#include "host/engine/senc/S63.h"
#include "host/engine/senc/SencManager.h"
#include "platform/support/Clock.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <sys/inotify.h>
#include <sys/statvfs.h>
#include <unistd.h>

using namespace test;
using enum InstallationResult;
using testing::ElementsAre;

namespace {

// Has a slash at both ends, to stand between the root of a set and a file name: set + kCellFolder
// + "AANOTE01.TXT" gives <set>/AA5HARBR/AANOTE01.TXT.
const QString kCellFolder = "/AA5HARBR/";

// Turns the lowest bit over, so the byte is sure to differ and the file keeps its length: 0x41
// becomes 0x40. A second flip at the same position would undo the first. The position must lie
// inside the file.
void flipByte(const QString &path, int position)
{
    QByteArray bytes = readFile(path);
    bytes[position] = char(bytes.at(position) ^ 1);
    writeFile(path, bytes);
}

// The order of the members is the order of their lives: the manager ends before the library, both
// end before the list of events that the manager's callback writes to, and the folder is deleted
// last, once nothing works in it.
class Senc : public testing::Test
{
protected:
    Senc() { restart(); }
    // The clock is shared by the whole process. A test that moves it and then leaves early would
    // otherwise hand the moved time to the tests after it.
    ~Senc() override { support::Clock::reset(); }

    // Stands for an end of the program and a new start on the same library folder. The events and
    // the last results are kept, so they still tell of what came before. Another HW_ID, or an
    // empty one, can be given to the new start.
    void restart(const QByteArray &hardwareId = Supplier::kHardwareId)
    {
        // The manager is ended before the library it was given. The library is let go in a step of
        // its own, as assigning the new one directly would build it while the old one still had
        // the same folder open.
        senc.reset();
        library.reset();
        library = std::make_shared<host::ChartLibrary>(folder.filePath("library"));
        senc.emplace(library, folder.filePath("library"), hardwareId,
                     [this](Events id, std::any) { events.push_back(id); });
        // A start may list cells first and read them afterwards, as the tests of a lost catalogue
        // show. Waiting here lets the tests look at the finished state.
        settle();
    }

    // Makes nothing on the disk, it only names a place. The number goes up with each call,
    // source1, source2 and so on, so no source in a test is written over another.
    QString newPath() { return folder.filePath(QStringLiteral("source%1").arg(++m_sources)); }
    QString setOf(const host::demo::CellBuilder &cell) { return writeSet(newPath(), cell); }

    // The path has no suffix, so an archive given this way has to be known by its content and not
    // by a name in .zip.
    QString fileOf(const QByteArray &content)
    {
        const QString path = newPath();
        writeFile(path, content);
        return path;
    }

    /// Some of a cell's files, without a catalogue.
    QString looseFiles(const host::demo::CellBuilder &cell, const QList<int> &numbers)
    {
        const QString path = newPath();
        // The numbers are places in the cell's list of files: 0 is the base and n is update n. For
        // harbour(3), {0, 1, 3} gives a cell whose update 2 is lacking. A number beyond the list
        // is not caught here.
        for (const int number : numbers) {
            const host::demo::CellFile file = cell.files()[number];
            writeFile(path + '/' + file.name.c_str(), QByteArray::fromStdString(file.bytes));
        }
        return path;
    }

    /// The result of the source's one cell, or that of the whole when it was refused.
    InstallationResult install(const QString &path)
    {
        // The first entry is the cell itself; update files that were not applied follow it. An
        // accepted source without any cell has no first entry, so a test that expects none has to
        // call installCharts itself.
        return senc->installCharts(path, "Own", results) ? results.cells.at(0).result : results.result;
    }

    // The result of the first permit tells more than that of the file, so it is preferred; the
    // result of the file counts when no permit was listed. A file of several permits would show
    // just its first.
    InstallationResult installPermit(const QByteArray &file)
    {
        PermitInstallationResults outcome;
        senc->installPermits(fileOf(file), outcome);
        return outcome.permits.empty() ? outcome.result : outcome.permits.front().second;
    }

    InstallationResult installCertificate(const QByteArray &file)
    {
        SACertInstallationResults outcome;
        senc->installSACertificate(fileOf(file), outcome);
        return outcome.result;
    }

    using Unapplied = std::vector<std::pair<int, InstallationResult>>;

    /// Installs the source into an emptied dataset, and checks that its one cell is installed at update `applied` with
    /// the update files given by number named in the result, with their results, and in the log with their reasons.
    void expectInstalledAt(const QString &path, int applied, const Unapplied &unapplied, const QStringList &reasons)
    {
        // Each case starts from nothing. With the cell of the case before still there, the same
        // files could be taken as installed already, or as a continuation of it.
        library->removeDataSet("Own");
        ASSERT_TRUE(senc->installCharts(path, "Own", results));
        // One entry for the cell and one for each update file not applied: with updates 2 and 3
        // refused there are three. This must hold before the loop below reads cells[i + 1].
        ASSERT_EQ(results.cells.size(), 1 + unapplied.size());
        EXPECT_EQ(std::pair(results.cells[0].installed, results.cells[0].update), std::pair(true, quint32(applied)));
        // The entries are compared in order, so the expected updates must be given in the order in
        // which they are reported, which is by rising number in the tables of this file.
        for (size_t i = 0; i < unapplied.size(); ++i)
            EXPECT_EQ(
                std::tuple(results.cells[i + 1].update, results.cells[i + 1].result, results.cells[i + 1].installed),
                std::tuple(quint32(unapplied[i].first), unapplied[i].second, false));
        // A reason must be a whole line of the log, not a part of one. Other lines may stand
        // beside it.
        for (const QString &reason : reasons)
            EXPECT_TRUE(results.log.contains(reason)) << results.log.join('\n').toStdString();
        // The update the record shows and the last one its source is read to are kept apart, and
        // have to agree. Otherwise a later load could draw another update than the one listed.
        EXPECT_EQ(std::pair(record()->info.updateNumber, record()->source.lastUpdate), std::pair(applied, applied));
    }

    // Takes a new snapshot at each call, so it follows the latest installation or restart. It
    // gives the first cell of the whole library, and so suits tests that hold one cell; an empty
    // library makes at(0) throw.
    host::CellRecordPtr record() const { return library->snapshot().cells().at(0); }
    // Built anew from the library's current state for each call. A test asks again after a change
    // instead of keeping one, as a kept one would go on holding the earlier record.
    std::shared_ptr<IChartCell> cell() const { return std::make_shared<host::ChartCell>(library->current(), record()); }

    std::vector<DatasetUpdateInfo> history() const
    {
        // The range runs from the epoch to the present of the test clock. A failing query is
        // marked as a failure of the test, and the list is returned all the same.
        std::vector<DatasetUpdateInfo> updates;
        EXPECT_TRUE(cell()->getUpdateHistory(0, support::Clock::nowMs(), updates));
        return updates;
    }

    QStringList wrecks() const
    {
        // Loads the cell from its stored files and so also proves that it can be read: one that
        // cannot be loaded gives an empty list. The names are sorted, as the order of the features
        // in a cell is not what the tests are about.
        QStringList names;
        if (const host::CellPtr loaded = library->snapshot().load(*record())) {
            for (const host::Feature &feature : loaded->features()) {
                if (feature.objectClass == host::ObjectClass::WRECKS)
                    names << feature.name();
            }
        }
        names.sort();
        return names;
    }

    QTemporaryDir folder;
    // Added to by the manager's callback and not emptied by a restart. An exact comparison
    // therefore covers everything since the test began, and also shows which calls raised no
    // event.
    std::vector<Events> events;
    std::shared_ptr<host::ChartLibrary> library;
    // Optional, so that a restart can destroy the manager and build the next one in place.
    std::optional<host::SencManager> senc;
    // Written by every installation made through the fixture. What a test wants to know of one
    // must be read before the next.
    ChartInstallationResults results;

private:
    int m_sources = 0;
};

TEST(Licences, NeverStoreOverAFileThatCannotBeRead)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("licences.json");
    PermitInstallationResults results;
    {
        // The scope ends the store before its file is read below, so the file compared later is
        // one that a closed store left behind.
        host::Licences licences(path, Supplier::kHardwareId);
        ASSERT_TRUE(licences.installPermits(":ENC\r\n" + Supplier::permit("AA5HARBR", {2090, 5, 6}), results));
    }
    // Each case brings the content to put on the disk, whether the file is locked as well, and the
    // start of the error that the store must give for it.
    for (const auto &[content, isLocked, error] : unreadableFiles(readFile(path), 64)) {
        SCOPED_TRACE(error.toStdString());
        {
            const UnreadableOnDisk onDisk(path, content, isLocked);
            host::Licences licences(path, Supplier::kHardwareId);
            EXPECT_THAT(licences.readError().toStdString(), testing::StartsWith(error.toStdString()));
            // A permit for another cell is used so that storing it would surely change the file.
            // The refusal must come from the store's being unreadable, as the permit itself is of
            // the same make as the one accepted above.
            EXPECT_FALSE(licences.installPermits(":ENC\r\n" + Supplier::permit("AA5OTHER", {2090, 5, 6}), results));
            EXPECT_EQ(results.result, PermitCopyFailed);
        }
        // Compared after the scope, when both the store and the guard that made the file
        // unreadable have ended. A store that wrote as late as its destruction would be caught
        // too.
        EXPECT_TRUE(readFile(path) == content);
    }
}

TEST_F(Senc, FollowsACellThroughUpdatesAndEditions)
{
    EXPECT_EQ(install(looseFiles(harbour(1), {1})), UpdateOutOfSequence) << "an update without its base";
    EXPECT_EQ(install(fileOf(zipOf(filesIn(setOf(harbour(1)))))), ChartInstalled);
    EXPECT_THAT(wrecks(), ElementsAre("Gannet", "Petrel"));
    EXPECT_EQ(install(setOf(harbour(1))), CellAlreadyInstalled);
    // Three installations were tried and one event came: neither the update without a base nor the
    // repeated set raised one.
    EXPECT_THAT(events, ElementsAre(Events::ChartsChanged));

    senc->hideCells({cell()});
    // Updates 2 and 3 alone are enough now, as the library holds the cell at update 1. The same
    // kind of source was refused at the top of the test, where there was no base to go on.
    EXPECT_EQ(install(looseFiles(harbour(3), {2, 3})), ChartInstalled);
    EXPECT_EQ(results.cells[0].update, 3u);
    restart();
    EXPECT_THAT(wrecks(), ElementsAre("Fulmar"));
    EXPECT_FALSE(cell()->isVisible());
    // The last source brought two update files and no text, so the text comes from the first
    // installation. It must be found beside the files that the record now points to, or the cell
    // would lose it with an update.
    EXPECT_TRUE(QFileInfo(record()->source.path).dir().exists("AANOTE01.TXT"));

    // Edition 2 without updates. A new edition replaces the cell whole, so the wrecks go back to
    // those of a bare base and the history of edition 1 is gone.
    EXPECT_EQ(install(setOf(harbour(0, 2))), ChartInstalled);
    // The edition is weighed before the update: edition 1 at update 3 is still older than edition
    // 2 at update 0.
    EXPECT_EQ(install(setOf(harbour(3, 1))), CellAlreadyInstalled) << "an older edition must not come back";
    EXPECT_THAT(wrecks(), ElementsAre("Petrel"));
    EXPECT_THAT(history(), testing::IsEmpty());

    // The record still says edition 2, yet its file is no cell any more. Installing the same
    // edition must then repair it and not answer that it is installed already.
    writeFile(record()->source.path, "damaged on the disk");
    restart();
    EXPECT_EQ(install(setOf(harbour(0, 2))), ChartInstalled);
    EXPECT_THAT(wrecks(), ElementsAre("Petrel"));
}

// A cell left out, as its reading stopped the program, is installed again from the same files, as at a start that is
// given them, and not taken for one installed already; so it is from other files.
TEST_F(Senc, InstallsAgainACellLeftOutAsItsReadingStoppedTheProgram)
{
    const QString set = setOf(harbour());
    ASSERT_EQ(install(set), ChartInstalled);
    const QString marks = folder.filePath("library/reading");
    const auto stopWhileReading = [&] {
        // The marks as they are in the middle of the reading, with the word of a fault heard beside them.
        Files left;
        // The reader runs in the middle of a load, the one moment when the marks of a reading lie
        // on the disk. It copies them and then reads the file in the ordinary way, so the load
        // itself succeeds.
        library->setFileReader([&](const host::CellSource &source, const QString &path, QString &error) {
            for (const QString &name : QDir(marks).entryList({"*.reading"}, QDir::Files))
                left[name] = readFile(marks + '/' + name);
            return host::readPlainFile(source, path, error);
        });
        ASSERT_TRUE(library->snapshot().load(*record()));
        // Both are ended before the marks are put back. The reading above went well, so the folder
        // has to be brought by hand into the state that a stop in the middle would leave.
        senc.reset();
        library.reset();
        ASSERT_EQ(left.size(), 1);
        writeFile(marks + '/' + left.firstKey(), left.first());
        // The second file takes the name of the mark with another ending: x.reading, less its last
        // 8 characters and with the new ending, gives x.stopped. It is empty, as its being there
        // is what counts.
        writeFile(marks + '/' + left.firstKey().chopped(QStringLiteral(".reading").size()) + ".stopped", {});
        restart();
        ASSERT_TRUE(library->isLeftOut(*record()));
    };
    // Once from the very path it was first installed from, and once from another path with the
    // same content. The second round spoils the cell that the first has repaired.
    for (const QString &source : {set, setOf(harbour())}) {
        stopWhileReading();
        // A start that is given this source asks this first. A yes here would make it pass over a
        // cell that cannot be shown.
        EXPECT_FALSE(senc->isInstalledFrom(source, "Own"));
        ASSERT_TRUE(senc->installCharts(source, "Own", results, {}));
        ASSERT_EQ(results.cells.size(), 1u);
        EXPECT_EQ(results.cells[0].result, ChartInstalled);
        EXPECT_THAT(wrecks(), ElementsAre("Petrel"));
        restart();
        EXPECT_FALSE(library->isLeftOut(*record()));
        EXPECT_TRUE(senc->isInstalledFrom(source, "Own"));
    }
}

TEST_F(Senc, JoinsFilesWhateverTheLetterCaseOfTheirMedia)
{
    // Lowers the whole path inside the set, folders included, while the catalogue goes on listing
    // the names in capitals. The files have to be found across that difference.
    const auto inLowerCase = [this](const QString &source) {
        const QString path = newPath();
        const Files files = filesIn(source);
        for (const QString &name : files.keys())
            writeFile(path + '/' + name.toLower(), files[name]);
        return path;
    };
    EXPECT_EQ(install(inLowerCase(setOf(harbour()))), ChartInstalled);
    // The base came in small letters, this update comes in capitals and the next in small letters
    // again. All three must be taken for one cell, or an update would seem to lack its base.
    EXPECT_EQ(install(looseFiles(harbour(1), {1})), ChartInstalled);
    EXPECT_EQ(install(inLowerCase(looseFiles(harbour(2), {2}))), ChartInstalled);
    EXPECT_THAT(wrecks(), ElementsAre("Fulmar", "Gannet"));
    EXPECT_EQ(install(setOf(harbour(2))), CellAlreadyInstalled);
}

TEST_F(Senc, ACellHiddenBehindItsUpdateStillWarnsAndSurvivesAPowerCut)
{
    install(setOf(harbour(1)));
    // From here the cell is shown for the sake of its update 1. The hiding that follows is
    // therefore of another kind than that of a cell hidden by itself.
    ASSERT_TRUE(senc->showCellUpdates("main", cell(), 1, 1));
    senc->hideCells({cell()});
    EXPECT_FALSE(cell()->isVisible());
    // The point is given with the longitude first; the wrecks lie at latitudes 10.05 and 10.06.
    // Hidden or not, the cell must answer here, since warnings are drawn from these features.
    EXPECT_FALSE(library->snapshot().bestScaleFeatures(host::Shape::point({20.05, 10.05})).empty());
    // A plain hiding is kept over a restart, as the test of updates and editions shows. This one
    // must not be: after a sudden end the cell would otherwise stay hidden with nothing to bring
    // it back.
    restart();
    EXPECT_TRUE(cell()->isVisible());
}

TEST_F(Senc, RefusesFaultySourcesAndChangesNothing)
{
    // Builds a new set at each call, so the damage of one case cannot reach another. The callback
    // gets the root of the set.
    const auto spoiled = [this](const std::function<void(const QString &)> &spoil) {
        const QString set = setOf(harbour(3));
        spoil(set);
        return set;
    };
    const Files sound = filesIn(setOf(harbour(3)));
    // A sound set with one entry more. Nothing but the name of that entry gives a reason to refuse
    // the archive.
    const auto zipWith = [&](const QString &name) {
        Files files = sound;
        files[name] = "x";
        return fileOf(zipOf(files));
    };
    // The file is named AA5HARBR.000 but holds AA5OTHER. It is of edition 2, so it cannot be
    // passed over as one no newer than the installed edition 1.
    const auto impostor = [this] {
        const QString path = newPath();
        writeFile(path + "/AA5HARBR.000", QByteArray::fromStdString(harbour(0, 2, "AA5OTHER").files()[0].bytes));
        return path;
    };
    // The two texts are equally long, 15 characters each, so the lengths written in the
    // catalogue's records still hold. The catalogue stays readable, and the path that leads out of
    // the set is its one fault.
    const auto leadOut = [](const QString &set) {
        writeFile(set + "/CATALOG.031",
                  readFile(set + "/CATALOG.031").replace("AA5HARBR\\AANOTE", "..\\..\\..\\AANOTE"));
    };
    // Without a catalogue that can be read, the cells would pass for loose ones, which have no checksums to fail.
    const auto catalogueAs = [&](const std::function<void(const QString &)> &replace) {
        return spoiled([&](const QString &set) {
            // The changed text is the bait: if the set were read without its catalogue, no
            // checksum would be compared and the installation would pass, which the test would
            // notice.
            flipByte(set + kCellFolder + "AANOTE01.TXT", 3);
            // Moved aside and not deleted, as the case of the link needs a real catalogue to point
            // to.
            QFile::rename(set + "/CATALOG.031", set + "/catalogue");
            replace(set + "/CATALOG.031");
        });
    };
    const QString folderAsCatalogue = catalogueAs([](const QString &path) { QDir().mkpath(path); });
    // This map holds files alone, and an empty folder has no place in it. A file inside
    // CATALOG.031 is what makes the archive carry it as a folder; the catalogue that was moved
    // aside is taken out.
    Files zippedWithFolder = filesIn(folderAsCatalogue);
    zippedWithFolder.remove("catalogue");
    zippedWithFolder["CATALOG.031/README.TXT"] = "x";
    // All the sources are written before anything is installed. ChecksumWrong is expected where
    // the catalogue can be read and a file differs from it, ChartFailed where the source, its
    // catalogue or the identity of a cell cannot be accepted. Byte 6 of the base lies in the
    // 24-byte leader of its first record, ahead of any data.
    const std::tuple<const char *, QString, InstallationResult> cases[] = {
        {"a folder as the catalogue", folderAsCatalogue, ChartFailed},
        {"a cell file of a set with a folder as its catalogue", folderAsCatalogue + kCellFolder + "AA5HARBR.000",
         ChartFailed},
        {"a folder as the catalogue in an archive", fileOf(zipOf(zippedWithFolder)), ChartFailed},
        {"a link as the catalogue",
         catalogueAs([](const QString &path) { QFile::link(QFileInfo(path).path() + "/catalogue", path); }),
         ChartFailed},
        {"flipped update", spoiled([](auto set) { flipByte(set + kCellFolder + "AA5HARBR.002", 300); }), ChecksumWrong},
        {"flipped leader", spoiled([](auto set) { flipByte(set + kCellFolder + "AA5HARBR.000", 6); }), ChecksumWrong},
        {"flipped text", spoiled([](auto set) { flipByte(set + kCellFolder + "AANOTE01.TXT", 3); }), ChecksumWrong},
        {"update of another edition", looseFiles(harbour(1, 2), {1}), WrongEdition},
        {"catalogue leading out", spoiled(leadOut), ChartFailed},
        {"entry leading out", zipWith("../../../escaped"), ChartFailed},
        {"absolute entry", zipWith(folder.filePath("escaped")), ChartFailed},
        {"archive cut short", fileOf(zipOf(sound).left(900)), ChartFailed},
        {"no archive", fileOf("junk"), ChartFailed},
        {"another cell under its name", impostor(), ChartFailed},
        {"impostor as the cell file given", impostor() + "/AA5HARBR.000", ChartFailed},
        {"damaged catalogue", spoiled([](auto set) { writeFile(set + "/CATALOG.031", "damaged"); }), ChartFailed},
        {"only updates", looseFiles(harbour(1, 1, "AA5NOBAS"), {1}), UpdateOutOfSequence},
    };

    // The library holds edition 1 at update 0, while the spoiled sets bring it up to update 3. A
    // set that slipped through would move the cell on, and would not be hidden behind an answer of
    // already installed.
    ASSERT_EQ(install(setOf(harbour())), ChartInstalled);
    const host::ChartSnapshot before = library->snapshot();
    for (const auto &[name, path, expected] : cases) {
        EXPECT_EQ(install(path), expected) << name;
        // A result alone would not show a half-finished installation; comparing the snapshots
        // does.
        EXPECT_TRUE(library->snapshot() == before) << name;
        // Matches the two cases of a folder as the catalogue and the one of a link. The cell file
        // given by itself says "as its catalogue", does not match, and has just its result and the
        // snapshot checked.
        if (QString(name).contains("as the catalogue"))
            EXPECT_THAT(results.log, ElementsAre("The catalogue of the exchange set is damaged.")) << name;
    }
    // The place that the absolute entry names. No refused archive may have put a file there.
    EXPECT_FALSE(QFile::exists(folder.filePath("escaped")));
    EXPECT_THAT(filesIn(folder.filePath("library/unpacking")).keys(), testing::IsEmpty());
}

// An update that cannot be applied never takes the base or the updates before it along: the cell is installed at its
// last good update and drawn, and every update file that is not applied is named with its reason, at the installation
// and at every start.
TEST_F(Senc, InstallsACellAtItsLastGoodUpdateAndNamesEveryUpdateFileNotApplied)
{
    // Starts from loose files, then adds or replaces one under the given name. As there is no
    // catalogue, no checksum steps in, and what the file says of itself decides.
    const auto replaced = [this](const QList<int> &numbers, const QString &name, const QByteArray &bytes) {
        const QString path = looseFiles(harbour(3), numbers);
        writeFile(path + '/' + name, bytes);
        return path;
    };
    const auto fileOfCell = [](const host::demo::CellBuilder &cell, int number) {
        return QByteArray::fromStdString(cell.files()[number].bytes);
    };
    // The catalogue was written with update 3 in its list, and the file is then taken away.
    const QString listedButAbsent = setOf(harbour(3));
    QFile::remove(listedButAbsent + kCellFolder + "AA5HARBR.003");
    const QByteArray update1 = fileOfCell(harbour(3), 1);
    // In each case applied is the last update that can be reached, and also the index of the
    // expected wrecks further down. The first update that fails brings its own result; later ones
    // that depend on it are out of sequence, whatever they hold.
    const struct {
        const char *change;
        QString path;
        int applied;
        Unapplied unapplied;
        QStringList reasons;
    } cases[] = {
        {"a gap",
         looseFiles(harbour(3), {0, 1, 3}),
         1,
         {{3, UpdateOutOfSequence}},
         {"Update 2 of AA5HARBR is missing, so AA5HARBR.003 is not applied."}},
        // Only its exchange set knows of it, and so only its installation can tell.
        {"listed but absent",
         listedButAbsent,
         2,
         {{3, UpdateOutOfSequence}},
         {"AA5HARBR.003 is missing or cannot be read."}},
        {"update 2 saved as 3",
         replaced({0, 1}, "AA5HARBR.003", fileOfCell(harbour(3), 2)),
         1,
         {{3, UpdateOutOfSequence}},
         {"AA5HARBR.003 is not update 3 of edition 1: it holds update 2 of edition 1."}},
        {"update 1 again as 2",
         replaced({0, 1}, "AA5HARBR.002", update1),
         1,
         {{2, UpdateOutOfSequence}},
         {"AA5HARBR.002 is not update 2 of edition 1: it holds update 1 of edition 1."}},
        {"update 2 of another edition",
         replaced({0, 1, 3}, "AA5HARBR.002", fileOfCell(harbour(3, 2), 2)),
         1,
         {{2, WrongEdition}, {3, UpdateOutOfSequence}},
         {"AA5HARBR.002 is not update 2 of edition 1: it holds update 2 of edition 2.",
          "AA5HARBR.003 is not applied, as AA5HARBR.002 before it is not."}},
        {"update 2 of another cell",
         replaced({0, 1}, "AA5HARBR.002", fileOfCell(harbour(3, 1, "AA5OTHER"), 2)),
         1,
         {{2, ChartFailed}},
         {"AA5HARBR.002 is refused: it holds the cell \"AA5OTHER\", and a cell is installed only under its own name."}},
        {"update 1 cut short",
         replaced({0, 2}, "AA5HARBR.001", update1.left(update1.size() / 2)),
         0,
         {{1, ChartFailed}, {2, UpdateOutOfSequence}},
         {"AA5HARBR.001 is cut short, damaged or not an S-57 file.",
          "AA5HARBR.002 is not applied, as AA5HARBR.001 before it is not."}},
    };
    // Indexed by the update the cell stands at. The base has Petrel, update 1 inserts Gannet,
    // update 2 renames Petrel to Fulmar and update 3 deletes Gannet. Every state differs from the
    // others, so the names alone tell which update is drawn.
    const QStringList wrecksAt[] = {{"Petrel"}, {"Gannet", "Petrel"}, {"Fulmar", "Gannet"}, {"Fulmar"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change);
        // A fatal failure inside the helper leaves the helper alone. Without this check the case
        // would go on and ask for a record that may not be there.
        ASSERT_NO_FATAL_FAILURE(expectInstalledAt(c.path, c.applied, c.unapplied, c.reasons));
        EXPECT_EQ(wrecks(), wrecksAt[c.applied]);
        // Counts the updates that are in force, leaving aside any entry marked as rejected.
        EXPECT_EQ(std::ranges::count(history(), false, &DatasetUpdateInfo::rejected), c.applied);

        const QString told = QStringLiteral("Chart AA5HARBR of dataset Own is drawn at update %1, without the update "
                                            "files that cannot be applied: %2")
                                 .arg(c.applied)
                                 .arg(c.reasons.join(' '));
        const auto standing = [this] {
            std::vector<std::string> texts;
            for (const StoreWrites &report : library->takeCellReports())
                texts.push_back(report.error);
            return texts;
        };
        // The absent file is known from the catalogue of the set and from nothing in the library,
        // so no report of the library can tell of it, neither now nor at a start.
        const bool isKept = c.path != listedButAbsent;
        EXPECT_EQ(std::ranges::count(standing(), told.toStdString()), isKept ? 1 : 0) << "at the installation";
        restart();
        // Stricter than at the installation: after a start this report must be the one and only,
        // and a cell with nothing to tell must give none.
        EXPECT_EQ(standing(), isKept ? std::vector{told.toStdString()} : std::vector<std::string>())
            << "at every start";
        EXPECT_EQ(wrecks(), wrecksAt[c.applied]);
    }
}

// Bytes that no permit or signature speaks for are no protected chart, with or without this system's HW_ID.
TEST_F(Senc, RefusesAFileOfGarbageUnderACellsNameAsAFileThatIsNoCell)
{
    // Not in whole cipher blocks, as an encrypted cell would be.
    QByteArray garbage(4093, '\0');
    // A fixed seed gives the same bytes in every run. The size is 511 blocks of 8 bytes and 5
    // bytes over; 4093 / 4 fills 1023 words, and the last byte stays zero.
    QRandomGenerator(35).fillRange(reinterpret_cast<quint32 *>(garbage.data()), garbage.size() / 4);
    const QString source = newPath();
    writeFile(source + "/XX5BAD01.000", garbage);
    // The answer must be the same both times. A message of a lacking permit or HW_ID would send
    // the user after something that cannot help with such a file.
    for (const QByteArray &hardwareId : {QByteArray(), Supplier::kHardwareId}) {
        restart(hardwareId);
        EXPECT_EQ(install(source), ChartFailed);
        EXPECT_THAT(results.log, ElementsAre("XX5BAD01.000 is cut short, damaged or not an S-57 file."));
    }
    EXPECT_TRUE(library->snapshot().cells().empty());
}

// Nothing but its permit tells an encrypted cell given without one from a damaged file, and it is named as encrypted.
TEST_F(Senc, NamesAnEncryptedCellGivenWithoutItsPermitAsEncrypted)
{
    const QString set = setOf(harbour(1));
    Supplier().protect(set);
    // Without the catalogue and the signatures, as a cell copied alone comes.
    for (const QString &name : filesIn(set).keys()) {
        // The file name is tested and not the path: the folder is called AA5HARBR as well, so
        // every file in it, the signatures too, would pass a test of the path. The base and update
        // 1 are left.
        if (!QFileInfo(name).fileName().startsWith("AA5HARBR"))
            QFile::remove(set + '/' + name);
    }
    ASSERT_EQ(filesIn(set).size(), 2);
    EXPECT_EQ(install(set), PermitNotFound);
    EXPECT_THAT(results.log, ElementsAre("AA5HARBR.000 is encrypted, and no permit for AA5HARBR is installed."));
    // Without an HW_ID no permit could be used, so that is what must be named, ahead of the
    // lacking permit.
    restart("");
    EXPECT_EQ(install(set), HardwareIdMalformed);
    EXPECT_THAT(results.log,
                ElementsAre("AA5HARBR.000 is encrypted, and this system has no well-formed HW_ID to open it with."));
    EXPECT_TRUE(library->snapshot().cells().empty());

    REQUIRE_DATA("s63/encrypted");
    restart();
    EXPECT_EQ(install(dataPath("s63/encrypted")), PermitNotFound);
    EXPECT_THAT(results.log, ElementsAre("GB100002.000 is encrypted, and no permit for GB100002 is installed."));
}

/// An archive that unpacks to many times its size. Its entries may declare less than they hold.
QByteArray bombOf(int entries, int bytesEach, std::optional<quint32> declaredBytes = {})
{
    Files files;
    // One repeated character compresses to almost nothing: 40 entries of 2 MiB make a small
    // archive that unpacks to 80 MiB. The names run AA5HARBR.000, .001 and so on, as those of a
    // base and its updates would.
    for (int i = 0; i < entries; ++i)
        files[QStringLiteral("ENC_ROOT/AA5HARBR/AA5HARBR.%1").arg(i, 3, 10, QChar('0'))] = QByteArray(bytesEach, '0');
    QByteArray zip = zipOf(files);
    if (!declaredBytes)
        return zip;
    // The sizes in the central directory and in the local headers.
    for (const auto &[signature, offset] : {std::pair("PK\x01\x02", 24), std::pair("PK\x03\x04", 22)}) {
        // The unpacked size stands 24 bytes into a record of the central directory and 22 bytes
        // into a local header, as four bytes with the lowest first. Both are changed, so the two
        // places agree on the false size. The search goes on behind the four bytes of the
        // signature and so reaches every entry.
        for (int at = zip.indexOf(signature); at >= 0; at = zip.indexOf(signature, at + 4))
            qToLittleEndian(*declaredBytes, zip.data() + at + offset);
    }
    return zip;
}

/// An archive of empty files, each in folders of its own, that declare nothing and yet take the disk.
QByteArray emptiesOf(int entries, const QString &folders = "ENC_ROOT/F%1/G%1/")
{
    // Each %1 in the pattern gets the number: the default gives ENC_ROOT/F7/G7/README.TXT, a file
    // with two folders to itself. A pattern that does not end in a slash, such as ENC_ROOT/E%1.,
    // makes E7.README.TXT and puts all the files in one folder.
    Files files;
    for (int i = 0; i < entries; ++i)
        files[folders.arg(i) + "README.TXT"] = {};
    return zipOf(files);
}

const QString kTooLarge = "The archive is refused: it would unpack to far more than charts take.";

TEST_F(Senc, RefusesArchivesThatWouldFillTheDiskAndLeavesNothingBehind)
{
    // The first three can be refused by what their entries declare. The last declares 2 entries of
    // 1000 bytes and holds 40 MiB in each, so it shows its size no sooner than in the unpacking,
    // and its message differs for that reason.
    const std::tuple<const char *, QByteArray, QString> cases[] = {
        {"empty files in folders of their own", emptiesOf(6000), "it would unpack to far more than charts take"},
        {"too many times its size", bombOf(40, 2 << 20), "it would unpack to far more than charts take"},
        {"one entry of many times its size", bombOf(1, 80 << 20), "it would unpack to far more than charts take"},
        {"entries that hold more than they declare", bombOf(2, 40 << 20, 1000), "holds more than it declares"},
    };
    for (const auto &[name, archive, reason] : cases) {
        EXPECT_EQ(install(fileOf(archive)), ChartFailed) << name;
        EXPECT_THAT(results.log.join(' ').toStdString(), testing::HasSubstr(reason.toStdString())) << name;
        // Checked after each case, as the last one may have begun to write before it was refused.
        EXPECT_THAT(filesIn(folder.filePath("library/unpacking")).keys(), testing::IsEmpty()) << name;
    }
    EXPECT_TRUE(library->snapshot().cells().empty());
}

/// Each change made below the folder, while it is watched.
class Changes
{
public:
    // Non-blocking, so that asking for changes when there are none returns at once and does not
    // hang the test. The watch covers the folder itself and not folders below it; that is enough
    // for an empty target, where anything unpacked must first make an entry at the top.
    explicit Changes(const QString &folder)
        : m_watch(::inotify_init1(IN_NONBLOCK)),
          m_folder(::inotify_add_watch(m_watch, QFile::encodeName(folder), IN_CREATE | IN_MODIFY | IN_MOVED_TO))
    {}
    ~Changes() { ::close(m_watch); }

    // A watch that could not be set counts as a change seen, so a test fails instead of passing
    // unwatched. The call takes the waiting events away, so it is to be asked once for each watch.
    bool seen() const
    {
        char events[4096];
        return m_folder < 0 || ::read(m_watch, events, sizeof events) > 0;
    }

private:
    // Must stay ahead of m_folder: members are initialised in the order of their declaration, and
    // the watch on the folder is added to this descriptor.
    int m_watch;
    int m_folder;
};

TEST(Archives, RefuseAnArchiveThatWouldFillTheDiskBeforeWritingAnything)
{
    const QTemporaryDir folder;
    const std::pair<const char *, QByteArray> bombs[] = {
        {"files larger than charts", bombOf(40, 2 << 20)},
        {"empty files", emptiesOf(6000)},
    };
    for (const auto &[name, bomb] : bombs) {
        const QString archive = folder.filePath("bomb.zip"), target = folder.filePath("unpacked");
        writeFile(archive, bomb);
        QDir(target).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(target));
        // Set after the target is made and before the unpacking, so that making the folder is not
        // taken for a write of the unpacking.
        const Changes changes(target);
        EXPECT_EQ(host::archives::unpack(archive, target), kTooLarge) << name;
        EXPECT_FALSE(changes.seen()) << name << ": something was written before it was refused";
    }
}

TEST(Archives, RefuseFarMoreEntriesThanAnExchangeSetHoldsBeforeWritingAnything)
{
    // Empty files take almost nothing of a roomy disk, but each is a file to write and an entry of the disk.
    const QTemporaryDir folder;
    const QString archive = folder.filePath("flood.zip"), target = folder.filePath("unpacked");
    // 100,000 files directly in ENC_ROOT, and that folder itself, make the 100,001 that the
    // message counts.
    writeFile(archive, emptiesOf(100000, "ENC_ROOT/E%1."));
    ASSERT_TRUE(QDir().mkpath(target));
    const Changes changes(target);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(host::archives::unpack(archive, target),
              "The archive is refused: it holds 100001 files and folders, and charts are accepted in at most 50000.");
    // A refusal that first prepared each entry would be correct and yet slow. The bound is wide,
    // to hold on a busy machine too.
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_FALSE(changes.seen()) << "something was written before it was refused";
}

TEST(Archives, UnpackALargeExchangeSetWhoseUpdatesLieInFoldersOfTheirOwn)
{
    // A thousand cells, each with nine updates, every file in the folder of its edition and update: ten thousand files
    // in twelve thousand folders, and no folder named by an entry of its own.
    const auto noise = [] {
        // Random bytes hardly compress, so the archive is about as large as what it holds and the
        // limit on growth plays no part. The 1024 bytes are filled as 256 words of four.
        QByteArray bytes(1024, 0);
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
        return bytes;
    };
    // With the catalogue there are 10,001 files. Each cell has a folder, one for its edition and
    // ten for its updates, which makes 12,000, and ENC_ROOT and GB come on top: 22,003 entries in
    // all, well below the limit of 50,000. The set must therefore pass, however many folders it
    // has.
    Files set{{"ENC_ROOT/CATALOG.031", noise()}};
    for (int cell = 0; cell < 1000; ++cell) {
        const QString name = QStringLiteral("GB%1").arg(100000 + cell);
        for (int update = 0; update < 10; ++update)
            set[QStringLiteral("ENC_ROOT/GB/%1/1/%2/%1.%3").arg(name).arg(update).arg(update, 3, 10, QChar('0'))] =
                noise();
    }
    const QTemporaryDir folder;
    const QString archive = folder.filePath("set.zip"), target = folder.filePath("unpacked");
    writeFile(archive, zipOf(set));
    ASSERT_TRUE(QDir().mkpath(target));
    // An empty string means success; otherwise the call returns the reason for the user.
    EXPECT_EQ(host::archives::unpack(archive, target), QString());
    EXPECT_TRUE(readFile(target + "/ENC_ROOT/GB/GB100999/1/9/GB100999.009") ==
                set["ENC_ROOT/GB/GB100999/1/9/GB100999.009"]);
}

/// Free entries (inodes) of the disk of a folder.
qint64 freeEntriesOn(const QString &folder)
{
    struct statvfs disk {
    };
    ::statvfs(QFile::encodeName(folder), &disk);
    // This count is of the entries that an ordinary process may still take, leaving out any kept
    // for the system. If the call fails, the structure is still zeroed and the answer is 0.
    return qint64(disk.f_favail);
}

TEST(OnSmallDisks, DISABLED_ArchivesThatDoNotFitAreRefusedBeforeAnythingIsWritten)
{
    const QTemporaryDir folder;
    const QString disk = folder.filePath("disk"), archive = folder.filePath("charts.zip");
    ASSERT_TRUE(QDir().mkpath(disk));
    // Bytes enough, but too few entries for the files, which are far fewer than the bound of the archive's size.
    const SmallDisk small(disk, "size=256m,nr_inodes=6000");
    ASSERT_TRUE(small.mounted());
    writeFile(archive, emptiesOf(3000, "ENC_ROOT/DOCS/%1/"));
    // Measured after the mount and before the unpacking, as the disk itself takes an entry for its
    // root. With 5,999 free, the message would ask for 6002 - (5999 - 4096) = 4,099 entries to be
    // removed.
    const qint64 entries = freeEntriesOn(disk), bytes = QStorageInfo(disk).bytesAvailable();

    // 3,000 files, each in a folder of its own, in two folders; the unpacking leaves a reserve of 4,096 entries.
    EXPECT_EQ(
        host::archives::unpack(archive, disk),
        QString("There is not enough free space to unpack the archive. It holds 6002 files and folders: remove at "
                "least %1 files or folders from this workstation's disk and try again.")
            .arg(6002 - (entries - 4096)));
    EXPECT_EQ(freeEntriesOn(disk), entries) << "nothing is written";
    EXPECT_EQ(QStorageInfo(disk).bytesAvailable(), bytes) << "nothing is written";
}

TEST(OnSmallDisks, DISABLED_ACellThatNoLongerFitsIsRefusedInPlainWords)
{
    const QTemporaryDir folder;
    const QString disk = folder.filePath("library");
    ASSERT_TRUE(QDir().mkpath(disk));
    const SmallDisk small(disk, "size=4m");
    ASSERT_TRUE(small.mounted());
    auto library = std::make_shared<host::ChartLibrary>(disk);
    // The library and the manager are made while there is still room, so what fails later is the
    // writing of the cell and not the opening of the library.
    host::SencManager senc(library, disk, Supplier::kHardwareId, [](Events, std::any) {});
    const QString set = writeSet(folder.filePath("source"), harbour());
    // The disk fills while the catalogue stays as it was.
    QFile filler(disk + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    // Writes 64 KiB at a time until the disk takes no more. The flush belongs to the condition:
    // QFile buffers what it is given, and a full disk may show no sooner than when the buffer is
    // written out.
    while (filler.write(QByteArray(64 << 10, 'x')) > 0 && filler.flush()) {
    }
    filler.close();

    ChartInstallationResults results;
    // The source as such is accepted, and the failure belongs to the cell. That is why the call
    // returns true while the cell is not installed.
    ASSERT_TRUE(senc.installCharts(set, "Own", results));
    EXPECT_FALSE(results.cells.at(0).installed);
    EXPECT_THAT(results.log.join('\n').toStdString(), testing::Not(testing::HasSubstr(disk.toStdString())))
        << "a reason names no folder of the workstation";
    EXPECT_THAT(results.log.join('\n').toStdString(), testing::HasSubstr("No space left on device"));
}

TEST(SmallDisks, RefuseArchivesThatDoNotFit)
{
    if (!canMountOwnDisks())
        GTEST_SKIP() << "this machine lets no process mount file systems of its own";
    // The tests named here carry the DISABLED_ mark, so that a plain run, which has no small
    // disks, passes them over. They run in another process with mounts of its own, and its exit
    // code is all that counts; its output is shown when one of them fails.
    const Outcome outcome = runTestsInOwnMounts("OnSmallDisks.*");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output.data();
}

TEST_F(Senc, InstallsAnArchiveWhoseSetHoldsAPictureLargerThanAnyChartFile)
{
    // Exchange sets may hold large pictures and documents beside their cells; they compress little.
    const QString set = setOf(harbour());
    // 70 MiB of random bytes. Zeros would compress to nothing and the archive would rightly be
    // refused for its growth, which is not what is tested.
    QByteArray picture(70 << 20, 0);
    for (qsizetype i = 0; i < picture.size(); i += 4)
        qToLittleEndian(QRandomGenerator::global()->generate(), picture.data() + i);
    // Added after the set was written, so the catalogue does not list it. It must neither be held
    // to the size of a chart file nor make the set fail.
    writeFile(set + kCellFolder + "AAPLAN01.TIF", picture);
    EXPECT_EQ(install(fileOf(zipOf(filesIn(set)))), ChartInstalled) << qPrintable(results.log.join(' '));
}

TEST_F(Senc, AnInstallationAskedToStopEndsWithoutWritingMore)
{
    // As at an exit while the charts of the command line are installed.
    std::stop_source exit;
    exit.request_stop();
    const QString set = setOf(harbour());
    // A folder needs no unpacking, so the source is accepted and the stop shows as an empty list
    // of cells.
    EXPECT_TRUE(senc->installCharts(set, "Own", results, exit.get_token()));
    EXPECT_TRUE(results.cells.empty());
    // An archive has to be unpacked before any cell can be looked at. The stop comes in that step,
    // so the source as a whole is not accepted and the log says why.
    EXPECT_FALSE(senc->installCharts(fileOf(zipOf(filesIn(set))), "Own", results, exit.get_token()));
    EXPECT_THAT(results.log, ElementsAre("The unpacking of the archive was stopped."));
    EXPECT_THAT(filesIn(folder.filePath("library/unpacking")).keys(), testing::IsEmpty());
    EXPECT_TRUE(library->snapshot().cells().empty());
}

TEST_F(Senc, RefusesAnArchiveLargerThanTheFreeSpace)
{
    const QString disk = folder.filePath("disk");
    QDir().mkpath(disk);
    const auto run = [](const QStringList &arguments) { return QProcess::execute(arguments[0], arguments.mid(1)); };
    if (run({"mount", "-t", "tmpfs", "-o", "size=80m", "tmpfs", disk}) != 0)
        GTEST_SKIP() << "a small disk cannot be mounted here";
    // Made once the mount has succeeded, so that the disk is unmounted however the test ends and a
    // skipped test unmounts nothing.
    const auto unmount = qScopeGuard([&] { run({"umount", disk}); });

    const auto uncompressible = [](int bytes) {
        QByteArray noise(bytes, 0);
        for (int i = 0; i < bytes; ++i)
            noise[i] = char(QRandomGenerator::global()->generate());
        return noise;
    };
    const QString archive = fileOf(zipOf({{"ENC_ROOT/AA5HARBR/AA5HARBR.000", uncompressible(20 << 20)}}));
    senc.reset();
    // The manager is given the small disk to work in, while the library and the archive stay
    // outside it. The archive itself therefore takes none of the space that is measured.
    senc.emplace(library, disk, Supplier::kHardwareId, [](Events, std::any) {});
    // The cell takes 20 MiB and a block for each of its two folders; the unpacking leaves 64 MiB free.
    const qint64 shortBytes = (20 << 20) + 2 * 4096 - (QStorageInfo(disk).bytesAvailable() - (64 << 20));
    EXPECT_EQ(install(archive), ChartFailed);
    // Rounded up to whole MB, so that freeing what the message asks for is enough. With all 80 MiB
    // free, 16 MiB may be used; the cell needs 20 MiB and 8,192 bytes, so a little over 4 MiB is
    // short and the message says 5.
    EXPECT_THAT(results.log,
                ElementsAre(QString("There is not enough free space to unpack the archive. Free at least %1 "
                                    "MB more on this workstation's disk and try again.")
                                .arg((shortBytes + (1 << 20) - 1) >> 20)));
    EXPECT_EQ(QStorageInfo(disk).bytesAvailable(), QStorageInfo(disk).bytesTotal()) << "nothing is written";
}

TEST_F(Senc, WarnsOfFilesThatACellNamesAndItsSourceLacks)
{
    // The base comes without the text it names. The chart is installed and usable, and the result
    // still says ChartFailed so that the warning is not lost; whether it is there must be read
    // from installed.
    EXPECT_EQ(install(looseFiles(harbour(), {0})), ChartFailed);
    EXPECT_TRUE(results.cells.at(0).installed);
    EXPECT_THAT(results.log, ElementsAre("AA5HARBR refers to files that are not in the exchange set: AANOTE01.TXT."));
    EXPECT_EQ(install(setOf(harbour(1))), ChartInstalled) << "the set has it";
    EXPECT_TRUE(results.log.isEmpty());
}

// A count in a header that disagrees with the records costs the chart nothing, and is said with it.
TEST_F(Senc, WarnsOfACountThatDisagreesWithTheRecords)
{
    const QString set = setOf(harbour(1));
    // The base is changed next. With the catalogue in place its checksum would fail, and the set
    // would be refused before any count was looked at.
    QFile::remove(set + "/CATALOG.031");
    const QString base = set + kCellFolder + "AA5HARBR.000";
    writeFile(base, miscounted(readFile(base)));
    const QString told = "AA5HARBR.000 holds 3 feature records where it counts 4: it may be cut short.";
    EXPECT_EQ(install(set), ChartFailed);
    EXPECT_EQ(std::pair(results.cells.at(0).installed, results.cells.at(0).update), std::pair(true, 1u));
    EXPECT_THAT(results.log, ElementsAre(told));
    // The same results as the user sees them: the line for the cell says that it is installed with
    // warnings, and the reason follows. A warning must not be worded as a failure, though the
    // result of the cell is ChartFailed.
    const auto messages = qorvanta::ecs::gui::InstallationMessages::ofChartInstallation(
        "Own", results, [](const QString &) { return std::nullopt; });
    EXPECT_THAT(messages.lines, ElementsAre("Cell AA5HARBR edition 1 update 1 installed with warnings.", told));
    EXPECT_EQ(messages.summary, "The installation passed with warnings (see installation log).");
    EXPECT_THAT(wrecks(), ElementsAre("Gannet", "Petrel"));

    REQUIRE_DATA("enc/s58-validation/AA400004");
    EXPECT_EQ(install(dataPath("enc/s58-validation/AA400004")), ChartFailed);
    EXPECT_EQ(std::pair(results.cells.at(0).installed, results.cells.at(0).edition), std::pair(true, 2u));
    EXPECT_THAT(results.log,
                ElementsAre("AA400004.000 holds 39 feature records where it counts 40: it may be cut short."));
}

TEST_F(Senc, NamesEveryFileThatTheCatalogueListsAndTheSetLacks)
{
    host::demo::CellBuilder cell = harbour();
    cell.textFile("AAREADME.TXT", "About this exchange set.");
    // Both texts are listed by the catalogue, but the cell refers to AANOTE01.TXT alone. So that
    // one is named twice in the log, and the readme just as a file of the set.
    const QString set = setOf(cell);
    for (const char *name : {"AANOTE01.TXT", "AAREADME.TXT"})
        QFile::remove(set + kCellFolder + name);

    ASSERT_TRUE(senc->installCharts(set, "Own", results));
    EXPECT_TRUE(results.cells.at(0).installed);
    EXPECT_THAT(results.log,
                ElementsAre("AA5HARBR refers to files that are not in the exchange set: AANOTE01.TXT.",
                            "The catalogue lists files that are not in the exchange set: AA5HARBR/AANOTE01.TXT, "
                            "AA5HARBR/AAREADME.TXT."));

    // The cells are whole, and yet the operator is told that the set is not.
    writeFile(set + kCellFolder + "AANOTE01.TXT", "Keep clear of the wrecks.");
    // The text put back must be, byte for byte, the one that harbour() writes, since the catalogue
    // holds its checksum. Another dataset is used because the cell already lies in the first.
    ASSERT_TRUE(senc->installCharts(set, "Other", results));
    ASSERT_EQ(results.cells.at(0).result, ChartInstalled);
    const auto messages = qorvanta::ecs::gui::InstallationMessages::ofChartInstallation(
        "Other", results, [](const QString &) { return std::nullopt; });
    EXPECT_EQ(messages.summary, "The installation passed with warnings (see installation log).");
    EXPECT_THAT(messages.lines.join('\n').toStdString(), testing::HasSubstr("AA5HARBR/AAREADME.TXT"));
}

TEST_F(Senc, ListsRejectsAndReappliesUpdates)
{
    const QString set = setOf(harbour(3));
    install(set);
    QStringList records;
    // One line for each change that an update makes, with the latitude of the first point of the
    // object. Update 2 shows at 10.05, where the wreck it renames lies; Gannet lies at 10.06.
    for (const DatasetUpdateInfo &update : history()) {
        for (const UpdateRecordInfo &each : update.records)
            records << QStringLiteral("%1 %2 %3 at %4")
                           .arg(each.updateNumber)
                           .arg(each.operation.c_str(), each.objectName)
                           .arg(each.geometry.at(0).latitude());
    }
    EXPECT_THAT(records, ElementsAre("1 INSERT Wreck (Gannet) at 10.06", "2 MODIFY Wreck (Fulmar) at 10.05",
                                     "3 DELETE Wreck (Gannet) at 10.06"));

    // The history is in the order of the updates from index 0, so [1] is update 2. Update 3 builds
    // on it and is rejected along with it, which leaves the cell at update 1.
    EXPECT_TRUE(senc->rejectUpdate(cell(), history()[1]));
    restart();
    EXPECT_THAT(wrecks(), ElementsAre("Gannet", "Petrel"));
    const auto rejected = [](bool is) { return testing::Field(&DatasetUpdateInfo::rejected, is); };
    EXPECT_THAT(history(), ElementsAre(rejected(false), rejected(true), rejected(true)));
    EXPECT_FALSE(senc->rejectUpdate(cell(), history()[2])) << "that would bring update 2 back";

    // Installing the set again is how a rejection is taken back. The cell is not answered as
    // installed already, although all its files are in the library.
    EXPECT_EQ(install(set), ChartInstalled);
    EXPECT_THAT(wrecks(), ElementsAre("Fulmar"));
}

TEST_F(Senc, KeepsACancelledCellAsWithdrawn)
{
    install(setOf(harbour(1)));
    // Edition 0 is how S-57 marks an update that cancels its cell. It is update 2, so it follows
    // on the installed update 1.
    const QString cancellation = looseFiles(harbour(2, 0), {2});
    EXPECT_EQ(install(cancellation), CellCancelled);
    EXPECT_EQ(install(cancellation), CellAlreadyInstalled);
    EXPECT_TRUE(record()->state.withdrawn);
    EXPECT_THAT(wrecks(), ElementsAre("Gannet", "Petrel"));
    EXPECT_TRUE(history().at(1).canceled);

    // The cancellation is an update like others and can be rejected. With it the mark of
    // withdrawal goes too.
    EXPECT_TRUE(senc->rejectUpdate(cell(), history()[1]));
    EXPECT_FALSE(record()->state.withdrawn);
}

TEST_F(Senc, ListsEveryCellAgainFromItsFolderWhenTheCatalogueIsLostOrCannotBeRead)
{
    // An encrypted cell whose permit came once, a withdrawn one, and one with the updates that lie beside it.
    const Supplier supplier;
    const QDateTime now = support::Clock::now();
    const QString protectedSet = setOf(harbour(2));
    supplier.protect(protectedSet);
    ASSERT_EQ(installCertificate(supplier.certificate(now.addYears(1))), CertificateInstalled);
    ASSERT_EQ(installPermit(Supplier::permit("AA5HARBR", now.date().addYears(1))), PermitInstalled);
    // The result says that the supplier's certificate is not that of the IHO. It comes with an
    // installed chart and is not a refusal: the cell is one of the three listed below.
    ASSERT_EQ(install(protectedSet), NotAuthenticatedByIho);
    ASSERT_TRUE(senc->installCharts(setOf(harbour(1, 1, "AA5GONE")), "Bay", results));
    ASSERT_TRUE(senc->installCharts(looseFiles(harbour(2, 0, "AA5GONE"), {2}), "Bay", results));
    ASSERT_TRUE(senc->installCharts(setOf(harbour(3, 1, "AA5NEXT")), "Bay", results));
    // One row for each cell with everything that must come back: dataset, name, edition, update,
    // the encrypted and withdrawn marks, the permit, and the number of features, or -1 for a cell
    // that cannot be loaded. Sorted, so that the order in the library does not matter.
    const auto listing = [this] {
        QStringList rows;
        for (const host::CellRecordPtr &cell : library->snapshot().cells()) {
            const host::CellPtr loaded = library->snapshot().load(*cell);
            rows << QStringLiteral("%1 %2 edition %3 update %4 encrypted %5 withdrawn %6 permit %7 features %8")
                        .arg(cell->dataSet, cell->info.name)
                        .arg(cell->info.edition)
                        .arg(cell->info.updateNumber)
                        .arg(cell->source.encrypted)
                        .arg(cell->state.withdrawn)
                        .arg(cell->state.permitExpiryMs > 0)
                        .arg(loaded ? int(loaded->features().size()) : -1);
        }
        rows.sort();
        return rows;
    };
    const QStringList installed = listing();
    ASSERT_EQ(installed.size(), 3);
    const QString catalogue = folder.filePath("library/catalogue.db");
    const QString cells = folder.filePath("library/cells");
    // The bytes of all the cell files before any loss. Listing the cells again may read these
    // folders but must change nothing in them.
    const Files files = filesIn(cells);

    // The damaged catalogue has to come last. The first two are built again at the next start,
    // whereas the damaged one is kept as it is, and the steps after the loop begin by deleting it.
    const std::pair<const char *, std::function<void()>> losses[] = {
        {"zero bytes", [&] { QFile::resize(catalogue, 0); }},
        {"missing", [&] { QFile::remove(catalogue); }},
        {"damaged", [&] { writeFile(catalogue, "SQLite format 3 and then nothing that makes sense"); }},
    };
    for (const auto &[loss, spoil] : losses) {
        SCOPED_TRACE(loss);
        // Both are ended before the file is touched. An open database could write it again, or go
        // on from what it holds in memory.
        senc.reset();
        library.reset();
        spoil();
        const QByteArray spoilt = readFile(catalogue);
        restart();
        EXPECT_EQ(listing(), installed);
        EXPECT_EQ(filesIn(cells), files);
        const std::vector<StoreWrites> told = library->takeCatalogueReports();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_TRUE(told[0].isStandalone);
        // A second start shows whether what the first one found was stored, and not just shown.
        restart();
        EXPECT_EQ(listing(), installed) << "after the next start";
        EXPECT_EQ(filesIn(cells), files);
        if (std::string_view(loss) == "damaged") {
            EXPECT_THAT(told[0].error,
                        testing::HasSubstr((catalogue + " is damaged: file is not a database. It is kept "
                                                        "as it is; the 3 cells found in the library are "
                                                        "shown, and no change to the charts can be saved")
                                               .toStdString()));
            // Neither a change of what is shown nor a new cell may be accepted while the catalogue
            // cannot be saved, as it would be lost at the next start without a word. The file
            // keeps its bytes, so that it can still be rescued.
            EXPECT_FALSE(library->setVisible({library->snapshot().cells().at(0)->id}, false));
            EXPECT_EQ(install(setOf(harbour(0, 1, "AA5MORE"))), ChartFailed);
            EXPECT_EQ(readFile(catalogue), spoilt);
        } else {
            EXPECT_EQ(told[0].error,
                      (QStringLiteral("The chart catalogue %1 was empty or missing: the 3 cells found in "
                                      "the library are shown, listed again from their folders.")
                           .arg(catalogue))
                          .toStdString());
            EXPECT_THAT(library->takeCatalogueReports(), testing::IsEmpty());
        }
    }

    // One that may not be read is kept as it is, and read again once it may.
    senc.reset();
    library.reset();
    // Clears away the damaged catalogue. The start that follows writes a sound one, which is then
    // closed and made unreadable.
    QFile::remove(catalogue);
    restart();
    senc.reset();
    library.reset();
    QFile::setPermissions(catalogue, {});
    const QByteArray stored = readFile(catalogue);
    {
        // A process running as root may read a file whatever its mode, and the case would not come
        // about. The start is made under this guard for that reason.
        const WithoutPermissionOverride asAnyone;
        restart();
        EXPECT_EQ(listing(), installed);
        const std::vector<StoreWrites> told = library->takeCatalogueReports();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_THAT(told[0].error, testing::HasSubstr((catalogue + " cannot be read (Permission denied). It is kept as "
                                                                   "it is; the 3 cells found in the library are shown")
                                                          .toStdString()));
        EXPECT_FALSE(library->setVisible({library->snapshot().cells().at(0)->id}, false));
        // Ended while the file still cannot be read. Whatever the two write when they end is
        // therefore covered by the comparison that follows.
        senc.reset();
        library.reset();
    }
    EXPECT_EQ(readFile(catalogue), stored);
    QFile::setPermissions(catalogue, QFile::ReadOwner | QFile::WriteOwner);
    restart();
    EXPECT_EQ(listing(), installed);
    EXPECT_THAT(library->takeCatalogueReports(), testing::IsEmpty());

    // Its permits cannot be read at the start that finds the catalogue lost: it is listed all the same, and read once
    // they can be.
    const QString licences = folder.filePath("library/licences.json");
    senc.reset();
    library.reset();
    QFile::remove(catalogue);
    // The catalogue is lost and the permits are out of reach in the same start. Without its permit
    // the protected cell cannot be opened, so its folder gives no more than its name: edition 0,
    // update 0 and no features.
    QFile::rename(licences, licences + ".away");
    restart();
    EXPECT_THAT(listing(),
                testing::Contains("Own AA5HARBR edition 0 update 0 encrypted 1 withdrawn 0 permit 0 features -1"));
    const std::vector<StoreWrites> told = library->takeCatalogueReports();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_THAT(told[0].error, testing::HasSubstr("(AA5HARBR cannot be read yet and is listed by its name alone)"));
    senc.reset();
    // The permits are put back before the library is opened again. The catalogue written meanwhile
    // holds the cell by its name, and this start must fill in the rest.
    QFile::rename(licences + ".away", licences);
    restart();
    EXPECT_EQ(listing(), installed);
    EXPECT_EQ(filesIn(cells), files);
}

// As one on a medium that is not mounted yet: nothing is made where it leads, and the charts are shown all the same.
TEST_F(Senc, KeepsACatalogueThatLinksToNothingAsALinkAndSaysSo)
{
    ASSERT_EQ(install(setOf(harbour(1))), ChartInstalled);
    const QString catalogue = folder.filePath("library/catalogue.db");
    // A link into a folder that is not there, as on a medium not mounted yet, and one to a file that is not there in a
    // folder that is, where opening the database would make it.
    ASSERT_TRUE(QDir().mkpath(folder.filePath("elsewhere")));
    for (const QString &target :
         {folder.filePath("medium/charts/catalogue.db"), folder.filePath("elsewhere/catalogue.db")}) {
        SCOPED_TRACE(target.toStdString());
        senc.reset();
        library.reset();
        // SQLite may leave side files next to the database, and they are no part of this case. In
        // the second round the first name is the link of the round before, and removing it does
        // not touch what it points to.
        for (const QString &suffix : {"", "-wal", "-shm"})
            QFile::remove(catalogue + suffix);
        ASSERT_TRUE(QFile::link(target, catalogue));

        restart();
        EXPECT_EQ(library->snapshot().cells().size(), 1u);
        const std::vector<StoreWrites> told = library->takeCatalogueReports();
        ASSERT_FALSE(told.empty());
        EXPECT_THAT(told[0].error,
                    testing::HasSubstr((catalogue + " cannot be read (it links to a file that is not there). "
                                                    "It is kept as it is; the one cell found in the library "
                                                    "is shown")
                                           .toStdString()));
        senc.reset();
        library.reset();
        EXPECT_TRUE(QFileInfo(catalogue).isSymLink());
        EXPECT_FALSE(QFileInfo::exists(folder.filePath("medium")));
        // Hidden entries are listed too, so that neither the database nor any side file of it can
        // have been made at the far end of the link unseen.
        EXPECT_EQ(QDir(folder.filePath("elsewhere")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                  QStringList());
    }
}

TEST_F(Senc, ListsALostCataloguesCellsAtOnceAndReadsThemAwayFromTheWindow)
{
    for (const char *name : {"AA5ONE", "AA5TWO", "AA5THREE"})
        ASSERT_TRUE(senc->installCharts(setOf(harbour(1, 1, name)), "Bay", results));
    const QString catalogue = folder.filePath("library/catalogue.db");
    const QString cells = folder.filePath("library/cells");
    const Files files = filesIn(cells);
    const auto rows = [this] {
        QStringList listed;
        for (const host::CellRecordPtr &cell : library->snapshot().cells())
            listed
                << QStringLiteral("%1 %2 update %3").arg(cell->dataSet, cell->info.name).arg(cell->info.updateNumber);
        listed.sort();
        return listed;
    };
    const QStringList installed = rows();
    // What is known before a cell is read: its dataset and its name, and update 0 although update
    // 1 is installed. The rows are sorted as text, which puts THREE before TWO.
    const QStringList byName = {"Bay AA5ONE update 0", "Bay AA5THREE update 0", "Bay AA5TWO update 0"};

    // Every cell is listed, and stored, before any is read, and none is read on the thread that opens the library.
    senc.reset();
    library.reset();
    QFile::resize(catalogue, 0);
    // Done by hand and not through restart(), which waits until the reading is over. This test is
    // about the time between the two.
    library = std::make_shared<host::ChartLibrary>(folder.filePath("library"));
    QStringList readOnOpening;
    QObject::connect(
        library.get(), &host::ChartLibrary::changed, library.get(),
        [&] {
            if (QThread::currentThread() != qApp->thread())
                return;
            for (const host::CellRecordPtr &cell : library->snapshot().cells()) {
                if (cell->info.edition != 0)
                    readOnOpening << cell->info.name;
            }
        },
        Qt::DirectConnection);
    senc.emplace(library, folder.filePath("library"), Supplier::kHardwareId, [](Events, std::any) {});
    // Asked before the wait: all three cells must be there as soon as the manager is made.
    EXPECT_EQ(library->snapshot().cells().size(), 3u);
    EXPECT_THAT(readOnOpening, testing::IsEmpty());
    settle();
    EXPECT_EQ(rows(), installed);
    const std::vector<StoreWrites> told = library->takeCatalogueReports();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_THAT(told[0].error, testing::HasSubstr("the 3 cells found in the library are shown, listed again"));
    EXPECT_EQ(filesIn(cells), files);

    // Ended while it reads: what was not read is read at the next start, and nothing is lost.
    senc.reset();
    library.reset();
    QFile::remove(catalogue);
    library = std::make_shared<host::ChartLibrary>(folder.filePath("library"));
    // The library works without a manager here and is told to list the folders. It is then ended
    // before any cell is read, which is the state a quick exit leaves behind.
    library->listCellFolders();
    EXPECT_EQ(rows(), byName);
    library.reset();
    // The catalogue exists now and holds the cells by their names alone. This start must see that
    // they are still to be read, and not take update 0 for the truth.
    restart();
    EXPECT_EQ(rows(), installed);
    EXPECT_EQ(filesIn(cells), files);
}

TEST_F(Senc, ClearsWhatAKilledInstallationLeftWithoutFollowingALink)
{
    const QTemporaryDir outside;
    writeFile(outside.filePath("deeper/mine"), "not the library's");
    senc.reset();
    library.reset();
    // A start clears the folder for unpacking. Here a link lies in its place, and clearing through
    // it would delete files that belong to someone else. The link must go and its target must
    // stay.
    ASSERT_TRUE(QFile::link(outside.path(), folder.filePath("library/unpacking")));
    restart();
    EXPECT_EQ(readFile(outside.filePath("deeper/mine")), "not the library's");
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("library/unpacking")));
}

TEST_F(Senc, InstallsProtectedChartsOnlyWhenEverythingIsInOrder)
{
    // The certificate installed below speaks for the first supplier and not for the second, whose
    // set must be refused.
    const Supplier supplier, stranger;
    const QDateTime now = support::Clock::now();
    const auto protectedSet = [&](const Supplier &by) {
        const QString path = setOf(harbour(2));
        by.protect(path);
        return path;
    };
    const QString set = protectedSet(supplier);
    ChartSourceInfo source;
    EXPECT_TRUE(senc->probeChartSource(set, source));
    EXPECT_EQ(source.encryption, ChartSourceInfo::Encrypted);

    // From here one obstacle after another is removed, and each installation shows the next one:
    // first the HW_ID, then the permit, then the certificate, then the key. The order of the steps
    // is the order in which the user is told, so a step moved would change the results after it.
    restart("");
    EXPECT_EQ(install(set), HardwareIdMalformed);
    restart();
    EXPECT_EQ(install(set), PermitNotFound);
    EXPECT_EQ(installPermit("not a permit"), PermitMalformed);
    // Made for another HW_ID than the one this manager runs with, so it is a well-formed permit
    // that is not for this system.
    EXPECT_EQ(installPermit(Supplier::permit("AA5HARBR", now.date(), Supplier::kCellKey, "54321")), PermitInvalid);
    // The permit is taken, with a warning as it has nine days left. Its key is wrong on purpose:
    // the permit gets the installation past the search for one, and the key makes it fail once the
    // certificate is there.
    EXPECT_EQ(installPermit(Supplier::permit("AA5HARBR", now.date().addDays(9), "wrong")), SubscriptionExpiresSoon);
    EXPECT_EQ(install(set), SaCertificateMissing);

    EXPECT_EQ(installCertificate("junk"), SaCertificateMalformed);
    EXPECT_EQ(installCertificate(supplier.certificate(now.addDays(-1))), SaCertificateExpired);
    EXPECT_EQ(installCertificate(supplier.certificate(now.addYears(1))), CertificateInstalled);
    EXPECT_EQ(installCertificate(supplier.certificate(now.addYears(1))), CertificateAlreadyInstalled);
    // Of all the calls so far, just the first installation of the certificate raised an event; the
    // permits, the refusals and the repeated certificate did not.
    EXPECT_THAT(events, ElementsAre(Events::CertificatesChanged));
    EXPECT_EQ(install(set), DecryptionFailed);
    // Brings the right key, but an end in February 2020. It is stored although it is over, since
    // charts issued before that day could still be opened with it.
    EXPECT_EQ(installPermit(Supplier::permit("AA5HARBR", {2020, 2, 15})), SubscriptionExpired);
    EXPECT_EQ(install(set), PermitExpired) << "update 2 is later than the permit";
    EXPECT_EQ(installPermit(Supplier::permit("AA5HARBR", now.date().addYears(1))), PermitInstalled);

    EXPECT_EQ(install(protectedSet(stranger)), ServerCertificateInvalid);
    // A base the scheme refuses refuses the cell, whatever its updates are.
    const QString spoiled = protectedSet(supplier);
    // The damage adds up in one folder. First the content no longer fits its signature, then the
    // update is spoiled as well, then the signature file is junk, then it is gone. What is wrong
    // with the signature file is told ahead of what it would say of the content.
    flipByte(spoiled + kCellFolder + "AA5HARBR.000", 100);
    EXPECT_EQ(install(spoiled), SignatureInvalid);
    flipByte(spoiled + kCellFolder + "AA5HARBR.001", 100);
    EXPECT_EQ(install(spoiled), SignatureInvalid);
    writeFile(spoiled + kCellFolder + "AAMHARBR.000", "junk");
    EXPECT_EQ(install(spoiled), SignatureMalformed);
    QFile::remove(spoiled + kCellFolder + "AAMHARBR.000");
    EXPECT_EQ(install(spoiled), ServerCertificateMissing);
    // Two years on, past the end of the certificate, which holds for one. The clock is set back
    // before the next step, which needs the certificate and the permit to be valid.
    support::Clock::setNow(now.addYears(2));
    EXPECT_EQ(install(set), SaCertificateExpired);
    support::Clock::reset();
    EXPECT_TRUE(library->snapshot().cells().empty());

    EXPECT_EQ(install(set), NotAuthenticatedByIho);
    // Looks through every file that the library has stored: neither a name out of the chart in
    // plain text, nor the cell key as bytes or as hex, nor the HW_ID may lie there.
    for (const QByteArray &stored : filesIn(folder.filePath("library"))) {
        for (const QByteArray &secret :
             {QByteArray("Petrel"), Supplier::kCellKey, Supplier::kCellKey.toHex(), Supplier::kHardwareId})
            EXPECT_FALSE(stored.contains(secret)) << secret.data();
    }

    EXPECT_EQ(installPermit(Supplier::permit("AA5HARBR", now.date().addYears(3))), PermitInstalled);
    std::vector<Permit> permits;
    senc->getPermits(permits);
    ASSERT_EQ(library->snapshot().cells().size(), 1u);
    // Permits of different length were installed for this cell. The one that ends last is looked
    // for in the list itself, so the test does not depend on their order.
    EXPECT_EQ(library->snapshot().cells().front()->state.permitExpiryMs,
              std::ranges::max(permits, {}, &Permit::expiry).expiry)
        << "an installed cell shows the permit that lasts longest";
    PermitInstallationResults deletion;
    EXPECT_TRUE(senc->deletePermits(permits, deletion));
    // The permits are deleted and the program starts again, so nothing held in memory can help to
    // open the chart.
    restart();
    EXPECT_THAT(wrecks(), ElementsAre("Fulmar", "Gannet")) << "an installed chart outlives its permit";
    EXPECT_EQ(history().size(), 2u);
}

// The scheme refuses one file at a time: an update whose signature fails, or that cannot be decrypted or is not the
// file its catalogue lists, leaves the base and the updates before it installed, and is named with the scheme's
// message.
TEST_F(Senc, InstallsAProtectedCellAtItsLastGoodUpdateWhenTheSchemeRefusesAnUpdate)
{
    const Supplier supplier;
    const QDateTime now = support::Clock::now();
    ASSERT_EQ(installCertificate(supplier.certificate(now.addYears(1))), CertificateInstalled);
    ASSERT_EQ(installPermit(Supplier::permit("AA5HARBR", now.date().addYears(1))), PermitInstalled);
    // The set is protected first and spoiled afterwards, so that the signatures were made over
    // sound files. The callback gets the folder of the cell, with a slash at its end.
    const auto spoiled = [&](const std::function<void(const QString &cellFolder)> &spoil) {
        const QString set = setOf(harbour(2));
        supplier.protect(set);
        spoil(set + kCellFolder);
        return set;
    };
    const struct {
        const char *change;
        QString path;
        int applied;
        Unapplied unapplied;
        QString reason;
    } cases[] = {
        {"update 1 flipped",
         spoiled([](const QString &cells) { flipByte(cells + "AA5HARBR.001", 100); }),
         0,
         {{1, SignatureInvalid}, {2, UpdateOutOfSequence}},
         "AA5HARBR.001 is not applied: it is refused with SSE 09."},
        {"update 2 with a junk signature",
         spoiled([](const QString &cells) { writeFile(cells + "AAMHARBR.002", "junk"); }),
         1,
         {{2, SignatureMalformed}},
         "AA5HARBR.002 is not applied: it is refused with SSE 24."},
        {"update 1 signed, but no cipher of its permit's key",
         spoiled([&](const QString &cells) {
             // 64 bytes are 8 whole cipher blocks, so the length is in order. Signed anew, the
             // file passes the check of its signature and fails at the decryption alone.
             writeFile(cells + "AA5HARBR.001", QByteArray(64, char(0xa5)));
             supplier.sign(cells + "AA5HARBR.001");
         }),
         0,
         {{1, DecryptionFailed}, {2, UpdateOutOfSequence}},
         "AA5HARBR.001 is not applied: it is refused with SSE 21."},
        {"update 2 other than its catalogue lists",
         spoiled([&](const QString &cells) {
             // Update 2 of edition 2, encrypted and signed by the same supplier. The scheme itself
             // has nothing against it, and just the checksum in the catalogue tells that another
             // file was listed.
             writeFile(cells + "AA5HARBR.002", QByteArray::fromStdString(harbour(2, 2).files()[2].bytes));
             supplier.protectFile(cells + "AA5HARBR.002");
         }),
         1,
         {{2, ChecksumWrong}},
         "AA5HARBR.002 is not applied: it is refused with SSE 16."},
    };
    const QStringList wrecksAt[] = {{"Petrel"}, {"Gannet", "Petrel"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change);
        ASSERT_NO_FATAL_FAILURE(expectInstalledAt(c.path, c.applied, c.unapplied, {c.reason}));
        // Takes the reports of the installation away, so that those counted below come from the
        // start.
        library->takeCellReports();
        restart();
        EXPECT_EQ(record()->info.updateNumber, c.applied);
        EXPECT_EQ(wrecks(), wrecksAt[c.applied]);
        // A start tells of no refused file as though this system's permits failed it, but names it as refused.
        const std::vector<StoreWrites> told = library->takeCellReports();
        for (const StoreWrites &report : told)
            EXPECT_THAT(report.error, testing::Not(testing::HasSubstr("cannot be decrypted"))) << "at a start";
        EXPECT_EQ(std::ranges::count_if(told,
                                        [&](const StoreWrites &report) {
                                            return QString::fromStdString(report.error).contains(c.reason);
                                        }),
                  1)
            << "at a start";
        // Nor is a refused file drawn later, as when the updates are shown or rejected up to it.
        const host::CellPtr later = host::cellAfterUpdate(library->snapshot(), *record(), 2);
        // Asks for update 2 outright, although the cell may stand at 0 or 1. The answer may be no
        // cell, or one at the last good update, but not one with the refused file in it.
        EXPECT_TRUE(!later || later->info().updateNumber == c.applied) << later->info().updateNumber;
    }
}

TEST(Licences, KeepTheLongerOfTwoPermitsForACellFromTwoSources)
{
    const QDate today = support::Clock::nowUtc().date();
    const QByteArray shorter = Supplier::permit("AA5HARBR", today.addYears(1));
    // Whichever comes first, in time or in the order of sources.
    for (const QByteArray source : {"AA", "ZZ"}) {
        // The shorter permit comes from the source TS. AA sorts before it and ZZ after it, so a
        // choice by the order of the sources would be wrong in one of the two rounds.
        const QByteArray longer = Supplier::permit("AA5HARBR", today.addYears(3)).replace(",TS,", "," + source + ",");
        // Both orders of installation, so that neither the first nor the last permit to arrive can
        // win by its place alone.
        for (const QByteArrayList &order : {QByteArrayList{longer, shorter}, QByteArrayList{shorter, longer}}) {
            const QTemporaryDir folder;
            std::optional<host::Licences> licences;
            licences.emplace(folder.filePath("licences.json"), Supplier::kHardwareId);
            PermitInstallationResults results;
            for (const QByteArray &file : order)
                ASSERT_TRUE(licences->installPermits(file, results));
            // Opened again from the file: the choice must come out the same from what was stored.
            licences.emplace(folder.filePath("licences.json"), Supplier::kHardwareId);

            ASSERT_EQ(licences->permits().size(), 2u) << "each source keeps its own";
            const Permit chosen = licences->permitFor("AA5HARBR").value();
            EXPECT_EQ(chosen.source, source) << "installed " << (order.front() == longer ? "first" : "last");
            EXPECT_EQ(licences->longestPermits().at("AA5HARBR"), chosen);
        }
    }
}

TEST_F(Senc, InstallsRealExchangeSetsFromFoldersAndArchives)
{
    REQUIRE_DATA("enc");
    const std::tuple<QString, quint32, quint32> sets[] = {
        {"san-diego", 56, 2}, {"maui-approach", 14, 0}, {"maui-harbour", 8, 0}, {"us-west-coast", 51, 12}};
    for (const auto &[name, edition, update] : sets) {
        const QString path = dataPath("enc/" + name);
        // The same set as a folder and as an archive must give the same edition and update. The
        // dataset is emptied in between, or the second would be answered as installed already.
        for (const QString &source : {path, fileOf(zipOf(filesIn(path)))}) {
            library->removeDataSet("Own");
            ASSERT_EQ(install(source), ChartInstalled) << qPrintable(source + results.log.join(' '));
            EXPECT_EQ(std::pair(results.cells[0].edition, results.cells[0].update), std::pair(edition, update));
        }
    }

    // Tells of the set installed last in the loop, us-west-coast with its 12 updates. Another
    // order of the table would break what follows.
    const std::vector<DatasetUpdateInfo> updates = history();
    ASSERT_EQ(updates.size(), 12u);
    for (const DatasetUpdateInfo &update : updates)
        EXPECT_FALSE(update.records.empty()) << update.updateNumber;
    EXPECT_EQ(library->snapshot().load(*record())->recordCount(), 2846);
    // The later updates go with the first one, so the cell falls back to its base and holds
    // another number of records.
    EXPECT_TRUE(senc->rejectUpdate(cell(), updates[0]));
    EXPECT_NE(library->snapshot().load(*record())->recordCount(), 2846);
}

// The real update 2 saved as update 3, an update that holds another number than its name gives, and one that points
// to records by a kind that S-57 does not have.
TEST_F(Senc, InstallsRealCellsAtTheUpdateThatTheirFilesReallyBring)
{
    REQUIRE_DATA("enc");
    // Every object with every value it has.
    const auto contentOf = [](const host::CellPtr &cell) {
        // One line for each object, with its record number and its attributes. Positions are not
        // part of it; the comparison is of the objects and their values.
        QStringList objects;
        for (const host::Feature &feature : cell->features()) {
            QString object = QString::number(feature.recordId);
            for (const host::Attribute &attribute : feature.attributes)
                object += QStringLiteral(" %1=%2").arg(int(attribute.code)).arg(attribute.value.toString());
            objects << object;
        }
        return objects;
    };
    const QString sanDiego = dataPath("enc/san-diego/ENC_ROOT/US5CA72M/US5CA72M.");
    const QString misnamed = newPath();
    for (const char *suffix : {"000", "001"})
        writeFile(misnamed + "/US5CA72M." + suffix, readFile(sanDiego + suffix));
    // The gap is where update 2 should be: its bytes are there, but under the name of update 3.
    writeFile(misnamed + "/US5CA72M.003", readFile(sanDiego + "002"));
    const struct {
        QString path, base;
        int applied;
        QString reason;
    } cases[] = {
        {misnamed, sanDiego + "000", 1, "US5CA72M.003 is not update 3 of edition 56: it holds update 2 of edition 56."},
        {dataPath("enc/s58-validation/AA500010"), dataPath("enc/s58-validation/AA500010/ENC_ROOT/AA500010.000"), 0,
         "AA500010.001 is not update 1 of edition 1: it holds update 2 of edition 1."},
        {dataPath("enc/s58-validation/AA500015"), dataPath("enc/s58-validation/AA500015/ENC_ROOT/AA500015.000"), 0,
         "AA500015.001 is damaged: it points to a record of kind 255, which S-57 does not have."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.path));
        library->removeDataSet("Own");
        ASSERT_TRUE(senc->installCharts(c.path, "Own", results));
        EXPECT_EQ(std::pair(results.cells.at(0).installed, results.cells.at(0).update),
                  std::pair(true, quint32(c.applied)));
        EXPECT_TRUE(results.log.contains(c.reason)) << results.log.join('\n').toStdString();
        EXPECT_EQ(std::pair(record()->info.updateNumber, record()->source.lastUpdate), std::pair(c.applied, c.applied));
        const host::CellPtr drawn = library->snapshot().load(*record());
        ASSERT_TRUE(drawn);
        // The cell drawn by the library is held against the base read directly and stopped at the
        // update expected. Equal update numbers alone would not show that the right changes were
        // made.
        EXPECT_EQ(contentOf(drawn), contentOf(host::readCell({c.base, c.applied}).cell));
    }
    // Proves that the comparison can tell the two apart. If update 2 changed nothing, a cell drawn
    // with it by mistake would pass.
    EXPECT_NE(contentOf(host::readCell({sanDiego + "000", 1}).cell), contentOf(host::readCell({sanDiego + "000"}).cell))
        << "update 2 changes the chart";
}

TEST(S63, ReadsTheStandardsExamplePermit)
{
    // Read from the left: the cell NO4D0613, the date 20000830, two encrypted keys of 16 hex
    // digits each, and 16 digits that serve as the check. The check fails for any HW_ID but the
    // right one, so 12345 is turned away; the keys come out as 5 bytes each.
    const auto permit =
        host::s63::CellPermit::parse("NO4D061320000830BEB9BFE3C7C6CE68B16411FD09F96982795C77B204F54D48");
    ASSERT_TRUE(permit);
    EXPECT_TRUE(permit->isIssuedFor("12348"));
    EXPECT_FALSE(permit->isIssuedFor("12345"));
    EXPECT_THAT(permit->cellKeys("12348"),
                ElementsAre(QByteArray::fromHex("C1CB518E9C"), QByteArray::fromHex("421571CC66")));
}

TEST(S63, AKeySetUpOnceTreatsEachPieceAsAFreshOneWould)
{
    using namespace host::s63;
    // The HW_ID of the example permit with its first character added at the end: 12348 becomes the
    // six bytes 123481.
    const QByteArray key = "12348"
                           "1";
    Blowfish decrypt(Direction::Decrypt, key);
    // The odd piece of 7 bytes lies between two good ones on purpose. If the cipher kept its
    // bytes, the piece after it would come out wrong. The last piece has two blocks, to show that
    // a longer one works too.
    for (const QByteArray &data : {QByteArray::fromHex("BEB9BFE3C7C6CE68"), QByteArray("halfway"),
                                   QByteArray::fromHex("795C77B204F54D48B16411FD09F96982"), QByteArray()}) {
        // A piece that is no whole block leaves nothing behind for the next.
        EXPECT_EQ(decrypt.apply(data), blowfish(Direction::Decrypt, key, data)) << data.toHex().constData();
        // No output means that the piece was refused or empty: 7 bytes give nothing, and 8 or 16
        // give a result.
        EXPECT_EQ(decrypt.apply(data).isEmpty(), data.size() % 8 != 0 || data.isEmpty());
    }
}

TEST(S63, OpensTheSchemesTestData)
{
    REQUIRE_DATA("s63");
    using namespace host::s63;
    const QByteArrayList lines = permitLinesOf(readFile(dataPath("s63/PERMIT.TXT")));
    ASSERT_EQ(lines.size(), 3);
    const CellPermit permit = CellPermit::parse(lines[1]).value();
    EXPECT_TRUE(permit.isIssuedFor("12345"));
    // A permit holds until the end of its last day, so its expiry is the last millisecond of that
    // date and not its midnight.
    EXPECT_EQ(permit.permit(), (Permit{"GB100002", "GB", QDate(2012, 12, 31).endOfDay().toMSecsSinceEpoch()}));
    // The expected values are the first 16 hex digits of the SHA-256 of the decrypted file, which
    // is enough to know it by without keeping it here in plain text.
    for (const auto &[suffix, hash] :
         {std::pair{"000", "fef8dca0f3ca694f"}, {"001", "301f5fabcc50d8aa"}, {"005", "4a383c6743c2abf4"}}) {
        const QByteArray file = readFile(dataPath("s63/encrypted/GB100002.") + suffix);
        // A failed decryption becomes an empty file, so it shows as a wrong hash for that file and
        // the other files are still tried.
        const QByteArray plain = decryptCell(file, permit.cellKeys("12345")).value_or("");
        EXPECT_EQ(QCryptographicHash::hash(plain, QCryptographicHash::Sha256).toHex().left(16), hash);
    }

    const SACertificate iho = readCertificate(readFile(dataPath("s63/IHO.CRT"))).value();
    EXPECT_TRUE(iho.isIho);
    EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(iho.validUntil, Qt::UTC).date(), QDate(2033, 3, 3));
    QByteArray signature = readFile(dataPath("s63/signature-example.txt"));
    EXPECT_TRUE(SignatureFile::parse(signature).value().isCertifiedBy(iho));
    // One digit of the signature file is changed. The replacement is made in the array itself, so
    // the check of the sound signature has to come first.
    EXPECT_FALSE(SignatureFile::parse(signature.replace("4645 6F86", "4645 6F87")).value().isCertifiedBy(iho));
    // A certificate that bears the name of the IHO but is made by the test's own supplier. The
    // name must not be what decides.
    EXPECT_FALSE(readCertificate(Supplier().certificate(QDateTime::currentDateTime(), iho.name.toUtf8()))->isIho);
}

TEST(S63, DecryptsTheSchemesTestCellToFilesThatHoldItsOwnName)
{
    REQUIRE_DATA("s63");
    using namespace host::s63;
    const CellPermit permit = CellPermit::parse(permitLinesOf(readFile(dataPath("s63/PERMIT.TXT")))[1]).value();
    for (const QString name : {"GB100002.000", "GB100002.001", "GB100002.005"}) {
        const QByteArray file = readFile(dataPath("s63/encrypted/") + name);
        // Shows that the names found below come out of the decryption. A file that could be
        // identified as it stands would prove nothing.
        ASSERT_FALSE(host::identify(file)) << "nothing can be told of a cell before it is decrypted";
        const std::optional<host::FileIdentity> identity =
            host::identify(decryptCell(file, permit.cellKeys("12345")).value_or(""));
        ASSERT_TRUE(identity) << qPrintable(name);
        // An empty string means that the name inside the file agrees with the name it is saved
        // under, updates included.
        EXPECT_EQ(host::nameMismatchOf(*identity, name), "") << qPrintable(identity->name);
    }
}

} // namespace
