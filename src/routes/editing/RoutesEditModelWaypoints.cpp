// The changes that the chart and the pages make to the waypoints of the edited route.

#include "routes/editing/RoutesEditModel.h"

#include "core/GuiBase.h"
#include "core/MainScene.h"
#include "platform/support/Clock.h"
#include "platform/support/FileNames.h"
#include "routes/list/RoutesListModel.h"
#include "settings/Settings.h"

#include <algorithm>
#include <set>

namespace qorvanta::ecs::gui {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr double kMinutesPerDegree = 60;
constexpr double kMaxLatitude = 90;
constexpr double kMaxLongitude = 180;

// Turn radius, speed and deviations start from the vessel settings; without a settings store, the
// waypoint has its position and otherwise default values.
Waypoint newWaypoint(const QGeoCoordinate &position)
{
    using settings::VesselSettings;
    Waypoint waypoint;
    waypoint.coordinate = position;
    ECS_REQUIRE(settings::store<VesselSettings>(), "VesselSettings is nullptr", return waypoint);
    waypoint.turnRadius = settings::get(VesselSettings::TURN_RADIUS).toDouble();
    waypoint.plannedSpeed = settings::get(VesselSettings::ECONOMIC_SPEED).toDouble();
    waypoint.devStar = settings::get(VesselSettings::DEVIATION_STBD).toDouble();
    waypoint.devPort = settings::get(VesselSettings::DEVIATION_PORT).toDouble();
    return waypoint;
}

/// Reads a text such as 59°30.000'N, up to `limit` degrees; one of another form gives `current`.
double enteredAngle(const QString &text, double limit, char negativeHemisphere, double current)
{
    // The last two characters, the minute sign and the hemisphere, are cut before the split.
    // 59°30.000'N becomes 59 and 30.000, thus 59 + 30 / 60 = 59.5.
    const QStringList parts = text.left(text.size() - 2).split(u'°');
    bool hasDegrees = false;
    bool hasMinutes = false;
    const double angle =
        parts.value(0).toDouble(&hasDegrees) + parts.value(1).toDouble(&hasMinutes) / kMinutesPerDegree;
    // A text without a degree sign has no second part; the empty value fails to convert, and the
    // current angle stays.
    if (!hasDegrees || !hasMinutes)
        return current;
    // The limit is applied before the sign, so 95°00.000'S gives -90.
    return std::min(angle, limit) * (text.endsWith(negativeHemisphere) ? -1 : 1);
}

} // namespace

void RoutesEditModel::selectPoint(const RouteElement &element)
{
    if (isBusy())
        return;
    if (element.type == RouteElement::Waypoint || (element.type == RouteElement::EventMark && !m_hasEventMarksPage)) {
        emit selectWp(static_cast<int>(element.index));
    } else if (element.type == RouteElement::EventMark) {
        // The waypoint must be open before the mark is selected, because setSelectedEventPoint
        // searches the marks of the open waypoint.
        m_eventModel->setWaypointIndex(static_cast<int>(element.index));
        if (auto *list = guiModel<RoutesListModel>())
            list->setWidgetMode(RoutesListModel::EventMarksPage);
        m_eventModel->setSelectedEventPoint(element.eventMarkId);
    }
}

void RoutesEditModel::insertWaypoint(unsigned index, const QGeoCoordinate &position)
{
    if (isBusy() || !position.isValid())
        return;
    ECS_REQUIRE(app().getSDKManager(), "sdk manager is nullptr", return);
    ECS_REQUIRE(m_route && m_builder, "route is nullptr", return);
    // While marks are open, the index is ignored and the pick ends here. This comes before the
    // check for the most waypoints, so a full route can still get marks.
    if (m_eventModel->waypointIndex() != RoutesEventModel::kNoWaypoint) {
        if (m_eventModel->createEventPoint(position))
            saveEditableRoute();
        return;
    }

    if (m_route->waypoints.size() >= kMostWaypoints) {
        showMessage(tr("A route has at most %1 waypoints.").arg(kMostWaypoints));
        return;
    }

    // An index past the end appends: 7 on a route of three waypoints gives row 3.
    const int row = static_cast<int>(std::min<std::size_t>(index, m_route->waypoints.size()));
    const Waypoint waypoint = newWaypoint(position);
    m_route->etd = support::Clock::now().toSecsSinceEpoch();
    beginInsertRows({}, row, row);
    m_route->waypoints.insert(m_route->waypoints.begin() + row, waypoint);
    endInsertRows();
    // The builder gets the same row as the list. Later calls address waypoints by row, so both
    // must keep the same order.
    m_builder->addWaypoint(row, waypoint);
    commit(Change::Geometry);
}

