/*
 * Drives the chart library from installation to removal, using small generated cells and, where
 * they are available, real ones. Most tests install a cell, close the library, change its files or
 * its SQLite catalogue from outside, open it again, and check what it lists, reports and leaves on
 * disk. Three places have to agree for that: the catalogue, the folder of each cell under
 * library/cells, and the reports, which are handed out once and then forgotten. Anything that
 * edits the catalogue does so while the library is closed, except where the lock itself is under
 * test. The last tests look at dataset names and at the words of the S-57 dictionary.
 */
#include "SmallCharts.h"
#include "host/demo/charts/s57/ExchangeSet.h"
#include "host/engine/chart/ChartCell.h"
#include "host/engine/chart/S57Dictionary.h"
#include "host/engine/chart/Shape.h"
#include "host/stores/Sqlite.h"
#include "platform/support/Removal.h"

#include <QDir>
#include <QDirIterator>

#include <atomic>
#include <future>

using namespace host;
using demo::box;
using testing::ElementsAre;

namespace {

using ChartLibraryTest = SmallCharts;
using Outcome = CellInstallation::Outcome;

// Keeps the order in which the features come, so that tests can check the order of the cells
// behind them as well.
QStringList wreckNames(const std::vector<FeatureRef> &features)
{
    QStringList names;
    for (const FeatureRef &feature : features) {
        if (feature->objectClass == ObjectClass::WRECKS)
            names << feature->name();
    }
    return names;
}

/// Every file below a folder, hidden ones too, by its path there.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    for (QDirIterator each(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); each.hasNext();)
        files << QDir(folder).relativeFilePath(each.next());
    // QDirIterator promises no order, and the lists of two moments are compared as a whole.
    files.sort();
    return files;
}

} // namespace

TEST(CellReader, ReadsRealCellsWithTheirUpdates)
{
    REQUIRE_DATA("enc");
    const struct {
        const char *path;
        int scale, edition, update, records, soundings;
    } cases[] = {
        {"enc/san-diego/ENC_ROOT/US5CA72M/US5CA72M.000", 12000, 56, 2, 7532, 3757},
        {"enc/us-west-coast/ENC_ROOT/US1WC01M/US1WC01M.000", 3500000, 51, 12, 2846, 1182},
        {"enc/maui-approach/ENC_ROOT/US4HA23M/US4HA23M.000", 80000, 14, 0, 2929, 3728},
        {"enc/maui-harbour/ENC_ROOT/US5HA24M/US5HA24M.000", 15000, 8, 0, 646, 4165},
    };
    for (const auto &c : cases) {
        const CellReading reading = readCell({test::dataPath(c.path)});
        const CellPtr &cell = reading.cell;
        ASSERT_TRUE(cell) << qPrintable(reading.error);
        // Counts features and not records: a record can hold many soundings, and the Maui harbour
        // cell gives 4165 of them from 646 records.
        const auto soundings = std::ranges::count(cell->features(), ObjectClass::SOUNDG, &Feature::objectClass);
        const CellInfo &info = cell->info();
        // Compared as tuples, so that a failure shows all the values of the cell at once.
        EXPECT_EQ(std::tuple(info.compilationScale, info.edition, info.updateNumber, cell->recordCount(), soundings),
                  std::tuple(c.scale, c.edition, c.update, c.records, c.soundings));
    }
}

TEST_F(ChartLibraryTest, KeepsCellsUpdatesAndVisibilityOverARestart)
{
    auto cell = sea("AA5ONE", 10000, box(10, 20, 10.1, 20.1), 10);
    cell.textFile("AA5NOTE.TXT", "Keep clear.");
    const auto first = cell.point("WRECKS", {10.05, 20.05}, {{"OBJNAM", "Petrel"}, {"TXTDSC", "AA5NOTE.TXT"}});
    cell.beginUpdate("20260201");
    cell.point("WRECKS", {10.06, 20.05}, {{"OBJNAM", "Tern"}});
    cell.beginUpdate("20260301");
    cell.modify(first, {{"OBJNAM", "Storm Petrel"}});
    write(cell);
    const auto wrecks = [this] {
        // Shape takes its corners with the longitude first, west, south, east, north, while
        // demo::box and the points of a cell take the latitude first.
        return wreckNames(library->snapshot().bestScaleFeatures(Shape::box({20, 10, 21, 11})));
    };

    const CellRecordPtr record = library->installFolder(folder.filePath("source")).at(0).record;
    ASSERT_TRUE(record);
    EXPECT_EQ(library->installFolder(folder.filePath("source")).at(0).outcome, Outcome::AlreadyInstalled);
    // With the source gone, all that follows has to come from the library's own copy, the text
    // file included.
    QDir(folder.filePath("source")).removeRecursively();
    EXPECT_THAT(wrecks(), ElementsAre("Storm Petrel", "Tern"));
    EXPECT_EQ(test::readFile(QFileInfo(record->source.path).dir().filePath("AA5NOTE.TXT")), "Keep clear.");

    // Made before the changes below, to show that a handle follows the current state and not the
    // one it was created with.
    const ChartCell handle(library->current(), record);
    // Goes back to the state after the first update: "Tern" is there, but the second update's new
    // name for "Petrel" is not.
    ASSERT_TRUE(library->setLastUpdate(record->id, 1));
    ASSERT_TRUE(library->setVisible({record->id}, false));
    EXPECT_FALSE(handle.isVisible());
    qint64 updateDateMs = 0;
    handle.getAttributeValueT(CellAttribute::UpdateDate, updateDateMs);
    EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(updateDateMs).date(), QDate(2026, 2, 1));

    restart();
    // The cell is still hidden after the restart, so it answers nothing, although it is installed.
    EXPECT_THAT(wrecks(), ElementsAre());
    library->setVisible({record->id}, true);
    EXPECT_THAT(wrecks(), ElementsAre("Petrel", "Tern"));

    // No dataset name was given at the installation, so the set is called after its folder,
    // "source".
    ASSERT_TRUE(library->removeDataSet("source"));
    EXPECT_FALSE(QFile::exists(record->source.path));
    restart();
    EXPECT_TRUE(library->snapshot().cells().empty());
}

