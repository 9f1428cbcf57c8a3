/*
 * Keeps routes in one SQLite table, with a row for each uid that holds the encoded route and its
 * check status. Statements pass through run, which takes the mutex and logs a failure. Writes
 * aimed at a single route go through changeRow, which also demands that a row was changed, so an
 * unknown uid is reported as false.
 */
#include "host/stores/routes/RoutesDatabase.h"

#include "host/framework/Logger.h"
#include "host/stores/routes/RouteRecord.h"

namespace host {

RoutesDatabase::RoutesDatabase(const QString &path, Sqlite::WriteObserver observer)
    : m_database(path, [](Sqlite &database) {
          // The status has a column of its own, because it changes without the route.
          return database.execute("CREATE TABLE IF NOT EXISTS routes (position INTEGER PRIMARY KEY, uid TEXT NOT NULL"
                                  " UNIQUE, check_status INTEGER NOT NULL, record BLOB NOT NULL)");
      })
{
    m_database.observeWrites(std::move(observer));
    if (!m_database.isOpen())
        HOST_LOG(Error) << "routes database: " << m_database.error();
}

// SQLite numbers a new row after the highest position in use, so the uids come in the order in
// which the routes were added.
bool RoutesDatabase::getRouteUids(std::vector<std::wstring> &uids)
{
    uids.clear();
    return run("SELECT uid FROM routes ORDER BY position", {},
               [&](const QVariantList &row) { uids.push_back(row[0].toString().toStdWString()); });
}

bool RoutesDatabase::getRoute(const std::wstring &uid, Route &route)
{
    bool found = false;
    run("SELECT record, check_status FROM routes WHERE uid = ?", {QString::fromStdWString(uid)},
        [&](const QVariantList &row) {
            // A record that cannot be decoded counts as not found, and `route` then stays as it
            // was.
            if (std::optional<Route> stored = decodeRoute(row[0].toByteArray())) {
                route = std::move(*stored);
                // The column wins over the status inside the record, because setRouteStatus
                // updates the column alone.
                route.checkStatus = row[1].toInt();
                found = true;
            }
        });
    return found;
}

// A uid that is already stored makes the insert do nothing; no row changes, and the result is
// false.
bool RoutesDatabase::addRoute(const Route &route)
{
    return store("INSERT INTO routes (uid, check_status, record) VALUES (?, ?, ?) ON CONFLICT (uid) DO NOTHING", route);
}

bool RoutesDatabase::replaceRoute(const Route &route)
{
    // Updates the row in place, so a replaced route keeps its position in the list.
    return store("INSERT INTO routes (uid, check_status, record) VALUES (?, ?, ?) ON CONFLICT (uid)"
                 " DO UPDATE SET check_status = excluded.check_status, record = excluded.record",
                 route);
}

bool RoutesDatabase::deleteRoute(const std::wstring &uid)
{
    return changeRow("DELETE FROM routes WHERE uid = ?", {QString::fromStdWString(uid)});
}

bool RoutesDatabase::setRouteStatus(const std::wstring &uid, int checkStatus)
{
    return changeRow("UPDATE routes SET check_status = ? WHERE uid = ?", {checkStatus, QString::fromStdWString(uid)});
}

bool RoutesDatabase::resetAllRoutesStatus()
{
    // Rows that already have the status are not written again. This calls run and not changeRow,
    // since having nothing to reset is a success.
    return run("UPDATE routes SET check_status = ?1 WHERE check_status <> ?1", {int(RouteCheckStatus::NotChecked)});
}

bool RoutesDatabase::run(const char *sql, const QVariantList &values, const Sqlite::RowHandler &onRow)
{
    const std::lock_guard lock(m_mutex);
    const bool succeeded = m_database.execute(sql, values, onRow);
    if (!succeeded)
        HOST_LOG(Error) << "routes database: " << m_database.error();
    return succeeded;
}

bool RoutesDatabase::changeRow(const char *sql, const QVariantList &values)
{
    // Held over both the statement and the count of changed rows, so that a write from another
    // thread cannot slip in between and alter the count. The mutex is locked again within run.
    const std::lock_guard lock(m_mutex);
    return run(sql, values) && m_database.changedRows() > 0;
}

bool RoutesDatabase::store(const char *sql, const Route &route)
{
    // A route without a uid is refused before any SQL runs.
    return !route.uid.empty() &&
           changeRow(sql, {QString::fromStdWString(route.uid), route.checkStatus, encodeRoute(route)});
}

} // namespace host
