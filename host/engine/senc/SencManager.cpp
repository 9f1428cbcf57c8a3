/*
 * Connects the chart library with the licences and carries out the requests of the program's
 * interface: installing, deleting and showing charts, permits and certificates. Requests go to the
 * library or the licences, and a change that succeeds is announced through the event poster.
 * Encrypted cells are read through a reader that asks the licences for keys, and cell records
 * carry the expiry of their permit, so new permits must be passed on to the library. Reading
 * catalogues and checking files run as jobs, which get a stop token. Two overlays, for the main
 * and the overview scene, show what updates changed.
 */
#include "host/engine/senc/SencManager.h"

#include "host/engine/chart/CellFolder.h"
#include "host/engine/chart/ChartCell.h"
#include "host/engine/chart/ChartDataSet.h"
#include "host/engine/chart/UpdateHistory.h"
#include "host/engine/scene/PickReport.h"
#include "host/engine/scene/Scene.h"
#include "host/engine/senc/Archives.h"
#include "host/engine/senc/CellInstaller.h"
#include "host/engine/senc/Licences.h"
#include "host/engine/senc/StatusReport.h"
#include "host/engine/senc/UpdateOverlay.h"
#include "platform/engine/ISceneInfo.h"
#include "platform/support/Removal.h"

#include <QDir>
#include <QTemporaryDir>

#include <cmath>