TEST_F(ChartLibraryTest, TakesAnImpossibleDepthAsUnknown)
{
    host::demo::CellBuilder cell = sea("AA5FAULT", 20000, host::demo::box(0, 0, 1, 1), 20);
    // The first two texts are valid to a number parser and the third is a finite number, so
    // parsing alone does not reject them; they have to be caught by their value.
    for (const char *depth : {"nan", "inf", "9e9", "2.5"})
        cell.point("WRECKS", {0.5, 0.5}, {{"VALSOU", depth}});
    const host::CellRecordPtr record = install(cell);
    const host::CellPtr loaded = library->snapshot().load(*record);
    QVariantList depths;
    for (const host::Feature &feature : loaded->features()) {
        if (const QVariant *depth = feature.find(host::AttributeCode::VALSOU))
            depths << *depth;
    }
    // Four wrecks, one depth: the other three are loaded without the attribute, and do not make
    // the cell fail.
    EXPECT_EQ(depths, QVariantList{2.5});
}

TEST_F(ChartLibraryTest, RefusesDamagedCellsAndKeepsTheInstalledOne)
{
    auto cell = sea("AA5ONE", 10000, box(10, 20, 10.1, 20.1), 10);
    for (const char *date : {"20260201", "20260301"}) {
        cell.beginUpdate(date);
        cell.point("WRECKS", {10.05, 20.05});
    }
    const CellRecordPtr good = install(cell);
    const QString base = write(cell);
    // "AA5ONE.000" without its last character and with a 1 is "AA5ONE.001", the name of the first
    // update.
    const QString update1 = base.chopped(1) + '1';
    const QString update2 = base.chopped(1) + '2';

    const std::pair<std::function<void()>, const char *> cases[] = {
        {[&] { QFile::resize(base, QFileInfo(base).size() - 20); }, "AA5ONE.000 is cut short"},
        {[&] { test::writeFile(base, "not a chart"); }, "AA5ONE.000 is cut short, damaged or not"},
        {[&] { QFile::resize(update2, 100); }, "AA5ONE.002 is cut short"},
        // Names out of order would read the class from the four bytes of the record id, which GDAL takes as the size
        // of a table.
        {[&] {
             test::writeFile(base,
                             test::readFile(base).replace("RCNM!RCID!PRIM!GRUP!OBJL", "RCNM!OBJL!PRIM!GRUP!RCID"));
         },
         "AA5ONE.000 is cut short, damaged or not"},
        {[&] { test::writeFile(update2, test::readFile(update2).replace("2b11,2b12", "2b11,b14,b12")); },
         "AA5ONE.002 is cut short, damaged or not"},
        {[&] { QFile::remove(update1); }, "Update 1 of AA5ONE is missing"},
        {[&] { test::writeFile(update2, test::readFile(update1)); }, "is not update 2"},
        {[&] { QFile::remove(update2); }, "A newer AA5ONE is installed"},
    };
    for (const auto &[damage, message] : cases) {
        // Writes all three files anew, so that each kind of damage starts from sound ones.
        write(cell);
        damage();
        EXPECT_THAT(library->installCell("Test", {base}).error.toStdString(), testing::HasSubstr(message));
        // The list holds the same record as before, so the failed installation has neither
        // replaced nor reloaded it.
        EXPECT_THAT(library->snapshot().cells(), ElementsAre(good));
    }
    EXPECT_TRUE(library->snapshot().load(*good));
}

TEST_F(ChartLibraryTest, RefusesACellThatDiffersFromItsExchangeSetsCatalogue)
{
    auto damaged = sea("AA5BAD", 10000, box(10, 20, 10.1, 20.1), 10);
    damaged.point("WRECKS", {10.05, 20.05}, {{"OBJNAM", "Petrel"}});
    const QString root = folder.filePath("set/ENC_ROOT");
    demo::writeExchangeSet(root.toStdString(), {sea("AA5GOOD", 10000, box(11, 20, 11.1, 20.1), 10), damaged});
    // A changed letter leaves the file well formed, so that only the checksum can tell.
    const QString base = root + "/AA5BAD/AA5BAD.000";
    // The two names are equally long, so no length or offset in the file changes.
    test::writeFile(base, test::readFile(base).replace("Petrel", "Petrol"));

    const std::vector<CellInstallation> results = library->installFolder(folder.filePath("set"));
    // The damaged cell does not hold up the sound one. The results name AA5BAD first although it
    // was written second.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(std::pair(results[0].name, results[0].outcome), std::pair(QString("AA5BAD"), Outcome::Failed));
    EXPECT_EQ(results[0].error, "AA5BAD.000 is damaged: it differs from the catalogue of its exchange set.");
    EXPECT_EQ(std::pair(results[1].name, results[1].outcome), std::pair(QString("AA5GOOD"), Outcome::Installed));
}

TEST_F(ChartLibraryTest, AnswersEachPartOfAZoneFromItsBestReadableCell)
{
    auto approach = sea("AA4WIDE", 80000, box(10, 179, 11, 180), 20);
    // Lies within the harbour cell's coverage, 10.4 to 10.6 N and 179.9 to 180 E, so the finer
    // cell answers for this water and this wreck must not appear.
    approach.point("WRECKS", {10.5, 179.95}, {{"OBJNAM", "superseded"}});
    approach.point("WRECKS", {10.5, 179.85}, {{"OBJNAM", "approach"}});
    // Covered by the approach cell alone, but north of the zone, which ends at 10.55.
    approach.point("WRECKS", {10.9, 179.85}, {{"OBJNAM", "outside"}});
    auto harbour = sea("AA5PORT", 10000, box(10.4, 179.9, 10.6, 180), 5);
    harbour.point("WRECKS", {10.5, 179.96}, {{"OBJNAM", "harbour"}});
    auto beyond = sea("AA3EAST", 200000, box(10, -180, 11, -179), 50);
    beyond.point("WRECKS", {10.5, -179.95}, {{"OBJNAM", "beyond"}});
    install(approach);
    install(beyond);
    const CellRecordPtr port = install(harbour);
    // The zone runs across the antimeridian to 180.1, which is -179.9. The wreck at -179.95 lies
    // at 180.05 in these terms and must be found.
    const Shape zone = Shape::box({179.8, 10.45, 180.1, 10.55});
    EXPECT_THAT(wreckNames(library->snapshot().bestScaleFeatures(zone)), ElementsAre("harbour", "approach", "beyond"));

    // The harbour cell is cut in the library itself after a good installation. The approach cell
    // then answers for its water too, and "superseded" appears.
    QFile::resize(port->source.path, 500);
    restart();
    QStringList failed;
    QObject::connect(&*library, &ChartLibrary::cellFailed, [&](const QString &name) { failed << name; });
    for (int round = 0; round < 2; ++round)
        EXPECT_THAT(wreckNames(library->snapshot().bestScaleFeatures(zone)),
                    ElementsAre("superseded", "approach", "beyond"));
    // Asked twice but told once: the failure is remembered and the cell is not announced at each
    // query.
    EXPECT_THAT(failed, ElementsAre("AA5PORT"));
}

