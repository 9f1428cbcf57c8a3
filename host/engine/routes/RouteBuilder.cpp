/*
 * Edits a route under one mutex and hands the overlay new geometry after each edit that succeeds.
 * The public edits pass their work as a function to change(), some by way of changeWaypoint().
 * There the lock is taken, a closed builder refuses, and the redraw follows only if the function
 * returns true.
 */
#include "host/engine/routes/RouteBuilder.h"

#include "host/engine/routes/RoutesOverlay.h"

#include <algorithm>

namespace host {
namespace {

bool setAttribute(Waypoint &waypoint, WaypointAttribute attribute, const QVariant &value)
{
    // A value that QVariant cannot convert becomes 0 or false and still counts as set; only an
    // attribute outside these cases gives false.
    switch (attribute) {
    case WaypointAttribute::TurnRadius: waypoint.turnRadius = value.toDouble(); return true;
    case WaypointAttribute::RhumbLine:
        waypoint.legGeometry = value.toBool() ? LegGeometry::RhumbLine : LegGeometry::GreatCircle;
        return true;
    case WaypointAttribute::XtdStarboard: waypoint.devStar = value.toDouble(); return true;
    case WaypointAttribute::XtdPort: waypoint.devPort = value.toDouble(); return true;
    case WaypointAttribute::PlannedSpeed: waypoint.plannedSpeed = value.toDouble(); return true;
    }
    return false;
}

} // namespace

// The overlay must not be null, since redraw() uses it at once.
RouteBuilder::RouteBuilder(Route route, std::shared_ptr<RoutesOverlay> overlay)
    : m_route(std::move(route)), m_overlay(std::move(overlay))
{
    // New ids continue from the highest one: with marks 3 and 7 the next gets 8, and removing 8
    // does not free that number.
    for (const Waypoint &waypoint : m_route.waypoints) {
        for (const RouteEventMark &mark : waypoint.eventMarks)
            m_lastMarkId = std::max(m_lastMarkId, mark.id);
    }
    const std::lock_guard lock(m_mutex);
    redraw();
}

void RouteBuilder::close()
{
    // Under the lock, a change in another thread either finishes first or finds m_overlay null, so
    // none can put the route back afterwards. A second close() does nothing.
    const std::lock_guard lock(m_mutex);
    if (const auto overlay = std::exchange(m_overlay, nullptr))
        overlay->setEdited(nullptr);
}

bool RouteBuilder::addWaypoint(unsigned index, const Waypoint &waypoint)
{
    return change([&](std::vector<Waypoint> &waypoints) {
        // An index equal to the size appends: with three waypoints, 0 to 3 are accepted.
        if (index > waypoints.size() || !waypoint.coordinate.isValid())
            return false;
        waypoints.insert(waypoints.begin() + index, waypoint);
        return true;
    });
}

bool RouteBuilder::removeWaypoint(unsigned index)
{
    return change([&](std::vector<Waypoint> &waypoints) {
        if (index >= waypoints.size())
            return false;
        waypoints.erase(waypoints.begin() + index);
        return true;
    });
}

bool RouteBuilder::setWaypointPosition(unsigned index, const QGeoCoordinate &position)
{
    return position.isValid() && changeWaypoint(index, [&](Waypoint &waypoint) {
               waypoint.coordinate = position;
               return true;
           });
}

bool RouteBuilder::setWaypointAttribute(unsigned index, WaypointAttribute attribute, const QVariant &value)
{
    return changeWaypoint(index, [&](Waypoint &waypoint) { return setAttribute(waypoint, attribute, value); });
}

bool RouteBuilder::addEventMark(unsigned waypointIndex, const QGeoCoordinate &position, std::uint64_t &id)
{
    return position.isValid() && changeWaypoint(waypointIndex, [&](Waypoint &waypoint) {
               RouteEventMark &mark = waypoint.eventMarks.emplace_back();
               mark.coordinate = position;
               // Reached only on success; with a bad position, a bad index or a closed builder the
               // caller's id keeps its value.
               mark.id = id = ++m_lastMarkId;
               return true;
           });
}

bool RouteBuilder::removeEventMark(std::uint64_t id)
{
    return change([&](std::vector<Waypoint> &waypoints) {
        // any_of removes as it searches and stops at the first waypoint that lost a mark.
        return std::ranges::any_of(waypoints, [&](Waypoint &waypoint) {
            return std::erase_if(waypoint.eventMarks, [&](const RouteEventMark &mark) { return mark.id == id; }) > 0;
        });
    });
}

bool RouteBuilder::setEventMarkPosition(std::uint64_t id, const QGeoCoordinate &position)
{
    return position.isValid() && change([&](std::vector<Waypoint> &waypoints) {
               for (Waypoint &waypoint : waypoints) {
                   const auto mark = std::ranges::find(waypoint.eventMarks, id, &RouteEventMark::id);
                   if (mark != waypoint.eventMarks.end()) {
                       mark->coordinate = position;
                       return true;
                   }
               }
               return false;
           });
}

bool RouteBuilder::change(const std::function<bool(std::vector<Waypoint> &)> &edit)
{
    const std::lock_guard lock(m_mutex);
    // The overlay is tested first, so a closed builder leaves its route untouched. An edit that
    // returns false must have altered nothing, as no redraw follows, and it must not call a public
    // method: the mutex is not recursive.
    if (!m_overlay || !edit(m_route.waypoints))
        return false;
    redraw();
    return true;
}

bool RouteBuilder::changeWaypoint(unsigned index, const std::function<bool(Waypoint &)> &edit)
{
    return change([&](std::vector<Waypoint> &waypoints) { return index < waypoints.size() && edit(waypoints[index]); });
}

void RouteBuilder::redraw()
{
    m_overlay->setEdited(std::make_shared<RouteGeometry>(m_route));
}

} // namespace host
