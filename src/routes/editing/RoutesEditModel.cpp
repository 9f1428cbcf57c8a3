/*
 * Edits one route through a working copy that is stored beside the original under a prefixed uid.
 * setEditRoute creates the copy and opens the engine's route edit, and the table then shows the
 * copy's waypoints. Saving writes the copy back under the original uid and deletes it; cancelling
 * just deletes it. A set m_route marks an edit in progress, and the schedule and check results are
 * matched to its waypoints by row.
 */
#include "routes/editing/RoutesEditModel.h"

#include "core/GuiBase.h"
#include "core/Log.h"
#include "core/ecsUtils.h"
#include "platform/support/Clock.h"
#include "routes/RoleNames.h"
#include "routes/RouteServices.h"
#include "routes/Routes.h"

namespace qorvanta::ecs::gui {
namespace {

const QString kWorkingCopyMark = QStringLiteral("EditableRoute");
const QString kWorkingCopyPrefix = QStringLiteral("EditableRoute_");

/// The time in seconds, or the next number that no route has.
QString newUid(const Routes &store, std::int64_t seconds)
{
    // If 100 and 101 are taken, a start at 100 gives 102.
    RouteSP taken;
    while (store.getRoute(QString::number(seconds), taken))
        ++seconds;
    return QString::number(seconds);
}

} // namespace

RoutesEditModel::RoutesEditModel(QObject *parent)
    : QAbstractTableModel(parent), m_eventModel(new RoutesEventModel(this)), m_hazardsModel(new RouteHazardsModel(this))
{}

void RoutesEditModel::initialize()
{
    const Routes *store = app().GetRoutes();
    ECS_REQUIRE(store, "routes is nullptr", return);
    connect(store, &Routes::allRoutesCheckStatusReseted, this, &RoutesEditModel::resetRouteCheckStatus);
}

int RoutesEditModel::rowCount(const QModelIndex &parent) const
{
    return m_route && !parent.isValid() ? static_cast<int>(m_route->waypoints.size()) : 0;
}

QVariant RoutesEditModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    const Waypoint *waypoint = waypointAt(row);
    if (!waypoint)
        return {};
    // setRoute empties both lists, so a row may exist before its times and check result do. The
    // roles below then fall back to 0 and NotChecked.
    const WaypointSchedule *times = elementAt(m_schedule, row);
    const auto *checked = elementAt(m_checkResults, row);
    switch (role) {
    case nameRole: return support::shownNameOf(QString::fromStdWString(waypoint->name));
    case latRole: return ecsUtils::latToStr(waypoint->coordinate.latitude());
    case lonRole: return ecsUtils::lonToStr(waypoint->coordinate.longitude());
    case turnRadiusRole: return QVariantList{waypoint->turnRadius, getTurnRadiusStatus(row)};
    case devPortRole: return waypoint->devPort;
    case devStarRole: return waypoint->devStar;
    case plannedSpeedRole: return waypoint->plannedSpeed;
    case legGeometryRole: return waypoint->legGeometry;
    case legDistRole: return legLengthNm(*m_route, row);
    case legBearRole: return legDirection(*m_route, row);
    case indexRole: return row + 1;
    case isStreamUpRole: return waypoint->isStreamUp;
    case EtaRole: return scheduleText(times ? times->eta : 0);
    // The last waypoint of a route has no leg to depart on, so its time is passed as 0.
    case EtdRole: return scheduleText(times && hasLeg(*m_route, row) ? times->etd : 0);
    case StayTimeRole: return waypoint->stayTime;
    case dangerRole: return checked && *checked ? (*checked)->status : RouteCheckStatus::NotChecked;
    default: return {};
    }
}

QHash<int, QByteArray> RoutesEditModel::roleNames() const
{
    return roleNamesOf<Role>();
}

bool RoutesEditModel::isWorkingCopy(const QString &uid)
{
    return uid.contains(kWorkingCopyMark);
}

void RoutesEditModel::setEditRoute(const RouteSP &route)
{
    // A second edit is refused until the first is saved or cancelled, as the model holds one copy
    // only.
    if (m_route || !route)
        return;
    ECS_REQUIRE(isEditable(*route), "route has too many waypoints to be edited", return);
    const auto engine = requireRouteManager();
    if (!engine)
        return;
    Routes *store = app().GetRoutes();
    ECS_REQUIRE(store, "routes is nullptr", return);

    const auto copy = std::make_shared<Route>(*route);
    // A route that already bears the mark is itself a working copy. It keeps its uid and replaces
    // its stored self, so the prefix does not pile up.
    const bool isLeftOver = isWorkingCopy(uidOf(*copy));
    if (!isLeftOver)
        copy->uid.insert(0, kWorkingCopyPrefix.toStdWString());
    // Before the store announces the copy, which would otherwise be taken for a left-over one.
    setRoute(copy);
    const bool isStored = isLeftOver ? store->replaceRoute(copy) : store->addRoute(copy);
    // Dropping the copy again leaves the model free for another edit.
    ECS_REQUIRE(isStored, "failed to add route", return setRoute(nullptr));

    m_builder = engine->startRouteEdit(copy);
    if (!m_builder)
        ECS_ERROR << "sdk route is nullptr";
    // Has to follow setRoute, which detaches the event model from any route.
    m_eventModel->setRoute(m_builder, copy);
    calculateEditableRoute();
    emit routeLoaded();
}

