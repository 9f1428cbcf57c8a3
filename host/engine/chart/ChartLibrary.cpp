#include "host/engine/chart/ChartLibrary.h"

#include "host/engine/chart/Catalogue.h"
#include "host/engine/chart/CellCache.h"
#include "host/engine/chart/CellFolder.h"
#include "host/engine/chart/FileIdentity.h"
#include "host/engine/senc/ChartSource.h"
#include "host/framework/Logger.h"
#include "host/framework/OwnFile.h"
#include "platform/support/AtomicFile.h"
#include "platform/support/FileNames.h"
#include "platform/support/Removal.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <map>

namespace host {

namespace {

using Outcome = CellInstallation::Outcome;

QString folderNameOf(const CellRecord &record)
{
    return QFileInfo(record.source.path).dir().dirName();
}

/// The cell's own folder, or nothing when its path leads elsewhere than into a folder of its own among the cells.
QString ownFolderOf(const CellRecord &record, const QString &cellsDirectory)
{
    const QFileInfo file(record.source.path);
    const QString folder = file.absolutePath();
    const bool isOwn = QDir::cleanPath(QFileInfo(folder).absolutePath()) == QDir::cleanPath(cellsDirectory) &&
                       support::isPathStep(QFileInfo(folder).fileName()) && support::isPathStep(file.fileName());
    return isOwn ? folder : QString();
}

/// The folders among the cells that a stored path, relative to the catalogue's folder, passes through as it reads or
/// leads to, so that a row that is left out has none of its files removed with the folders that no cell lists.
QSet<QString> cellFoldersOf(const QString &relativePath)
{
    QSet<QString> folders;
    for (const QString &path : {relativePath, QDir::cleanPath(relativePath)}) {
        if (const QStringList steps = path.split('/'); steps.size() > 2 && steps[0] == kCellsFolderName)
            folders << steps[1];
    }
    return folders;
}

/// Some media show names in lower case. The library's are in upper case, so that a cell's files belong together
/// wherever each came from.
QString storedNameOf(const QString &path)
{
    return QFileInfo(path).fileName().toUpper();
}

QString cellNameOf(const QString &path)
{
    return QFileInfo(storedNameOf(path)).completeBaseName();
}

/// Beside a cell's files, in lower case as none of theirs is, the name of the dataset that the cell was installed in:
/// what the catalogue says of it, so that a catalogue that has been lost can be made again.
const QString kDataSetFile = QStringLiteral(".dataset");
/// What the operator was told at the installation of the cell in the folder that its files do wrong, a line each.
const QString kReadPastFile = QStringLiteral(".read-past");
/// Why the update files that were refused at the installation and not kept beside the cell were not applied, a line
/// each, so that every start names them.
const QString kLeftBehindFile = QStringLiteral(".left-behind");
/// Beside the catalogue, the marks of the cells that are being read.
const QString kReadingMarksFolderName = QStringLiteral("reading");
/// Where a lost catalogue's cells go that tell no dataset of their own.
const QString kRecoveredDataSet = QStringLiteral("Recovered");

QString dataSetInFolder(const QDir &folder)
{
    constexpr qint64 kLongestBytes = 1024;
    const QFileInfo file(folder.filePath(kDataSetFile));
    if (!file.isFile() || file.isSymLink() || file.size() > kLongestBytes)
        return kRecoveredDataSet;
    const QString name = QString::fromUtf8(support::readFile(file.filePath()).value_or(QByteArray()));
    return !name.isEmpty() && name == support::shownNameOf(name) ? name : kRecoveredDataSet;
}

/// The lines of a list that the library keeps beside a cell's files; none where it is absent. One that is no plain file
/// of the library's own, such as a link or one larger than any list, is not read, and kept as it is.
std::optional<QStringList> ownLinesOf(const CellRecord &record, const QString &fileName, QString &error)
{
    constexpr qint64 kLongestBytes = 64 << 10;
    const QString path = QFileInfo(record.source.path).dir().filePath(fileName);
    if (QFileInfo(path).isSymLink()) {
        error = QStringLiteral("it is a link");
        return std::nullopt;
    }
    const OwnFile file = OwnFile::read(path, kLongestBytes);
    if (file.isUnreadable()) {
        error = file.error;
        return std::nullopt;
    }
    return QString::fromUtf8(file.content).split('\n', Qt::SkipEmptyParts);
}

/// The update files that cannot be applied, after those refused at the installation, which come before them.
std::vector<UnappliedUpdate> withLeftBehind(const CellRecord &record, const std::vector<UnappliedUpdate> &unapplied)
{
    QString error;
    const std::optional<QStringList> kept = ownLinesOf(record, kLeftBehindFile, error);
    const QStringList reasons =
        kept ? *kept
             : QStringList(
                   QStringLiteral("The list of the update files that were refused at its installation, %1 beside "
                                  "it, cannot be read (%2) and is kept as it is.")
                       .arg(kLeftBehindFile, error));
    std::vector<UnappliedUpdate> all;
    // Past the last update applied, so that the update drawn stays the one that the cell is at.
    for (const QString &reason : reasons)
        all.push_back({{}, record.source.lastUpdate + 1, 0, UnappliedUpdate::Fault::Damaged, reason});
    all.insert(all.end(), unapplied.begin(), unapplied.end());
    return all;
}

/// Why the catalogue cannot be read, and whether it may not be read, rather than being damaged.
std::pair<bool, QString> catalogueProblemOf(const QString &path, const QString &databaseError)
{
    if (QFileInfo(path).isDir())
        return {true, QStringLiteral("a folder is in its place")};
    // As one on a medium that is not mounted yet; it stays a link, and nothing is made where it leads.
    if (const QFileInfo link(path); link.isSymLink() && !link.exists())
        return {true, QStringLiteral("it links to a file that is not there")};
    if (QFile file(path); !file.open(QIODevice::ReadOnly))
        return {true, file.errorString()};
    // SQLite's words for a file that is no database or a damaged one; anything else, such as a full disk, is no damage.
    const bool isDamaged = databaseError.contains("not a database") || databaseError.contains("malformed");
    return {!isDamaged, databaseError};
}

/// The reason for a failure, or nothing. It names the file and not the folders, which are the library's own or a
/// temporary one, and tell the operator nothing.
QString copyInto(const QDir &folder, const QStringList &files)
{
    for (const QString &file : files) {
        const QString name = storedNameOf(file);
        if (const support::WriteResult result = support::copyFile(file, folder.filePath(name)); !result)
            return QStringLiteral("%1 cannot be copied: %2").arg(name, result.error.section(": ", -1));
    }
    return {};
}

QStringList foldersOf(const QStringList &files)
{
    QStringList folders;
    for (const QString &file : files)
        folders << QFileInfo(file).path();
    folders.removeDuplicates();
    return folders;
}

/// Removes the folder of a cell that goes, or only the cell's own files where the folder holds another cell: one that
/// is listed, or one that no row lists, such as one whose row a damaged catalogue lost, which is listed again from
/// there at the next start.
void removeFilesOf(const CellRecord &cell, const QString &folder, bool isShared)
{
    const QString base = QFileInfo(cell.source.path).fileName();
    const QFileInfoList bases = QDir(folder).entryInfoList({"*.000"}, QDir::Files | QDir::NoSymLinks);
    if (!isShared && std::ranges::all_of(bases, [&](const QFileInfo &file) { return file.fileName() == base; })) {
        support::removeTree(folder);
        return;
    }
    for (const QString &file : QStringList(cell.source.path) + updateFilesOf(cell.source.path))
        support::removeTree(file);
}

/// The source of the standing message about the updates of a cell, apart from the one about the cell itself.
std::string unappliedKeyOf(const QString &basePath)
{
    return (basePath + QStringLiteral(" updates")).toStdString();
}

bool put(CellRecord record, Catalogue &catalogue, ChartSnapshot::Contents &contents)
{
    if (!catalogue.addDataSet(record.dataSet) || !catalogue.store(record))
        return false;
    if (!contents.dataSets.contains(record.dataSet))
        contents.dataSets << record.dataSet;
    std::erase_if(contents.cells, [&record](const CellRecordPtr &cell) { return cell->id == record.id; });
    contents.cells.push_back(std::make_shared<CellRecord>(std::move(record)));
    return true;
}

} // namespace

ChartLibrary::ChartLibrary(const QString &directory, size_t cacheBytes, QObject *parent)
    : QObject(parent),
      m_cellsDirectory(QDir(directory).absoluteFilePath(kCellsFolderName)),
      m_cataloguePath(QDir(directory).absoluteFilePath(kCatalogueFileName)),
      m_catalogue(std::make_unique<Catalogue>(QDir(directory).absolutePath())),
      m_marks(std::make_shared<ReadingMarks>(QDir(directory).absoluteFilePath(kReadingMarksFolderName))),
      m_cache(std::make_shared<CellCache>(cacheBytes)),
      m_current(std::make_shared<CurrentCharts>())
{
    // A cell whose reading stopped the program is left out from then on, so that no start fails twice on it.
    m_cache->setReadingMarks(m_marks);
    m_cache->setReadingHandler([this](const CellRecord &record, const QString &error) { heardReading(record, error); });
    if (!m_marks->isUsable()) {
        // Said once, and it stands until the folder is made, as once a disk has room: what it leaves undone shows only
        // at a later start.
        const QString text = QStringLiteral("Chart cells are read without reading marks, as %1 cannot be a folder of "
                                            "their own: a chart whose reading stops the program stops it again at "
                                            "every start, until that chart is removed.")
                                 .arg(m_marks->folder());
        const std::lock_guard lock(m_unreadableMutex);
        m_cellReports.push_back({.store = DataStore::Charts,
                                 .error = text.toStdString(),
                                 .source = m_marks->folder().toStdString(),
                                 .isStandalone = true});
        m_marksMissingTold = true;
    }

    std::vector<Catalogue::Refusal> refused;
    std::optional<ChartSnapshot::Contents> contents = m_catalogue->read(&refused);
    if (!contents) {
        // Nothing is written to it from now on, so that what it holds is still there once it can be read again; one
        // that is not there, as when the disk has no room to make it, holds nothing to keep.
        HOST_LOG(Error) << "the chart catalogue cannot be read: " << m_catalogue->error();
        std::error_code error;
        const auto status = std::filesystem::symlink_status(QFile::encodeName(m_cataloguePath).toStdString(), error);
        m_catalogueState =
            status.type() == std::filesystem::file_type::not_found ? CatalogueState::Empty : CatalogueState::Kept;
        m_catalogueProblem = m_catalogue->error();
        m_catalogueHeld = m_catalogueState == CatalogueState::Kept && !m_catalogue->isOpen();
        return;
    }
    take(std::move(*contents), refused, false);
}

void ChartLibrary::take(ChartSnapshot::Contents contents, const std::vector<Catalogue::Refusal> &refused,
                        bool keepsFolders)
{
    QSet<QString> named;
    for (const Catalogue::Refusal &row : refused) {
        HOST_LOG(Error) << "The chart catalogue named a file outside the folder of cells, which was left alone: "
                        << row.text;
        m_refusedRows << row.text;
        named += cellFoldersOf(row.path);
    }
    if (keepsFolders) {
        for (const QString &folder : QDir(m_cellsDirectory).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            named << folder;
    }
    // What a cut-short write, a full disk or a lost file leaves lists no cell, though every cell may still be there;
    // nor does a catalogue whose every row was left out.
    const bool listsNone = contents.cells.empty();
    m_current->set(ChartSnapshot(std::move(contents), m_cache));
    if (listsNone) {
        m_catalogueState = CatalogueState::Empty;
        m_listingCause = refused.empty() ? ListingCause::CatalogueEmpty : ListingCause::NoUsableRow;
    } else {
        m_catalogueState = CatalogueState::Listing;
        settleUnlistedFolders(named);
    }
}

bool ChartLibrary::readKeptCatalogue(const std::function<void(CellRecord &)> &complete)
{
    {
        const std::lock_guard lock(m_changeMutex);
        if (!canReadKeptCatalogue() || m_installations > 0)
            return false;
        std::vector<Catalogue::Refusal> refused;
        std::optional<ChartSnapshot::Contents> contents = m_catalogue->read(&refused);
        // Held again meanwhile, perhaps: tried again later.
        if (!contents)
            return false;
        HOST_LOG(Info) << "The chart catalogue can be read again, and lists the cells from now on";
        m_catalogueHeld = false;
        m_catalogueProblem.clear();
        m_recovery.reset();
        m_unlistedFolders.clear();
        // What was told of it stands no more; a listing of the cells that it does not name may take its place.
        m_catalogueReports = {
            {.store = DataStore::Charts, .source = m_cataloguePath.toStdString(), .isStandalone = true}};
        // An installation may be under way meanwhile, so no folder is cleared away.
        take(std::move(*contents), refused, true);
    }
    forgetUnreadable(snapshot());
    emit changed();
    listCellFolders(complete);
    return true;
}

ChartLibrary::~ChartLibrary()
{
    m_cache->setReadingHandler(nullptr);
}

void ChartLibrary::observeWrites(Sqlite::WriteObserver observer)
{
    const std::lock_guard lock(m_changeMutex);
    m_catalogue->observeWrites(std::move(observer));
}

QStringList ChartLibrary::takeRefusedRows()
{
    const std::lock_guard lock(m_changeMutex);
    return std::exchange(m_refusedRows, {});
}

ChartSnapshot ChartLibrary::snapshot() const
{
    return m_current->get();
}

bool ChartLibrary::isLeftOut(const CellRecord &record) const
{
    return m_marks->isLeftOut(record.source.path);
}

void ChartLibrary::setApartReader(ApartReader reader)
{
    m_cache->setApartReader(std::move(reader));
}

void ChartLibrary::setFileReader(FileReader reader)
{
    m_cache->setReader(std::move(reader));
    change([](Catalogue &, ChartSnapshot::Contents &) { return true; });
}

std::vector<StoreWrites> ChartLibrary::takeCatalogueReports()
{
    const std::lock_guard lock(m_changeMutex);
    return std::exchange(m_catalogueReports, {});
}

void ChartLibrary::heardReading(const CellRecord &record, const QString &error)
{
    if (!error.isEmpty()) {
        emit cellFailed(record.info.name, error);
        reportUnreadable(record, error);
        return;
    }
    const std::lock_guard lock(m_unreadableMutex);
    if (m_unreadable.erase(record.source.path) > 0) {
        m_cellReports.push_back(
            {.store = DataStore::Charts, .source = record.source.path.toStdString(), .isStandalone = true});
        publishUnreadable();
    }
}

void ChartLibrary::reportUnreadable(const CellRecord &record, const QString &reason)
{
    QString text =
        QStringLiteral("Chart %1 of dataset %2 cannot be read: %3").arg(record.info.name, record.dataSet, reason);
    if (!text.endsWith('.'))
        text += '.';
    text += QStringLiteral(" It is neither drawn nor checked for dangers until it is installed again.");
    const std::lock_guard lock(m_unreadableMutex);
    // One that was removed or installed anew meanwhile is past telling.
    const ChartSnapshot charts = snapshot();
    if (std::ranges::none_of(charts.cells(),
                             [&](const CellRecordPtr &cell) { return cell->source.path == record.source.path; }))
        return;
    QString &told = m_unreadable[record.source.path];
    if (std::exchange(told, text) != text)
        m_cellReports.push_back({.store = DataStore::Charts,
                                 .error = text.toStdString(),
                                 .source = record.source.path.toStdString(),
                                 .isStandalone = true});
    publishUnreadable();
}

void ChartLibrary::reportUnapplied(const CellRecord &record, const std::vector<UnappliedUpdate> &unapplied,
                                   const QStringList &readPast, const QString &unreadTold)
{
    QStringList reasons;
    int drawnUpdate = record.info.updateNumber;
    for (const UnappliedUpdate &update : unapplied) {
        reasons << update.reason;
        if (update.number <= record.source.lastUpdate)
            drawnUpdate = std::min(drawnUpdate, update.number - 1);
    }
    QStringList texts;
    if (!reasons.isEmpty())
        texts << QStringLiteral("Chart %1 of dataset %2 is drawn at update %3, without the update files that cannot be "
                                "applied: %4")
                     .arg(record.info.name, record.dataSet)
                     .arg(drawnUpdate)
                     .arg(reasons.join(' '));
    if (!unreadTold.isEmpty())
        texts << QStringLiteral(
                     "The list of the warnings that chart %1 of dataset %2 was installed with, %3 beside it, "
                     "cannot be read (%4) and is kept as it is.")
                         .arg(record.info.name, record.dataSet, kReadPastFile, unreadTold) +
                     (readPast.isEmpty()
                          ? QString()
                          : QStringLiteral(" It reads with what may have been said then: %1").arg(readPast.join(' ')));
    else if (!readPast.isEmpty())
        texts << QStringLiteral("Chart %1 of dataset %2 reads otherwise than when it was installed: %3")
                     .arg(record.info.name, record.dataSet, readPast.join(' '));
    const QString text = texts.join(' ');
    const std::lock_guard lock(m_unreadableMutex);
    const ChartSnapshot charts = snapshot();
    if (!text.isEmpty() && std::ranges::none_of(charts.cells(), [&](const CellRecordPtr &cell) {
            return cell->source.path == record.source.path;
        }))
        return;
    const auto told = m_unapplied.find(record.source.path);
    if (told == m_unapplied.end() ? text.isEmpty() : told->second == text)
        return;
    if (text.isEmpty())
        m_unapplied.erase(told);
    else
        m_unapplied[record.source.path] = text;
    m_cellReports.push_back({.store = DataStore::Charts,
                             .error = text.toStdString(),
                             .source = unappliedKeyOf(record.source.path),
                             .isStandalone = true});
}

std::vector<StoreWrites> ChartLibrary::takeCellReports()
{
    const std::lock_guard lock(m_unreadableMutex);
    if (m_marksMissingTold && m_marks->makeFolder()) {
        m_marksMissingTold = false;
        m_cellReports.push_back(
            {.store = DataStore::Charts, .source = m_marks->folder().toStdString(), .isStandalone = true});
    }
    return std::exchange(m_cellReports, {});
}

void ChartLibrary::forgetUnreadable(const ChartSnapshot &charts)
{
    const std::lock_guard lock(m_unreadableMutex);
    if (m_unreadable.empty() && m_unapplied.empty())
        return;
    QSet<QString> listed;
    for (const CellRecordPtr &cell : charts.cells())
        listed << cell->source.path;
    for (auto told = m_unapplied.begin(); told != m_unapplied.end();) {
        if (listed.contains(told->first)) {
            ++told;
            continue;
        }
        m_cellReports.push_back(
            {.store = DataStore::Charts, .source = unappliedKeyOf(told->first), .isStandalone = true});
        told = m_unapplied.erase(told);
    }
    for (auto told = m_unreadable.begin(); told != m_unreadable.end();) {
        if (listed.contains(told->first)) {
            ++told;
            continue;
        }
        m_cellReports.push_back(
            {.store = DataStore::Charts, .source = told->first.toStdString(), .isStandalone = true});
        told = m_unreadable.erase(told);
    }
    publishUnreadable();
}

void ChartLibrary::publishUnreadable()
{
    QSet<QString> paths;
    for (const auto &[path, told] : m_unreadable)
        paths << path;
    m_current->setUnreadable(std::move(paths));
}

CellRecord ChartLibrary::recordInFolder(const QString &basePath, QString *error) const
{
    CellRecord record{0, dataSetInFolder(QFileInfo(basePath).dir()), {basePath}, {}, {}, {}};
    record.info.name = cellNameOf(basePath);
    if (QFile base(basePath); base.open(QIODevice::ReadOnly))
        record.source.encrypted = looksEncrypted(base.read(1024));

    // An update that cannot be read, or one that cancels the cell, ends what counts of those beside it.
    QList<int> lastUpdates;
    for (const QString &update : updateFilesOf(basePath))
        lastUpdates.prepend(QFileInfo(update).suffix().toInt() - 1);
    lastUpdates.prepend(CellSource::kAllUpdates);
    for (const int lastUpdate : lastUpdates) {
        CellSource source = record.source;
        source.lastUpdate = lastUpdate;
        const CellReading reading = m_cache->read(source);
        if (!reading.cell) {
            HOST_LOG(Warning) << "Chart " << record.info.name << " in the library: " << reading.error;
            // What the newest of them says, which is what the operator would install again.
            if (error && error->isEmpty())
                *error = reading.error;
            continue;
        }
        record.info = reading.cell->info();
        record.source.lastUpdate = record.info.updateNumber;
        record.state.latestUpdate = record.info.updateNumber;
        const QString next =
            QStringLiteral("%1.%2").arg(basePath.chopped(4)).arg(record.info.updateNumber + 1, 3, 10, QChar('0'));
        QString ignored;
        const std::optional<QByteArray> bytes =
            QFileInfo::exists(next) ? m_cache->reader()(source, next, ignored) : std::nullopt;
        const std::optional<FileIdentity> identity = bytes ? identify(*bytes) : std::nullopt;
        record.state.withdrawn = identity && identity->edition == 0;
        break;
    }
    return record;
}

void ChartLibrary::recoverCells(const std::function<void(CellRecord &)> &complete)
{
    listCellFolders(complete);
    readCellsListedByName(complete);
}

void ChartLibrary::listCellFolders(const std::function<void(CellRecord &)> &complete)
{
    // Beside a catalogue that lists cells, only the folders that it does not name.
    const bool isPartial = m_catalogueState == CatalogueState::Listing;
    if (isPartial && m_unlistedFolders.isEmpty())
        return;

    // By dataset and name: a killed replacement may have left an older copy of a cell beside the newer one.
    std::map<std::pair<QString, QString>, QStringList> bases;
    const QDir cells(m_cellsDirectory);
    for (const QFileInfo &folder : cells.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (isPartial && !m_unlistedFolders.contains(folder.fileName()))
            continue;
        for (const QFileInfo &base : QDir(folder.filePath()).entryInfoList({"*.000"}, QDir::Files | QDir::NoSymLinks)) {
            if (support::isPathStep(folder.fileName()) && support::isPathStep(base.fileName()))
                bases[{dataSetInFolder(QDir(folder.filePath())), cellNameOf(base.filePath())}] << base.filePath();
        }
    }
    std::vector<CellRecord> found;
    for (const auto &[key, paths] : bases) {
        if (paths.size() == 1) {
            // Listed at once, so that a start ended before its cells are read keeps every one; they are read apart.
            CellRecord record{0, key.first, {paths[0]}, {}, {}, {}};
            record.info.name = key.second;
            if (QFile base(paths[0]); base.open(QIODevice::ReadOnly))
                record.source.encrypted = looksEncrypted(base.read(1024));
            found.push_back(std::move(record));
        } else {
            // Seldom more than two, so they are read now to tell the newest.
            CellRecord newest = recordInFolder(paths[0]);
            for (const QString &path : paths.mid(1)) {
                if (CellRecord record = recordInFolder(path); std::tie(record.info.edition, record.info.updateNumber) >
                                                              std::tie(newest.info.edition, newest.info.updateNumber))
                    newest = std::move(record);
            }
            found.push_back(std::move(newest));
        }
        if (complete)
            complete(found.back());
    }
    // A row of the catalogue whose file is not there, as when the name of its folder was damaged, gives such a cell its
    // place, with what was decided about it; but for one whose folder is there and would go with the row, with
    // whatever is left in it.
    const ChartSnapshot before = snapshot();
    const auto isLost = [&before](const CellRecordPtr &row) {
        const QString folder = QFileInfo(row->source.path).absolutePath();
        const auto holdsIt = [&](const CellRecordPtr &cell) {
            return cell != row && QFileInfo(cell->source.path).absolutePath() == folder;
        };
        return !QFileInfo(row->source.path).isFile() &&
               (!QFileInfo::exists(folder) || std::ranges::any_of(before.cells(), holdsIt));
    };
    for (CellRecord &record : found) {
        const auto lost = std::ranges::find_if(before.cells(), [&](const CellRecordPtr &cell) {
            return cell->info.name == record.info.name &&
                   (cell->dataSet == record.dataSet || record.dataSet == kRecoveredDataSet) && isLost(cell);
        });
        if (lost == before.cells().end())
            continue;
        record.id = (*lost)->id;
        record.dataSet = (*lost)->dataSet;
        record.state = (*lost)->state;
    }

    const bool kept = m_catalogueState == CatalogueState::Kept;
    const bool listed = !kept && !found.empty() && change([&](Catalogue &catalogue, ChartSnapshot::Contents &contents) {
        return std::ranges::all_of(found, [&](const CellRecord &record) { return put(record, catalogue, contents); });
    });
    if (!listed && !found.empty()) {
        // Shown all the same; the folders stay, and are listed at the next start that can store them.
        const std::lock_guard lock(m_changeMutex);
        const ChartSnapshot shown = snapshot();
        ChartSnapshot::Contents contents{shown.dataSets(), shown.cells()};
        qint64 id = 0;
        for (CellRecord &record : found) {
            std::erase_if(contents.cells, [&record](const CellRecordPtr &cell) { return cell->id == record.id; });
            record.id = --id;
            if (!contents.dataSets.contains(record.dataSet))
                contents.dataSets << record.dataSet;
            contents.cells.push_back(std::make_shared<CellRecord>(std::move(record)));
        }
        m_current->set(ChartSnapshot(std::move(contents), m_cache));
    }
    if (!listed && !found.empty())
        emit changed();

    const std::lock_guard lock(m_changeMutex);
    m_unlistedFolders.clear();
    m_recovery = Recovery{.cells = int(found.size()), .isStored = listed};
    if (kept || !found.empty())
        reportRecovery({});
    m_catalogueState = kept ? CatalogueState::Kept : CatalogueState::Listing;
}

void ChartLibrary::reportRecovery(const QStringList &unread)
{
    const int count = m_recovery->cells;
    const bool isPartial = m_listingCause == ListingCause::CellsUnnamed;
    const QString unreadText =
        unread.isEmpty() ? QString()
        : unread.size() == 1
            ? QStringLiteral(" (%1 cannot be read yet and is listed by its name alone)").arg(unread[0])
            : QStringLiteral(" (%1 cannot be read yet and are listed by their names alone)").arg(unread.join(", "));
    const QString where = isPartial ? QStringLiteral("that it did not name") : QStringLiteral("found in the library");
    const QString shown = count == 0 ? QStringLiteral("no cell was found in the library")
                          : count == 1
                              ? QStringLiteral("the one cell %1 is shown%2").arg(where, unreadText)
                              : QStringLiteral("the %1 cells %2 are shown%3").arg(count).arg(where, unreadText);
    // One report of the catalogue, the latest.
    m_catalogueReports.clear();
    if (m_catalogueState == CatalogueState::Kept) {
        const auto [isUnreadable, problem] = catalogueProblemOf(m_cataloguePath, m_catalogueProblem);
        const QString consequence = shown + ", and no change to the charts can be saved until it can be read";
        m_catalogueReports.push_back(isUnreadable
                                         ? unreadableReport(DataStore::Charts, m_cataloguePath, problem, consequence)
                                         : damagedReport(DataStore::Charts, m_cataloguePath, problem, consequence));
    } else {
        const QString state = isPartial ? QStringLiteral("did not name every cell in the library")
                              : m_listingCause == ListingCause::NoUsableRow
                                  ? QStringLiteral("named no cell that could be used")
                                  : QStringLiteral("was empty or missing");
        const QString text =
            QStringLiteral("The chart catalogue %1 %2: %3, listed again from their folders%4.")
                .arg(m_cataloguePath, state, shown,
                     m_recovery->isStored ? QString()
                                          : QStringLiteral(", though the list cannot be stored until there is room"));
        HOST_LOG(Warning) << text;
        m_catalogueReports.push_back({.store = DataStore::Charts,
                                      .error = text.toStdString(),
                                      .source = m_cataloguePath.toStdString(),
                                      .isStandalone = true});
    }
}

void ChartLibrary::readCellsListedByName(const std::function<void(CellRecord &)> &complete, std::stop_token stop)
{
    // In batches, since each change redraws the charts and stores the catalogue.
    constexpr qint64 kBatchMs = 500;
    std::vector<CellRecord> batch;
    QElapsedTimer sinceBatch;
    sinceBatch.start();
    const ChartSnapshot listed = snapshot();
    for (const CellRecordPtr &cell : listed.cells()) {
        if (stop.stop_requested())
            break;
        if (cell->info.edition != 0)
            continue;
        QString error;
        CellRecord record = recordInFolder(cell->source.path, &error);
        if (record.info.edition == 0) {
            reportUnreadable(*cell, error);
            continue;
        }
        record.id = cell->id;
        if (complete)
            complete(record);
        batch.push_back(std::move(record));
        if (sinceBatch.elapsed() >= kBatchMs) {
            fillIn(std::exchange(batch, {}));
            sinceBatch.restart();
        }
    }
    if (!batch.empty())
        fillIn(std::move(batch));
    if (stop.stop_requested())
        return;

    QStringList unread;
    const ChartSnapshot read = snapshot();
    for (const CellRecordPtr &cell : read.cells()) {
        if (cell->info.edition == 0)
            unread << cell->info.name;
    }
    const std::lock_guard lock(m_changeMutex);
    if (m_recovery && !unread.isEmpty())
        reportRecovery(unread);
}

void ChartLibrary::checkCells(std::stop_token stop)
{
    const ChartSnapshot charts = snapshot();
    const FileReader reader = m_cache->reader();
    for (const CellRecordPtr &cell : charts.cells()) {
        if (stop.stop_requested())
            return;
        // One listed by its name alone has been told of already when it could not be read.
        if (cell->info.edition == 0)
            continue;
        if (const QString leftOut = m_cache->settleDoubt(cell->source, cell->origin); !leftOut.isEmpty()) {
            reportUnreadable(*cell, leftOut);
            continue;
        }
        // What reads the files here, a decryption among them, may stop the program as a reading of the cell may.
        std::vector<UnappliedUpdate> unapplied;
        QStringList warnings;
        const QString fault = m_marks->whileReading(
            cell->source.path, cell->origin, [&] { return faultOfFiles(cell->source, reader, &unapplied, &warnings); });
        if (!fault.isEmpty()) {
            HOST_LOG(Error) << "Chart " << cell->info.name << ": " << fault;
            reportUnreadable(*cell, fault);
            continue;
        }
        for (const UnappliedUpdate &update : unapplied)
            HOST_LOG(Warning) << "Chart " << cell->info.name << ": " << update.reason;
        // What the installation said stands; what the files do wrong since, such as a copy cut between two records,
        // is said until the chart is installed again.
        QString unread;
        const QStringList told = ownLinesOf(*cell, kReadPastFile, unread).value_or(QStringList());
        warnings.erase(std::remove_if(warnings.begin(), warnings.end(),
                                      [&told](const QString &warning) { return told.contains(warning); }),
                       warnings.end());
        reportUnapplied(*cell, withLeftBehind(*cell, unapplied), warnings, unread);
    }
}

void ChartLibrary::fillIn(std::vector<CellRecord> records)
{
    // What was done to a cell meanwhile stands; one removed or installed anew meanwhile is left as it is.
    const auto replace = [](CellRecord &record, ChartSnapshot::Contents &contents) {
        const auto at =
            std::ranges::find_if(contents.cells, [&](const CellRecordPtr &cell) { return cell->id == record.id; });
        if (at == contents.cells.end() || (*at)->source.path != record.source.path || (*at)->info.edition != 0)
            return false;
        record.dataSet = (*at)->dataSet;
        const CellState read = std::exchange(record.state, (*at)->state);
        record.state.withdrawn = read.withdrawn;
        record.state.latestUpdate = std::max(record.state.latestUpdate, read.latestUpdate);
        if (read.permitExpiryMs != 0)
            record.state.permitExpiryMs = read.permitExpiryMs;
        *at = std::make_shared<CellRecord>(record);
        return true;
    };
    // Those of a catalogue that is kept as it is, or that could not store the list, are shown only.
    const bool isStored = m_catalogueState != CatalogueState::Kept;
    const auto isShownOnly = [isStored](const CellRecord &record) { return !isStored || record.id < 0; };
    change([&](Catalogue &catalogue, ChartSnapshot::Contents &contents) {
        for (CellRecord &record : records) {
            if (!isShownOnly(record) && replace(record, contents) && !catalogue.store(record))
                return false;
        }
        return true;
    });
    if (std::ranges::none_of(records, isShownOnly))
        return;
    {
        const std::lock_guard lock(m_changeMutex);
        const ChartSnapshot before = snapshot();
        ChartSnapshot::Contents contents{before.dataSets(), before.cells()};
        for (CellRecord &record : records) {
            if (isShownOnly(record))
                replace(record, contents);
        }
        m_current->set(ChartSnapshot(std::move(contents), m_cache));
    }
    emit changed();
}

std::vector<CellInstallation> ChartLibrary::installFolder(const QString &path, QString dataSet)
{
    if (dataSet.isEmpty())
        dataSet = dataSetNameFor(path);

    std::vector<CellInstallation> results;
    for (const FoundCell &found : findCells(path)) {
        const QString name = cellNameOf(found.basePath);
        const CellRecordPtr installed = snapshot().find(dataSet, name);
        if (installed && installed->origin == fingerprintOf(found.basePath, found.updatePaths) &&
            faultOfFiles(installed->source, m_cache->reader()).isEmpty() && !m_marks->isLeftOut(installed->source.path))
            results.push_back({name, Outcome::AlreadyInstalled, {}, installed});
        else if (const QString damage = damageOf(found); !damage.isEmpty())
            results.push_back({name, Outcome::Failed, damage, {}});
        else
            results.push_back(installCell(dataSet, {found.basePath},
                                          {.visible = !installed || installed->state.visible}, found.updatePaths));
    }
    if (results.empty())
        results.push_back({path, Outcome::Failed, QStringLiteral("No chart cells were found in %1.").arg(path), {}});
    return results;
}

void ChartLibrary::removeRecoveredCopy(const CellRecord &installed)
{
    if (installed.dataSet == kRecoveredDataSet)
        return;
    // The same files, updates and all: nothing of the copy is lost.
    const auto filesOf = [](const QString &basePath) -> std::optional<QByteArrayList> {
        QByteArrayList files;
        for (const QString &path : QStringList(basePath) + updateFilesOf(basePath)) {
            const std::optional<QByteArray> bytes = support::readFile(path);
            if (!bytes)
                return std::nullopt;
            files << *bytes;
        }
        return files;
    };
    const CellRecordPtr copy = snapshot().find(kRecoveredDataSet, installed.info.name);
    if (!copy || QFileInfo(copy->source.path).fileName() != QFileInfo(installed.source.path).fileName())
        return;
    const std::optional<QByteArrayList> copied = filesOf(copy->source.path);
    if (!copied || copied != filesOf(installed.source.path) || !removeCell(copy->id))
        return;
    const ChartSnapshot charts = snapshot();
    if (std::ranges::none_of(charts.cells(),
                             [](const CellRecordPtr &cell) { return cell->dataSet == kRecoveredDataSet; }))
        removeDataSet(kRecoveredDataSet);
}

CellInstallation ChartLibrary::installCell(const QString &dataSet, const CellSource &source, const CellState &state,
                                           const QStringList &files, const std::vector<UnappliedUpdate> &leftBehind)
{
    const QString name = cellNameOf(source.path);
    const auto failure = [&name](const QString &error) { return CellInstallation{name, Outcome::Failed, error, {}}; };

    // A catalogue taken late lists the folders that it does not name, and so never while one is being filled.
    {
        const std::lock_guard lock(m_changeMutex);
        ++m_installations;
    }
    const auto ended = qScopeGuard([this] {
        const std::lock_guard lock(m_changeMutex);
        --m_installations;
    });
    // Each installation has a new folder, which counts only once the catalogue names it.
    QDir().mkpath(m_cellsDirectory);
    QTemporaryDir folder(m_cellsDirectory + '/' + name + "-XXXXXX");
    if (!folder.isValid())
        return failure(QStringLiteral("%1 cannot be stored: %2").arg(name, folder.errorString()));

    QStringList others = updateFilesOf(source.path) + files;
    others.removeDuplicates();
    others.erase(std::remove_if(others.begin(), others.end(),
                                [&leftBehind](const QString &path) {
                                    return std::ranges::any_of(leftBehind, [&path](const UnappliedUpdate &update) {
                                        return update.fileName.compare(QFileInfo(path).fileName(),
                                                                       Qt::CaseInsensitive) == 0;
                                    });
                                }),
                 others.end());
    if (const QString error = copyInto(folder.path(), QStringList(source.path) + others); !error.isEmpty())
        return failure(error);
    if (const support::WriteResult written =
            support::writeFile(QDir(folder.path()).filePath(kDataSetFile), dataSet.toUtf8());
        !written)
        return failure(QStringLiteral("%1 cannot be stored: %2").arg(name, written.error.section(": ", -1)));

    CellRecord record{0, dataSet, source, fingerprintOf(source.path, others), state, {}};
    record.source.path = folder.filePath(storedNameOf(source.path));
    // Installed again, from wherever, a cell whose reading stopped the program is tried again: apart from the program
    // first, so that one which stops every reading is not installed at every start only to stop it again.
    if (m_marks->isLeftOutOrInDoubt(name, record.origin)) {
        if (const QString fault = m_cache->faultApart(record.source, record.origin); !fault.isEmpty()) {
            HOST_LOG(Error) << "Chart " << name << " is not installed again from " << source.path
                            << ", as reading it apart from the program failed: " << fault;
            return failure(QStringLiteral("%1 is left out: reading it stopped the program when it was last tried, and "
                                          "it stops a reading apart from the program too.")
                               .arg(name));
        }
        m_marks->settle({}, record.origin, {});
    }
    const CellReading reading = m_cache->read(record.source, record.origin);
    if (!reading.cell)
        return failure(reading.error);
    record.info = reading.cell->info();
    // An update that cannot be applied stays beside the cell, past its last update, and is named at every start.
    const auto isAskedFor = [&](const UnappliedUpdate &update) { return update.number <= record.source.lastUpdate; };
    const auto stopped = std::ranges::find_if(reading.unapplied, isAskedFor);
    if (stopped != reading.unapplied.end()) {
        record.source.lastUpdate = record.info.updateNumber;
        // What is left brings nothing that the installed cell lacks, and the update that stopped it is the reason.
        if (const CellRecordPtr former = snapshot().find(dataSet, record.info.name);
            former && std::tie(record.info.edition, record.info.updateNumber) <=
                          std::tie(former->info.edition, former->info.updateNumber))
            return failure(stopped->reason);
    }

    const ReferencedFiles referenced = referencedFiles(*reading.cell, foldersOf(QStringList(source.path) + others));
    if (const QString error = copyInto(folder.path(), referenced.found); !error.isEmpty())
        return failure(error);
    // Told at the installation; what cannot be kept is told again at the next start.
    if (const support::WriteResult written =
            reading.warnings.isEmpty()
                ? support::WriteResult{}
                : support::writeFile(QDir(folder.path()).filePath(kReadPastFile), reading.warnings.join('\n').toUtf8());
        !written)
        HOST_LOG(Warning) << "What " << name << " was installed with cannot be kept: " << written.error;
    QStringList leftBehindReasons;
    for (const UnappliedUpdate &update : leftBehind)
        leftBehindReasons << update.reason;
    if (const support::WriteResult written = leftBehind.empty()
                                                 ? support::WriteResult{}
                                                 : support::writeFile(QDir(folder.path()).filePath(kLeftBehindFile),
                                                                      leftBehindReasons.join('\n').toUtf8());
        !written)
        HOST_LOG(Warning) << "The update files that " << name
                          << " was installed without are not named at later starts: " << written.error;
    if (const QString error = enter(std::move(record)); !error.isEmpty())
        return failure(error);
    folder.setAutoRemove(false);
    QSet<QString> listed;
    for (const CellRecordPtr &cell : snapshot().cells())
        listed << QDir::cleanPath(cell->source.path);
    m_marks->forget(name, listed);
    const CellRecordPtr installed = snapshot().find(dataSet, name);
    if (installed) {
        reportUnapplied(*installed, withLeftBehind(*installed, reading.unapplied));
        removeRecoveredCopy(*installed);
    }
    return {name, Outcome::Installed, {}, installed, referenced.missing, reading.unapplied, reading.warnings};
}

QString ChartLibrary::enter(CellRecord record)
{
    QString error = QStringLiteral("%1 cannot be entered in the chart catalogue.").arg(record.info.name);
    const bool entered = change([&](Catalogue &catalogue, ChartSnapshot::Contents &contents) {
        if (const CellRecordPtr former = snapshot().find(record.dataSet, record.info.name)) {
            const CellInfo &installed = former->info;
            if (std::tie(record.info.edition, record.info.updateNumber) <
                std::tie(installed.edition, installed.updateNumber)) {
                error = QStringLiteral("A newer %1 is installed already.").arg(installed.name);
                return false;
            }
            record.id = former->id;
        }
        return put(record, catalogue, contents);
    });
    return entered ? QString() : error;
}

QStringList ChartLibrary::takeLeftOutCells()
{
    const std::lock_guard lock(m_changeMutex);
    if (std::exchange(m_leftOutTaken, true))
        return {};
    // One that is listed is named by a standing message of its own, for as long as it is left out.
    QSet<QString> listed;
    for (const CellRecordPtr &cell : snapshot().cells())
        listed << QDir::cleanPath(cell->source.path);
    QStringList names;
    for (const ReadingMarks::Unended &cell : m_marks->leftOut()) {
        if (!listed.contains(cell.path))
            names << cell.name;
    }
    names.removeDuplicates();
    return names;
}

bool ChartLibrary::setVisible(const std::vector<qint64> &cellIds, bool visible)
{
    return changeCells(cellIds, [visible](CellRecord &record) {
        record.state.visible = visible;
        record.state.setAside = false;
    });
}

bool ChartLibrary::setAside(qint64 cellId)
{
    return changeCells({cellId}, [](CellRecord &record) { record.state.setAside = true; });
}

bool ChartLibrary::setState(qint64 cellId, const CellState &state)
{
    return changeCells({cellId}, [&state](CellRecord &record) { record.state = state; });
}

bool ChartLibrary::setPermitExpiry(qint64 cellId, qint64 expiryMs)
{
    return changeCells({cellId}, [expiryMs](CellRecord &record) { record.state.permitExpiryMs = expiryMs; });
}

bool ChartLibrary::setLastUpdate(qint64 cellId, int updateNumber)
{
    const CellRecordPtr installed = snapshot().find(cellId);
    if (!installed)
        return false;
    CellRecord wanted = *installed;
    wanted.source.lastUpdate = updateNumber;
    const CellPtr cell = m_cache->load(wanted);
    return cell && changeCells({cellId}, [&](CellRecord &record) {
               if (record.source.path != wanted.source.path)
                   return; // It was installed anew meanwhile.
               record.source = wanted.source;
               record.state.latestUpdate = std::max(record.state.latestUpdate, record.info.updateNumber);
               record.info = cell->info();
           });
}

bool ChartLibrary::addDataSet(const QString &name)
{
    return change([&name](Catalogue &catalogue, ChartSnapshot::Contents &contents) {
        if (!contents.dataSets.contains(name))
            contents.dataSets << name;
        return catalogue.addDataSet(name);
    });
}

bool ChartLibrary::removeCell(qint64 cellId)
{
    return change([cellId](Catalogue &catalogue, ChartSnapshot::Contents &contents) {
        const auto doomed = [cellId](const CellRecordPtr &cell) { return cell->id == cellId; };
        return std::erase_if(contents.cells, doomed) > 0 && catalogue.removeCell(cellId);
    });
}

bool ChartLibrary::removeDataSet(const QString &name)
{
    return change([&name](Catalogue &catalogue, ChartSnapshot::Contents &contents) {
        std::erase_if(contents.cells, [&name](const CellRecordPtr &cell) { return cell->dataSet == name; });
        return contents.dataSets.removeOne(name) && catalogue.removeDataSet(name);
    });
}

bool ChartLibrary::change(const Edit &edit)
{
    {
        const std::lock_guard lock(m_changeMutex);
        if (m_catalogueState == CatalogueState::Kept)
            return false;
        const ChartSnapshot before = snapshot();
        ChartSnapshot::Contents contents{before.dataSets(), before.cells()};
        if (!m_catalogue->transaction([&] { return edit(*m_catalogue, contents); }))
            return false;

        const ChartSnapshot after(std::move(contents), m_cache);
        m_current->set(after);
        forgetUnreadable(after);
        // A restored catalogue may place two cells in one folder: it goes only with the last of them, and each of the
        // others takes only its own files.
        QSet<QString> kept;
        QSet<QString> listed;
        for (const CellRecordPtr &cell : after.cells()) {
            kept << ownFolderOf(*cell, m_cellsDirectory);
            listed << QDir::cleanPath(cell->source.path);
        }
        for (const CellRecordPtr &cell : before.cells()) {
            const CellRecordPtr successor = after.find(cell->id);
            const QString folder = ownFolderOf(*cell, m_cellsDirectory);
            if ((!successor || successor->source.path != cell->source.path) && !folder.isEmpty() &&
                !listed.contains(QDir::cleanPath(cell->source.path)))
                removeFilesOf(*cell, folder, kept.contains(folder));
            // One that is removed is no longer left out, nor named as such at every start.
            if (!successor)
                m_marks->forget(cell->info.name, listed);
        }
    }
    emit changed();
    return true;
}

bool ChartLibrary::changeCells(const std::vector<qint64> &cellIds, const std::function<void(CellRecord &)> &edit)
{
    return change([&](Catalogue &catalogue, ChartSnapshot::Contents &contents) {
        return std::all_of(cellIds.begin(), cellIds.end(), [&](qint64 id) {
            const CellRecordPtr installed = snapshot().find(id);
            if (!installed)
                return false;
            CellRecord record = *installed;
            edit(record);
            return put(std::move(record), catalogue, contents);
        });
    });
}

void ChartLibrary::settleUnlistedFolders(const QSet<QString> &kept)
{
    const ChartSnapshot charts = snapshot();
    QSet<QString> listed;
    // A row whose file is not there, such as one whose folder's name was damaged, tells nothing of the folders.
    std::vector<CellRecordPtr> usable;
    for (const CellRecordPtr &cell : charts.cells()) {
        listed << folderNameOf(*cell);
        if (QFileInfo(cell->source.path).isFile())
            usable.push_back(cell);
    }
    // A folder holding another copy of a listed cell: the new one of a replacement that was killed before the catalogue
    // named it, or the old one of a replacement killed after. One from before cells told their dataset may be either.
    const auto isOtherCopy = [&usable](const QDir &folder, const QString &cellName) {
        const bool tellsDataSet = QFileInfo::exists(folder.filePath(kDataSetFile));
        const QString dataSet = dataSetInFolder(folder);
        return std::ranges::any_of(usable, [&](const CellRecordPtr &cell) {
            return cell->info.name == cellName && (!tellsDataSet || cell->dataSet == dataSet);
        });
    };

    const QDir cells(m_cellsDirectory);
    for (const QFileInfo &entry : cells.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString name = entry.fileName();
        if (listed.contains(name))
            continue;
        // A link is no folder of the library's; removing it leaves what it leads to alone.
        if (entry.isSymLink()) {
            if (!kept.contains(name))
                support::removeTree(entry.filePath());
            continue;
        }
        const QDir folder(entry.filePath());
        const QFileInfoList bases = folder.entryInfoList({"*.000"}, QDir::Files | QDir::NoSymLinks);
        const bool isLeftOver =
            !usable.empty() && (bases.isEmpty() || std::ranges::all_of(bases, [&](const QFileInfo &base) {
                                    return isOtherCopy(folder, cellNameOf(base.filePath()));
                                }));
        if (isLeftOver && !kept.contains(name))
            support::removeTree(entry.filePath());
        else if (!isLeftOver && !bases.isEmpty())
            m_unlistedFolders << name;
    }
    if (!m_unlistedFolders.isEmpty())
        m_listingCause = ListingCause::CellsUnnamed;
}

QString folderNameFor(const QString &path)
{
    const QFileInfo given(path);
    QDir folder(QDir::cleanPath(given.isFile() ? given.absolutePath() : given.absoluteFilePath()));
    if (folder.dirName().compare("ENC_ROOT", Qt::CaseInsensitive) == 0)
        folder.cdUp();
    return folder.isRoot() ? QString() : folder.dirName();
}

QString dataSetNameFor(const QString &path)
{
    return plainDataSetName(folderNameFor(path));
}

QString plainDataSetName(const QString &text)
{
    constexpr int kLongest = 40;
    // The characters that the chart panel lets the operator type, among them the run from '_' to 'ё'.
    const auto isAllowed = [](char16_t c) {
        return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
               (c >= u'\u0410' && c <= u'\u044F') || c == u'\u0401' || (c >= u'_' && c <= u'\u0451');
    };
    QString name;
    for (const QChar character : support::fileNameOf(text, {}, kLongest))
        name += isAllowed(character.unicode()) ? character : QChar('_');
    return name.isEmpty() ? QStringLiteral("Charts") : name;
}

ChartSnapshot CurrentCharts::get() const
{
    const std::lock_guard lock(m_mutex);
    return m_snapshot;
}

void CurrentCharts::set(ChartSnapshot snapshot)
{
    const std::lock_guard lock(m_mutex);
    m_snapshot = std::move(snapshot);
}

bool CurrentCharts::isUnreadable(const QString &basePath) const
{
    const std::lock_guard lock(m_mutex);
    return m_unreadable.contains(basePath);
}

void CurrentCharts::setUnreadable(QSet<QString> basePaths)
{
    const std::lock_guard lock(m_mutex);
    m_unreadable = std::move(basePaths);
}

} // namespace host