// A cell that cannot be read is told of for as long as it stays so, and not again and again.
TEST_F(ChartLibraryTest, NamesACellThatCannotBeReadUntilItIsReadInstalledAgainOrRemoved)
{
    auto cell = sea("AA5ONE", 10000, box(10, 20, 10.1, 20.1), 10);
    cell.beginUpdate("20260201");
    cell.point("WRECKS", {10.05, 20.05});
    // Taking the reports empties them, so each call gives what was told since the last one. An
    // empty error after the path withdraws an earlier report.
    const auto told = [this] {
        QStringList texts;
        for (const StoreWrites &report : library->takeCellReports()) {
            EXPECT_TRUE(report.isStandalone && report.store == DataStore::Charts);
            texts << QString::fromStdString(report.source) + ": " + QString::fromStdString(report.error);
        }
        return texts;
    };
    const auto load = [this] { return library->snapshot().load(*library->snapshot().cells().at(0)); };
    const QString unreadable =
        ": Chart AA5ONE of dataset Test cannot be read: %1 It is neither drawn nor checked for dangers until it is "
        "installed again.";

    const std::pair<std::function<void(const CellRecord &)>, QString> damages[] = {
        {[](const CellRecord &r) { QFile::resize(r.source.path, QFileInfo(r.source.path).size() / 2); },
         "AA5ONE.000 is cut short, damaged or not an S-57 file."},
        {[](const CellRecord &r) { QFile::resize(r.source.path, 0); },
         "AA5ONE.000 is cut short, damaged or not an S-57 file."},
    };
    for (const auto &[damage, reason] : damages) {
        const CellRecordPtr installed = install(cell);
        ASSERT_TRUE(installed);
        damage(*installed);
        restart();
        // Starting alone does not read the cell, so there is nothing to tell yet.
        EXPECT_THAT(told(), ElementsAre());
        // Before it is in view, and once it is.
        library->checkCells();
        EXPECT_THAT(told(), ElementsAre(installed->source.path + unreadable.arg(reason)));
        // The cell is known to be bad by now, and drawing it must not bring the report up again.
        EXPECT_FALSE(load());
        EXPECT_FALSE(load());
        EXPECT_THAT(told(), ElementsAre());
        // After another start the knowledge is gone, and this time it is the loading that finds
        // the damage, without checkCells.
        restart();
        EXPECT_FALSE(load());
        EXPECT_THAT(told(), ElementsAre(installed->source.path + unreadable.arg(reason)));
        library->reportUnreadable(*installed, reason);
        EXPECT_THAT(told(), ElementsAre()) << "told twice";

        // From the very files that it was installed from.
        const std::vector<CellInstallation> again = library->installFolder(folder.filePath("source"), "Test");
        ASSERT_EQ(again.size(), 1u);
        EXPECT_EQ(again[0].outcome, Outcome::Installed);
        EXPECT_TRUE(load());
        // The report is withdrawn under the path of the old files, since that is where it was
        // filed.
        EXPECT_THAT(told(), ElementsAre(installed->source.path + ": "));
    }

    // Read again at another update, or removed.
    const CellRecordPtr installed = library->snapshot().cells().at(0);
    library->reportUnreadable(*installed, "Its reading stopped the program.");
    ASSERT_THAT(told(), testing::SizeIs(1));
    // Another last update means another reading of the cell, so the earlier verdict no longer
    // applies.
    EXPECT_TRUE(library->setLastUpdate(installed->id, 0));
    EXPECT_THAT(told(), ElementsAre(installed->source.path + ": "));
    library->reportUnreadable(*library->snapshot().cells().at(0), "Its reading stopped the program.");
    EXPECT_THAT(told(), ElementsAre(installed->source.path + unreadable.arg("Its reading stopped the program.")));
    ASSERT_TRUE(library->removeCell(installed->id));
    EXPECT_THAT(told(), ElementsAre(installed->source.path + ": "));
    // The record outlives the cell in this test. A late report, as from a reading that was under
    // way during the removal, is dropped.
    library->reportUnreadable(*installed, "Gone.");
    EXPECT_THAT(told(), ElementsAre()) << "a cell that is not there";
}

// The update files refused at the installation are named at every start. The lists that the library keeps beside a
// cell, of them and of the warnings that it was installed with, are its own: one that is no plain file of its own size
// is read as no list, named, and kept as it is.
TEST_F(ChartLibraryTest, NamesAtEveryStartTheUpdatesRefusedAtTheInstallation)
{
    const QString refused = "AA5ONE.001 is refused by the scheme.";
    const UnappliedUpdate update{"AA5ONE.001", 1, 0, UnappliedUpdate::Fault::Damaged, refused};
    // The refused update is handed over beside the files, and the library has to store it with the
    // cell to name it after a restart.
    const CellRecordPtr installed =
        library->installCell("Test", {write(sea("AA5ONE", 10000, box(10, 20, 10.1, 20.1), 10))}, {}, {}, {update})
            .record;
    ASSERT_TRUE(installed);
    const QDir cellFolder = QFileInfo(installed->source.path).dir();
    const auto toldAtStart = [this] {
        restart();
        library->checkCells();
        QString texts;
        for (const StoreWrites &report : library->takeCellReports())
            texts += QString::fromStdString(report.error);
        return texts;
    };
    EXPECT_THAT(toldAtStart().toStdString(), testing::HasSubstr(refused.toStdString()));

    const QString elsewhere = folder.filePath("notes.txt");
    test::writeFile(elsewhere, "A line of another file.");
    // The damages below capture this variable by reference, so the same four act on whichever list
    // the loop has set.
    QString list;
    const std::pair<const char *, std::function<void()>> damages[] = {
        {"a link to a file elsewhere", [&] { QFile::link(elsewhere, list); }},
        {"a folder", [&] { QDir().mkdir(list); }},
        {"a device that never ends", [&] { QFile::link("/dev/zero", list); }},
        {"larger than any list", [&] { test::writeFile(list, QByteArray(1 << 20, 'x')); }},
    };
    const std::pair<const char *, const char *> lists[] = {
        {".left-behind",
         "list of the update files that were refused at its installation, .left-behind beside it, cannot be read ("},
        {".read-past",
         "list of the warnings that chart AA5ONE of dataset Test was installed with, .read-past beside it, "
         "cannot be read ("},
    };
    for (const auto &[name, named] : lists) {
        list = cellFolder.filePath(name);
        for (const auto &[kind, make] : damages) {
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(name, kind).toStdString());
            // Clears away what the previous kind left, be it a link, a folder or a file, without
            // touching what a link points to.
            ASSERT_TRUE(support::removeTree(list));
            make();
            const QString told = toldAtStart();
            EXPECT_TRUE(told.contains(named)) << told.left(300).toStdString();
            // The message may name the list, but must not quote the content of a file that is not
            // the library's own.
            EXPECT_FALSE(told.contains("another file") || told.contains("xxxx")) << told.left(300).toStdString();
            // Asks for the link as well as for existence, because QFileInfo::exists follows links.
            EXPECT_TRUE(QFileInfo(list).isSymLink() || QFileInfo::exists(list)) << "kept";
        }
    }
    EXPECT_TRUE(QFile::exists(elsewhere));
}

