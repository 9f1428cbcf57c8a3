#pragma once

#include "core/TableModel.h"
#include "preferences/backup/Backup.h"

namespace qorvanta::ecs::gui {

/// The backup page's view of the backup service. Its rows are the paths of the archives found. GUI thread.
class BackupModel : public TableModel<QString>
{
    Q_OBJECT
    Q_PROPERTY(QStringList media MEMBER m_media NOTIFY mediaChanged)
    /// The names of the media, as the operator reads them.
    Q_PROPERTY(QStringList mediumNames READ mediumNames NOTIFY mediaChanged)
    Q_PROPERTY(bool busy MEMBER m_busy NOTIFY busyChanged)
    Q_PROPERTY(QString status MEMBER m_status NOTIFY statusChanged)

public:
    explicit BackupModel(QObject *parent = nullptr);

    void initialize();
    QStringList mediumNames() const;

public slots:
    void search();
    void makeBackup(const QString &medium);
    void restore(int row);

signals:
    void mediaChanged();
    void busyChanged();
    void statusChanged();

private:
    void onFinished(Backup::Operation operation, const QString &error);
    void setStatus(const QString &status);

    QStringList m_media;
    bool m_busy = false;
    QString m_status;
};

} // namespace qorvanta::ecs::gui
