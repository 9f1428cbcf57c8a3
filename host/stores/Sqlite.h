#pragma once

#include <QVariantList>

#include <atomic>
#include <functional>
#include <mutex>

struct sqlite3;

namespace host {

/// An SQLite database in WAL mode. Values reach SQL only as bound parameters. A file that is a link, or whose journal
/// is one, is never opened: what the program keeps is written in its home and nowhere else. Any thread, one statement
/// at a time.
class Sqlite
{
public:
    /// Integers arrive as qlonglong, reals as double, texts as QString, blobs as QByteArray and NULL as invalid.
    using RowHandler = std::function<void(const QVariantList &row)>;

    /// Hears whether writes reach the file: an empty text after one that did, the reason after one that could not.
    using WriteObserver = std::function<void(const QString &error)>;

    /// Makes the tables of a store's own file, where they are missing.
    using Schema = std::function<bool(Sqlite &)>;

    /// Creates the file and its folder where they are missing. Opening an existing file needs no free space.
    explicit Sqlite(const QString &path);
    /// The same for a file that a store keeps for itself. One that cannot be opened or given its tables, as on a disk
    /// without room or while another program holds it, is tried again by reopenWaiting until it is ready; its
    /// statements fail at once meanwhile. Made without waiting for such a holder, as on the GUI thread.
    Sqlite(const QString &path, Schema schema);
    ~Sqlite();
    Q_DISABLE_COPY(Sqlite)

    /// Opened, and with its tables.
    bool isOpen() const { return m_ready; }
    /// False while the connection keeps the file to itself, until the disk has room again: other connections to it
    /// then wait in vain.
    bool isShared() const { return m_shared; }
    /// Hears at once when the file could not be opened.
    void observeWrites(WriteObserver observer);
    /// Why the last failure came about.
    QString error() const;

    /// Runs one statement, with a value for each `?` in it.
    bool execute(const char *sql, const QVariantList &values = {}, const RowHandler &onRow = {});
    /// Keeps all that `work` does, or none of it when that returns false.
    bool transaction(const std::function<bool()> &work);
    qint64 lastInsertId() const;
    /// The rows that the last statement inserted, changed or deleted.
    int changedRows() const;

    /// Tries once more to make ready every store's file that is not, such as one that a disk without room kept from
    /// being made at the start. Any thread but the GUI thread, since it may wait on the disk or on another program that
    /// holds a file; a file in use at the moment is passed over. Ends before the next file once `stop` is requested, as
    /// each held one may wait a while for its holder.
    static void reopenWaiting(std::stop_token stop = {});

private:
    static constexpr int kBusyTimeoutMs = 2000;

    bool open(const QString &path, bool shared);
    bool openOrKeepToItself();
    /// Opens the file and makes its tables where that has not been done.
    bool prepare();
    /// The connection, for one statement; none for a store's file that is not ready, unless this thread is making it
    /// ready.
    std::unique_lock<std::recursive_mutex> take();
    void setError(const QString &error);
    void observe(int status);
    void shareWhenRoom();

    const QString m_path;
    const Schema m_schema;
    mutable std::recursive_mutex m_mutex;
    sqlite3 *m_database = nullptr;
    /// Changed under both locks, read under either.
    mutable std::mutex m_errorMutex;
    QString m_error;
    WriteObserver m_observer;
    std::atomic<bool> m_ready = false;
    bool m_shared = true;
    bool m_opening = false;
    /// How long a statement waits for another connection that holds the file.
    int m_busyTimeoutMs = kBusyTimeoutMs;
    qint64 m_lastShareTryMs = 0;
};

} // namespace host
