/*
 * Keeps datasets and cell records in an SQLite file and turns rows into CellRecord objects and
 * back. Reading and writing both go by column position: the columns that need converting are
 * handled one by one, and the rest run through plainFields, which gives both directions the same
 * order. Rows whose path does not have the form of a stored cell are collected during a read and
 * deleted after it. Geometry is stored as a binary stream, dates as ISO text.
 */
#include "host/engine/chart/Catalogue.h"

#include "platform/support/FileNames.h"

#include <QDataStream>

#include <algorithm>

namespace host {

namespace {

// Fixed, so that coverage written under one Qt release is still read under another.
constexpr auto kStreamVersion = QDataStream::Qt_5_15;

// The columns of cells must stand in the order of the Column enum and then of plainFields, as rows
// are read and inserted by position. IF NOT EXISTS leaves an existing table as it is, so a column
// added here does not reach a file made earlier.
constexpr const char *kSchema[] = {
    "CREATE TABLE IF NOT EXISTS datasets (name TEXT PRIMARY KEY)",
    "CREATE TABLE IF NOT EXISTS cells (id INTEGER PRIMARY KEY AUTOINCREMENT, path TEXT, edition_date TEXT,"
    " update_date TEXT, confirmed_on TEXT, coverage BLOB, dataset TEXT, name TEXT, last_update INTEGER,"
    " encrypted INTEGER, origin TEXT, latest_update INTEGER,"
    " visible INTEGER, official INTEGER, withdrawn INTEGER, permit_expiry_ms INTEGER, edition INTEGER,"
    " base_update_number INTEGER, update_number INTEGER, scale INTEGER, usage INTEGER, agency INTEGER, comment TEXT)",
};

/// The columns that need converting come first; those of `plainFields` follow.
enum Column { Id, Path, EditionDate, UpdateDate, ConfirmedOn, Coverage, FirstPlain };

// A tuple of references into the record, so reading assigns through it and writing copies from it.
// A field added, removed or moved here needs the same change in kSchema.
auto plainFields(CellRecord &cell)
{
    CellInfo &info = cell.info;
    CellState &state = cell.state;
    return std::tie(cell.dataSet, info.name, cell.source.lastUpdate, cell.source.encrypted, cell.origin,
                    state.latestUpdate, state.visible, state.official, state.withdrawn, state.permitExpiryMs,
                    info.edition, info.baseUpdateNumber, info.updateNumber, info.compilationScale, info.usage,
                    info.agency, info.comment);
}

// Writes the polygon lists one after another without a count in front; decodeCoverage reads on to
// the end of the bytes instead.
QByteArray encodeCoverage(const std::vector<Rings> &coverage)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(kStreamVersion);
    for (const Rings &rings : coverage)
        stream << QVector<QPolygonF>(rings.begin(), rings.end());
    return bytes;
}

void decodeCoverage(const QByteArray &bytes, CellInfo &info)
{
    QDataStream stream(bytes);
    stream.setVersion(kStreamVersion);
    while (!stream.atEnd()) {
        QVector<QPolygonF> rings;
        stream >> rings;
        // rings.front() below needs at least one ring, and a list cut short in the stream comes
        // back empty.
        if (rings.isEmpty())
            break;
        info.coverage.emplace_back(rings.begin(), rings.end());
        // Bounds have no column of their own: they are rebuilt here from the first ring of each
        // list.
        info.bounds.add(GeoBox::around(rings.front()));
    }
}

CellRecordPtr recordOf(const QVariantList &row, const QDir &directory)
{
    auto record = std::make_shared<CellRecord>();
    record->id = row[Id].toLongLong();
    record->source.path = directory.filePath(row[Path].toString());
    record->info.editionDate = row[EditionDate].toDate();
    record->info.updateDate = row[UpdateDate].toDate();
    record->state.confirmedOn = row[ConfirmedOn].toDate();
    decodeCoverage(row[Coverage].toByteArray(), record->info);

    int column = FirstPlain;
    const auto take = [&]<class T>(T &field) { field = row.value(column++).value<T>(); };
    // The comma fold runs from left to right, which keeps the column counter in step with the
    // fields: the dataset comes from column 6, the name from 7 and so on to the comment in 22.
    std::apply([&](auto &...fields) { (take(fields), ...); }, plainFields(*record));
    return record;
}

/// The row for the operator: which cell, and where its path led.
QString refusalOf(const QVariantList &row)
{
    const QString name = row.value(FirstPlain + 1).toString();
    return QStringLiteral("%1 (cell %2 of dataset %3)")
        .arg(row[Path].toString(), name.isEmpty() ? QStringLiteral("?") : name, row.value(FirstPlain).toString());
}

} // namespace

