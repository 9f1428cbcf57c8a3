#pragma once

#include <QVariantList>

#include <functional>

struct sqlite3;

namespace host {

/// An SQLite database in WAL mode. Values reach SQL only as bound parameters. For one thread at a time.
class Sqlite
{
public:
    /// Integers arrive as qlonglong, reals as double, texts as QString, blobs as QByteArray and NULL as invalid.
    using RowHandler = std::function<void(const QVariantList &row)>;

    /// Hears whether writes reach the file: an empty text after one that did, the reason after one that could not.
    using WriteObserver = std::function<void(const QString &error)>;

    /// Creates the file and its folder where they are missing. Opening an existing file needs no free space.
    explicit Sqlite(const QString &path);
    ~Sqlite();
    Q_DISABLE_COPY(Sqlite)

    bool isOpen() const { return m_database != nullptr; }
    /// False while the connection keeps the file to itself, until the disk has room again: other connections to it
    /// then wait in vain.
    bool isShared() const { return m_shared; }
    /// Hears at once when the file could not be opened.
    void observeWrites(WriteObserver observer);
    /// Why the last failure came about.
    QString error() const { return m_error; }

    /// Runs one statement, with a value for each `?` in it.
    bool execute(const char *sql, const QVariantList &values = {}, const RowHandler &onRow = {});
    /// Keeps all that `work` does, or none of it when that returns false.
    bool transaction(const std::function<bool()> &work);
    qint64 lastInsertId() const;
    /// The rows that the last statement inserted, changed or deleted.
    int changedRows() const;

private:
    bool open(const QString &path, bool shared);
    void observe(int status);
    void shareWhenRoom();

    const QString m_path;
    sqlite3 *m_database = nullptr;
    QString m_error;
    WriteObserver m_observer;
    bool m_shared = true;
    qint64 m_lastShareTryMs = 0;
};

} // namespace host