// A lost catalogue's cell that cannot be read is listed by its name alone, where it covers no water at all.
TEST_F(ChartLibraryTest, NamesALostCataloguesCellThatCannotBeRead)
{
    const CellRecordPtr installed = install(sea("AA5ONE", 10000, box(10, 20, 10.1, 20.1), 10));
    ASSERT_TRUE(installed);
    // The library has to close the catalogue before the file is taken away.
    library.reset();
    ASSERT_TRUE(QFile::remove(folder.filePath("library/catalogue.db")));
    ASSERT_TRUE(QFile::resize(installed->source.path, 0));
    restart();
    library->recoverCells();
    const std::vector<StoreWrites> told = library->takeCellReports();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].source, installed->source.path.toStdString());
    // The catalogue is gone and the base file is empty, so the names in this message must come
    // from what else lies in the folder.
    EXPECT_THAT(told[0].error, testing::HasSubstr("Chart AA5ONE of dataset Test cannot be read: AA5ONE.000 is cut"));
}

TEST_F(ChartLibraryTest, ReadsCellsOnlyWhenNeededAndForgetsTheOldest)
{
    const CellRecordPtr one = install(sea("AA5ONE", 10000, box(10, 20, 10.1, 20.1), 10));
    const CellRecordPtr two = install(sea("AA5TWO", 10000, box(11, 20, 11.1, 20.1), 10));
    // The limit lets one loaded cell stay in memory, as the steps below show.
    restart(1);
    int reads = 0;
    library->setFileReader([&reads](const CellSource &source, const QString &path, QString &error) {
        ++reads;
        return readPlainFile(source, path, error);
    });
    const ChartSnapshot charts = library->snapshot();
    // Finding a cell by position uses the catalogue's data and reads no file: the first step still
    // expects the count to be 1.
    EXPECT_EQ(charts.cellsAt({20.05, 11.05}).at(0)->info.name, "AA5TWO");

    // The first load reads, the second is answered from memory, the other cell pushes the first
    // one out, and so the first has to be read again.
    const std::pair<CellRecordPtr, int> steps[] = {{one, 1}, {one, 1}, {two, 2}, {one, 3}};
    for (const auto &[record, readsSoFar] : steps) {
        EXPECT_TRUE(charts.load(*record));
        EXPECT_EQ(reads, readsSoFar);
    }
}

// The catalogue travels in backups, so a restored one may say anything.
TEST_F(ChartLibraryTest, LeavesOutStoredPathsThatLeadOutOfTheFolderOfCells)
{
    // Any name that a medium can give a file is one step in a folder, and stays.
    const CellRecordPtr kept = install(sea("AA5ONE\u0001", 10000, box(10, 20, 10.1, 20.1), 10));
    ASSERT_TRUE(kept);
    const auto other = sea("AA5TWO", 10000, box(11, 20, 11.1, 20.1), 10);
    const QString elsewhere = write(other);
    const auto names = [this] {
        QStringList names;
        for (const CellRecordPtr &cell : library->snapshot().cells())
            names << cell->info.name;
        return names;
    };
    // A row must name a file exactly one folder below "cells". These climb out, lack the folder,
    // go too deep, take a detour through "." or "..", or are absolute.
    const QString paths[] = {"cells/../AA5TWO.000",  "cells/AA5TWO.000",   "cells/x/../../AA5TWO.000",
                             "cells/x/y/AA5TWO.000", "cells/./AA5TWO.000", elsewhere};
    for (const QString &path : paths) {
        const CellRecordPtr victim = install(other);
        ASSERT_TRUE(victim);
        library.reset();
        // Changed through a connection of its own, with the library closed, as a restored backup
        // would bring it.
        ASSERT_TRUE(Sqlite(folder.filePath("library/catalogue.db"))
                        .execute("UPDATE cells SET path = ? WHERE id = ?", {path, victim->id}));
        restart();
        EXPECT_THAT(names(), ElementsAre(kept->info.name)) << qPrintable(path);
        EXPECT_THAT(library->takeRefusedRows(), ElementsAre(path + " (cell AA5TWO of dataset Test)"));
        // The refused rows are handed out once, so a second call finds none.
        EXPECT_THAT(library->takeRefusedRows(), ElementsAre());

        // Installing the cell again, and removing it, touch nothing but its own new folder.
        const CellRecordPtr again = install(other);
        ASSERT_TRUE(again);
        // Removing the new cell must not follow the path of the refused row, which could name the
        // other cell's files or the source.
        ASSERT_TRUE(library->removeCell(again->id));
        EXPECT_TRUE(QFile::exists(kept->source.path)) << qPrintable(path);
        EXPECT_TRUE(QFile::exists(elsewhere));
        restart();
        EXPECT_THAT(names(), ElementsAre(kept->info.name));
        // Nothing is refused any more, so the bad row has not survived the new installation and
        // removal.
        EXPECT_THAT(library->takeRefusedRows(), ElementsAre());
    }
}

