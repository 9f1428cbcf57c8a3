/*
 * Exports chosen periods of logbook tables as text, as a database, or as both. Each criterion
 * becomes a Selection whose query serves both formats: text rows go straight from the query to the
 * medium, whereas the database is first built in a scratch folder and then copied over in blocks.
 * Both end in writeToMedium, which tells a full medium from other failures. The first result that
 * is not Success stops the files still to come.
 */
#include "host/stores/logbook/LogbookExporter.h"

#include "host/stores/Sqlite.h"
#include "host/stores/logbook/LogbookTables.h"
#include "platform/support/AtomicFile.h"
#include "platform/support/Clock.h"

#include <QDir>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace host::logbook {

namespace {

constexpr qint64 kCopyChunkBytes = 1 << 20;
// Significant digits, not decimals: 59.123456789 is written as 59.12345679.
constexpr int kRealDigits = 10;

using HeaderLines = std::vector<std::pair<QString, QString>>;

struct Selection {
    const TableLayout *table;
    Period period;

    // Both ends of the period belong to it, and `id` settles the order of records with the same
    // time. `schema` is "main" where the logbook itself is open and "source" where it is attached
    // to the copy.
    QByteArray sql(const QByteArray &schema) const
    {
        return "SELECT " + table->columnList() + " FROM " + schema + "." + table->name +
               " WHERE time BETWEEN ? AND ? ORDER BY time, id";
    }
};

ExportError errorFor(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG: return ExportError::Directory;
    case EACCES:
    case EPERM:
    case EROFS: return ExportError::Permission;
    case ENOSPC:
    case EDQUOT: return ExportError::Space;
    default: return ExportError::FileSystem;
    }
}

ExportError prepareDirectory(const QString &directory)
{
    const QByteArray path = QFile::encodeName(directory);
    if (mkdir(path, ACCESSPERMS) != 0 && errno != EEXIST)
        return errorFor(errno);
    // EEXIST also comes for a plain file of that name.
    if (!QFileInfo(directory).isDir())
        return ExportError::Directory;
    // Asked before the export starts, so that a read-only medium is reported before a copy is
    // built for it.
    return access(path, W_OK) == 0 ? ExportError::Success : errorFor(errno);
}

/// `write` returns false when it could not go on.
ExportError writeToMedium(const QString &path, const std::function<bool(QFileDevice &)> &write)
{
    bool full = false;
    const auto result = support::writeFile(path, [&](QFileDevice &file) {
        // A buffered block may fail only when it is flushed, and `full` has to be judged with that
        // failure known.
        const bool written = write(file) && file.flush();
        // Asked now, while the unfinished file still takes up its room. A medium that was pulled answers nothing, and
        // is not full.
        const QStorageInfo medium(QFileInfo(path).path());
        // With 300 KiB left after a failed write the result is Space, with 5 GiB left it is
        // FileSystem.
        full = !written && medium.isValid() && medium.bytesAvailable() < kCopyChunkBytes;
        return written;
    });
    if (result)
        return ExportError::Success;
    return full ? ExportError::Space : ExportError::FileSystem;
}

/// A medium that fills up takes a part of a block without complaint.
bool writeAll(QFileDevice &file, const QByteArray &block)
{
    // An empty block counts as a failure, since QFile::read returns one on an error and the
    // copying loop could otherwise go on without end.
    return !block.isEmpty() && file.write(block) == block.size();
}

QByteArray utcText(std::int64_t timeMs)
{
    return QDateTime::fromMSecsSinceEpoch(timeMs, Qt::UTC).toString(Qt::ISODateWithMs).toLatin1();
}

HeaderLines headerLines(const ExportHeader &header)
{
    return {
        {"Ship name", QString::fromStdString(header.shipName)},
        {"IMO", QString::number(header.imo)},
        {"MMSI", QString::number(header.mmsi)},
        {"Call sign", QString::fromStdString(header.callSign)},
        {"Application", QString::fromStdString(header.applicationName)},
        {"Version", QString::fromStdString(header.applicationVersion)},
        {"Serial number", QString::fromStdString(header.serialNumber)},
        {"Exported", utcText(support::Clock::nowMs())},
    };
}

/// A record stays on its line and a value in its column, whatever the operator typed.
QByteArray cellText(const QVariant &value)
{
    if (value.userType() == QMetaType::Double)
        return QByteArray::number(value.toDouble(), 'g', kRealDigits);
    // NULL arrives as an invalid QVariant and becomes an empty cell, so later values keep their
    // column. Replacing after the conversion cannot split a character, as UTF-8 uses these bytes
    // for nothing else.
    return value.toString().toUtf8().replace('\t', ' ').replace('\r', ' ').replace('\n', ' ');
}

QByteArray rowText(const QVariantList &row)
{
    QByteArrayList cells;
    for (const QVariant &value : row)
        cells.append(cells.size() == kTimeColumn ? utcText(value.toLongLong()) : cellText(value));
    return cells.join('\t') + '\n';
}