namespace host {

namespace {

// The same cell may be in several data sets, so the visible record with the same name and edition
// is the one meant. Empty when there is none.
QString folderOf(const ChartSnapshot &charts, const CellInfo &cell)
{
    for (const CellRecordPtr &record : charts.cells()) {
        if (record->state.visible && record->info.name == cell.name && record->info.edition == cell.edition)
            return QFileInfo(record->source.path).absolutePath();
    }
    return {};
}

/// Null for a cell that is not the library's.
CellRecordPtr recordOf(const std::shared_ptr<IChartCell> &cell)
{
    // The cast gives null for a null pointer too, so callers need not check the cell before asking
    // for its record.
    const auto *installed = dynamic_cast<const ChartCell *>(cell.get());
    return installed ? installed->record() : nullptr;
}

/// Encrypted cells stay so on disk, and are decrypted in memory each time they are read.
FileReader decryptingReader(std::shared_ptr<const Licences> licences)
{
    // The reader shares ownership of the licences, so they live as long as the library may still
    // read with it.
    return [licences](const CellSource &source, const QString &path, QString &error) {
        std::optional<QByteArray> bytes = readPlainFile(source, path, error);
        // Plain cells pass through unchanged, and a failed read keeps the error that readPlainFile
        // gave.
        if (!bytes || !source.encrypted)
            return bytes;
        const QFileInfo file(path);
        // Permits are for a cell and not for a file, so the suffix is taken off: GB100002.000 and
        // GB100002.001 are both looked up as GB100002.
        bytes = licences->decrypt(file.completeBaseName(), *bytes);
        if (!bytes)
            error = QStringLiteral("%1 cannot be decrypted with this system's permits.").arg(file.fileName());
        return bytes;
    };
}

} // namespace

SencManager::SencManager(std::shared_ptr<ChartLibrary> library, const QString &directory, const QByteArray &hardwareId,
                         EventPoster post)
    : m_library(std::move(library)),
      m_licences(std::make_shared<Licences>(directory + "/licences.json", hardwareId)),
      m_unpackingDirectory(directory + "/unpacking"),
      m_post(std::move(post)),
      m_updateOverlays{std::make_shared<UpdateOverlay>(), std::make_shared<UpdateOverlay>()}
{
    // Set before any cell is listed or read, since encrypted cells could not be opened without it.
    m_library->setFileReader(decryptingReader(m_licences));
    // Works on its own copy of the longest permits, so the jobs that call it do not go back to the
    // licences for each cell.
    m_complete = [permits = m_licences->longestPermits()](CellRecord &cell) {
        if (const auto permit = permits.find(cell.info.name); cell.source.encrypted && permit != permits.end())
            cell.state.permitExpiryMs = permit->second.expiry;
    };
    m_library->listCellFolders(m_complete);
    // A lost catalogue of a large library takes long to read again; its cells show as they are read.
    // The files of every cell are looked through too, so that one that cannot be read is named before it is in view.
    m_jobs.run([library = m_library, complete = m_complete](std::stop_token stop) {
        // The job holds the library and the function themselves and not the manager, and both
        // steps are given the token, so that they can end early.
        library->readCellsListedByName(complete, stop);
        library->checkCells(stop);
    });
    support::removeTree(m_unpackingDirectory); // what a killed installation left behind
}

void SencManager::readKeptCatalogue()
{
    // A request that comes while an earlier one is still running is dropped, not queued.
    if (!m_library->canReadKeptCatalogue() || m_catalogueJobs.busy())
        return;
    // Unlike the job of the constructor this one uses the manager, for announce, so the manager
    // must outlive it.
    m_catalogueJobs.run([this, library = m_library, complete = m_complete](std::stop_token stop) {
        if (!library->readKeptCatalogue(complete))
            return;
        // Announced as soon as the catalogue is back, before the slower reading and checking of
        // cells, so that the charts it lists can show at once.
        announce(true, Events::ChartsChanged);
        library->readCellsListedByName(complete, stop);
        library->checkCells(stop);
    });
}

void SencManager::setScenes(const std::vector<ISDKScene *> &scenes)
{
    // The first scene is the main one and the second the overview, the order that overlayOf relies
    // on. An overlay without a scene is given null, which takes the place of the scene it had.
    for (size_t i = 0; i < m_updateOverlays.size(); ++i)
        m_updateOverlays[i]->showOn({i < scenes.size() ? scenes[i] : nullptr});
}

bool SencManager::getDataSets(std::vector<std::shared_ptr<IChartDataSet>> &dataSets) const
{
    dataSets = ChartDataSet::all(m_library->current());
    return true;
}

bool SencManager::getObjectInspectorInfo(ISDKScene *sdkScene, const QGeoCoordinate &first, const QGeoCoordinate &second,
                                         ObjectInspectorInfo &info) const
{
    const auto *scene = dynamic_cast<const Scene *>(sdkScene);
    const std::optional<GeoBox> box = boxBetween(first, second);
    if (!scene || !box)
        return false;

    info = {};
    // A box across the date line can have its centre beyond 180 degrees, and remainder brings it
    // back into the range from -180 to 180: 190 becomes -170.
    info.coordinate = {box->centre().y(), std::remainder(box->centre().x(), 360.0)};
    scene->getChartInfo()->getCellsAt({info.coordinate}, info.cells);
    // Taken once, so that the features found and the folders named for them come from the same
    // charts.
    const SceneState state = scene->state();
    for (const FeatureRef &feature : state.pick(*box))
        info.features.push_back(describeFeature(feature, folderOf(state.charts, feature.cell->info())));
    return true;
}

bool SencManager::setVisible(const ChartCells &cells, bool visible)
{
    std::vector<qint64> ids;
    for (const auto &cell : cells) {
        const CellRecordPtr record = recordOf(cell);
        // All ids are gathered before anything changes, so one cell that is not the library's
        // refuses the whole request and leaves the others as they were.
        if (!record)
            return false;
        ids.push_back(record->id);
    }
    // Hiding a cell to let its update stand out must neither blind the grounding check nor outlast a power cut.
    const auto showsItsUpdate = [&ids](const auto &overlay) { return overlay->showsCell(ids.front()); };
    // The size is tested before the overlays are asked, as the lambda takes the first id and must
    // not run on an empty list. Several cells hidden together are hidden in the ordinary way.
    if (!visible && ids.size() == 1 && std::ranges::any_of(m_updateOverlays, showsItsUpdate))
        return m_library->setAside(ids.front());
    return m_library->setVisible(ids, visible);
}

bool SencManager::probeChartSource(const QString &folder, ChartSourceInfo &info) const
{
    const std::optional<ChartSourceInfo> found = ChartSource::probe(folder);
    // Reset when nothing is found, so that the caller does not go on with the details of an
    // earlier folder.
    info = found.value_or(ChartSourceInfo());
    return found.has_value();
}

bool SencManager::installCharts(const QString &path, const QString &dataSet, ChartInstallationResults &results,
                                const std::stop_token &stop)
{
    results = {};
    if (dataSet.isEmpty()) {
        results.log << QStringLiteral("The dataset has no name.");
        return false;
    }
    // A folder or a single chart file is read where it lies. Whatever else is given is taken for
    // an archive.
    if (QFileInfo(path).isDir() || ChartSource::isChartFile(path))
        return installFolder(path, dataSet, results, stop);

    // QTemporaryDir makes only the last folder of its path, so those above it must exist.
    QDir().mkpath(m_unpackingDirectory);
    // The folder and all that was unpacked into it are removed when this method returns.
    // Installing has to be finished by then, which it is, since installFolder runs to its end
    // within the call.
    const QTemporaryDir unpacked(m_unpackingDirectory + "/XXXXXX");
    const QString error = unpacked.isValid() ? archives::unpack(path, unpacked.path(), stop) : unpacked.errorString();
    if (!error.isEmpty())
        results.log << error;
    return error.isEmpty() && installFolder(unpacked.path(), dataSet, results, stop);
}

bool SencManager::installFolder(const QString &folder, const QString &dataSet, ChartInstallationResults &results,
                                const std::stop_token &stop)
{
    const ChartSource source = ChartSource::read(folder);
    if (!source.error.isEmpty()) {
        results.log << source.error;
        return false;
    }
    for (const auto &[name, offer] : source.cells) {
        // Looked at between cells, so a cell once begun is completed. Cells installed before the
        // stop stay and are announced.
        if (stop.stop_requested())
            break;
        CellInstaller(*m_library, *m_licences, dataSet, name).install(offer, results);
    }
    // Says only that the source was gone through, even when no cell was installed. What became of
    // each cell is in the list of cells, from which the next step works out whether anything came.
    results.result = InstallationResult::ChartInstalled;
    // Told with the cells that came, as each cell tells of the files it lacks: a set that brings nothing new, given
    // again, has nothing to report, and a set of which nothing is installed is not said to have failed for this.
    const bool installed = std::ranges::any_of(results.cells, &CellInstallationResult::installed);
    if (installed && !source.absentFiles.isEmpty()) {
        results.result = InstallationResult::ExchangeSetIncomplete;
        results.log << QStringLiteral("The catalogue lists files that are not in the exchange set: %1.")
                           .arg(source.absentFiles.join(", "));
    }
    announce(installed, Events::ChartsChanged);
    return true;
}

// Tells whether installing the source again would bring nothing. An archive is answered with
// false, since it would have to be unpacked to know.
bool SencManager::isInstalledFrom(const QString &path, const QString &dataSet) const
{
    if (!QFileInfo(path).isDir() && !ChartSource::isChartFile(path))
        return false;
    const ChartSource source = ChartSource::read(path);
    const ChartSnapshot charts = m_library->snapshot();
    const auto isInstalled = [&](const auto &offered) {
        const auto &[name, offer] = offered;
        // Looked up in the named data set only, so the same cell in another one does not count.
        const CellRecordPtr installed = charts.find(dataSet, name);
        QString base;
        QStringList updates;
        for (const OfferedFile &file : offer.files) {
            if (file.number() == 0)
                base = file.path;
            else
                updates << file.path;
        }
        // One whose stored files were damaged since is installed again, which mends it, as is one left out, which
        // tries it again.
        return installed && offer.damagedAttachments.isEmpty() && !base.isEmpty() && !updates.contains(QString()) &&
               installed->origin == fingerprintOf(base, updates) && !m_library->isLeftOut(*installed) &&
               faultOfFiles(installed->source, charts.fileReader()).isEmpty();
    };
    return source.error.isEmpty() && std::ranges::all_of(source.cells, isInstalled);
}

void SencManager::addHostInstallation(HostChartInstallation installation)
{
    // Installations may be added on one thread while another takes them, hence the lock here and
    // in takeHostInstallations.
    const std::lock_guard lock(m_hostInstallationsMutex);
    m_hostInstallations.push_back(std::move(installation));
}

QStringList SencManager::takeRefusedCatalogueRows()
{
    return m_library->takeRefusedRows();
}

QStringList SencManager::takeLeftOutCells()
{
    return m_library->takeLeftOutCells();
}

std::vector<HostChartInstallation> SencManager::takeHostInstallations()
{
    const std::lock_guard lock(m_hostInstallationsMutex);
    // Reading and emptying are one step under the lock, so no installation is lost or handed out
    // twice.
    return std::exchange(m_hostInstallations, {});
}

bool SencManager::deleteChart(const std::shared_ptr<IChartDataSet> &dataSet, const std::shared_ptr<IChartCell> &cell,
                              ChartInstallationResults &results)
{
    // Fetched before the removal, since the results name the cell, its edition and its update
    // afterwards.
    const CellRecordPtr record = recordOf(cell);
    QString name;
    // A cell, when given, decides alone. If it is not the library's the request fails, and does
    // not fall back to removing the whole data set.
    const bool deleted = cell ? record && m_library->removeCell(record->id)
                              : dataSet && dataSet->getName(name) && m_library->removeDataSet(name);
    results = {{}, deleted ? InstallationResult::ChartDeleted : InstallationResult::ChartFailed, {}};
    if (record) {
        const CellInfo &info = record->info;
        results.cells.push_back({info.name, quint32(info.edition), quint32(info.updateNumber), results.result});
    }
    return announce(deleted, Events::ChartsChanged);
}

bool SencManager::getUpdateStatusReport(ReportType type, const QStringList &omittedDataSets,
                                        UpdateStatusReport &report) const
{
    report = composeStatusReport(m_library->current(), type, omittedDataSets);
    return true;
}

bool SencManager::rejectUpdate(const std::shared_ptr<IChartCell> &cell, const DatasetUpdateInfo &update)
{
    const CellRecordPtr record = recordOf(cell);
    const int number = int(update.updateNumber);
    // Only updates applied after the base can be rejected, and a cancellation counts as one more.
    // With a base at update 3 and the last at 5, the numbers 4 and 5 are accepted, and 6 as well
    // if the cell is withdrawn.
    if (!record || number <= record->info.baseUpdateNumber ||
        number > record->info.updateNumber + (record->state.withdrawn ? 1 : 0))
        return false;
    // Rejecting an update takes those after it away too, since each builds on the one before:
    // rejecting 4 leaves the cell at 3.
    if (!m_library->setLastUpdate(record->id, number - 1))
        return false;

    // A cancellation is always the last update, so it is rejected with any other.
    if (CellState state = recordOf(cell)->state; std::exchange(state.withdrawn, false)) {
        // The cancellation has no number in the cell's own record, so the latest known update is
        // one past the last applied: 6 for a cell that was at 5.
        state.latestUpdate = record->info.updateNumber + 1;
        m_library->setState(record->id, state);
    }
    return announce(true, Events::ChartsChanged);
}

bool SencManager::showCellUpdates(const QString &scene, const std::shared_ptr<IChartCell> &cell, quint32 firstUpdate,
                                  quint32 lastUpdate)
{
    const CellRecordPtr record = recordOf(cell);
    UpdateOverlay *overlay = overlayOf(scene);
    if (!record || !overlay)
        return false;
    const ChartSnapshot charts = m_library->snapshot();
    // The state before the first update is the one after its predecessor, so for updates 3 to 5
    // the cell is compared as after 2 and as after 5. Both come from one snapshot, so a change to
    // the library between the two calls does not matter.
    const CellPtr before = cellAfterUpdate(charts, *record, int(firstUpdate) - 1);
    const CellPtr after = cellAfterUpdate(charts, *record, int(lastUpdate));
    // With either state missing there is nothing to compare, and the overlay keeps what it shows.
    if (before && after)
        overlay->show(record->id, before, after);
    return before && after;
}

bool SencManager::hideCellUpdates(const QString &scene, const std::shared_ptr<IChartCell> &cell)
{
    UpdateOverlay *overlay = overlayOf(scene);
    if (!recordOf(cell) || !overlay)
        return false;
    // The overlay is cleared as a whole. The cell only has to be one of the library's.
    overlay->clear();
    return true;
}

UpdateOverlay *SencManager::overlayOf(const QString &scene) const
{
    // The position of the name is the index of the overlay, in the order that setScenes uses. An
    // unknown name gives null, which callers must check. The overlay stays the manager's own.
    const int index = QStringList{"main", "overview"}.indexOf(scene);
    return index < 0 ? nullptr : m_updateOverlays[index].get();
}

bool SencManager::getPermits(std::vector<Permit> &permits) const
{
    permits = m_licences->permits();
    return true;
}

bool SencManager::installPermits(const QString &path, PermitInstallationResults &results)
{
    const std::optional<QByteArray> file = archives::readFileOrMember(path);
    if (!file) {
        // For a path such as permits.zip/PERMIT.TXT the parent is a file and no folder, so the
        // failure is put down to the archive. Where the parent folder exists, the file itself is
        // missing or unreadable.
        const bool isInArchive = !QFileInfo(path).dir().exists();
        results = {isInArchive ? InstallationResult::PermitArchiveFailed : InstallationResult::PermitNotFound, {}};
        return false;
    }
    if (!m_licences->installPermits(*file, results))
        return false;
    // Cells already installed carry the expiry of the old permit until this is done.
    refreshPermitExpiries();
    return true;
}

void SencManager::refreshPermitExpiries()
{
    const ChartSnapshot charts = m_library->snapshot();
    // The longest permit for each cell is looked up once, not anew for every cell of a large
    // library.
    const std::map<QString, Permit> permits = m_licences->longestPermits();
    for (const CellRecordPtr &cell : charts.cells()) {
        // Plain cells are treated as having no permit, even if one of that name exists. A cell
        // without a permit keeps the expiry it has.
        const auto permit = cell->source.encrypted ? permits.find(cell->info.name) : permits.end();
        // On the pool: an update rejected meanwhile changes the same record.
        if (permit != permits.end() && permit->second.expiry != cell->state.permitExpiryMs)
            m_library->setPermitExpiry(cell->id, permit->second.expiry);
    }
}

bool SencManager::deletePermits(const std::vector<Permit> &permits, PermitInstallationResults &results)
{
    return m_licences->deletePermits(permits, results);
}

bool SencManager::getSACertificates(std::vector<SACertificate> &certificates) const
{
    certificates = m_licences->certificates();
    return true;
}

bool SencManager::readSACertificate(const QString &path, SACertificate &certificate) const
{
    const std::optional<SACertificate> read =
        s63::readCertificate(archives::readFileOrMember(path).value_or(QByteArray()));
    if (read)
        certificate = *read;
    return read.has_value();
}

bool SencManager::installSACertificate(const QString &path, SACertInstallationResults &results)
{
    const std::optional<QByteArray> file = archives::readFileOrMember(path);
    // Stands only when the file could not be read, since installCertificate replaces it with a
    // result of its own.
    results = {InstallationResult::SaCertificateMissing, {}};
    return announce(file && m_licences->installCertificate(*file, results), Events::CertificatesChanged);
}

bool SencManager::deleteSACertificate(const SACertificate &certificate, SACertInstallationResults &results)
{
    return announce(m_licences->deleteCertificate(certificate, results), Events::CertificatesChanged);
}

bool SencManager::announce(bool changed, Events event) const
{
    // Returns its argument, so that a method can announce and return its outcome in one statement,
    // and a failed change is never announced. It is also called from the job of readKeptCatalogue,
    // so the poster must bear calls from there.
    if (changed)
        m_post(event, {});
    return changed;
}

} // namespace host
