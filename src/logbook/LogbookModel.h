#pragma once

#include "core/Jobs.h"
#include "platform/logbook/LogbookExport.h"

#include <QObject>
#include <QQmlContext>

namespace qorvanta::ecs::gui {

class ENCModel;
class EventModel;
class LogBookAlertModel;
class LogbookBaseModel;
class LogbookSettingsModel;
class ObservationsModel;
class SentencesModel;
class StandartPositionModel;

/// The root of the logbook's GUI: it owns and publishes the tables, and exports them to removable media. GUI thread.
class LogbookModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY isBusyChanged)

public:
    explicit LogbookModel(QObject *parent = nullptr) : QObject(parent) {}

    bool initialize(QQmlContext *context);

    // Null until `initialize`.
    StandartPositionModel *logbookStandartPosModel() const { return m_track; }
    ENCModel *logbookENCModel() const { return m_enc; }
    LogBookAlertModel *logbookAlertModel() const { return m_alerts; }
    LogbookSettingsModel *logbookSettingsModel() const { return m_settings; }
    EventModel *logbookEventModel() const { return m_events; }
    ObservationsModel *logbookObservationsModel() const { return m_observations; }
    SentencesModel *logbookSentencesModel() const { return m_sentences; }

    bool widgetVisible() const { return m_widgetVisible; }
    /// Whether an export is running.
    bool isBusy() const { return m_busy; }

    /// What every export of logbook records says about the vessel and the workstation.
    static ExportHeader getExportHeader();

public slots:
    void onWidgetVisibilityChanged(bool visible) { m_widgetVisible = visible; }
    /// The root paths of the removable media.
    QStringList getExportMedia() const;
    /// Exports each named table over the period it shows, unless an export is running; the result comes with showInfo.
    /// With `erase`, once every table is out in every format, the records that went out and are older than 30 days are
    /// deleted from the logbook; what lies outside the periods shown stays.
    bool processExport(const QString &path, const QStringList &tables, bool export_db, bool export_text, bool erase);

signals:
    void isBusyChanged();
    void showInfo(const QString &s);

private:
    std::optional<ExportCriteria> criteriaFor(const QString &table) const;
    void finishExport(ExportError result, bool erase, bool erased);

    StandartPositionModel *m_track = nullptr;
    ENCModel *m_enc = nullptr;
    LogBookAlertModel *m_alerts = nullptr;
    LogbookSettingsModel *m_settings = nullptr;
    EventModel *m_events = nullptr;
    ObservationsModel *m_observations = nullptr;
    SentencesModel *m_sentences = nullptr;
    bool m_widgetVisible = false;
    bool m_busy = false;
    Jobs m_jobs;
};

} // namespace qorvanta::ecs::gui