void RoutesEditModel::btnCreateWpClicked()
{
    ECS_REQUIRE(m_route, "route is nullptr", return);
    const ISDKScene *scene = requireMainScene();
    if (!scene)
        return;
    QGeoCoordinate center;
    ECS_REQUIRE(scene->getCenter(center), "failed to get coordinate", return);
    // The row count as index appends the waypoint. The busy state, open marks and the waypoint
    // limit are handled by insertWaypoint.
    insertWaypoint(rowCount(), center);
}

bool RoutesEditModel::deletePoint(const RouteElement &element)
{
    if (isBusy())
        return false;
    if (element.type == RouteElement::Waypoint) {
        if (!waypointAt(element.index))
            return false;
        removeWaypoint(static_cast<int>(element.index));
        return commit(Change::Geometry);
    }
    if (element.type == RouteElement::EventMark) {
        // The mark's waypoint is opened only to find it: the chart goes on making what it made before.
        const int open = m_eventModel->waypointIndex();
        // deleteEventPoint finds ids among the open waypoint's marks alone, so the waypoint is
        // switched for the call and the former one restored after it.
        m_eventModel->setWaypointIndex(static_cast<int>(element.index));
        m_eventModel->deleteEventPoint(element.eventMarkId);
        m_eventModel->setWaypointIndex(open);
    }
    // Marks do not go through commit: distance, schedule and check results are left as they are,
    // and the route is just stored.
    return saveEditableRoute();
}

void RoutesEditModel::btnDeleteWpClicked(const QVariantList &list)
{
    // The set drops duplicates and runs from the last row to the first, so a removal does not
    // shift rows still to come. Rows 1, 3 and 3 of five are removed as 3, then 1; starting with 1
    // would make row 3 the former row 4.
    std::set<int, std::greater<>> lastFirst;
    for (const QVariant &row : list) {
        if (waypointAt(row.toInt()))
            lastFirst.insert(row.toInt());
    }
    for (const int row : lastFirst)
        removeWaypoint(row);
    if (!lastFirst.empty())
        commit(Change::Geometry);
}

// Expects a valid row and leaves the commit to the caller, so that several removals share one.
// Marks open on waypoint 2 stay open when row 3 goes, but are closed when row 2 or 1 goes.
void RoutesEditModel::removeWaypoint(int row)
{
    // The open marks would otherwise turn into those of another waypoint.
    if (row <= m_eventModel->waypointIndex())
        stopEventMarkEdit();
    beginRemoveRows({}, row, row);
    m_route->waypoints.erase(m_route->waypoints.begin() + row);
    endRemoveRows();
    if (m_builder)
        m_builder->removeWaypoint(row);
}

bool RoutesEditModel::movePoint(const RouteElement &element, bool finished)
{
    if (isBusy())
        return false;
    if (element.type == RouteElement::Waypoint) {
        if (!waypointAt(element.index))
            return false;
        const int row = static_cast<int>(element.index);
        // Each step of a drag changes the copy and the chart and voids the check, while
        // calculation and storing wait until the move is finished.
        if (setPosition(row, element.position) != Change::None)
            resetRouteCheckStatus();
        // A moved waypoint changes the legs on both its sides, so the row before it is redrawn
        // too.
        notifyRow(row - 1, {legDistRole, legBearRole});
        notifyRow(row, {latRole, lonRole, legDistRole, legBearRole});
        // Does not depend on the result of setPosition: the last step of a drag may already have
        // set this position, and the finished move must still be committed.
        return !finished || commit(Change::Geometry);
    }
    if (element.type == RouteElement::EventMark)
        m_eventModel->setEventPointPosition(element.eventMarkId, element.position);
    return !finished || saveEditableRoute();
}

void RoutesEditModel::wpDataNewValue(const QVariantList &rows, const QString &roleString, const QVariant &data)
{
    const int role = roleNames().key(roleString.toUtf8());
    // QHash::key gives 0 for a name that it does not find.
    if (role == 0)
        return;
    Change change = Change::None;
    for (const QVariant &entry : rows) {
        const int row = entry.toInt();
        if (!waypointAt(row))
            continue;
        // Change values rise by consequence, so the maximum over the rows decides on one commit
        // for them all.
        change = std::max(change, setField(row, role, data));
        // Sent for a refused value too, so that a view reads again what was kept.
        notifyRow(row, {role});
    }
    if (change != Change::None)
        commit(change);
}