ExportError exportText(const QString &databasePath, const HeaderLines &header, const Selection &selection,
                       const QString &path)
{
    QByteArray heading;
    for (const auto &[name, value] : header)
        heading += cellText(name) + ": " + cellText(value) + '\n';
    heading += "Period: " + utcText(selection.period.from) + " - " + utcText(selection.period.to) + "\n\n";
    // The same list makes the SELECT, so the names stand over their values.
    heading += selection.table->columnList().replace(", ", "\t") + '\n';

    // Starts true, so that a file that could not even be opened is reported as the medium's
    // failure and not as Query.
    bool queried = true;
    const ExportError result = writeToMedium(path, [&](QFileDevice &file) {
        bool written = writeAll(file, heading);
        // The handler cannot stop the statement: after a failed write the remaining rows are still
        // read, but `written` stays false and they are dropped.
        queried = Sqlite(databasePath)
                      .execute(selection.sql("main"), {selection.period.from, selection.period.to},
                               [&](const QVariantList &row) { written = written && writeAll(file, rowText(row)); });
        return written && queried;
    });
    return queried ? result : ExportError::Query;
}

bool buildDatabase(const QString &databasePath, const HeaderLines &header, const std::vector<Selection> &selections,
                   const QString &path)
{
    // Without a journal the copy is one file, which opens from a read-only medium too.
    Sqlite copy(path);
    // `main.` keeps both settings to the copy. An interrupted build cannot be recovered without a
    // journal, but the scratch folder is dropped then anyway.
    bool built = copy.execute("PRAGMA main.journal_mode = OFF") && copy.execute("PRAGMA main.synchronous = OFF") &&
                 copy.execute("ATTACH ? AS source", {databasePath}) &&
                 copy.execute("CREATE TABLE main.header (name, value)");
    for (const auto &[name, value] : header)
        built = built && copy.execute("INSERT INTO main.header VALUES (?, ?)", {name, value});
    for (const Selection &selection : selections) {
        // CREATE TABLE AS takes over column names and rows, but no keys, indexes or constraints.
        built = built && copy.execute("CREATE TABLE IF NOT EXISTS main." + selection.table->name + " AS " +
                                          selection.sql("source"),
                                      {selection.period.from, selection.period.to});
    }
    return built;
}

/// The copy is built beside the logbook, so that the medium never holds half a database.
ExportError exportDatabase(const QString &databasePath, const HeaderLines &header,
                           const std::vector<Selection> &selections, const QString &path)
{
    // Declared before `copy` and so destroyed after it: the file is closed by the time the folder
    // and its content are removed.
    const QTemporaryDir scratch(databasePath + "-export-XXXXXX");
    if (!scratch.isValid())
        return ExportError::FileSystem;
    QFile copy(scratch.filePath("copy"));
    if (!buildDatabase(databasePath, header, selections, copy.fileName()))
        return ExportError::Query;

    return writeToMedium(path, [&copy](QFileDevice &file) {
        bool written = copy.open(QIODevice::ReadOnly);
        while (written && !copy.atEnd())
            written = writeAll(file, copy.read(kCopyChunkBytes));
        return written;
    });
}

} // namespace

ExportError exportTables(const QString &databasePath, const ExportHeader &header,
                         const std::vector<ExportCriteria> &criteria, const std::vector<ExportFormat> &formats,
                         const QString &directory)
{
    if (directory.isEmpty())
        return ExportError::Directory;
    if (criteria.empty() || formats.empty())
        return ExportError::InvalidCriteria;

    // Resolved before the directory is touched, so a record type without a table leaves nothing
    // behind.
    std::vector<Selection> selections;
    for (const ExportCriteria &criterion : criteria) {
        const LogRecordType type =
            criterion.type == LogRecordType::SettingsChanged ? LogRecordType::Settings : criterion.type;
        const auto table = std::ranges::find(allTables(), type, &TableLayout::type);
        if (table == allTables().end())
            return ExportError::Query;
        // A period that ends before it starts is not refused; it selects no rows.
        selections.push_back({&*table, {criterion.from, criterion.to}});
    }

    ExportError result = prepareDirectory(directory);
    const HeaderLines lines = headerLines(header);
    // Taken once, so the files of one export share their stamp even when writing them takes longer
    // than a second.
    const QString stamp = support::Clock::nowUtc().toString("_yyyyMMdd_hhmmss");
    // Reads `result` by reference at each call: after a failure the remaining files are skipped,
    // those already written stay, and the first error is returned.
    const auto wanted = [&](ExportFormat format) {
        return result == ExportError::Success && std::ranges::count(formats, format) > 0;
    };

    if (wanted(ExportFormat::Database))
        result = exportDatabase(databasePath, lines, selections, directory + "/logbook" + stamp + ".db");
    for (const Selection &selection : selections) {
        const QString path = directory + '/' + selection.table->name + stamp + ".txt";
        if (wanted(ExportFormat::Text))
            result = exportText(databasePath, lines, selection, path);
    }
    return result;
}

} // namespace host::logbook
