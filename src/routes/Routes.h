#pragma once

#include "core/Jobs.h"
#include "platform/routes/IRoutesDatabase.h"
#include "platform/routes/Route.h"
#include "platform/support/FileNames.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <mutex>
#include <optional>
#include <set>

namespace qorvanta::ecs {

/// The list of all routes, kept in step with the host's routes database. The list may be searched from any thread; the
/// routes themselves are read and changed on the GUI thread, and background work takes a copy.
class Routes : public QObject
{
    Q_OBJECT

public:
    /// No results when the check failed, or when it is outdated: the route or the ship changed while it ran.
    struct CheckOutcome {
        std::optional<WaypointCheckResults> results;
        bool isOutdated = false;
    };
    using CheckHandler = std::function<void(CheckOutcome)>;

    explicit Routes(QObject *parent = nullptr) : QObject(parent) {}

    /// The stored routes arrive later, each with `routeAdded`.
    void initialize();

    bool getRoute(const QString &uid, RouteSP &route) const;
    std::vector<RouteSP> getRoutes() const;

    // A refusal by the database leaves both it and the list as they were.
    bool addRoute(const RouteSP &route);
    /// Adds the route in place of any with its uid, which is announced as deleted.
    bool replaceRoute(const RouteSP &route);
    /// Writes a listed route, changed in place, back to the database.
    bool saveRoute(const QString &uid);
    /// The same on the pool, for a change that needs no answer, such as the departure of a route of many thousand
    /// waypoints. The list stays the truth: should another change of the route reach the database while it is being
    /// written, the route is written again as it is listed then, or deleted once more.
    void saveRouteInBackground(const QString &uid);
    /// Before the module closes: waits for a write under way, then stores what it overtook and what waits behind it.
    void finishSaves();
    bool deleteRoute(const QString &uid);
    /// On the pool, since a file may be large; `done` learns whether the route was imported and listed. An empty `name`
    /// keeps the one in the file.
    void importRoute(const QString &path, bool zipped, const QString &name, std::function<void(bool)> done);
    /// Every route of the file, each under its own name: an archive may hold several. `done` learns how many were
    /// imported and listed, of how many that the file holds, and which of several could not be stored, and why.
    using ImportHandler = std::function<void(int imported, int found, const std::vector<RefusedRoute> &refused)>;
    void importRoutes(const QString &path, ImportHandler done);

    /// Checks the route against the charts, as one of `jobs`, and stores its status.
    static void checkRoute(const RouteSP &route, bool fromEditor, Jobs &jobs, CheckHandler done);
    /// Gives the result the status of its most severe finding. False for a null result.
    static bool processWaypointCheck(const Waypoint &waypoint, double minimumDistanceM,
                                     const std::shared_ptr<WaypointCheckResult> &result);
    bool setRouteStatus(const QString &uid, const WaypointCheckResults &results);
    bool resetAllRoutesCheckStatus();

    /// The width of water that the ship needs on a leg; false when its dimensions are unknown. Any thread.
    static bool getManeurZoneWidth(double skpM, int catzocM, double speedKn, double &widthM);
    static QString getTrStringFromHazard(GroundCheckFilters filter);
    /// The names of the criteria that a check with these settings leaves out.
    static QStringList getOffCheckSettings(const RouteCheckSettingsParams &settings);

signals:
    void routeAdded(QString uid);
    void routeDeleted(QString uid);
    void allRoutesCheckStatusReseted();

private:
    void asyncLoadRoutes();
    void list(const RouteSP &route);
    bool unlist(const std::wstring &uid);
    /// Takes copies of the queued routes and writes them, unless a write is already under way.
    void writeQueuedSaves();
    /// After a write: sets right what changed under it.
    void settleSaves();
    /// Notes a change of the database that a background write of the route may have overtaken. Any thread.
    void touch(const std::wstring &uid);
    void touchAll();

    mutable std::mutex m_listMutex;
    std::vector<RouteSP> m_routeList;
    /// Loads that have read the database and not listed what they read yet, and the routes deleted meanwhile, which
    /// they may have read before.
    int m_loadsUnderWay = 0;
    std::set<std::wstring> m_deletedWhileLoading;
    /// Background writes: queued, being written, and changed meanwhile.
    std::mutex m_saveMutex;
    std::set<std::wstring> m_queuedSaves;
    std::set<std::wstring> m_savesInFlight;
    std::set<std::wstring> m_touchedInFlight;
    /// Tells a check that its premises have changed since it began.
    int m_resetCount = 0;
    Jobs m_jobs;
};

inline QString uidOf(const Route &route)
{
    return QString::fromStdWString(route.uid);
}

inline QString nameOf(const Route &route)
{
    return QString::fromStdWString(route.name);
}

/// The route's name as the operator sees it; the name may have come from a file or another station.
inline QString shownNameOf(const Route &route)
{
    return support::shownNameOf(nameOf(route));
}

} // namespace qorvanta::ecs
