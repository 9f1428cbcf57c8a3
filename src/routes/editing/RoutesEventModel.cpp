/*
 * Presents the event marks of one waypoint as a table and edits them in place in the route that it
 * shares with RoutesEditModel. setRoute supplies the route and its builder, and setWaypointIndex
 * then chooses whose marks are the rows; with no waypoint chosen the table is empty. The chart
 * names a mark by id and the pages by row, and rowOf leads from one to the other within the open
 * waypoint. Additions, moves and removals are passed on to the builder, when there is one, to keep
 * the chart in step.
 */
#include "routes/editing/RoutesEventModel.h"

#include "core/MainScene.h"
#include "core/ecsUtils.h"
#include "routes/RoleNames.h"
#include "routes/RouteMath.h"
#include "routes/RouteServices.h"

namespace qorvanta::ecs::gui {

int RoutesEventModel::rowCount(const QModelIndex &parent) const
{
    return waypoint() && !parent.isValid() ? static_cast<int>(waypoint()->eventMarks.size()) : 0;
}

QVariant RoutesEventModel::data(const QModelIndex &index, int role) const
{
    const RouteEventMark *mark = markAt(index.row());
    if (!mark)
        return {};
    switch (role) {
    case latRole: return ecsUtils::latToStr(mark->coordinate.latitude());
    case lonRole: return ecsUtils::lonToStr(mark->coordinate.longitude());
    case descriptionRole: return QString::fromStdWString(mark->description);
    case distAlarmRole: return mark->distAlarm;
    case timeAlarmRole: return mark->timeAlarm;
    default: return {};
    }
}

QHash<int, QByteArray> RoutesEventModel::roleNames() const
{
    return roleNamesOf<Role>();
}

// The waypoint is closed first, while the old route is still in place, so views drop their rows
// before the marks behind them are replaced.
void RoutesEventModel::setRoute(std::shared_ptr<IRouteBuilder> builder, RouteSP route)
{
    setWaypointIndex(kNoWaypoint);
    m_builder = std::move(builder);
    m_route = std::move(route);
}

void RoutesEventModel::setWaypointIndex(int index)
{
    // Choosing the open waypoint again causes no reset, so views keep their selection and scroll
    // position.
    if (index == m_waypointIndex)
        return;
    beginResetModel();
    // Rows and data are looked up through this index, so it may change only between the two reset
    // calls.
    m_waypointIndex = index;
    endResetModel();
    emit waypointIndexChanged();
}

bool RoutesEventModel::createEventPoint(const QGeoCoordinate &position)
{
    if (!waypoint())
        return false;
    RouteEventMark mark;
    mark.coordinate = position;
    // Called before the mark is copied into the list, so that the list and the chart hold the same
    // id.
    if (m_builder)
        m_builder->addEventMark(m_waypointIndex, position, mark.id);
    beginInsertRows({}, rowCount(), rowCount());
    waypoint()->eventMarks.push_back(mark);
    endInsertRows();
    return true;
}

// False for an id that is not among the open waypoint's marks; then the chart is left alone too.
bool RoutesEventModel::deleteEventPoint(std::uint64_t id)
{
    const int row = rowOf(id);
    if (row < 0)
        return false;
    if (m_builder)
        m_builder->removeEventMark(id);
    auto &marks = waypoint()->eventMarks;
    beginRemoveRows({}, row, row);
    marks.erase(marks.begin() + row);
    endRemoveRows();
    return true;
}

bool RoutesEventModel::setEventPointPosition(std::uint64_t id, const QGeoCoordinate &position)
{
    const int row = rowOf(id);
    // An invalid position is refused, and the mark stays where it was.
    if (row < 0 || !position.isValid())
        return false;
    markAt(row)->coordinate = position;
    emit dataChanged(index(row, 0), index(row, 1), {latRole, lonRole});
    if (m_builder)
        m_builder->setEventMarkPosition(id, position);
    return true;
}

bool RoutesEventModel::setSelectedEventPoint(std::uint64_t id)
{
    const int row = rowOf(id);
    if (row >= 0)
        emit selectPoint(row);
    return row >= 0;
}

void RoutesEventModel::setRouteEventData(int index, const QString &role, const QVariant &data)
{
    RouteEventMark *mark = markAt(index);
    if (!mark)
        return;
    // A copy of the position, from which an entered latitude takes its longitude and the other way
    // round.
    const QGeoCoordinate old = mark->coordinate;
    switch (roleNames().key(role.toUtf8())) {
    case latRole: setEventPointPosition(mark->id, {ecsUtils::strToLat(data.toString()), old.longitude()}); break;
    case lonRole: setEventPointPosition(mark->id, {old.latitude(), ecsUtils::strToLon(data.toString())}); break;
    case descriptionRole: mark->description = data.toString().toStdWString(); break;
    case distAlarmRole: mark->distAlarm = data.toDouble(); break;
    case timeAlarmRole: mark->timeAlarm = data.toInt(); break;
    // An unknown role changes nothing, so no change is signalled.
    default: return;
    }
    // Views that go by roles watch only the first column.
    emit dataChanged(this->index(index, 0), this->index(index, kColumnCount - 1));
}

void RoutesEventModel::btnCreatePointClicked()
{
    const ISDKScene *scene = requireMainScene();
    if (!scene)
        return;
    QGeoCoordinate center;
    ECS_REQUIRE(scene->getCenter(center), "failed to get coords", return);
    if (center.isValid())
        createEventPoint(center);
}

void RoutesEventModel::btnDeletePointsClicked(const QVector<int> &indexes)
{
    // Ids are collected before the first removal, since removals shift rows: with rows 0 and 1,
    // deleting row 0 moves the second mark to row 0. A row listed twice is harmless, as its id is
    // not found the second time.
    std::vector<std::uint64_t> ids;
    for (const int row : indexes) {
        if (const RouteEventMark *mark = markAt(row))
            ids.push_back(mark->id);
    }
    for (const std::uint64_t id : ids)
        deleteEventPoint(id);
}

void RoutesEventModel::centerOnRouteEvent(int index)
{
    if (const RouteEventMark *mark = markAt(index))
        centerMainChart(mark->coordinate);
}

// Looked up anew at each call, because inserting or removing waypoints can move them in memory and
// leave a kept pointer dangling.
Waypoint *RoutesEventModel::waypoint() const
{
    return m_route ? elementAt(m_route->waypoints, m_waypointIndex) : nullptr;
}

RouteEventMark *RoutesEventModel::markAt(int row) const
{
    return waypoint() ? elementAt(waypoint()->eventMarks, row) : nullptr;
}

// With no open waypoint the row count is 0, so the result is -1 and markAt is not dereferenced.
int RoutesEventModel::rowOf(std::uint64_t id) const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (markAt(row)->id == id)
            return row;
    }
    return -1;
}

} // namespace qorvanta::ecs::gui
