#pragma once

#include "platform/routes/Route.h"

#include <QString>

#include <iterator>

/// Lengths, directions and times along a route. Legs count as great circles, whatever their geometry. Any thread.
namespace qorvanta::ecs {

/// Seconds since the epoch.
struct WaypointSchedule {
    std::int64_t eta = 0; ///< 0 at the first waypoint
    std::int64_t etd = 0;

    bool operator==(const WaypointSchedule &) const = default;
};

/// The element at an index that may lie outside the list: null then.
template <class List>
auto *elementAt(List &list, qint64 index)
{
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

bool hasLeg(const Route &route, int leg);
/// 0 for a leg that does not exist.
double legLengthNm(const Route &route, int leg);
double legDirection(const Route &route, int leg);
double distanceToWaypointNm(const Route &route, int waypoint);
double routeLengthNm(const Route &route);

/// One entry for each waypoint; none without a departure time, or when a leg has no speed.
std::vector<WaypointSchedule> calculateSchedule(const Route &route);

/// The local date and time to the minute; dashes for 0.
QString scheduleText(std::int64_t seconds, const QString &dateFormat = QStringLiteral("dd.MM.yyyy"));

} // namespace qorvanta::ecs
