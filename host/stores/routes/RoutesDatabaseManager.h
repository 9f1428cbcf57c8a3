#pragma once

#include "host/stores/Sqlite.h"
#include "platform/routes/IRoutesDatabase.h"

namespace host {

/// Moves routes between the routes database and files. Any thread.
class RoutesDatabaseManager : public IRoutesDatabaseManager
{
public:
    explicit RoutesDatabaseManager(const QString &databasePath, Sqlite::WriteObserver observer = {});

    std::weak_ptr<IRoutesDatabase> routesDatabase() override { return m_database; }

    bool importRouteFile(const QString &path, std::wstring &uid, bool zipped, const QString &name) override;
    bool importRouteFiles(const QString &path, std::vector<std::wstring> &uids, int &found,
                          std::vector<RefusedRoute> &refused) override;
    bool exportRouteToMedia(const QString &directory, const Route &route, bool zipped) override;
    bool exportRoute(const Route &route, const QString &directory, bool zipped) override;
    bool readRouteFileInfo(const QString &path, bool zipped, int &version, std::int64_t &timeChanged) override;

private:
    /// Under a new uid, and under `name` or, when that is empty, `fileName`.
    bool store(Route &route, const QString &name, const QString &fileName, std::wstring &uid);

    const std::shared_ptr<IRoutesDatabase> m_database;
};

} // namespace host
