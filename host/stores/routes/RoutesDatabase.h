/*
 * Declares the route store behind IRoutesDatabase, in which routes are found by uid and one mutex
 * guards the single database object.
 */
#pragma once

#include "host/stores/Sqlite.h"
#include "platform/routes/IRoutesDatabase.h"

#include <mutex>

namespace host {

/// The routes in an SQLite file. Any thread.
class RoutesDatabase : public IRoutesDatabase
{
public:
    explicit RoutesDatabase(const QString &path, Sqlite::WriteObserver observer = {});

    bool getRouteUids(std::vector<std::wstring> &uids) override;
    bool getRoute(const std::wstring &uid, Route &route) override;
    bool addRoute(const Route &route) override;
    bool replaceRoute(const Route &route) override;
    bool deleteRoute(const std::wstring &uid) override;
    bool setRouteStatus(const std::wstring &uid, int checkStatus) override;
    bool resetAllRoutesStatus() override;

private:
    // True when the statement ran, even if it matched no row. `onRow` is called with the mutex
    // held, so it should be brief.
    bool run(const char *sql, const QVariantList &values = {}, const Sqlite::RowHandler &onRow = {});
    /// False also when the statement changed no row.
    bool changeRow(const char *sql, const QVariantList &values);
    bool store(const char *sql, const Route &route);

    // Recursive, because changeRow holds it while it calls run.
    std::recursive_mutex m_mutex;
    Sqlite m_database;
};

} // namespace host
