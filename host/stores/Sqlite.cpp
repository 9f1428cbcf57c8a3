#include "host/stores/Sqlite.h"

#include "platform/support/Clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

namespace host {

namespace {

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

/// Why the file may not be opened: it, or a journal that SQLite keeps beside it, is a link or a folder. SQLite would
/// write where the file links to, perhaps outside the home, or make a database there; of a folder it says no more than
/// that it cannot open the file. Empty when none is.
QString linkProblemOf(const QString &path)
{
    for (const char *suffix : {"", "-wal", "-shm", "-journal"}) {
        const QString file = path + suffix;
        const std::filesystem::path native = QFile::encodeName(file).toStdString();
        std::error_code error;
        const auto place = std::filesystem::symlink_status(native, error);
        if (std::filesystem::is_directory(place))
            return QStringLiteral("a folder is in the place of %1, and is kept as it is").arg(file);
        if (!std::filesystem::is_symlink(place))
            continue;
        if (!std::filesystem::exists(std::filesystem::status(native, error)))
            return QStringLiteral("%1 links to a file that is not there, and is kept as it is").arg(file);
        return QStringLiteral("%1 is a link, and is kept as it is: a database is never opened through one").arg(file);
    }
    return {};
}

/// The connections to stores' own files, for reopenWaiting.
struct Registry {
    std::mutex mutex;
    std::vector<Sqlite *> connections;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

} // namespace

Sqlite::Sqlite(const QString &path) : m_path(path)
{
    QDir().mkpath(QFileInfo(path).path());
    m_ready = openOrKeepToItself();
}

Sqlite::Sqlite(const QString &path, Schema schema) : m_path(path), m_schema(std::move(schema))
{
    {
        // Made on the GUI thread as the program starts, which must not wait for a file that another program holds:
        // such a one is left to reopenWaiting, which may.
        const std::lock_guard lock(m_mutex);
        m_busyTimeoutMs = 0;
        prepare();
        m_busyTimeoutMs = kBusyTimeoutMs;
        if (m_database)
            sqlite3_busy_timeout(m_database, m_busyTimeoutMs);
    }
    const std::lock_guard lock(registry().mutex);
    registry().connections.push_back(this);
}

bool Sqlite::openOrKeepToItself()
{
    const std::filesystem::path native = QFile::encodeName(m_path).toStdString();
    std::error_code error;
    const bool existed = std::filesystem::exists(std::filesystem::symlink_status(native, error));
    // Beside a WAL file, the first connection creates an index that takes room of its own, even to read. When the
    // disk has none, the index is kept in memory, which holds the file for this connection alone.
    if (open(m_path, true) || (isDiskFailure(sqlite3_errcode(m_database)) && open(m_path, false)))
        return true;
    sqlite3_close(m_database);
    m_database = nullptr;
    // An empty file that this open made on a disk without room is no database to keep, and would be taken for one.
    if (!existed && std::filesystem::is_regular_file(std::filesystem::symlink_status(native, error)) &&
        std::filesystem::file_size(native, error) == 0)
        std::filesystem::remove(native, error);
    return false;
}

bool Sqlite::prepare()
{
    if (m_ready)
        return true;
    if (!m_database) {
        // The folder too may be missing, where a disk without room could not make it at the start.
        QDir().mkpath(QFileInfo(m_path).path());
        openOrKeepToItself();
    }
    m_opening = true;
    m_ready = m_database && m_schema(*this);
    m_opening = false;
    if (m_ready)
        setError({});
    if (m_observer)
        m_observer(m_error);
    return m_ready;
}

void Sqlite::observeWrites(WriteObserver observer)
{
    const std::lock_guard lock(m_mutex);
    m_observer = std::move(observer);
    if (m_observer && !m_ready)
        m_observer(m_error);
}

QString Sqlite::error() const
{
    // Not the connection's own lock, which reopenWaiting may hold while it waits for the file.
    const std::lock_guard lock(m_errorMutex);
    return m_error;
}

void Sqlite::setError(const QString &error)
{
    const std::lock_guard lock(m_errorMutex);
    m_error = error;
}

std::unique_lock<std::recursive_mutex> Sqlite::take()
{
    if (!m_schema || m_ready)
        return std::unique_lock(m_mutex);
    // A store's file that is not ready is made so by reopenWaiting, off the caller's thread: its statements fail at
    // once meanwhile rather than wait for a full or failing disk, or for another program that holds the file. Only the
    // statements that make it ready, on the thread that holds the connection, run.
    std::unique_lock lock(m_mutex, std::try_to_lock);
    if (lock && !m_opening)
        lock.unlock();
    return lock;
}

bool Sqlite::open(const QString &path, bool shared)
{
    sqlite3_close(m_database);
    m_database = nullptr;
    setError(linkProblemOf(path));
    if (!m_error.isEmpty())
        return false;
    m_shared = shared;
    if (!shared)
        m_lastShareTryMs = support::Clock::steadyMs();
    const bool wasOpening = std::exchange(m_opening, true);
    const bool opened = sqlite3_open(path.toUtf8(), &m_database) == SQLITE_OK &&
                        sqlite3_busy_timeout(m_database, m_busyTimeoutMs) == SQLITE_OK &&
                        (shared || execute("PRAGMA locking_mode = EXCLUSIVE")) && execute("PRAGMA journal_mode = WAL");
    m_opening = wasOpening;
    if (!opened && m_error.isEmpty())
        setError(QString::fromUtf8(sqlite3_errmsg(m_database)));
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
    m_ready = false;
}

void Sqlite::observe(int status)
{
    if (m_observer && isDiskFailure(status))
        m_observer(m_error);
}

Sqlite::~Sqlite()
{
    if (m_schema) {
        const std::lock_guard lock(registry().mutex);
        std::erase(registry().connections, this);
    }
    sqlite3_close(m_database);
}

void Sqlite::reopenWaiting(std::stop_token stop)
{
    const std::lock_guard lock(registry().mutex);
    for (Sqlite *connection : registry().connections) {
        if (stop.stop_requested())
            return;
        if (connection->m_ready)
            continue;
        const std::unique_lock inUse(connection->m_mutex, std::try_to_lock);
        if (inUse)
            connection->prepare();
    }
}

bool Sqlite::execute(const char *sql, const QVariantList &values, const RowHandler &onRow)
{
    const std::unique_lock lock = take();
    if (!lock || !m_database)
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
        setError(QString::fromUtf8(sqlite3_errmsg(m_database)));
        observe(status);
    } else if (m_observer && sqlite3_get_autocommit(m_database) && sqlite3_total_changes(m_database) != changesBefore) {
        m_observer({}); // what it changed is in the file
    }
    return status == SQLITE_DONE;
}

bool Sqlite::transaction(const std::function<bool()> &work)
{
    const std::unique_lock lock = take();
    if (!lock || !execute("BEGIN IMMEDIATE"))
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
    const std::lock_guard lock(m_mutex);
    return m_database ? sqlite3_last_insert_rowid(m_database) : 0;
}

int Sqlite::changedRows() const
{
    const std::lock_guard lock(m_mutex);
    return m_database ? sqlite3_changes(m_database) : 0;
}

} // namespace host
