/*
 * Builds the logbook's tables, publishes them to QML and runs the export. processExport turns
 * table names into criteria on the GUI thread and starts a job with copies of all it needs.
 * asyncExport writes the records and may then erase old ones, and finishExport reports the outcome
 * to the operator. m_busy spans that path and keeps a second export from starting. initialize has
 * to come first, since the criteria take their periods from the tables it creates.
 */
#include "logbook/LogbookModel.h"

#include "core/GuiBase.h"
#include "core/ecsUtils.h"
#include "logbook/ENCModel.h"
#include "logbook/EventModel.h"
#include "logbook/LogBookAlertModel.h"
#include "logbook/LogbookSettingsModel.h"
#include "logbook/ObservationsModel.h"
#include "logbook/SentencesModel.h"
#include "logbook/StandartPositionModel.h"
#include "platform/support/Clock.h"
#include "platform/support/Notify.h"
#include "settings/Settings.h"

#include <QCoreApplication>

namespace qorvanta::ecs::gui {

namespace {

// Values without a case of their own share the last text. Among them is Running, which remains
// when the export never got as far as setting a result.
QString reasonFor(ExportError error)
{
    switch (error) {
    case ExportError::Directory: return LogbookModel::tr("The directory is not specified correctly.");
    case ExportError::Permission: return LogbookModel::tr("Lack of permission to write data");
    case ExportError::Space: return LogbookModel::tr("There is not enough free space.");
    case ExportError::Query: return LogbookModel::tr("SQL Query Error");
    case ExportError::FileSystem: return LogbookModel::tr("Error in File System operations.");
    default: return LogbookModel::tr("Unknown error.");
    }
}

/// What the operator keeps on board when an export erases.
constexpr std::int64_t kKeptAfterEraseMs = 30LL * 24 * 60 * 60 * 1000;

// The result starts as Running, so an early return cannot pass for a success. The erased flag also
// becomes true when the clock leaves nothing old enough to delete.
struct ExportOutcome {
    ExportError result = ExportError::Running;
    bool erased = false;
};

/// Erases only after a whole export, and only what went out with it.
ExportOutcome asyncExport(const QString &directory, const ExportHeader &header,
                          const std::vector<ExportCriteria> &criteria, const std::vector<ExportFormat> &formats,
                          bool complete, bool erase)
{
    // This runs in a job and so works on its arguments alone, without touching the model. With no
    // criteria nothing is exported, the result stays Running and the erasing below is not reached.
    ExportOutcome outcome;
    const auto logbook = app().getLogBook();
    ECS_REQUIRE(logbook, "External logbook is nullptr", return outcome);
    if (!criteria.empty() &&
        !logbook->exportLogbook(header, criteria, formats, directory.toStdString(), &outcome.result))
        ECS_ERROR << "export errors";
    // All three conditions guard the deletion: it was asked for, no table was left out for its
    // period, and the export itself succeeded.
    if (!erase || !complete || outcome.result != ExportError::Success)
        return outcome;
    // A clock that has not yet been set may stand near the epoch, and nothing is older than 30 days then.
    const qint64 limit = support::Clock::nowMs() - kKeptAfterEraseMs;
    // The test for zero or less must come before the cast. Ten days after the epoch the limit is
    // minus 20 days, which as an unsigned number would be a huge time that every record precedes.
    outcome.erased = limit <= 0 || logbook->eraseRecords(criteria, std::uint64_t(limit));
    return outcome;
}

} // namespace

bool LogbookModel::initialize(QQmlContext *context)
{
    // Having this object as parent, the tables are deleted with it. They are created before the
    // list below is built, as it copies the pointers and asks the observations for their LOPs
    // table.
    m_track = new StandartPositionModel(this);
    m_enc = new ENCModel(this);
    m_alerts = new LogBookAlertModel(this);
    m_settings = new LogbookSettingsModel(this);
    m_events = new EventModel(this);
    m_observations = new ObservationsModel(this);
    m_sentences = new SentencesModel(this);

    const std::pair<const char *, QObject *> published[] = {
        {"LogbookModel", this},
        {"LogbookTrackModel", m_track},
        {"LogbookSentencesModel", m_sentences},
        {"LogbookENCModel", m_enc},
        {"LogbookAlertsModel", m_alerts},
        {"LogbookSettingsModel", m_settings},
        {"LogbookEventsModel", m_events},
        {"LogbookObservationsModel", m_observations},
        {"LogbookLOPsModel", m_observations->getLOPsModel()},
    };
    for (const auto &[name, model] : published)
        context->setContextProperty(name, model);
    return true;
}

ExportHeader LogbookModel::getExportHeader()
{
    using settings::VesselSettings;
    // The settings are read at the time of the call, so the header shows the vessel's data as they
    // stand when the export starts.
    return {
        .shipName = settings::get(VesselSettings::SHIP_NAME).toString().toStdString(),
        .imo = settings::get(VesselSettings::IMO).toUInt(),
        .mmsi = settings::get(VesselSettings::MMSI).toUInt(),
        .callSign = settings::get(VesselSettings::CALL_SIGN).toString().toStdString(),
        .applicationName = QCoreApplication::applicationName().toStdString(),
        .serialNumber = app().getSerialNumber(),
        .applicationVersion = QCoreApplication::applicationVersion().toStdString(),
    };
}

QStringList LogbookModel::getExportMedia() const
{
    return ecsUtils::getAvaliableFlashes();
}

/// Nothing for a name that is no table's.
std::optional<ExportCriteria> LogbookModel::criteriaFor(const QString &table) const
{
    // The names are those that processExport receives. The period is the one the table holds at
    // this moment, in milliseconds; before initialize there is no table to ask, and the criteria
    // carry just the type.
    const std::tuple<const char *, LogRecordType, const LogbookBaseModel *> tables[] = {
        {"track", LogRecordType::Track, m_track},
        {"alerts", LogRecordType::Alarms, m_alerts},
        {"events", LogRecordType::Events, m_events},
        {"settings", LogRecordType::Settings, m_settings},
        {"enc", LogRecordType::Enc, m_enc},
        {"observations", LogRecordType::ManualObservations, m_observations},
        {"sentences", LogRecordType::SensorSentences, m_sentences},
    };
    for (const auto &[name, type, model] : tables) {
        if (table == name)
            return model ? ExportCriteria{type, model->getFromUInt(), model->getToUInt()} : ExportCriteria{type};
    }
    return std::nullopt;
}

bool LogbookModel::processExport(const QString &path, const QStringList &tables, bool export_db, bool export_text,
                                 bool erase)
{
    // True is also the answer when an export is already running; the new request is then dropped,
    // not queued.
    if (m_busy)
        return true;

    std::vector<ExportCriteria> criteria;
    // Stays true while no known table is left out. An unknown name is skipped without clearing it.
    bool complete = true;
    for (const QString &table : tables) {
        const std::optional<ExportCriteria> criterion = criteriaFor(table);
        if (!criterion)
            continue;
        // A table whose period ends at 0 is left out while the others are still exported. Clearing
        // the flag then prevents the erasing and keeps the export from being reported as a
        // success.
        ECS_REQUIRE(criterion->to != 0, "invalid criterias", complete = false; continue);
        criteria.push_back(*criterion);
    }
    std::vector<ExportFormat> formats;
    if (export_db)
        formats.push_back(ExportFormat::Database);
    if (export_text)
        formats.push_back(ExportFormat::Text);

    // Without a medium the folder would lie at the root of the system disk.
    const QString directory = path.isEmpty() ? QString() : QString(path + "/vimera_export");
    // The header is read here, on the calling thread, and the job gets it as a copy.
    const bool started = m_jobs.runNamed(
        "LogbookM export",
        [directory, header = getExportHeader(), criteria, formats, complete, erase] {
            return asyncExport(directory, header, criteria, formats, complete, erase);
        },
        [this, complete, erase](ExportOutcome outcome) {
            // A success that lacks a table is turned into InvalidCriteria; an error of the export
            // itself is passed on as it is.
            finishExport(outcome.result == ExportError::Success && !complete ? ExportError::InvalidCriteria
                                                                             : outcome.result,
                         erase, outcome.erased);
        });
    // Busy follows whether the job really started, so a failed start does not block later exports.
    // The job's callback must not run before this line, or its false would be overwritten with
    // true.
    support::setAndNotify(this, m_busy, started, &LogbookModel::isBusyChanged);
    return true;
}

void LogbookModel::finishExport(ExportError result, bool erase, bool erased)
{
    // Cleared before the text goes out, so that whoever receives it can start the next export at
    // once.
    support::setAndNotify(this, m_busy, false, &LogbookModel::isBusyChanged);
    QString text = result == ExportError::Success ? tr("Export completed successfully.")
                                                  : tr("Export failed.\n%1").arg(reasonFor(result));
    // Added after a failed export and also after a successful one whose erasing was skipped or
    // failed, so that the operator does not take the records for deleted.
    if (erase && !erased)
        text += '\n' + tr("All data remains on the device.");
    if (app().applicationType() == App::Vimera_Brix)
        emit showInfo(text);
    else
        showMessage(text);
}

} // namespace qorvanta::ecs::gui