// A catalogue that another program held at the start is taken once it can be read: what it holds of its cells stands
// again, and changes are kept from then on.
TEST_F(ChartLibraryTest, TakesACatalogueHeldAtTheStartOnceItCanBeRead)
{
    const CellRecordPtr one = install(sea("AA5ONE", 10000, box(10, 20, 10.1, 20.1), 10));
    ASSERT_TRUE(one && library->setVisible({one->id}, false));
    library.reset();
    const QStringList files = filesUnder(folder.filePath("library/cells"));
    const QString path = folder.filePath("library/catalogue.db");
    auto holder = std::make_unique<Sqlite>(path);
    // The exclusive mode keeps the lock until the connection is closed, so the library cannot even
    // read the file while the holder lives.
    ASSERT_TRUE(holder->execute("PRAGMA locking_mode = EXCLUSIVE") && holder->execute("BEGIN EXCLUSIVE"));
    library.emplace(folder.filePath("library"));
    library->recoverCells();
    ASSERT_EQ(library->snapshot().cells().size(), 1u);
    // The cell was hidden, but that is written in the catalogue alone. Listed from its folder, it
    // has the default state.
    EXPECT_TRUE(library->snapshot().cells()[0]->state.visible);
    const std::vector<StoreWrites> kept = library->takeCatalogueReports();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_THAT(kept[0].error, testing::HasSubstr("cannot be read (database is locked)"));
    EXPECT_FALSE(library->readKeptCatalogue());

    holder.reset();
    // Retries at once the databases that could not be opened, which the library would otherwise do
    // in its own time.
    Sqlite::reopenWaiting();
    ASSERT_TRUE(library->readKeptCatalogue());
    ASSERT_EQ(library->snapshot().cells().size(), 1u);
    const CellRecordPtr taken = library->snapshot().cells()[0];
    // The record is the catalogue's own again, not the one made up from the folder while it was
    // locked.
    EXPECT_EQ(taken->id, one->id);
    EXPECT_EQ(taken->dataSet, "Test");
    EXPECT_FALSE(taken->state.visible);
    const std::vector<StoreWrites> told = library->takeCatalogueReports();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].source, path.toStdString());
    // An empty error under the catalogue's path withdraws the report from the start.
    EXPECT_EQ(told[0].error, "");
    // Once the catalogue has been taken there is nothing left to do, and the call says so with
    // false.
    EXPECT_FALSE(library->readKeptCatalogue());
    EXPECT_TRUE(library->snapshot().load(*taken));
    // The folder on disk was listed twice, by its name and by its row, yet nothing was copied or
    // cleared.
    EXPECT_EQ(filesUnder(folder.filePath("library/cells")), files);

    // Shows that the catalogue is written again: the change has to be there after the restart.
    ASSERT_TRUE(library->setVisible({one->id}, true));
    restart();
    ASSERT_EQ(library->snapshot().cells().size(), 1u);
    EXPECT_TRUE(library->snapshot().cells()[0]->state.visible);
}

// A catalogue taken late lists the folders that it does not name, and so waits for an installation under way, which
// leaves nothing behind when it fails.
TEST_F(ChartLibraryTest, TakesAHeldCatalogueOnceNoCellIsBeingInstalled)
{
    install(sea("AA5ONE", 10000, box(10, 20, 10.1, 20.1), 10));
    library.reset();
    auto holder = std::make_unique<Sqlite>(folder.filePath("library/catalogue.db"));
    ASSERT_TRUE(holder->execute("PRAGMA locking_mode = EXCLUSIVE") && holder->execute("BEGIN EXCLUSIVE"));
    library.emplace(folder.filePath("library"));
    library->recoverCells();
    const QString two = write(sea("AA5TWO", 10000, box(11, 20, 11.1, 20.1), 10));
    // The first promise tells that the installation has reached its copy in the library, the
    // second lets it go on. Between the two the test knows exactly where it stands.
    std::promise<void> reading;
    std::promise<void> goOn;
    const std::shared_future<void> wentOn = goOn.get_future().share();
    std::atomic<bool> stopped = false;
    library->setFileReader([&](const CellSource &source, const QString &path, QString &error) {
        // Stops at the first file of the library's copy, not of the source. The exchange lets this
        // happen once only, since a promise set twice throws.
        if (path.startsWith(folder.filePath("library/cells/AA5TWO")) && !stopped.exchange(true)) {
            reading.set_value();
            wentOn.wait();
            error = "damaged";
            return std::optional<QByteArray>();
        }
        return readPlainFile(source, path, error);
    });
    auto installing = std::async(std::launch::async, [&] { return library->installCell("Test", {two}); });
    reading.get_future().wait();
    holder.reset();
    Sqlite::reopenWaiting();
    // The catalogue could be read by now, but it does not name the half-made folder of AA5TWO,
    // which would be taken for a cell to list.
    EXPECT_FALSE(library->readKeptCatalogue());
    goOn.set_value();
    // The reader's error ends the installation, and its folder has to be gone before the catalogue
    // is taken.
    EXPECT_EQ(installing.get().outcome, Outcome::Failed);

    EXPECT_TRUE(library->readKeptCatalogue());
    const ChartSnapshot charts = library->snapshot();
    ASSERT_EQ(charts.cells().size(), 1u);
    EXPECT_EQ(charts.cells()[0]->info.name, "AA5ONE");
    EXPECT_THAT(QDir(folder.filePath("library/cells")).entryList({"AA5TWO*"}, QDir::Dirs), testing::IsEmpty());
}

