#include "host/stores/Sqlite.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

#include <memory>

namespace host {

namespace {

constexpr int kBusyTimeoutMs = 2000;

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

} // namespace

Sqlite::Sqlite(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    const bool opened = sqlite3_open(path.toUtf8(), &m_database) == SQLITE_OK &&
                        sqlite3_busy_timeout(m_database, kBusyTimeoutMs) == SQLITE_OK &&
                        execute("PRAGMA journal_mode = WAL");
    if (opened)
        return;
    if (m_error.isEmpty())
        m_error = QString::fromUtf8(sqlite3_errmsg(m_database));
    sqlite3_close(m_database);
    m_database = nullptr;
}

Sqlite::~Sqlite()
{
    sqlite3_close(m_database);
}

bool Sqlite::execute(const char *sql, const QVariantList &values, const RowHandler &onRow)
{
    if (!m_database)
        return false;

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
    if (status != SQLITE_DONE)
        m_error = QString::fromUtf8(sqlite3_errmsg(m_database));
    return status == SQLITE_DONE;
}

bool Sqlite::transaction(const std::function<bool()> &work)
{
    if (!execute("BEGIN IMMEDIATE"))
        return false;
    if (work() && execute("COMMIT"))
        return true;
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
