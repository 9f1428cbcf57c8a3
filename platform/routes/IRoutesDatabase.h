#pragma once

#include "platform/framework/IBaseInterface.h"
#include "platform/routes/Route.h"

#include <QString>

/// The stored routes. Any thread. Each operation gives true on success, and changes nothing otherwise.
class IRoutesDatabase
{
public:
    virtual ~IRoutesDatabase() = default;

    /// In the order in which the routes were added.
    virtual bool getRouteUids(std::vector<std::wstring> &uids) = 0;
    virtual bool getRoute(const std::wstring &uid, Route &route) = 0;
    /// Refuses a uid that is empty or taken.
    virtual bool addRoute(const Route &route) = 0;
    /// Stores the route in place of any with its uid, in one step.
    virtual bool replaceRoute(const Route &route) = 0;
    /// False also when there is no such route.
    virtual bool deleteRoute(const std::wstring &uid) = 0;
    virtual bool setRouteStatus(const std::wstring &uid, int checkStatus) = 0;
    virtual bool resetAllRoutesStatus() = 0;
};

/// A route of a file that could not be stored: the name of its member in the file, as it came, and why.
struct RefusedRoute {
    QString name;
    QString reason;
};

/// The largest route file that is read, zipped or not: one larger is refused whole.
inline constexpr qint64 kLargestRouteFileBytes = 16 << 20;
/// The most members that an archive of routes may have, routes or not.
inline constexpr int kLargestRouteMemberCount = 1000;

/// The routes database, and route files in the formats RTZ and RTZP (zipped). Any thread. Paths are used as they are
/// given. A file that is read is told to be zipped by its content, whatever `zipped` says.
class IRoutesDatabaseManager
{
public:
    virtual ~IRoutesDatabaseManager() = default;

    virtual std::weak_ptr<IRoutesDatabase> routesDatabase() = 0;

    /// Stores the file's route under a new uid, and under `name` unless that is empty.
    virtual bool importRouteFile(const QString &path, std::wstring &uid, bool zipped, const QString &name) = 0;
    /// Stores every route of the file, each under a new uid and its own name, as a file of its own would be: an
    /// archive may hold several. `found` is the number of routes that the file holds, readable or not, `uids` those
    /// stored, and `refused` those of several that were not. False when none was.
    virtual bool importRouteFiles(const QString &path, std::vector<std::wstring> &uids, int &found,
                                  std::vector<RefusedRoute> &refused) = 0;
    /// Writes a file named after the route, as far as a removable medium allows that name. No file is overwritten.
    virtual bool exportRouteToMedia(const QString &directory, const Route &route, bool zipped) = 0;
    /// Writes exactly "<directory>/<route name>.rtz" or ".rtzp", making the directory if need be. Refuses a name that
    /// is empty or holds a slash or a control character.
    virtual bool exportRoute(const Route &route, const QString &directory, bool zipped) = 0;
    virtual bool readRouteFileInfo(const QString &path, bool zipped, int &version, std::int64_t &timeChanged) = 0;
};

/// The service under which the host offers the routes database.
class IRoutes : public ISharedInterface
{
public:
    virtual std::weak_ptr<IRoutesDatabaseManager> getRoutesDatabaseManager() = 0;
};