// Only a catalogue that names usable cells tells what an installation left half done; a cell that it fails to name is
// listed again from its folder, as beside an empty catalogue.
TEST_F(ChartLibraryTest, ListsAgainTheCellsWhoseRowsItLeavesOutOrLacks)
{
    const auto sealed = sea("AA5ONE", 10000, box(10, 20, 10.1, 20.1), 10);
    const auto other = sea("AA5TWO", 10000, box(11, 20, 11.1, 20.1), 10);
    // Closes the library before the statement runs, so that the next start reads the changed rows.
    const auto catalogue = [this](const char *sql, const QVariantList &values) {
        library.reset();
        ASSERT_TRUE(Sqlite(folder.filePath("library/catalogue.db")).execute(sql, values));
    };
    const auto listed = [this] {
        QStringList cells;
        for (const CellRecordPtr &cell : library->snapshot().cells())
            cells << cell->dataSet + ' ' + cell->info.name + ' ' + QFileInfo(cell->source.path).dir().dirName();
        cells.sort();
        return cells;
    };
    // Each bound to the second cell's id where it asks for one. A catalogue whose every row is left out counts as
    // empty, and every folder is listed again, not only those that it does not name.
    const char *unnamed = "did not name every cell in the library: the one cell that it did not name is shown";
    const char *none = "named no cell that could be used: the 2 cells found in the library are shown";
    const char *allUnnamed = "did not name every cell in the library: the 2 cells that it did not name are shown";
    const std::tuple<const char *, const char *, const char *> damages[] = {
        {"an older layout's path", "UPDATE cells SET path = 'cells/AA5TWO.000' WHERE id = ?", unnamed},
        {"a path out of the library", "UPDATE cells SET path = '../../AA5TWO.000' WHERE id = ?", unnamed},
        {"a damaged folder name", "UPDATE cells SET path = 'cells/AA5TWO-lost/AA5TWO.000' WHERE id = ?", unnamed},
        {"another cell's folder",
         "UPDATE cells SET path = (SELECT substr(path, 1, length(path) - 10) FROM cells WHERE name = 'AA5ONE') || "
         "'AA5TWO.000' WHERE id = ?",
         unnamed},
        {"a lost row", "DELETE FROM cells WHERE id = ?", unnamed},
        {"every row refused", "UPDATE cells SET path = 'cells/' || name || '.000'", none},
        {"every folder name damaged", "UPDATE cells SET path = 'cells/lost-' || name || '/' || name || '.000'",
         allUnnamed},
    };
    for (const auto &[name, sql, state] : damages) {
        // Each damage starts from an empty library with two newly installed cells, so the rows of
        // one case cannot help the next.
        QDir(folder.filePath("library")).removeRecursively();
        restart();
        const CellRecordPtr one = install(sealed);
        const CellRecordPtr two = install(other);
        ASSERT_TRUE(one && two);
        const QStringList installed = listed();
        const QStringList files = filesUnder(folder.filePath("library/cells"));
        // The two statements that damage all rows have no placeholder and so get no value.
        catalogue(sql, QString(sql).contains('?') ? QVariantList{two->id} : QVariantList());

        restart();
        // Checked before the recovery: a start that finds unnamed folders must not clear away the
        // only copy of a cell.
        EXPECT_EQ(filesUnder(folder.filePath("library/cells")), files) << name;
        library->recoverCells();
        EXPECT_EQ(listed(), installed) << name;
        const std::vector<StoreWrites> told = library->takeCatalogueReports();
        ASSERT_EQ(told.size(), 1u) << name;
        EXPECT_THAT(told[0].error, testing::HasSubstr(state)) << name;
        EXPECT_THAT(told[0].error, testing::HasSubstr("listed again from their folders")) << name;
        // The second start is the proof that the recovered rows were stored: nothing is left to
        // report, and the list is the same.
        restart();
        library->recoverCells();
        EXPECT_EQ(listed(), installed) << name << ": stored";
        EXPECT_THAT(library->takeCatalogueReports(), testing::IsEmpty()) << name;
        EXPECT_EQ(filesUnder(folder.filePath("library/cells")), files) << name;
    }
}

// Beside a catalogue that names usable cells, a folder that holds no cell, or another copy of a listed one, is what a
// killed installation left.
TEST_F(ChartLibraryTest, ClearsWhatAKilledInstallationLeftBesideACatalogueThatListsCells)
{
    const CellRecordPtr one = install(sea("AA5ONE", 10000, box(10, 20, 10.1, 20.1), 10));
    ASSERT_TRUE(one);
    const QString cells = folder.filePath("library/cells/");
    const QString ownFolder = QFileInfo(one->source.path).absolutePath();
    // Killed while it copied the files, before the dataset was told; after it; and before the base was there.
    const QString copies[] = {cells + "AA5ONE-early", cells + "AA5ONE-late", cells + "AA5ONE-empty"};
    QDir().mkpath(copies[0]);
    QFile::copy(one->source.path, copies[0] + "/AA5ONE.000");
    QDir().mkpath(copies[1]);
    for (const QString &file : {QStringLiteral("/AA5ONE.000"), QStringLiteral("/.dataset")})
        QFile::copy(ownFolder + file, copies[1] + file);
    // A folder with a text file but no base cell, so there is nothing in it that could be listed.
    test::writeFile(copies[2] + "/AA5NOTE.TXT", "Keep clear.");
    // One of another dataset is no copy.
    const QString otherDataSet = cells + "AA5ONE-other";
    QDir().mkpath(otherDataSet);
    QFile::copy(one->source.path, otherDataSet + "/AA5ONE.000");
    // The hidden file tells which dataset the cell belongs to, and this alone sets the folder
    // apart from the copies above.
    test::writeFile(otherDataSet + "/.dataset", "Other");

    // The clearing is done by the start itself; the recovery that follows only lists what is left.
    restart();
    for (const QString &copy : copies)
        EXPECT_FALSE(QFileInfo::exists(copy)) << qPrintable(copy);
    EXPECT_TRUE(QFile::exists(one->source.path));
    library->recoverCells();
    QStringList listed;
    for (const CellRecordPtr &cell : library->snapshot().cells())
        listed << cell->dataSet + ' ' + QFileInfo(cell->source.path).dir().dirName();
    listed.sort();
    EXPECT_EQ(listed, QStringList({"Other AA5ONE-other", "Test " + QFileInfo(ownFolder).fileName()}));
}

TEST_F(ChartLibraryTest, KeepsTheFilesOfARowThatItLeavesOut)
{
    const auto cell = sea("AA5TWO", 10000, box(11, 20, 11.1, 20.1), 10);
    const CellRecordPtr victim = install(cell);
    ASSERT_TRUE(victim);
    const QString source = write(cell);
    const QString own = QFileInfo(victim->source.path).dir().dirName();
    // Both rows are refused for their form. The first names a file one folder too deep, the second
    // reaches the cell's real folder by way of "x/..".
    const QString rows[] = {"cells/" + own + "/x/AA5TWO.000", "cells/x/../" + own + "/AA5TWO.000"};
    for (const QString &row : rows) {
        library.reset();
        const QString file = QDir::cleanPath(folder.filePath("library/" + row));
        // "x" has to exist, because the system resolves "x/.." only through a real folder.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()) && QDir().mkpath(folder.filePath("library/cells/x")));
        // QFile::copy does not overwrite: for the second row the cleaned path is the installed
        // file itself, which is already there.
        ASSERT_TRUE(QFile::copy(source, file) || QFile::exists(file));
        ASSERT_TRUE(Sqlite(folder.filePath("library/catalogue.db"))
                        .execute("INSERT INTO cells (path, dataset, name) VALUES (?, 'Test', 'AA5TWO')", {row}));
        // With the good row gone, the refused one is all that still speaks for the files, and they
        // must not be cleared as leftovers.
        ASSERT_TRUE(
            Sqlite(folder.filePath("library/catalogue.db")).execute("DELETE FROM cells WHERE id = ?", {victim->id}));
        restart();
        EXPECT_THAT(library->takeRefusedRows(), ElementsAre(row + " (cell AA5TWO of dataset Test)"));
        EXPECT_TRUE(QFile::exists(file)) << qPrintable(row);
    }
}

