/*
 * Turns the signals of the backup service into properties and table rows, and the page's requests
 * into calls on the service. The results come back later through the connections that initialize
 * makes, so it has to run before the first request.
 */
#include "preferences/backup/BackupModel.h"

#include "core/GuiBase.h"
#include "core/Log.h"
#include "platform/support/FileNames.h"
#include "platform/support/Notify.h"
#include "shell/CommonModel.h"

#include <QFileInfo>

namespace qorvanta::ecs::gui {
namespace {

// Without a CommonModel there is no date format and the cell stays empty. The time is shown in
// UTC, as timeOf parses it.
QString timeText(const QString &archive)
{
    const auto *common = guiModel<CommonModel>();
    return common ? Backup::timeOf(archive).toString(common->getDateFormat() + " hh:mm:ss") : QString();
}

const Column<QString> kColumns[] = {
    {"timeRole", QT_TR_NOOP("Made (UTC)"), timeText},
    {"mediumRole", QT_TR_NOOP("Medium"),
     [](const QString &archive) { return support::shownNameOf(archive.section('/', -3, -3)); }},
    {"nameRole", QT_TR_NOOP("File"),
     [](const QString &archive) { return support::shownNameOf(QFileInfo(archive).fileName()); }},
};

} // namespace

BackupModel::BackupModel(QObject *parent) : TableModel(kColumns, parent) {}

// To be called once, since a second call would connect everything again and handle each signal
// twice.
void BackupModel::initialize()
{
    const Backup *backup = app().GetBackup();
    ECS_REQUIRE(backup, "backup is nullptr", return);
    connect(backup, &Backup::finished, this, &BackupModel::onFinished);
    connect(backup, &Backup::busyChanged, this,
            [this](bool busy) { support::setAndNotify(this, m_busy, busy, &BackupModel::busyChanged); });
    connect(backup, &Backup::searchFinished, this, [this](const QStringList &media, const QStringList &archives) {
        support::setAndNotify(this, m_media, media, &BackupModel::mediaChanged);
        setRows({archives.begin(), archives.end()});
    });
}

// In the order of the media paths, so an index into one list fits the other.
QStringList BackupModel::mediumNames() const
{
    QStringList names;
    for (const QString &medium : m_media)
        names << support::shownNameOf(QFileInfo(medium).fileName());
    return names;
}

void BackupModel::search()
{
    if (Backup *backup = app().GetBackup())
        backup->startSearchBackup();
}

void BackupModel::makeBackup(const QString &medium)
{
    Backup *backup = app().GetBackup();
    // The status changes only when the service took the job; a refusal leaves the old text.
    if (backup && backup->asyncMakeBackup(medium))
        setStatus(tr("Making the backup..."));
}

void BackupModel::restore(int row)
{
    Backup *backup = app().GetBackup();
    if (backup && rowAt(row) && backup->restoreBackup(*rowAt(row)))
        setStatus(tr("Checking the backup..."));
}

void BackupModel::onFinished(Backup::Operation operation, const QString &error)
{
    if (!error.isEmpty()) {
        ECS_ERROR << error;
        setStatus(error);
    } else if (operation == Backup::Operation::Restore) {
        setStatus(tr("The backup will replace the present data at the next start."));
    } else {
        setStatus(tr("The backup was made."));
        // Lists the archives afresh so that the new one can appear. The search sets no status, so
        // the success text stays.
        search();
    }
}

void BackupModel::setStatus(const QString &status)
{
    support::setAndNotify(this, m_status, status, &BackupModel::statusChanged);
}

} // namespace qorvanta::ecs::gui
