#include "host/stores/Sqlite.h"

#include "platform/support/Clock.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <sqlite3.h>

#include <algorithm>
#include <memory>

namespace host {

namespace {

constexpr int kBusyTimeoutMs = 2000;
/// How often a connection that keeps its file to itself looks whether the disk has room to share it again.
constexpr qint64 kShareAgainMs = 10'000;
/// Room for the index beside the file, and to spare.
constexpr qint64 kRoomToShareBytes = 1 << 20;

int bindValue(sqlite3_stmt *statement, int index, const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::UnknownType: return sqlite3_bind_null(statement, index);
    case QMetaType::Double:
    case QMetaType::Float: return sqlite3_bind_double(statement, index, value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob(statement, index, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
    }
    case QMetaType::QString: {
        const QByteArray text = value.toString().toUtf8();
        return sqlite3_bind_text(statement, index, text.constData(), text.size(), SQLITE_TRANSIENT);
    }
    default: return sqlite3_bind_int64(statement, index, value.toLongLong());
    }
}

QVariant columnValue(sqlite3_stmt *statement, int column)
{
    const auto bytes = [&] {
        const auto *data = static_cast<const char *>(sqlite3_column_blob(statement, column));
        return QByteArray(data, sqlite3_column_bytes(statement, column));
    };
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: return QString::fromUtf8(bytes());
    case SQLITE_BLOB: return bytes();
    default: return {};
    }
}

/// The failures that say the file or its disk cannot take a write, unlike a refused statement.
bool isDiskFailure(int status)
{
    constexpr int kDiskFailures[] = {SQLITE_FULL, SQLITE_IOERR, SQLITE_READONLY, SQLITE_CANTOPEN, SQLITE_CORRUPT};
    return std::ranges::count(kDiskFailures, status & 0xff) > 0;
}

} // namespace

Sqlite::Sqlite(const QString &path) : m_path(path)
{
    QDir().mkpath(QFileInfo(path).path());
    // Beside a WAL file, the first connection creates an index that takes room of its own, even to read. When the
    // disk has none, the index is kept in memory, which holds the file for this connection alone.
    if (open(path, true) || (isDiskFailure(sqlite3_errcode(m_database)) && open(path, false)))
        return;
    sqlite3_close(m_database);
    m_database = nullptr;
}

void Sqlite::observeWrites(WriteObserver observer)
{
    m_observer = std::move(observer);
    if (m_observer && !m_database)
        m_observer(m_error);
}

bool Sqlite::open(const QString &path, bool shared)
{
    sqlite3_close(m_database);
    m_error.clear();
    m_shared = shared;
    if (!shared)
        m_lastShareTryMs = support::Clock::steadyMs();
    const bool opened = sqlite3_open(path.toUtf8(), &m_database) == SQLITE_OK &&
                        sqlite3_busy_timeout(m_database, kBusyTimeoutMs) == SQLITE_OK &&
                        (shared || execute("PRAGMA locking_mode = EXCLUSIVE")) && execute("PRAGMA journal_mode = WAL");
    if (!opened && m_error.isEmpty())
        m_error = QString::fromUtf8(sqlite3_errmsg(m_database));
    return opened;
}

/// Backups and other readers wait in vain for a file that a connection keeps to itself, so it is shared again as soon
/// as the disk has room for the index, between statements. Closing first writes what the WAL holds into the file.
void Sqlite::shareWhenRoom()
{
    if (m_shared || !sqlite3_get_autocommit(m_database) ||
        support::Clock::steadyMs() - m_lastShareTryMs < kShareAgainMs)
        return;
    m_lastShareTryMs = support::Clock::steadyMs();
    if (QStorageInfo(QFileInfo(m_path).absolutePath()).bytesAvailable() < kRoomToShareBytes)
        return;
    if (open(m_path, true) || open(m_path, false))
        return;
    sqlite3_close(m_database);
    m_database = nullptr;
}

void Sqlite::observe(int status)
{
    if (m_observer && isDiskFailure(status))
        m_observer(m_error);
}

Sqlite::~Sqlite()
{
    sqlite3_close(m_database);
}

bool Sqlite::execute(const char *sql, const QVariantList &values, const RowHandler &onRow)
{
    if (!m_database)
        return false;
    shareWhenRoom();
    if (!m_database)
        return false;

    const int changesBefore = sqlite3_total_changes(m_database);
    sqlite3_stmt *statement = nullptr;
    int status = sqlite3_prepare_v2(m_database, sql, -1, &statement, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, sqlite3_finalize);
    for (int i = 0; i < values.size() && status == SQLITE_OK; ++i)
        status = bindValue(statement, i + 1, values[i]);

    if (status == SQLITE_OK) {
        while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
            QVariantList row;
            for (int column = 0; column < sqlite3_column_count(statement); ++column)
                row << columnValue(statement, column);
            if (onRow)
                onRow(row);
        }
    }
    if (status != SQLITE_DONE) {
        m_error = QString::fromUtf8(sqlite3_errmsg(m_database));
        observe(status);
    } else if (m_observer && sqlite3_get_autocommit(m_database) && sqlite3_total_changes(m_database) != changesBefore) {
        m_observer({}); // what it changed is in the file
    }
    return status == SQLITE_DONE;
}

bool Sqlite::transaction(const std::function<bool()> &work)
{
    if (!execute("BEGIN IMMEDIATE"))
        return false;
    const int changesBefore = sqlite3_total_changes(m_database);
    if (work() && execute("COMMIT")) {
        if (m_observer && sqlite3_total_changes(m_database) != changesBefore)
            m_observer({});
        return true;
    }
    sqlite3_exec(m_database, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

qint64 Sqlite::lastInsertId() const
{
    return m_database ? sqlite3_last_insert_rowid(m_database) : 0;
}

int Sqlite::changedRows() const
{
    return m_database ? sqlite3_changes(m_database) : 0;
}

} // namespace host
