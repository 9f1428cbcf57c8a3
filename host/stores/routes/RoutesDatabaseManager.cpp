/*
 * Brings RTZ and RTZP files into the routes database and writes routes out as such files. An
 * import reads a file of limited size, unpacks and parses it, and passes the route to store, which
 * gives it a fresh uid and cleaned names before adding it. An export goes the other way, through
 * rtz::write and, for the zipped form, rtz::pack. Unreadable files and failed writes are logged,
 * and the caller gets false.
 */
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

// The size is checked before reading, so a file over the limit is never loaded. A folder or a
// missing file gives nothing as well.
std::optional<QByteArray> readSmallFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() <= rtz::kLargestFileBytes ? support::readFile(path) : std::nullopt;
}

std::optional<Route> readRouteFile(const QString &path)
{
    std::optional<QByteArray> bytes = readSmallFile(path);
    // A plain document passes through unpack unchanged, so both forms take this path, whatever the
    // suffix of the file.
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
    // The member is named after the archive: "Route (2).rtzp" holds "Route (2).rtz".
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

// The unnamed flag is not used, because unpack recognises an archive by its first bytes.
bool RoutesDatabaseManager::importRouteFile(const QString &path, std::wstring &uid, bool, const QString &name)
{
    std::optional<Route> route = readRouteFile(path);
    return route && store(*route, name.isEmpty() ? QString::fromStdWString(route->name) : name,
                          QFileInfo(path).completeBaseName(), uid);
}

// True when at least one route was stored. Each member found ends up either in `uids` or in
// `refused`: of 5 members with 2 unreadable ones, `found` is 5, with 3 uids and 2 refusals. When
// the file itself cannot be read, both lists stay empty and `found` is 0.
bool RoutesDatabaseManager::importRouteFiles(const QString &path, std::vector<std::wstring> &uids, int &found,
                                             std::vector<RefusedRoute> &refused)
{
    uids.clear();
    refused.clear();
    found = 0;
    const std::optional<QByteArray> bytes = readSmallFile(path);
    const std::optional<std::vector<rtz::Member>> members = bytes ? rtz::unpackAll(*bytes) : std::nullopt;
    if (!members) {
        HOST_LOG(Warning) << path << " is not a readable route file";
        return false;
    }
    found = int(members->size());
    for (const rtz::Member &member : *members) {
        // Stands for a member without a document; when there is one, rtz::read overwrites this
        // text.
        QString problem = QStringLiteral("it is too large or cannot be unpacked");
        std::optional<Route> route = member.document ? rtz::read(*member.document, &problem) : std::nullopt;
        // The only route of an archive is known by the archive's name, as a route alone in its file is.
        const QString fileName = members->size() == 1 ? QFileInfo(path).completeBaseName() : member.name;
        std::wstring uid;
        if (route && store(*route, QString::fromStdWString(route->name), fileName, uid)) {
            uids.push_back(uid);
            continue;
        }
        // The document was read, which left `problem` empty, so the reason must be set here.
        if (route)
            problem = QStringLiteral("it cannot be stored in the routes database");
        // A member without a name stands for what follows a damaged entry of the archive.
        const bool isRest = member.name.isEmpty() && members->size() > 1;
        // A plain RTZ file also arrives as a member without a name, but as the only one, and so is
        // not taken for the rest of an archive.
        const QString name = isRest ? QStringLiteral("the rest of the archive") : member.name;
        if (isRest)
            problem = QStringLiteral("it is damaged");
        HOST_LOG(Warning) << path << ": " << name << " is not a readable route: " << problem;
        refused.push_back({name, problem});
    }
    return !uids.empty();
}

// Changes the route it is given, and sets `uid` only once the route is in the database. As the uid
// is new each time, importing a file twice gives two routes.
bool RoutesDatabaseManager::store(Route &route, const QString &name, const QString &fileName, std::wstring &uid)
{
    route.uid = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdWString();
    route.name = nameOf(name);
    // Tests the name after cleaning, so one of which nothing is left also gives way to the file
    // name.
    if (route.name.empty())
        route.name = nameOf(fileName);
    for (Waypoint &waypoint : route.waypoints)
        waypoint.name = nameOf(QString::fromStdWString(waypoint.name));
    // Zero is what the reader leaves when the file tells no creation time.
    if (route.timeCreated == 0)
        route.timeCreated = support::Clock::now().toSecsSinceEpoch();
    if (!m_database->addRoute(route))
        return false;
    uid = route.uid;
    return true;
}

// Picks a name that is not taken yet: with "Route.rtz" and "Route (2).rtz" present, the copy
// becomes "Route (3).rtz". The name also goes into the archive, so it is settled before writing.
bool RoutesDatabaseManager::exportRouteToMedia(const QString &directory, const Route &route, bool zipped)
{
    const QString name = support::fileNameOf(QString::fromStdWString(route.name), kUnnamed);
    QString freeName = name;
    for (int copy = 2; QFileInfo::exists(pathOf(directory, freeName, zipped)); ++copy)
        freeName = name + QStringLiteral(" (%1)").arg(copy);
    // With an empty directory the path would begin with '/' and point to the root of the file
    // system.
    return !directory.isEmpty() && writeRouteFile(route, directory, freeName, zipped);
}

// Makes the directory when needed and uses the plain name without looking for a free one, so a
// route of the same name goes to the same path again.
bool RoutesDatabaseManager::exportRoute(const Route &route, const QString &directory, bool zipped)
{
    const QString name = support::fileNameOf(QString::fromStdWString(route.name), kUnnamed);
    return QDir().mkpath(directory) && writeRouteFile(route, directory, name, zipped);
}

// Parses the whole file to obtain the two values, and leaves both untouched when that fails.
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
