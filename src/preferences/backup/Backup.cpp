#include "preferences/backup/Backup.h"

#include "core/App.h"
#include "core/ecsUtils.h"
#include "platform/support/Clock.h"
#include "preferences/backup/BackupArchive.h"
#include "settings/Settings.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace qorvanta::ecs {
namespace {

using application_settings::ApplicationPaths;

constexpr const char *kTimeFormat = "hhmmss-ddMMyyyy";
/// A restore stops short of filling the disk that the logbook and the stores write to.
constexpr support::DiskRoom kReservedDisk = {64 << 20, 4096};

struct SearchResult {
    QStringList media;
    QStringList archives;
};

QDir backupsFolder(const QString &medium)
{
    return medium + '/' + QString::fromStdString(Backup::kDataBackupsDirName) + '/';
}

bool hasKnownVersion(const QString &archive)
{
    static const QRegularExpression name(R"(^[^_]*_(\d{1,9})\.tar$)");
    const QRegularExpressionMatch match = name.match(QFileInfo(archive).fileName());
    return match.hasMatch() && match.captured(1).toUInt() <= Backup::kCurrentBackupVersion.toUInt();
}

QString make(const ApplicationPaths &paths, const QString &medium, const std::stop_token &stop)
{
    // Only the last folder is created: the path of a medium that was pulled lies on the workstation's own disk.
    const QDir folder = backupsFolder(medium);
    if (medium.isEmpty() || (!folder.exists() && !QDir().mkdir(folder.path())))
        return Backup::tr("The medium cannot be written to.");

    const QTemporaryDir snapshot(QString::fromStdString(paths.temporary) + "/backup");
    const auto host = app().getDataSnapshot();
    if (!host || !snapshot.isValid() || !host->takeSnapshot(snapshot.path()))
        return Backup::tr("The charts, routes and markers could not be read.");

    std::vector<backup::Folder> folders = backup::plainFolders(paths);
    folders.push_back({backup::kSnapshotName, snapshot.path()});
    const QString name =
        QStringLiteral("%1_%2.tar").arg(support::Clock::nowUtc().toString(kTimeFormat), Backup::kCurrentBackupVersion);
    return backup::writeArchive(folder.filePath(name), folders, stop);
}

QString stage(const ApplicationPaths &paths, const QString &archive, const std::stop_token &stop)
{
    if (!hasKnownVersion(archive))
        return Backup::tr("The backup is of a version that this program cannot restore.");

    QStringList folderNames = {backup::kSnapshotName};
    for (const backup::Folder &folder : backup::plainFolders(paths))
        folderNames << folder.name;

    const QString temporary = QString::fromStdString(paths.temporary);
    const QTemporaryDir work(temporary + "/restore");
    if (!work.isValid())
        return work.errorString();
    // Until the next start the backup lies beside what it replaces.
    const QString unpacked = work.filePath("unpacked");
    const support::DiskRoom room = support::roomOn(work.path(), kReservedDisk);
    if (const QString error = backup::unpackArchive(archive, folderNames, unpacked, room, stop); !error.isEmpty())
        return error;

    // Renames, so that the host finds either a whole backup or none.
    const QString staging = backup::stagingFolder(paths);
    QDir().rename(staging, work.filePath("superseded"));
    return QDir().rename(unpacked, staging) ? QString() : Backup::tr("The backup could not be prepared.");
}

SearchResult search()
{
    SearchResult result{ecsUtils::getAvaliableFlashes(), {}};
    for (const QString &medium : result.media) {
        for (const QFileInfo &file : backupsFolder(medium).entryInfoList({"*.tar"}, QDir::Files))
            result.archives << file.absoluteFilePath();
    }
    std::stable_sort(result.archives.begin(), result.archives.end(),
                     [](const QString &a, const QString &b) { return Backup::timeOf(a) > Backup::timeOf(b); });
    return result;
}

} // namespace

void Backup::setApplicationPaths(const ApplicationPaths &paths)
{
    if (!paths.data.empty())
        m_paths = paths;
}

template <class Work, class Done>
bool Backup::start(Work work, Done done)
{
    const auto finish = [this, done](const auto &result) {
        emit busyChanged(false);
        done(result);
    };
    if (!m_paths || m_jobs.busy() || !m_jobs.runNamed("Backup", std::move(work), finish))
        return false;
    emit busyChanged(true);
    return true;
}

bool Backup::asyncMakeBackup(const QString &medium)
{
    // The settings as the operator last set them, not as a save that is still on its way left them.
    if (const auto *settings = app().GetSettings())
        settings->finishSaves();
    return start([paths = m_paths, medium](const std::stop_token &stop) { return make(*paths, medium, stop); },
                 [this](const QString &error) { emit finished(Operation::Make, error); });
}

bool Backup::startSearchBackup()
{
    return start(search, [this](const SearchResult &result) { emit searchFinished(result.media, result.archives); });
}

bool Backup::restoreBackup(const QString &archive)
{
    return start([paths = m_paths, archive](const std::stop_token &stop) { return stage(*paths, archive, stop); },
                 [this](const QString &error) { emit finished(Operation::Restore, error); });
}

QDateTime Backup::timeOf(const QString &archive)
{
    // The zone is parsed with it, because an hour that local time skips is a valid one in UTC.
    const QString time = QFileInfo(archive).fileName().section('_', 0, 0);
    return QDateTime::fromString(time + 'Z', QString(kTimeFormat) + 't');
}

} // namespace qorvanta::ecs
