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

    /// Creates the file and its folder where they are missing.
    explicit Sqlite(const QString &path);
    ~Sqlite();
    Q_DISABLE_COPY(Sqlite)

    bool isOpen() const { return m_database != nullptr; }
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
    sqlite3 *m_database = nullptr;
    QString m_error;
};

} // namespace host