void RoutesEditModel::setRoute(RouteSP route)
{
    // The views must hear of the reset before the row count changes, and all data tied to the old
    // rows goes within it.
    beginResetModel();
    m_route = std::move(route);
    m_builder.reset();
    m_schedule.clear();
    m_checkResults.clear();
    ++m_calculation;
    endResetModel();
    m_eventModel->setRoute(nullptr, nullptr);
    setFullDistance(0);
}

void RoutesEditModel::btnSaveEditRouteClicked()
{
    Routes *store = app().GetRoutes();
    if (!store || !m_route)
        return;
    // The new version and time go into a separate object, so if the store refuses it, the working
    // copy is unchanged and the edit can go on.
    const auto saved = std::make_shared<Route>(*m_route);
    ++saved->version;
    saved->timeChanged = support::Clock::now().toSecsSinceEpoch();
    // "EditableRoute_17" becomes "17", the uid of the original, which is thus replaced. A route
    // that had no uid leaves nothing behind the prefix and gets a new one from the time of saving.
    QString uid = uidOf(*m_route).remove(kWorkingCopyPrefix);
    if (uid.isEmpty())
        uid = newUid(*store, saved->timeChanged);
    saved->uid = uid.toStdWString();

    // The working copy goes only once the route is safe.
    ECS_REQUIRE(store->replaceRoute(saved), "failed to add route uid:" << uid, return);
    // By now the route is saved, so a working copy that cannot be deleted is only logged and the
    // edit still ends.
    if (!store->deleteRoute(uidOf(*m_route)))
        ECS_ERROR << "failed to delete route uid:" << uid;
    cancelEditRoute();
}

void RoutesEditModel::btnCancelEditRouteClicked()
{
    Routes *store = app().GetRoutes();
    if (!store || !m_route)
        return;
    // Only the working copy is deleted; the original was not touched by the edit.
    store->deleteRoute(uidOf(*m_route));
    cancelEditRoute();
}

bool RoutesEditModel::cancelEditRoute()
{
    const auto engine = requireRouteManager();
    if (!engine)
        return false;
    // If the engine does not end its edit, the model keeps the route and no signal is sent, so
    // both sides still agree that an edit is open.
    ECS_REQUIRE(engine->stopRouteEdit(), "failed to stop route edit", return false);
    setRoute(nullptr);
    emit cancelEditRouteSignal();
    return true;
}

bool RoutesEditModel::saveEditableRoute()
{
    ECS_REQUIRE(m_route, "route is nullptr", return false);
    Routes *store = app().GetRoutes();
    ECS_REQUIRE(store, "routes is nullptr", return false);
    return store->saveRoute(uidOf(*m_route));
}

QString RoutesEditModel::editRouteName() const
{
    ECS_REQUIRE(m_route, "route is nullptr", return {});
    return shownNameOf(*m_route);
}

void RoutesEditModel::setEditRouteName(const QString &newEditRouteName)
{
    if (!m_route)
        return;
    m_route->name = support::shownNameOf(newEditRouteName).toStdWString();
    // A new name is stored at once with the working copy, not just when the edit is saved.
    saveEditableRoute();
}

QString RoutesEditModel::getWpName(int index) const
{
    const Waypoint *waypoint = waypointAt(index);
    ECS_REQUIRE(waypoint, "bad index", return {});
    // Unnamed waypoints are numbered from one: index 0 reads "WP 1".
    return waypoint->name.empty() ? tr("WP ") + QString::number(index + 1)
                                  : support::shownNameOf(QString::fromStdWString(waypoint->name));
}

void RoutesEditModel::wpCenterMap(int index) const
{
    const Waypoint *waypoint = waypointAt(index);
    ECS_REQUIRE(waypoint, "RoutesEditModel::wpCenterMap error: index is out of range", return);
    centerMainChart(waypoint->coordinate);
}

void RoutesEditModel::startEventMarkEdit(int index)
{
    m_eventModel->setWaypointIndex(index);
}

void RoutesEditModel::stopEventMarkEdit()
{
    m_eventModel->setWaypointIndex(RoutesEventModel::kNoWaypoint);
}

Waypoint *RoutesEditModel::waypointAt(qint64 row) const
{
    return m_route ? elementAt(m_route->waypoints, row) : nullptr;
}

void RoutesEditModel::notifyRow(int row, const QVector<int> &roles)
{
    // A row outside the route is ignored, so callers may pass the neighbour of the first or last
    // waypoint.
    if (waypointAt(row))
        emit dataChanged(index(row, 0), index(row, kColumnCount - 1), roles);
}

void RoutesEditModel::notifyAllRows(const QVector<int> &roles)
{
    // Without rows the last index would be -1, which gives no valid range to report.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1), roles);
}

} // namespace qorvanta::ecs::gui
