#pragma once

#include "platform/routes/IRouteBuilder.h"

#include <functional>
#include <mutex>

namespace host {

class RoutesOverlay;

/// One edit: keeps a copy of the route and has it redrawn after each change. Any thread.
class RouteBuilder : public IRouteBuilder
{
public:
    RouteBuilder(Route route, std::shared_ptr<RoutesOverlay> overlay);

    /// Takes the route off the chart; later calls change nothing.
    void close();

    bool addWaypoint(unsigned index, const Waypoint &waypoint) override;
    bool removeWaypoint(unsigned index) override;
    bool setWaypointPosition(unsigned index, const QGeoCoordinate &position) override;
    bool setWaypointAttribute(unsigned index, WaypointAttribute attribute, const QVariant &value) override;
    bool addEventMark(unsigned waypointIndex, const QGeoCoordinate &position, std::uint64_t &id) override;
    bool removeEventMark(std::uint64_t id) override;
    bool setEventMarkPosition(std::uint64_t id, const QGeoCoordinate &position) override;

private:
    bool change(const std::function<bool(std::vector<Waypoint> &)> &edit);
    bool changeWaypoint(unsigned index, const std::function<bool(Waypoint &)> &edit);
    /// Under the lock.
    void redraw();

    std::mutex m_mutex;
    Route m_route;
    std::shared_ptr<RoutesOverlay> m_overlay; ///< null once closed
    std::uint64_t m_lastMarkId = 0;
};

} // namespace host
