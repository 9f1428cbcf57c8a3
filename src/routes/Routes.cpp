/*
 * Holds the routes in memory beside their database, with loading, importing and background saving
 * run as jobs. Adding, replacing and deleting change the database first, and the list only once
 * that has succeeded. A background save moves a uid from queued to in flight; a change that meets
 * it there marks it as touched, and settleSaves then writes or deletes that route again.
 * m_listMutex guards the list and the record of loads, m_saveMutex the three sets of saves.
 * initialize starts the first load, and finishSaves stops the jobs and stores what is left.
 */
#include "routes/Routes.h"

#include "core/App.h"
#include "core/Log.h"
#include "core/WriteFailures.h"
#include "platform/routes/IRoutesDatabase.h"
#include "safety/UKCManager.h"
#include "settings/Settings.h"

#include <algorithm>

namespace qorvanta::ecs {
namespace {

std::shared_ptr<IRoutesDatabase> requireDatabase()
{
    const auto manager = app().getRoutesDatabaseManager();
    ECS_REQUIRE(manager, "routesDbManager is nullptr", return nullptr);
    // The manager hands out a weak reference; the shared one returned here keeps the database
    // alive while the caller uses it.
    auto database = manager->routesDatabase().lock();
    ECS_REQUIRE(database, "routesDb is nullptr", return nullptr);
    return database;
}

RouteSP readRoute(IRoutesDatabase &database, const std::wstring &uid)
{
    auto route = std::make_shared<Route>();
    return database.getRoute(uid, *route) ? route : nullptr;
}

std::vector<RouteSP> readAllRoutes()
{
    const auto database = requireDatabase();
    std::vector<std::wstring> uids;
    if (!database || !database->getRouteUids(uids))
        return {};
    std::vector<RouteSP> routes;
    for (const std::wstring &uid : uids) {
        // A route that cannot be read is skipped, and the rest still load.
        if (RouteSP route = readRoute(*database, uid))
            routes.push_back(std::move(route));
    }
    return routes;
}

/// Stores the file's route in the database and reads it back from there. Any thread.
RouteSP readImportedRoute(const QString &path, bool zipped, const QString &name)
{
    const auto manager = app().getRoutesDatabaseManager();
    const auto database = requireDatabase();
    std::wstring uid;
    if (!manager || !database || !manager->importRouteFile(path, uid, zipped, name))
        return nullptr;
    // Read back rather than taken from the file, so the listed route is the one that the database
    // holds.
    return readRoute(*database, uid);
}

struct ImportedRoutes {
    std::vector<RouteSP> routes;
    int found = 0;
    std::vector<RefusedRoute> refused;
};

/// Stores every route of the file and reads them back. Any thread.
ImportedRoutes readImportedRoutes(const QString &path)
{
    const auto manager = app().getRoutesDatabaseManager();
    const auto database = requireDatabase();
    ImportedRoutes imported;
    std::vector<std::wstring> uids;
    if (!manager || !database)
        return imported;
    manager->importRouteFiles(path, uids, imported.found, imported.refused);
    // Only routes that read back are counted as imported: with 3 found, 2 stored and both
    // readable, the handler gets 2 of 3.
    for (const std::wstring &uid : uids) {
        if (RouteSP route = readRoute(*database, uid))
            imported.routes.push_back(std::move(route));
    }
    return imported;
}

} // namespace

void Routes::initialize()
{
    // A check holds only for the ship and the depth that it was made for.
    using Vessel = settings::VesselSettings;
    settings::watch({Vessel::MAX_DRIFT_ANGLE, Vessel::VESSEL_CCRP_A, Vessel::VESSEL_CCRP_B, Vessel::VESSEL_CCRP_C,
                     Vessel::VESSEL_CCRP_D, Vessel::VESSEL_HEIGHT_MAX, Vessel::BARGE_LENGTH, Vessel::BARGE_WIDTH,
                     Vessel::BARGE_HEIGHT_MAX},
                    this, [this] { resetAllRoutesCheckStatus(); });
    if (const UKCManager *ukc = app().ukcManager())
        connect(ukc, &UKCManager::safetyDepthChanged, this, &Routes::resetAllRoutesCheckStatus);
    else
        ECS_ERROR << "ukc manager is nullptr";
    // Those that a database held at the start kept back; the routes listed already are not listed twice.
    whenStoreWritesAgain(DataStore::Routes, this, [this] { asyncLoadRoutes(); });
    asyncLoadRoutes();
}

void Routes::asyncLoadRoutes()
{
    {
        const std::scoped_lock lock(m_listMutex);
        // Raised before the job starts, so a deletion made at any moment of the load is recorded
        // for it.
        ++m_loadsUnderWay;
    }
    m_jobs.run(
        [] { return readAllRoutes(); },
        [this, resetCount = m_resetCount](const std::vector<RouteSP> &routes) {
            std::set<std::wstring> deleted;
            {
                const std::scoped_lock lock(m_listMutex);
                // The deletions are kept until the last load has finished. With two under way, the
                // first takes a copy and the second empties the set.
                deleted = --m_loadsUnderWay == 0 ? std::exchange(m_deletedWhileLoading, {}) : m_deletedWhileLoading;
            }
            for (const RouteSP &route : routes) {
                // The statuses were reset during the load, so the one read may date from before
                // that.
                if (resetCount != m_resetCount)
                    route->checkStatus = RouteCheckStatus::NotChecked;
                // Leaves out a route deleted since the load began, which listing would bring back,
                // and one whose uid is listed already, as after a second load.
                if (RouteSP addedMeanwhile; !deleted.contains(route->uid) && !getRoute(uidOf(*route), addedMeanwhile))
                    list(route);
            }
        });
}

bool Routes::getRoute(const QString &uid, RouteSP &route) const
{
    const std::scoped_lock lock(m_listMutex);
    const auto found = std::ranges::find(m_routeList, uid.toStdWString(), &Route::uid);
    if (found == m_routeList.end())
        return false;
    // Hands out the listed route itself, not a copy: what the caller changes in it changes in the
    // list. When nothing is found, `route` stays as it was.
    route = *found;
    return true;
}

std::vector<RouteSP> Routes::getRoutes() const
{
    const std::scoped_lock lock(m_listMutex);
    // Copies the list but not the routes, so a caller can go through it without the lock and still
    // reach the listed objects.
    return m_routeList;
}

bool Routes::addRoute(const RouteSP &route)
{
    const auto database = requireDatabase();
    if (!database || !route || !database->addRoute(*route))
        return false;
    touch(route->uid);
    list(route);
    return true;
}

bool Routes::replaceRoute(const RouteSP &route)
{
    const auto database = requireDatabase();
    if (!database || !route || !database->replaceRoute(*route))
        return false;
    touch(route->uid);
    // The old entry goes before the new one comes, so listeners hear of the deletion first and the
    // uid is not listed twice.
    if (unlist(route->uid))
        emit routeDeleted(uidOf(*route));
    list(route);
    return true;
}

bool Routes::saveRoute(const QString &uid)
{
    const auto database = requireDatabase();
    if (!database)
        return false;
    RouteSP route;
    ECS_REQUIRE(getRoute(uid, route), "failed to get route", return false);
    const bool saved = database->replaceRoute(*route);
    // An older copy of the route may be in flight and land after this write; the mark has
    // settleSaves write it again.
    touch(route->uid);
    return saved;
}

void Routes::saveRouteInBackground(const QString &uid)
{
    RouteSP route;
    ECS_REQUIRE(getRoute(uid, route), "failed to get route", return);
    {
        const std::scoped_lock lock(m_saveMutex);
        // A set, so several requests for one route that wait behind a write end in a single save.
        m_queuedSaves.insert(route->uid);
    }
    writeQueuedSaves();
}

void Routes::writeQueuedSaves()
{
    std::vector<std::shared_ptr<const Route>> batch;
    {
        const std::scoped_lock lock(m_saveMutex);
        // One batch at a time, so two writes of a route cannot overtake each other. What is queued
        // stays there until settleSaves calls again.
        if (!m_savesInFlight.empty())
            return;
        for (const std::wstring &uid : std::exchange(m_queuedSaves, {})) {
            // The routes are the GUI thread's, so the copies are taken here.
            if (RouteSP route; getRoute(QString::fromStdWString(uid), route)) {
                batch.push_back(std::make_shared<const Route>(*route));
                m_savesInFlight.insert(uid);
            }
        }
    }
    if (batch.empty())
        return;
    const auto write = [batch] {
        const auto database = requireDatabase();
        for (const auto &route : batch) {
            if (database && !database->replaceRoute(*route))
                ECS_ERROR << "failed to save route";
        }
    };
    // When the job is not accepted, the marks are cleared here; left in place, they would make
    // each later call return at the check above.
    if (!m_jobs.run(write, [this] { settleSaves(); })) {
        const std::scoped_lock lock(m_saveMutex);
        m_savesInFlight.clear();
    }
}

void Routes::settleSaves()
{
    std::set<std::wstring> touched;
    {
        const std::scoped_lock lock(m_saveMutex);
        // Taken together with the in-flight marks under one lock, so a change falls either to this
        // batch or to none.
        touched = std::exchange(m_touchedInFlight, {});
        m_savesInFlight.clear();
    }
    const auto database = touched.empty() ? nullptr : requireDatabase();
    for (const std::wstring &uid : touched) {
        // Still listed means that the database may now hold an older copy, so the route is queued
        // again. No longer listed means that the write may have put a deleted route back, so it is
        // deleted once more.
        if (RouteSP route; getRoute(QString::fromStdWString(uid), route)) {
            const std::scoped_lock lock(m_saveMutex);
            m_queuedSaves.insert(uid);
        } else if (database) {
            database->deleteRoute(uid);
        }
    }
    writeQueuedSaves();
}

void Routes::finishSaves()
{
    // The jobs must have stopped first: a write still running could land after the ones below and
    // undo them.
    m_jobs.stop();
    std::set<std::wstring> pending;
    {
        const std::scoped_lock lock(m_saveMutex);
        pending = std::exchange(m_queuedSaves, {});
        // A uid that is both queued and touched is handled once. The writes below run on the
        // calling thread, as the jobs are no longer there for them.
        pending.merge(std::exchange(m_touchedInFlight, {}));
        m_savesInFlight.clear();
    }
    const auto database = pending.empty() ? nullptr : requireDatabase();
    for (const std::wstring &uid : pending) {
        if (RouteSP route; database && getRoute(QString::fromStdWString(uid), route))
            database->replaceRoute(*route);
        else if (database)
            database->deleteRoute(uid);
    }
}

void Routes::touch(const std::wstring &uid)
{
    const std::scoped_lock lock(m_saveMutex);
    // Without a write in flight there is nothing to overtake, and no mark is made.
    if (m_savesInFlight.contains(uid))
        m_touchedInFlight.insert(uid);
}

void Routes::touchAll()
{
    const std::scoped_lock lock(m_saveMutex);
    m_touchedInFlight.insert(m_savesInFlight.begin(), m_savesInFlight.end());
}

bool Routes::deleteRoute(const QString &uid)
{
    const auto database = requireDatabase();
    if (!database)
        return false;
    const bool deleted = database->deleteRoute(uid.toStdWString());
    // Marked even when the deletion failed; the route is then still listed, and settleSaves merely
    // writes it again.
    touch(uid.toStdWString());
    ECS_REQUIRE(deleted, "failed to delete route", return false);
    unlist(uid.toStdWString());
    {
        const std::scoped_lock lock(m_listMutex);
        // A running load may have read the route before it was deleted, and would list it again
        // without this record.
        if (m_loadsUnderWay > 0)
            m_deletedWhileLoading.insert(uid.toStdWString());
    }
    emit routeDeleted(uid);
    return true;
}

void Routes::importRoute(const QString &path, bool zipped, const QString &name, std::function<void(bool)> done)
{
    m_jobs.run([path, zipped, name] { return readImportedRoute(path, zipped, name); },
               [this, done = std::move(done)](const RouteSP &route) {
                   if (route)
                       list(route);
                   done(route != nullptr);
               });
}

void Routes::importRoutes(const QString &path, ImportHandler done)
{
    m_jobs.run([path] { return readImportedRoutes(path); },
               [this, done = std::move(done)](const ImportedRoutes &imported) {
                   for (const RouteSP &route : imported.routes)
                       list(route);
                   done(int(imported.routes.size()), imported.found, imported.refused);
               });
}

bool Routes::setRouteStatus(const QString &uid, const WaypointCheckResults &results)
{
    RouteSP route;
    if (!getRoute(uid, route))
        return false;
    // No leg starts at the last waypoint, so its result does not count.
    route->checkStatus = RouteCheckStatus::Clear;
    for (std::size_t leg = 0; leg + 1 < results.size(); ++leg) {
        // A leg without a result leaves the status alone. The greatest value wins, so the order of
        // the RouteCheckStatus values decides which status the route gets.
        if (results[leg])
            route->checkStatus = std::max(route->checkStatus, results[leg]->status);
    }

    const auto manager = app().getRoutesDatabaseManager();
    ECS_REQUIRE(manager, "routesDbManager is nullptr", return false);
    const auto database = manager->routesDatabase().lock();
    ECS_REQUIRE(database, "Failed to get routes database", return true);
    if (!database->setRouteStatus(route->uid, route->checkStatus))
        ECS_ERROR << "Failed write status to database";
    // A copy in flight still carries the former status and would write it back.
    touch(route->uid);
    return true;
}

bool Routes::resetAllRoutesCheckStatus()
{
    const auto database = requireDatabase();
    // The database goes first; if it refuses, the listed statuses stay as they are.
    if (!database || !database->resetAllRoutesStatus())
        return false;
    // Each copy in flight may carry a status from before the reset, so all of them are written
    // again.
    touchAll();
    // Tells a load under way that the statuses it has read are out of date.
    ++m_resetCount;
    for (const RouteSP &route : getRoutes())
        route->checkStatus = RouteCheckStatus::NotChecked;
    emit allRoutesCheckStatusReseted();
    return true;
}

void Routes::list(const RouteSP &route)
{
    {
        const std::scoped_lock lock(m_listMutex);
        m_routeList.push_back(route);
    }
    // Emitted after the lock is released: a directly connected slot may call getRoute, which takes
    // the same mutex and would block for good.
    emit routeAdded(uidOf(*route));
}

bool Routes::unlist(const std::wstring &uid)
{
    const std::scoped_lock lock(m_listMutex);
    // True when an entry was removed, from which replaceRoute knows whether there is a deletion to
    // announce.
    return std::erase_if(m_routeList, [&](const RouteSP &route) { return route->uid == uid; }) > 0;
}

} // namespace qorvanta::ecs