TEST_F(ChartLibraryTest, RemovesACellsFolderOnlyWithTheLastCellInIt)
{
    const CellRecordPtr one = install(sea("AA5ONE", 10000, box(10, 20, 10.1, 20.1), 10));
    const CellRecordPtr two = install(sea("AA5TWO", 10000, box(11, 20, 11.1, 20.1), 10));
    ASSERT_TRUE(one && two);
    const QString shared = QFileInfo(one->source.path).dir().dirName();
    const QString moved = QFileInfo(one->source.path).dir().filePath("AA5TWO.000");
    ASSERT_TRUE(QFile::copy(two->source.path, moved));
    library.reset();
    // Now both rows point into the first cell's folder, each to its own base file.
    ASSERT_TRUE(Sqlite(folder.filePath("library/catalogue.db"))
                    .execute("UPDATE cells SET path = ? WHERE id = ?", {"cells/" + shared + "/AA5TWO.000", two->id}));
    restart();
    ASSERT_TRUE(library->removeCell(one->id));
    // The folder goes with the second removal and not with the first, since a listed cell still
    // lies in it.
    EXPECT_TRUE(QFile::exists(moved));
    ASSERT_TRUE(library->removeCell(two->id));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(moved).path()));
}

// As when a damaged catalogue lost the row of a cell that shares a folder with another: removing the other leaves it,
// to be listed again from there.
TEST_F(ChartLibraryTest, RemovesNoCellThatTheCatalogueFailsToListWithTheFolderItShares)
{
    const CellRecordPtr one = install(sea("AA5ONE", 10000, box(10, 20, 10.1, 20.1), 10));
    const CellRecordPtr two = install(sea("AA5TWO", 10000, box(11, 20, 11.1, 20.1), 10));
    ASSERT_TRUE(one && two);
    const QString moved = QFileInfo(one->source.path).dir().filePath("AA5TWO.000");
    ASSERT_TRUE(QFile::copy(two->source.path, moved));
    // Takes away the row and the folder of the second cell, but not the copy in the first one's
    // folder, which no row names from here on.
    ASSERT_TRUE(library->removeCell(two->id));
    ASSERT_TRUE(library->removeCell(one->id));
    // Only the files of the removed cell go. The folder stays because of a base cell that is none
    // of its own.
    EXPECT_TRUE(QFile::exists(moved));
    EXPECT_FALSE(QFile::exists(one->source.path));
    restart();
    library->recoverCells();
    ASSERT_EQ(library->snapshot().cells().size(), 1u);
    EXPECT_EQ(library->snapshot().cells()[0]->info.name, "AA5TWO");
}

TEST_F(ChartLibraryTest, NeverFollowsALinkOutOfTheLibraryWhenItRemovesAFolder)
{
    const CellRecordPtr kept = install(sea("AA5ONE", 10000, box(10, 20, 10.1, 20.1), 10));
    const CellRecordPtr linked = install(sea("AA5TWO", 10000, box(11, 20, 11.1, 20.1), 10));
    ASSERT_TRUE(kept && linked);
    const QString outside = folder.filePath("outside");
    const QStringList outsideFiles = {outside + "/chart.txt", outside + "/deeper/more.txt"};
    for (const QString &file : outsideFiles)
        test::writeFile(file, "not the library's");
    // A folder among the cells that no cell lists is a link to a folder elsewhere, and so is the folder of a cell.
    const QString cells = folder.filePath("library/cells");
    ASSERT_TRUE(QFile::link(outside, cells + "/elsewhere"));
    const QString cellFolder = QFileInfo(linked->source.path).absolutePath();
    const QString moved = folder.filePath("moved");
    // The cell's folder is moved out and a link put in its place, so that its row still leads to
    // real files, but through the link.
    ASSERT_TRUE(QDir().rename(cellFolder, moved) && QFile::link(moved, cellFolder));
    // A link among a cell's files is none of them.
    ASSERT_TRUE(QFile::link(outsideFiles[0], QFileInfo(kept->source.path).dir().filePath("AA5ONE.001")));

    restart();
    EXPECT_TRUE(library->snapshot().load(*kept));
    ASSERT_TRUE(library->removeCell(linked->id));
    for (const QString &file : outsideFiles)
        EXPECT_TRUE(QFile::exists(file)) << qPrintable(file);
    EXPECT_TRUE(QFile::exists(moved + "/AA5TWO.000"));
    // The link itself is removed with its cell, while the folder it points to keeps its files.
    EXPECT_FALSE(QFileInfo(cellFolder).isSymLink());
    EXPECT_TRUE(QFile::exists(kept->source.path));
}

TEST_F(ChartLibraryTest, ListsALostCatalogueCellThatTellsNoDataSetInOneOfItsOwn)
{
    auto older = sea("AA5ONE", 10000, box(10, 20, 10.1, 20.1), 10);
    const CellRecordPtr first = install(older);
    older.beginUpdate("20260201");
    older.point("WRECKS", {10.05, 20.05}, {{"OBJNAM", "Petrel"}});
    const CellRecordPtr newer = install(older);
    ASSERT_TRUE(first && newer);
    // As an installation made before cells told their dataset left it, beside an older copy that a killed replacement
    // left.
    const QString copy = folder.filePath("library/cells/AA5ONE-older");
    ASSERT_TRUE(QDir().mkpath(copy) &&
                QFile::copy(write(sea("AA5ONE", 10000, box(10, 20, 10.1, 20.1), 10)), copy + "/AA5ONE.000"));
    // Without this file the folder tells its cell's name but not its dataset.
    ASSERT_TRUE(QFile::remove(QFileInfo(newer->source.path).dir().filePath(".dataset")));
    library.reset();
    // SQLite takes an empty file for an empty database, so the start finds a catalogue without a
    // single row.
    ASSERT_TRUE(QFile::resize(folder.filePath("library/catalogue.db"), 0));

    restart();
    library->recoverCells();
    ASSERT_EQ(library->snapshot().cells().size(), 1u);
    const CellRecordPtr listed = library->snapshot().cells().front();
    // Of two folders with the same cell, the one with the higher update is listed, in a dataset
    // named "Recovered".
    EXPECT_EQ(std::tuple(listed->dataSet, listed->info.updateNumber, listed->source.path),
              std::tuple(QString("Recovered"), 1, newer->source.path));
    EXPECT_TRUE(QFile::exists(copy + "/AA5ONE.000")) << "removed by a catalogue that was not read";
    // The catalogue now names the cell, so this start can tell the older copy for a leftover.
    restart();
    EXPECT_FALSE(QFile::exists(copy)) << "left by a catalogue that was read";
    EXPECT_EQ(library->snapshot().cells().size(), 1u);
}

