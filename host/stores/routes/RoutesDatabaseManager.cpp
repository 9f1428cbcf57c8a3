#include "host/stores/routes/RoutesDatabaseManager.h"

#include "host/framework/Logger.h"
#include "host/stores/routes/RoutesDatabase.h"
#include "host/stores/routes/Rtz.h"
#include "platform/support/AtomicFile.h"
#include "platform/support/Clock.h"
#include "platform/support/FileNames.h"

#include <QDir>
#include <QUuid>

namespace host {
namespace {

const QString kUnnamed = QStringLiteral("Route");
/// Names come from files, which may hold what would make them read otherwise on screen.
std::wstring nameOf(const QString &text)
{
    return support::leftCharacters(support::shownNameOf(text), kLongestRouteName).toStdWString();
}

std::optional<Route> readRouteFile(const QString &path)
{
    const QFileInfo info(path);
    std::optional<QByteArray> bytes;
    if (info.isFile() && info.size() <= rtz::kLargestFileBytes)
        bytes = support::readFile(path);
    if (bytes)
        bytes = rtz::unpack(*bytes);
    std::optional<Route> route = bytes ? rtz::read(*bytes) : std::nullopt;
    if (!route)
        HOST_LOG(Warning) << path << " is not a readable route file";
    return route;
}

QString pathOf(const QString &directory, const QString &baseName, bool zipped)
{
    return directory + '/' + baseName + (zipped ? ".rtzp" : ".rtz");
}

bool writeRouteFile(const Route &route, const QString &directory, const QString &baseName, bool zipped)
{
    std::optional<QByteArray> bytes = rtz::write(route);
    if (bytes && zipped)
        bytes = rtz::pack(baseName + ".rtz", *bytes);
    const QString path = pathOf(directory, baseName, zipped);
    const support::WriteResult result =
        bytes ? support::writeFile(path, *bytes) : support::WriteResult{"the route needs two valid waypoints"};
    if (!result)
        HOST_LOG(Error) << "cannot write " << path << ": " << result.error;
    return bool(result);
}

} // namespace

RoutesDatabaseManager::RoutesDatabaseManager(const QString &databasePath, Sqlite::WriteObserver observer)
    : m_database(std::make_shared<RoutesDatabase>(databasePath, std::move(observer)))
{}

bool RoutesDatabaseManager::importRouteFile(const QString &path, std::wstring &uid, bool, const QString &name)
{
    std::optional<Route> route = readRouteFile(path);
    if (!route)
        return false;
    route->uid = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdWString();
    route->name = nameOf(name.isEmpty() ? QString::fromStdWString(route->name) : name);
    if (route->name.empty())
        route->name = nameOf(QFileInfo(path).completeBaseName());
    for (Waypoint &waypoint : route->waypoints)
        waypoint.name = nameOf(QString::fromStdWString(waypoint.name));
    if (route->timeCreated == 0)
        route->timeCreated = support::Clock::now().toSecsSinceEpoch();
    if (!m_database->addRoute(*route))
        return false;
    uid = route->uid;
    return true;
}

bool RoutesDatabaseManager::exportRouteToMedia(const QString &directory, const Route &route, bool zipped)
{
    const QString name = support::fileNameOf(QString::fromStdWString(route.name), kUnnamed);
    QString freeName = name;
    for (int copy = 2; QFileInfo::exists(pathOf(directory, freeName, zipped)); ++copy)
        freeName = name + QStringLiteral(" (%1)").arg(copy);
    return !directory.isEmpty() && writeRouteFile(route, directory, freeName, zipped);
}

bool RoutesDatabaseManager::exportRoute(const Route &route, const QString &directory, bool zipped)
{
    const QString name = support::fileNameOf(QString::fromStdWString(route.name), kUnnamed);
    return QDir().mkpath(directory) && writeRouteFile(route, directory, name, zipped);
}

bool RoutesDatabaseManager::readRouteFileInfo(const QString &path, bool, int &version, std::int64_t &timeChanged)
{
    const std::optional<Route> route = readRouteFile(path);
    if (!route)
        return false;
    version = route->version;
    timeChanged = route->timeChanged;
    return true;
}

} // namespace host
