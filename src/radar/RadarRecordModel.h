#pragma once

#include "core/Jobs.h"
#include "platform/support/Timer.h"

#include <QAbstractListModel>
#include <QStringList>

#include <mutex>
#include <string>

namespace qorvanta::ecs::gui {

/// Lists, deletes and exports the radar recordings, and asks the radar module to start and stop one. GUI thread.
class RadarRecordModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool isRecording MEMBER m_isRecording NOTIFY isRecordingChanged)
    Q_PROPERTY(bool refreshWhenRecording MEMBER m_refreshWhenRecording NOTIFY refreshWhenRecordingChanged)
    Q_PROPERTY(bool allSelected MEMBER m_allSelected NOTIFY allSelectedChanged)
    Q_PROPERTY(bool isExporting MEMBER m_isExporting NOTIFY isExportingChanged)
    Q_PROPERTY(bool isSelected MEMBER m_isSelected NOTIFY isSelectedChanged)

public:
    enum Role { NameRole = Qt::UserRole + 1, SizeRole, SelectedRole };

    explicit RadarRecordModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex & = {}) const override { return m_records.size(); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Requests: the state changes when the radar module answers.
    Q_INVOKABLE void startRecord(bool compression);
    Q_INVOKABLE void stopRecord();
    void recordingStarted(const std::string &path);
    void recordingStopped();

    /// Reads the folder again, newest first, and clears the selection.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void deleteSelectedRecords();
    Q_INVOKABLE void setSelection(int index, bool selection);
    /// Deselects all when all are selected.
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void exportSelected(const QString &media);

signals:
    void isRecordingChanged();
    void refreshWhenRecordingChanged();
    void allSelectedChanged();
    void isExportingChanged();
    void exportProcessChanged(QString text);
    void isSelectedChanged();

private:
    void refreshRecord();
    void updateSelectionFlags();
    /// On the export thread; gives the outcome in the operator's words.
    QString asyncExport(const QString &media, const QStringList &names);

    const QString m_folder;
    QStringList m_records;
    QStringList m_selection;
    QString m_recordingPath;
    bool m_isRecording = false;
    bool m_refreshWhenRecording = false;
    bool m_allSelected = false;
    bool m_isExporting = false;
    bool m_isSelected = false;
    support::Timer m_refreshTimer;
    std::mutex m_exportMutex;
    Jobs m_jobs;
};

} // namespace qorvanta::ecs::gui
