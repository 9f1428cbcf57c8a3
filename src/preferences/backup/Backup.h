#pragma once

#include "core/Jobs.h"
#include "platform/framework/IApplicationSettings.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>

#include <optional>

namespace qorvanta::ecs {

/// Makes, finds and restores backups of the settings, charts, routes and markers on removable media, one at a time and
/// in the background. A restore takes effect when the host next starts. GUI thread.
class Backup : public QObject
{
    Q_OBJECT

public:
    static inline const std::string kDataBackupsDirName = "Backups";
    static inline const QString kCurrentBackupVersion = QStringLiteral("1");

    enum class Operation { Make, Restore };
    Q_ENUM(Operation)

    explicit Backup(QObject *parent = nullptr) : QObject(parent) {}

    /// Makes the service ready.
    void setApplicationPaths(const application_settings::ApplicationPaths &paths);

    // Each gives false, and does nothing, when the service is not ready or is busy.
    bool asyncMakeBackup(const QString &medium);
    bool startSearchBackup();
    bool restoreBackup(const QString &archive);

    /// When an archive was made, by its name; invalid when that does not say.
    static QDateTime timeOf(const QString &archive);

signals:
    void busyChanged(bool busy);
    /// `error` is empty on success.
    void finished(Operation operation, QString error);
    /// The archives are in the order of their age, the newest first.
    void searchFinished(QStringList media, QStringList archives);

private:
    template <class Work, class Done>
    bool start(Work work, Done done);

    std::optional<application_settings::ApplicationPaths> m_paths;
    Jobs m_jobs;
};

} // namespace qorvanta::ecs
