#pragma once

#include "platform/routes/Route.h"

#include <QVariant>

enum class WaypointAttribute : int {
    TurnRadius = 50704,   ///< nautical miles
    RhumbLine = 50710,    ///< bool: false for a great circle
    XtdStarboard = 50711, ///< nautical miles
    XtdPort = 50712,      ///< nautical miles
    PlannedSpeed = 50713, ///< knots
};

/// Changes the chart engine's own copy of the edited route, which is redrawn at once. Any thread. False for an index
/// or id that does not exist, for an invalid position, and after the edit has ended.
class IRouteBuilder
{
public:
    virtual ~IRouteBuilder() = default;

    /// Inserts before `index`; the number of waypoints appends.
    virtual bool addWaypoint(unsigned index, const Waypoint &waypoint) = 0;
    virtual bool removeWaypoint(unsigned index) = 0;
    virtual bool setWaypointPosition(unsigned index, const QGeoCoordinate &position) = 0;
    virtual bool setWaypointAttribute(unsigned index, WaypointAttribute attribute, const QVariant &value) = 0;

    /// `id` receives a number that no mark of the route has.
    virtual bool addEventMark(unsigned waypointIndex, const QGeoCoordinate &position, std::uint64_t &id) = 0;
    virtual bool removeEventMark(std::uint64_t id) = 0;
    virtual bool setEventMarkPosition(std::uint64_t id, const QGeoCoordinate &position) = 0;
};