// The row must exist. The result tells the caller what to calculate again; name and stream
// direction affect neither schedule nor geometry and give None.
RoutesEditModel::Change RoutesEditModel::setField(int row, int role, const QVariant &data)
{
    Waypoint &waypoint = *waypointAt(row);
    const double latitude = waypoint.coordinate.latitude();
    const double longitude = waypoint.coordinate.longitude();
    switch (role) {
    case nameRole: waypoint.name = support::shownNameOf(data.toString()).toStdWString(); return Change::None;
    case isStreamUpRole: waypoint.isStreamUp = data.toBool(); return Change::None;
    case latRole: return setPosition(row, {enteredAngle(data.toString(), kMaxLatitude, 'S', latitude), longitude});
    case lonRole: return setPosition(row, {latitude, enteredAngle(data.toString(), kMaxLongitude, 'W', longitude)});
    case turnRadiusRole: return setNumber(row, &Waypoint::turnRadius, WaypointAttribute::TurnRadius, data.toDouble());
    case devPortRole: return setNumber(row, &Waypoint::devPort, WaypointAttribute::XtdPort, data.toDouble());
    case devStarRole: return setNumber(row, &Waypoint::devStar, WaypointAttribute::XtdStarboard, data.toDouble());
    case plannedSpeedRole:
        return setNumber(row, &Waypoint::plannedSpeed, WaypointAttribute::PlannedSpeed, data.toDouble());
    case legGeometryRole: return setLegGeometry(row, data.toInt());
    case EtdRole: setDeparture(row, data.toLongLong()); return Change::Schedule;
    case StayTimeRole: waypoint.stayTime = data.toInt(); return Change::Schedule;
    default: return Change::None;
    }
}

// An invalid or unchanged position gives None and does not reach the chart.
RoutesEditModel::Change RoutesEditModel::setPosition(int row, const QGeoCoordinate &position)
{
    QGeoCoordinate &current = waypointAt(row)->coordinate;
    if (!position.isValid() || position == current)
        return Change::None;
    current = position;
    if (m_builder)
        m_builder->setWaypointPosition(row, position);
    return Change::Geometry;
}

RoutesEditModel::Change RoutesEditModel::setNumber(int row, double Waypoint::*field, WaypointAttribute attribute,
                                                   double value)
{
    double &current = waypointAt(row)->*field;
    // Infinite values and NaN are refused. The comparison is relative, so rounding noise in a
    // value does not void the route check.
    if (!qIsFinite(value) || qFuzzyCompare(current, value))
        return Change::None;
    current = value;
    if (m_builder)
        m_builder->setWaypointAttribute(row, attribute, value);
    // Planned speed comes this way as well, so a new speed voids the check just as a new deviation
    // does.
    return Change::Geometry;
}

RoutesEditModel::Change RoutesEditModel::setLegGeometry(int row, int geometry)
{
    // Stores the new geometry and compares the old one in a single step; an equal value ends here
    // without a call to the builder.
    if (std::exchange(waypointAt(row)->legGeometry, geometry) == geometry)
        return Change::None;
    if (m_builder)
        m_builder->setWaypointAttribute(row, WaypointAttribute::RhumbLine, geometry == LegGeometry::RhumbLine);
    return Change::Geometry;
}

// The first row sets the departure of the route itself. At later rows the departure is turned into
// a stay counted from the calculated arrival, so a row without a schedule is left unchanged.
void RoutesEditModel::setDeparture(int row, std::int64_t seconds)
{
    if (row == 0) {
        m_route->etd = seconds;
    } else if (const WaypointSchedule *times = elementAt(m_schedule, row)) {
        // The stay is whole minutes, and the minute of arrival counts as one.
        const auto minutes = static_cast<int>((seconds - times->eta) / kSecondsPerMinute) + 1;
        // Stored in seconds. With an arrival at 1000 and a departure at 1630, 630 / 60 gives 10,
        // plus one is 11 minutes, thus 660.
        waypointAt(row)->stayTime = minutes * kSecondsPerMinute;
    }
}

// Call it after the fields are changed. The check is reset and the ids are renumbered before the
// route is stored, so the stored copy has both. The return value tells about storing; distance and
// schedule arrive later.
bool RoutesEditModel::commit(Change change)
{
    if (change == Change::Geometry) {
        resetRouteCheckStatus();
        notifyAllRows({indexRole, legDistRole, legBearRole});
    }
    calculateEditableRoute();
    return saveEditableRoute();
}

} // namespace qorvanta::ecs::gui
