#include "host/engine/chart/ChartLibrary.h"

#include "host/engine/chart/Catalogue.h"
#include "host/engine/chart/CellCache.h"
#include "host/engine/chart/CellFolder.h"
#include "host/framework/Logger.h"
#include "platform/support/AtomicFile.h"
#include "platform/support/FileNames.h"

#include <QSet>
#include <QTemporaryDir>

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
      m_catalogue(std::make_unique<Catalogue>(QDir(directory).absolutePath())),
      m_cache(std::make_shared<CellCache>(cacheBytes)),
      m_current(std::make_shared<CurrentCharts>())
{
    m_cache->setFailureHandler([this](const QString &name, const QString &error) { emit cellFailed(name, error); });

    std::vector<Catalogue::Refusal> refused;
    std::optional<ChartSnapshot::Contents> contents = m_catalogue->read(&refused);
    if (!contents) {
        HOST_LOG(Error) << "the chart catalogue cannot be read: " << m_catalogue->error();
        return;
    }
    QSet<QString> named;
    for (const Catalogue::Refusal &row : refused) {
        HOST_LOG(Error) << "The chart catalogue named a file outside the folder of cells, which was left alone: "
                        << row.text;
        m_refusedRows << row.text;
        named += cellFoldersOf(row.path);
    }
    m_current->set(ChartSnapshot(std::move(*contents), m_cache));
    removeUnlistedFolders(named);
}

ChartLibrary::~ChartLibrary()
{
    m_cache->setFailureHandler(nullptr);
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

void ChartLibrary::setFileReader(FileReader reader)
{
    m_cache->setReader(std::move(reader));
    change([](Catalogue &, ChartSnapshot::Contents &) { return true; });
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
            QFile::exists(installed->source.path))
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

CellInstallation ChartLibrary::installCell(const QString &dataSet, const CellSource &source, const CellState &state,
                                           const QStringList &files)
{
    const QString name = cellNameOf(source.path);
    const auto failure = [&name](const QString &error) { return CellInstallation{name, Outcome::Failed, error, {}}; };

    // Each installation has a new folder, which counts only once the catalogue names it.
    QDir().mkpath(m_cellsDirectory);
    QTemporaryDir folder(m_cellsDirectory + '/' + name + "-XXXXXX");
    if (!folder.isValid())
        return failure(QStringLiteral("%1 cannot be stored: %2").arg(name, folder.errorString()));

    QStringList others = updateFilesOf(source.path) + files;
    others.removeDuplicates();
    if (const QString error = copyInto(folder.path(), QStringList(source.path) + others); !error.isEmpty())
        return failure(error);

    CellRecord record{0, dataSet, source, fingerprintOf(source.path, others), state, {}};
    record.source.path = folder.filePath(storedNameOf(source.path));
    const CellReading reading = m_cache->read(record.source);
    if (!reading.cell)
        return failure(reading.error);
    record.info = reading.cell->info();

    const ReferencedFiles referenced = referencedFiles(*reading.cell, foldersOf(QStringList(source.path) + others));
    if (const QString error = copyInto(folder.path(), referenced.found); !error.isEmpty())
        return failure(error);
    if (const QString error = enter(std::move(record)); !error.isEmpty())
        return failure(error);
    folder.setAutoRemove(false);
    return {name, Outcome::Installed, {}, snapshot().find(dataSet, name), referenced.missing};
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
        const ChartSnapshot before = snapshot();
        ChartSnapshot::Contents contents{before.dataSets(), before.cells()};
        if (!m_catalogue->transaction([&] { return edit(*m_catalogue, contents); }))
            return false;

        const ChartSnapshot after(std::move(contents), m_cache);
        m_current->set(after);
        // A restored catalogue may place two cells in one folder: it goes only with the last of them.
        QSet<QString> kept;
        for (const CellRecordPtr &cell : after.cells())
            kept << ownFolderOf(*cell, m_cellsDirectory);
        for (const CellRecordPtr &cell : before.cells()) {
            const CellRecordPtr successor = after.find(cell->id);
            const QString folder = ownFolderOf(*cell, m_cellsDirectory);
            if ((!successor || successor->source.path != cell->source.path) && !folder.isEmpty() &&
                !kept.contains(folder))
                QDir(folder).removeRecursively();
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

/// Clears away what an installation or a removal left behind when it was killed.
void ChartLibrary::removeUnlistedFolders(const QSet<QString> &kept) const
{
    const ChartSnapshot charts = snapshot();
    QSet<QString> listed = kept;
    for (const CellRecordPtr &cell : charts.cells())
        listed << folderNameOf(*cell);

    const QDir cells(m_cellsDirectory);
    for (const QString &name : cells.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!listed.contains(name))
            QDir(cells.filePath(name)).removeRecursively();
    }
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

} // namespace host