// Exactly three steps are needed: "cells/a/b" has them, while "cells/b" is too short and
// "/cells/b" starts with an empty step.
bool isStoredCellPath(const QString &relativePath)
{
    const QStringList steps = relativePath.split('/');
    return steps.size() == 3 && steps[0] == kCellsFolderName && support::isPathStep(steps[1]) &&
           support::isPathStep(steps[2]);
}

// The path is built from m_directory, which must therefore stay declared before m_database. The
// statements run in order, and the first that fails ends the setup with false.
Catalogue::Catalogue(const QString &directory)
    : m_directory(directory), m_database(m_directory.filePath(kCatalogueFileName), [](Sqlite &database) {
          return std::ranges::all_of(kSchema,
                                     [&database](const char *statement) { return database.execute(statement); });
      })
{}

std::optional<ChartSnapshot::Contents> Catalogue::read(std::vector<Refusal> *refused)
{
    ChartSnapshot::Contents contents;
    QVariantList refusedIds;
    std::vector<Refusal> refusals;
    const auto addName = [&](const QVariantList &row) { contents.dataSets << row[0].toString(); };
    const auto addCell = [&](const QVariantList &row) {
        if (isStoredCellPath(row[Path].toString())) {
            contents.cells.push_back(recordOf(row, m_directory));
            return;
        }
        refusedIds << row[Id];
        refusals.push_back({row[Path].toString(), refusalOf(row)});
    };
    // If either query fails there is no result at all, nothing is deleted and `refused` is left
    // untouched.
    if (!m_database.execute("SELECT name FROM datasets", {}, addName) ||
        !m_database.execute("SELECT * FROM cells", {}, addCell))
        return {};
    // Taken out so that nothing later replaces or removes "its" files. Should that fail, it is refused again next time.
    for (const QVariant &id : refusedIds)
        removeCell(id.toLongLong());
    if (refused)
        *refused = std::move(refusals);
    return contents;
}

bool Catalogue::addDataSet(const QString &name)
{
    return m_database.execute("INSERT OR IGNORE INTO datasets VALUES (?)", {name});
}

// Cells go first, so a failure there keeps the dataset's name. These are two separate statements:
// a caller that needs both or neither runs them within transaction().
bool Catalogue::removeDataSet(const QString &name)
{
    return m_database.execute("DELETE FROM cells WHERE dataset = ?", {name}) &&
           m_database.execute("DELETE FROM datasets WHERE name = ?", {name});
}

bool Catalogue::store(CellRecord &record)
{
    // An id of 0 is sent as NULL, for which SQLite assigns a new one; any other id replaces the
    // row that has it.
    QVariantList row = {
        record.id ? QVariant(record.id) : QVariant(),   m_directory.relativeFilePath(record.source.path),
        record.info.editionDate.toString(Qt::ISODate),  record.info.updateDate.toString(Qt::ISODate),
        record.state.confirmedOn.toString(Qt::ISODate), encodeCoverage(record.info.coverage)};
    std::apply([&row](const auto &...fields) { (row.append(fields), ...); }, plainFields(record));

    // One placeholder for each value: 6 converted and 17 plain ones make 23, as many as the table
    // has columns.
    const QByteArray sql = "INSERT OR REPLACE INTO cells VALUES (?" + QByteArray(", ?").repeated(row.size() - 1) + ")";
    if (!m_database.execute(sql, row))
        return false;
    record.id = m_database.lastInsertId();
    return true;
}

bool Catalogue::removeCell(qint64 id)
{
    return m_database.execute("DELETE FROM cells WHERE id = ?", {id});
}

} // namespace host