TEST_F(ChartLibraryTest, ListsACellThatALostCatalogueCouldPlaceInNoDataSetOnceWhenItIsInstalledAgain)
{
    auto same = sea("AA5ONE", 10000, box(10, 20, 10.1, 20.1), 10);
    same.beginUpdate("20260201");
    same.point("WRECKS", {10.05, 20.05}, {{"OBJNAM", "Petrel"}});
    auto updated = sea("AA5TWO", 10000, box(11, 20, 11.1, 20.1), 10);
    const QString bare = folder.filePath("bare/AA5TWO.000");
    // Copied before the update is added, so this folder holds the base alone, with no update file
    // beside it.
    ASSERT_TRUE(QDir().mkpath(folder.filePath("bare")) && QFile::copy(write(updated), bare));
    updated.beginUpdate("20260201");
    updated.point("WRECKS", {11.05, 20.05}, {{"OBJNAM", "Tern"}});
    ASSERT_TRUE(install(same) && install(updated));
    // As a catalogue lost on a home from before cells told their dataset leaves them.
    for (const CellRecordPtr &cell : library->snapshot().cells())
        ASSERT_TRUE(QFile::remove(QFileInfo(cell->source.path).dir().filePath(".dataset")));
    library.reset();
    ASSERT_TRUE(QFile::resize(folder.filePath("library/catalogue.db"), 0));
    restart();
    library->recoverCells();

    // The same files again, as the demo's charts at each start: one cell. Another with fewer updates: both stay.
    ASSERT_EQ(library->installCell("Demo", {write(same)}).outcome, Outcome::Installed);
    // The base alone is at update 0 and the recovered cell at 1. Replacing it would lose an
    // update, so both are kept.
    ASSERT_EQ(library->installCell("Demo", {bare}).outcome, Outcome::Installed);
    QStringList listed;
    for (const CellRecordPtr &cell : library->snapshot().cells()) {
        listed << QStringLiteral("%1 %2 %3").arg(cell->dataSet, cell->info.name).arg(cell->info.updateNumber);
        EXPECT_TRUE(QFile::exists(cell->source.path));
    }
    listed.sort();
    EXPECT_EQ(listed, QStringList({"Demo AA5ONE 1", "Demo AA5TWO 0", "Recovered AA5TWO 1"}));
    // One folder for each listed cell: the replaced one of AA5ONE has gone from the disk too.
    EXPECT_EQ(QDir(folder.filePath("library/cells")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 3);

    // With the update the cell is as new as the recovered one, which is now replaced along with
    // the demo's older copy. Two cells remain.
    ASSERT_EQ(library->installCell("Demo", {write(updated)}).outcome, Outcome::Installed);
    EXPECT_EQ(library->snapshot().cells().size(), 2u);
    EXPECT_FALSE(library->snapshot().dataSets().contains("Recovered")) << "left empty";
}

TEST_F(ChartLibraryTest, KeepsWhatWasDoneToALostCataloguesCellWhileItWasRead)
{
    ASSERT_TRUE(install(sea("AA5ONE", 10000, box(10, 20, 10.1, 20.1), 10)));
    library.reset();
    ASSERT_TRUE(QFile::remove(folder.filePath("library/catalogue.db")));
    restart();
    library->listCellFolders();
    const CellRecordPtr listed = library->snapshot().cells().at(0);
    // Edition 0 marks a cell known by its folder's name alone, whose files have not been read yet.
    ASSERT_EQ(listed->info.edition, 0);
    CellState state = listed->state;
    state.visible = false;
    state.confirmedOn = QDate(2026, 12, 1);
    // Changed between the listing and the reading, as by an operator who does not wait for it.
    ASSERT_TRUE(library->setState(listed->id, state));

    // Fills in what the files tell; it must keep the state of the current record and not bring
    // back the one from the listing.
    library->readCellsListedByName();
    // The first round sees the result in memory, the second what was stored for the next start.
    for (int start = 0; start < 2; ++start) {
        const CellRecordPtr read = library->snapshot().cells().at(0);
        EXPECT_EQ(std::tuple(read->info.edition, read->state.visible, read->state.confirmedOn),
                  std::tuple(1, false, QDate(2026, 12, 1)));
        restart();
    }
}

TEST(ChartLibrary, NamesADataSetAfterItsFolderAsTheOperatorCouldHave)
{
    const QTemporaryDir given;
    // "ENC_ROOT" says nothing about the charts, so the folder above it gives the name. Marks and
    // control characters are dropped, spaces and dots become underscores, and "Charts" stands in
    // when nothing is left.
    const std::pair<const char16_t *, const char16_t *> cases[] = {
        {u"Harbour/ENC_ROOT", u"Harbour"},
        {u"Bay\u202Egnp.exe\n\u0001/ENC_ROOT", u"Baygnp_exe"},
        {u"San Diego 2026", u"San_Diego_2026"},
        {u"Мыс Ёлки", u"Мыс_Ёлки"},
        {u".hidden", u"_hidden"},
        {u"\u202E\u0007", u"Charts"},
    };
    for (const auto &[path, name] : cases) {
        const QString folder = given.filePath(QString::fromUtf16(path));
        ASSERT_TRUE(QDir().mkpath(folder));
        EXPECT_EQ(dataSetNameFor(folder), QString::fromUtf16(name)) << folder.toStdString();
    }
    // The root folder has no name of its own.
    EXPECT_EQ(dataSetNameFor("/"), "Charts");
    // A longer name is cut to 40 characters.
    EXPECT_EQ(plainDataSetName(QString(50, 'a')), QString(40, 'a'));
}

TEST(S57Dictionary, PutsValuesIntoWords)
{
    const S57Dictionary &dictionary = S57Dictionary::instance();
    EXPECT_EQ(dictionary.className(ObjectClass::BOYLAT), "Buoy, lateral");
    // The words follow the order of the stored list, 3 and then 1, which matters for colours since
    // it is not sorted.
    EXPECT_EQ(dictionary.valueText({AttributeCode::COLOUR, QVariantList{3, 1}}), "red, white");
    EXPECT_EQ(dictionary.valueText({AttributeCode::BOYSHP, 2}), "can (cylindrical)");
    EXPECT_EQ(dictionary.valueText({AttributeCode::RESTRN, QVariantList{1, 16}}),
              "anchoring prohibited, discharging prohibited");
    // A number that the dictionary does not list is shown as it is, and not as an empty text.
    EXPECT_EQ(dictionary.valueText({AttributeCode::BOYSHP, 99}), "99");
    EXPECT_EQ(dictionary.valueText({AttributeCode::SORDAT, "19780701"}), "1978-07-01");
}
