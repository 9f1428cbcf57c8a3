/*
 * Keeps logbook records in SQLite tables, with SQL built from the layouts in LogbookTables.h so
 * that inserts and selects agree on the order of columns. Writes go through the one connection
 * m_writer under m_writeMutex; selects go through read(), which picks the connection. The
 * templates add and select carry the typed methods that need no more than one insert or one query
 * over a period. The mutex is not recursive, so code that runs with it held must not call a method
 * that locks it again.
 */
#include "host/stores/logbook/LogbookStore.h"

#include "host/framework/Logger.h"
#include "host/stores/logbook/LogbookExporter.h"
#include "host/stores/logbook/RecordCodec.h"
#include "platform/support/Clock.h"

#include <QGeoCoordinate>

#include <span>

namespace host {

using namespace logbook;

namespace {

/// Old sentences go a little faster than new ones come, never all at once: that would hold up other writers.
constexpr std::size_t kExtraDropsPerBatch = 2000;

bool createTable(Sqlite &database, const TableLayout &table)
{
    // AUTOINCREMENT keeps the id of a deleted row from being given again; a mark's id is its number.
    QByteArray columns =
        "id INTEGER PRIMARY KEY AUTOINCREMENT, time INTEGER NOT NULL, time_zone, type, " + table.columns.join(", ");
    // Not part of TableLayout::columns: inserts leave it NULL, selects pass it over, and the two
    // updates of a mark set it.
    if (table.type == LogRecordType::Events)
        columns += ", edit_time";
    // IF NOT EXISTS lets this run at every opening, but it leaves an existing table as it is: a
    // column added to a layout does not appear in a file made before. The index serves the
    // conditions on time in select, eraseRecords and dropOldSentences.
    return database.execute("CREATE TABLE IF NOT EXISTS " + table.name + " (" + columns + ")") &&
           database.execute("CREATE INDEX IF NOT EXISTS " + table.name + "_time ON " + table.name + " (time)");
}

// The first row that fails ends the run, and the rows before it stay unless the caller has a
// transaction around the call, as addBatch has. An empty span counts as success.
template <class Record>
bool insert(Sqlite &database, std::span<const Record> records)
{
    static const TableLayout table = layoutOf<Record>();
    // One placeholder is written out and the rest are repeated: the alerts table has 4 common
    // columns and 7 of its own, so 4 + 7 - 1 = 10 more make 11.
    static const QByteArray sql = "INSERT INTO " + table.name + " (" + table.columnList() + ") VALUES (?" +
                                  QByteArray(", ?").repeated(kCommonColumnCount + table.columns.size() - 1) + ")";

    return std::ranges::all_of(records, [&](const Record &record) { return database.execute(sql, toRow(record)); });
}

// Columns are named one by one because rows are read by position, and a * would also bring in
// edit_time.
template <class Record>
QByteArray selectAll()
{
    const TableLayout table = layoutOf<Record>();
    return "SELECT " + table.columnList() + " FROM " + table.name;
}

} // namespace

// The function given to m_writer creates the tables in one transaction and stops at the first that
// fails. A failed opening is logged, not thrown, so the object exists either way and isOpen()
// tells the difference.
LogbookStore::LogbookStore(const QString &path, Sqlite::WriteObserver observer)
    : m_path(path), m_writer(path, [](Sqlite &database) {
          return database.transaction([&database] {
              return std::ranges::all_of(
                  allTables(), [&database](const TableLayout &table) { return createTable(database, table); });
          });
      })
{
    const std::lock_guard lock(m_writeMutex);
    m_writer.observeWrites(std::move(observer));
    if (!m_writer.isOpen())
        HOST_LOG(Error) << "cannot open the logbook " << path << ": " << m_writer.error();
}

Sqlite *LogbookStore::writer()
{
    return &m_writer;
}

/// A writer that keeps the file to itself, because the disk had no room for what shares it, reads for all.
template <class Work>
bool LogbookStore::read(const Work &work)
{
    // In the exclusive case the lock stays held until the work is done, as m_writer itself is in
    // use. Otherwise it is released before the reader opens, so that a long select does not block
    // writes.
    std::unique_lock lock(m_writeMutex);
    if (m_writer.isOpen() && !m_writer.isShared())
        return work(m_writer);
    lock.unlock();
    Sqlite reader(m_path);
    return work(reader);
}

template <class Record>
bool LogbookStore::select(std::uint64_t from, std::uint64_t to, std::int64_t intervalMs, std::vector<Record> &records)
{
    const Period period{from, to};
    // Rows come newest first, so the newest is kept and then each one at least intervalMs older
    // than the last one kept. With 1000 and the times 5000, 4500, 4000 and 3900, the result is
    // 5000 and 4000. An interval of 1 or less skips the comparison, so that records sharing a
    // millisecond all stay.
    const auto take = [&](const QVariantList &row) {
        if (intervalMs <= 1 || records.empty() || records.back().time - row.at(kTimeColumn).toLongLong() >= intervalMs)
            records.push_back(fromRow<Record>(row));
    };
    records.clear();
    return read([&](Sqlite &database) {
        return database.execute(selectAll<Record>() + " WHERE time BETWEEN ? AND ? ORDER BY time DESC, id DESC",
                                {period.from, period.to}, take);
    });
}

template <class Record>
bool LogbookStore::add(const Record &record)
{
    const std::lock_guard lock(m_writeMutex);
    Sqlite *database = writer();
    return database && insert<Record>(*database, {&record, 1});
}

// A statement that runs but matches no row, as with an unknown mark number, gives false just like
// one that fails. The count is read under the same lock as the write, before another write can
// change it.
bool LogbookStore::changeOneRow(const char *sql, const QVariantList &values)
{
    const std::lock_guard lock(m_writeMutex);
    Sqlite *database = writer();
    return database && database->execute(sql, values) && database->changedRows() == 1;
}

// The three inserts and the removal of old sentences stand or fall together: the first that
// returns false ends the chain and becomes the transaction's result.
bool LogbookStore::addBatch(const Batch &batch)
{
    const std::lock_guard lock(m_writeMutex);
    Sqlite *database = writer();
    return database && database->transaction([&] {
        return insert<LogRecordTrack>(*database, batch.track) && insert<LogRecordAlarm>(*database, batch.alarms) &&
               insert<LogRecordRawSensorData>(*database, batch.sentences) && dropOldSentences(batch.sentences.size());
    });
}

// Called with the write lock held, inside addBatch's transaction. A batch of 300 sentences removes
// at most 2300 old ones, so a backlog shrinks by up to 2000 per batch; a batch without sentences
// still removes up to 2000. The LIMIT sits in a subquery because SQLite accepts it directly in a
// DELETE only when built with that option.
bool LogbookStore::dropOldSentences(std::size_t addedCount)
{
    return m_writer.execute(
        "DELETE FROM sentences WHERE id IN (SELECT id FROM sentences WHERE time < ? LIMIT ?)",
        {support::Clock::nowMs() - qint64(kSentenceRetentionMs), qint64(addedCount + kExtraDropsPerBatch)});
}

bool LogbookStore::addOperationalMark(LogRecordOperationalMark &record)
{
    const std::lock_guard lock(m_writeMutex);
    Sqlite *database = writer();
    if (!database || !insert<LogRecordOperationalMark>(*database, {&record, 1}))
        return false;
    // The row id has to be read before the lock is released, or another insert could replace it.
    // After a failed insert the record is left untouched.
    record.auxData = std::uint64_t(database->lastInsertId());
    record.number = std::uint32_t(record.auxData);
    return true;
}

bool LogbookStore::addEncRecord(const LogRecordEnc &record)
{
    return add(record);
}

bool LogbookStore::addInstallationResult(const LogRecordEncInstall &record)
{
    return add(record);
}

bool LogbookStore::addManualObservation(const LogRecordManualObservation &record)
{
    return add(record);
}

bool LogbookStore::addSettingsRecord(const LogRecordSettings &record)
{
    return add(record);
}

bool LogbookStore::getTrackRecords(std::uint64_t from, std::uint64_t to, std::int64_t intervalMs,
                                   std::vector<LogRecordTrack> &records)
{
    return select(from, to, intervalMs, records);
}

// Thinning does not look at which alert a record belongs to: with an interval of 1000, two alerts
// 200 ms apart yield only the newer.
bool LogbookStore::getAlarmRecords(std::uint64_t from, std::uint64_t to, std::int64_t intervalMs,
                                   std::vector<LogRecordAlarm> &records)
{
    return select(from, to, intervalMs, records);
}

// Reads the table that addSettingsRecord fills, into the wider record class; both classes share
// one Table definition.
bool LogbookStore::getSettingsRecords(std::uint64_t from, std::uint64_t to, std::int64_t intervalMs,
                                      std::vector<LogRecordSettingsAll> &records)
{
    return select(from, to, intervalMs, records);
}

bool LogbookStore::getEncRecords(std::uint64_t from, std::uint64_t to, std::int64_t intervalMs,
                                 std::vector<LogRecordEnc> &records)
{
    return select(from, to, intervalMs, records);
}

bool LogbookStore::getManualObservations(std::uint64_t from, std::uint64_t to, std::int64_t intervalMs,
                                         std::vector<LogRecordManualObservation> &records)
{
    return select(from, to, intervalMs, records);
}

bool LogbookStore::getRawSensorData(std::uint64_t from, std::uint64_t to, std::int64_t intervalMs,
                                    std::vector<LogRecordRawSensorData> &records)
{
    return select(from, to, intervalMs, records);
}

bool LogbookStore::getInstallationResults(std::uint64_t from, std::uint64_t to, std::int64_t intervalMs,
                                          std::vector<LogRecordEncInstall> &records)
{
    return select(from, to, intervalMs, records);
}

bool LogbookStore::getOperationalMarks(std::uint64_t from, std::uint64_t to,
                                       std::vector<LogRecordOperationalMark> &records)
{
    return select(from, to, kEveryRecord, records);
}

// The result rests on whether a row came, since a query that finds nothing also succeeds. The
// record is left as it was when none did.
bool LogbookStore::getOperationalMark(std::uint32_t number, LogRecordOperationalMark &record)
{
    bool found = false;
    read([&](Sqlite &database) {
        return database.execute(selectAll<LogRecordOperationalMark>() + " WHERE id = ?", {number},
                                [&](const QVariantList &row) {
                                    record = fromRow<LogRecordOperationalMark>(row);
                                    found = true;
                                });
    });
    return found;
}

// Both columns are written at each call, so to change one of them a caller passes the other as it
// stands.
bool LogbookStore::updateOperationalMarkText(std::uint32_t number, const std::optional<std::string> &name,
                                             const std::optional<std::string> &description)
{
    return changeOneRow("UPDATE events SET name = ?, description = ?, edit_time = ? WHERE id = ?",
                        {encode(name), encode(description), support::Clock::nowMs(), number});
}

// A latitude beyond 90 degrees or a longitude beyond 180, either way, returns false before the
// database is touched.
bool LogbookStore::updateOperationalMarkPosition(std::uint32_t number, double lat, double lon)
{
    return QGeoCoordinate(lat, lon).isValid() &&
           changeOneRow("UPDATE events SET lat = ?, lon = ?, edit_time = ? WHERE id = ?",
                        {lat, lon, support::Clock::nowMs(), number});
}

bool LogbookStore::deleteOperationalMark(std::uint32_t number)
{
    return changeOneRow("DELETE FROM events WHERE id = ?", {number});
}

bool LogbookStore::eraseRecords(const std::vector<ExportCriteria> &criteria, std::uint64_t beforeMs)
{
    const std::lock_guard lock(m_writeMutex);
    Sqlite *database = writer();
    const auto erase = [database, beforeMs](const ExportCriteria &criterion) {
        const auto table = std::ranges::find(allTables(), criterion.type, &TableLayout::type);
        const Period period(criterion.from, criterion.to);
        // beforeMs itself is excluded: a criterion of 1000 to 5000 with beforeMs 3000 erases 1000
        // to 2999. With beforeMs 0 this is -1, below any period's start, so nothing is erased.
        const qint64 last = std::min(period.to, Period(0, beforeMs).to - 1);
        // A type without a table fails the whole call, and this test must come first because table
        // is dereferenced below. A period wholly after the limit counts as done without a
        // statement.
        return table != allTables().end() &&
               (last < period.from ||
                database->execute("DELETE FROM " + table->name + " WHERE time BETWEEN ? AND ?", {period.from, last}));
    };
    const bool erased = database && database->transaction([&] { return std::ranges::all_of(criteria, erase); });
    if (!erased)
        HOST_LOG(Error) << "cannot erase old records from the logbook: " << m_writer.error();
    return erased;
}

bool LogbookStore::exportLogbook(const ExportHeader &header, const std::vector<ExportCriteria> &criteria,
                                 const std::vector<ExportFormat> &formats, const std::string &directory,
                                 ExportError *error)
{
    const ExportError result = exportTables(m_path, header, criteria, formats, QString::fromStdString(directory));
    // The caller may pass null when the plain result is enough.
    if (error)
        *error = result;
    return result == ExportError::Success;
}

} // namespace host
