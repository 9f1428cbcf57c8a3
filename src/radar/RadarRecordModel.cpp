/*
 * Shows the .db files of one folder as list rows and keeps the selection by file name, not by row.
 * Starting and stopping only post events; the recording state changes in recordingStarted() and
 * recordingStopped(), which also run the timer that renews the size of the growing file. Reading
 * the folder again resets the model and drops the selection. Export works on a copy of the
 * selected names in a background job, and its outcome comes back as text through
 * exportProcessChanged.
 */
#include "radar/RadarRecordModel.h"

#include "core/GuiBase.h"
#include "core/Log.h"
#include "platform/framework/IEventDispatcher.h"
#include "platform/support/AtomicFile.h"
#include "platform/support/FileNames.h"
#include "platform/support/Notify.h"
#include "radar/RadarSensorSettingsModel.h"
#include "settings/Settings.h"

#include <QDir>
#include <QLocale>

#include <tuple>

namespace qorvanta::ecs::gui {
namespace {

using support::setAndNotify;

constexpr int kRefreshIntervalMs = 1000;
constexpr char kMessageKey[] = "RadarRecord";

QString recordsFolder()
{
    // The constructor calls this once for the constant m_folder, so the settings must exist before
    // the model does. Without them the folder stays empty and refresh() refuses to read it.
    const settings::Settings *all = app().GetSettings();
    return all ? QDir(QString::fromStdString(all->getAppPaths().data)).filePath(kRadarRecordsFolder) : QString();
}

QVariant sizeText(const QFileInfo &file)
{
    if (!file.exists())
        return {};
    // A fixed locale keeps the text the same on every workstation: 1536 bytes read "1.50 KiB".
    return QLocale(QLocale::English, QLocale::UnitedStates).formattedDataSize(file.size());
}

/// Never replaces a file.
bool copyRecord(const QString &from, const QString &to)
{
    ECS_REQUIRE(!QFile::exists(to), to << ": File exists", return false);
    const support::WriteResult copied = support::copyFile(from, to);
    ECS_REQUIRE(copied, copied.error, return false);
    return true;
}

} // namespace

RadarRecordModel::RadarRecordModel(QObject *parent) : QAbstractListModel(parent), m_folder(recordsFolder())
{
    connect(&m_refreshTimer, &support::Timer::timeout, this, &RadarRecordModel::refreshRecord);
}

QVariant RadarRecordModel::data(const QModelIndex &index, int role) const
{
    if (!hasIndex(index.row(), 0))
        return {};
    const QString &name = m_records[index.row()];
    switch (role) {
    // A recording may have come back with a restored backup, under any name; the list keeps the file's own.
    case NameRole: return support::shownNameOf(name);
    // The size is read from disk at each call, so a dataChanged for the row is enough to show a
    // growing file.
    case SizeRole: return sizeText(QFileInfo(m_folder, name));
    case SelectedRole: return m_selection.contains(name);
    default: return false;
    }
}

QHash<int, QByteArray> RadarRecordModel::roleNames() const
{
    return {{NameRole, "NameRole"}, {SizeRole, "SizeRole"}, {SelectedRole, "SelectedRole"}};
}

void RadarRecordModel::startRecord(bool compression)
{
    const auto *radars = guiModel<RadarSensorSettingsModel>();
    if (!radars)
        return;
    // The module's own entry as current index means that no radar is chosen.
    if (radars->currentRadarIndex() == RadarKeys::kModuleEntry)
        emit exportProcessChanged(tr("Failed to find active radar"));
    else if (const auto dispatcher = app().getEventDispatcher())
        dispatcher->post(Events::RadarRecordStart, std::tuple<int, bool>(radars->currentRadarIndex(), compression));
}

void RadarRecordModel::stopRecord()
{
    if (const auto dispatcher = app().getEventDispatcher())
        dispatcher->post(Events::RadarRecordStop, 0);
}

void RadarRecordModel::recordingStarted(const std::string &path)
{
    m_recordingPath = QString::fromStdString(path);
    setAndNotify(this, m_isRecording, true, &RadarRecordModel::isRecordingChanged);
    m_refreshTimer.start(kRefreshIntervalMs);
    showPermanentMessage(kMessageKey, tr("Radar image is recording"), true);
    // Brings the new file into the list; refreshRecord() can only renew a row that is already
    // there.
    refresh();
}

void RadarRecordModel::recordingStopped()
{
    // Must come before the path is cleared, since the row is found by the path's file name; this
    // shows the final size.
    refreshRecord();
    m_recordingPath.clear();
    setAndNotify(this, m_isRecording, false, &RadarRecordModel::isRecordingChanged);
    m_refreshTimer.stop();
    showPermanentMessage(kMessageKey, {}, false);
}

void RadarRecordModel::refreshRecord()
{
    // With no recording the file name is empty, matches no row and gives -1.
    const int row = m_records.indexOf(QFileInfo(m_recordingPath).fileName());
    if (m_refreshWhenRecording && row >= 0)
        emit dataChanged(index(row), index(row));
}

void RadarRecordModel::refresh()
{
    ECS_REQUIRE(!m_folder.isEmpty(), "records dir path is empty", return);
    beginResetModel();
    m_selection.clear();
    m_records = QDir(m_folder).entryList({"*.db"}, QDir::Files, QDir::Time);
    endResetModel();
    updateSelectionFlags();
}

void RadarRecordModel::deleteSelectedRecords()
{
    // Results of the removal are not checked here; the refresh reads the folder again, so a file
    // that could not be removed shows up once more.
    for (const QString &name : qAsConst(m_selection))
        QDir(m_folder).remove(name);
    refresh();
}

void RadarRecordModel::setSelection(int row, bool selection)
{
    if (!hasIndex(row, 0))
        return;
    // Each name is held at most once, which updateSelectionFlags() relies on when it compares
    // counts.
    if (!selection)
        m_selection.removeOne(m_records[row]);
    else if (!m_selection.contains(m_records[row]))
        m_selection << m_records[row];
    updateSelectionFlags();
    emit dataChanged(index(row), index(row));
}

void RadarRecordModel::selectAll()
{
    beginResetModel();
    // Reads the old m_allSelected, so it has to run before the next line flips it.
    m_selection = m_allSelected ? QStringList() : m_records;
    setAndNotify(this, m_allSelected, !m_allSelected, &RadarRecordModel::allSelectedChanged);
    endResetModel();
    setAndNotify(this, m_isSelected, !m_selection.isEmpty(), &RadarRecordModel::isSelectedChanged);
}

void RadarRecordModel::updateSelectionFlags()
{
    setAndNotify(this, m_isSelected, !m_selection.isEmpty(), &RadarRecordModel::isSelectedChanged);
    // Comparing sizes is enough because the selection holds names from m_records without
    // duplicates: 2 of 3 gives false, 3 of 3 gives true.
    setAndNotify(this, m_allSelected, m_selection.size() == m_records.size(), &RadarRecordModel::allSelectedChanged);
}

void RadarRecordModel::exportSelected(const QString &media)
{
    // The names are captured by value, so the operator can change the selection while the export
    // thread works through the old one.
    const bool started = m_jobs.runNamed(
        "RadarRecordM export", [this, media, names = m_selection] { return asyncExport(media, names); },
        [this](const QString &outcome) {
            emit exportProcessChanged(outcome);
            setAndNotify(this, m_isExporting, m_jobs.busy(), &RadarRecordModel::isExportingChanged);
        });
    setAndNotify(this, m_isExporting, started, &RadarRecordModel::isExportingChanged);
}

QString RadarRecordModel::asyncExport(const QString &media, const QStringList &names)
{
    // Held for the whole export, so a second one waits and cannot slip in between copyRecord()'s
    // check for an existing file and its copy.
    const std::lock_guard oneAtATime(m_exportMutex);
    // Only the last folder is created: the path of a medium that was pulled lies on the workstation's own disk.
    const QDir destination(media + '/' + kRadarRecordsFolder);
    if (media.isEmpty() || (!destination.exists() && !QDir(media).mkdir(kRadarRecordsFolder)))
        return tr("An error occurred while exporting.") + ' ' + tr("Failed to create directory");

    bool allCopied = true;
    // The &= calls copyRecord() for every name even after a failure: one file that already exists
    // on the medium spoils the outcome text but does not hold back the others.
    for (const QString &name : names)
        allCopied &= copyRecord(QDir(m_folder).filePath(name), destination.filePath(name));
    return allCopied ? tr("Export completed successfully.") : tr("An error occurred while exporting a file.");
}

} // namespace qorvanta::ecs::gui
