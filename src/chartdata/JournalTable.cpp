/*
 * Shows the installation results in the logbook as table rows and exports the period they cover.
 * refresh and exportInstallResults each start a job, asyncRefresh or asyncExport, whose result
 * comes back to a callback that updates the table's state and emits a signal. Loads and exports
 * are tracked apart but share one busy flag.
 */
#include "chartdata/JournalTable.h"

#include "chartdata/install/InstallationJournal.h"
#include "core/App.h"
#include "core/Log.h"
#include "logbook/LogbookModel.h"
#include "platform/logbook/ILogBook.h"
#include "platform/support/Notify.h"

#include <QFileInfo>
#include <QTimeZone>

namespace qorvanta::ecs::gui {

namespace {

constexpr quint64 kMsPerSecond = 1000;

QString timeText(const JournalRow &row)
{
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(qint64(row.timeMs));
    // The offset is the one in force at the row's own time, so summer and winter entries can
    // differ.
    return time.toString("dd.MM.yyyy hh:mm:ss") + ' ' +
           QTimeZone::systemTimeZone().displayName(time, QTimeZone::OffsetName);
}

const Column<JournalRow> kColumns[] = {
    {"dateRole", nullptr, timeText},
    {"resultRole", nullptr, [](const JournalRow &row) { return row.text; }},
};

// A failure gives an empty list, so the table is then emptied and loadFinished still comes.
std::vector<JournalRow> asyncRefresh(quint64 fromMs, quint64 toMs)
{
    const auto logbook = app().getLogBook();
    ECS_REQUIRE(logbook, "logbook is nullptr", return {});
    std::vector<LogRecordEncInstall> records;
    ECS_REQUIRE(logbook->getInstallationResults(fromMs, toMs, ILogBook::kEveryMillisecond, records), "select failed",
                return {});

    std::vector<JournalRow> rows;
    for (const LogRecordEncInstall &record : records) {
        // One record may give several rows, which all bear its time, or none.
        for (const QString &line : installationLinesOf(record.text))
            rows.push_back({quint64(record.time), line});
    }
    return rows;
}

// Having nothing to export counts as a failure and returns false, as does a missing folder.
bool asyncExport(const QString &dir, const ExportHeader &header, const std::vector<ExportCriteria> &criteria)
{
    // The logbook would create the folder, and the path of a medium that was pulled lies on the workstation's own disk.
    if (criteria.empty() || !QFileInfo(dir).isDir())
        return false;
    const auto logbook = app().getLogBook();
    ECS_REQUIRE(logbook, "logbook is nullptr", return false);
    const std::vector formats = {ExportFormat::Text, ExportFormat::Database};
    ECS_REQUIRE(logbook->exportLogbook(header, criteria, formats, dir.toStdString(), nullptr), "export error",
                return false);
    return true;
}

} // namespace

JournalTable::JournalTable(QObject *parent) : TableModel(kColumns, parent) {}

void JournalTable::setIsBusy(bool busy)
{
    support::setAndNotify(this, m_busy, busy, &JournalTable::isBusyChanged);
}

void JournalTable::refresh(const QString &from_int, const QString &to_int)
{
    // The bounds arrive as text in whole seconds, so "90" becomes 90000 ms. Text that is not a
    // number becomes 0.
    const quint64 fromMs = from_int.toULongLong() * kMsPerSecond;
    const quint64 toMs = to_int.toULongLong() * kMsPerSecond;
    // An earlier load is cancelled first, as its period is no longer the one asked for.
    m_loads.cancel();
    m_loads.runNamed(
        "JournalTable refresh", [fromMs, toMs] { return asyncRefresh(fromMs, toMs); },
        [this](std::vector<JournalRow> loaded) {
            setRows(std::move(loaded));
            // After a load, only an export still under way keeps the table busy.
            setIsBusy(m_exports.busy());
            emit loadFinished();
        });
    updateBusy();
}

void JournalTable::exportInstallResults(const QString &dir)
{
    std::vector<ExportCriteria> criteria;
    // An empty journal has no first or last row to read, so the criteria stay empty. Otherwise the
    // last row's time is passed before the first row's, which relies on the newest row being on
    // top.
    if (!isJournalEmpty())
        criteria.push_back({LogRecordType::InstallationResults, rows().back().timeMs, rows().front().timeMs});
    // The header is fetched here, before the job starts, and the job holds copies because it can
    // outlast this call.
    m_exports.run(
        [dir, header = LogbookModel::getExportHeader(), criteria] { return asyncExport(dir, header, criteria); },
        [this](bool exported) {
            updateBusy();
            emit exportFinished(exported);
        });
    updateBusy();
}

} // namespace qorvanta::ecs::gui
