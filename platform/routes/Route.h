#pragma once

#include "platform/safety/GroundCheckFilters.h"

#include <QGeoCoordinate>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class IChartObject;

/// A position along a route at which the operator wants to be notified.
struct RouteEventMark {
    QGeoCoordinate coordinate;
    std::wstring description;
    double distAlarm = 0; ///< nautical miles before the mark
    int timeAlarm = 0;    ///< minutes before the mark
    std::uint64_t id = 0; ///< given by the route builder

    bool operator==(const RouteEventMark &) const = default;
};

/// The values of `Waypoint::legGeometry`.
struct LegGeometry {
    enum : int { RhumbLine = 0, GreatCircle = 1 };
};

/// A waypoint and the leg that starts at it. Distances are nautical miles, speeds knots.
struct Waypoint {
    QGeoCoordinate coordinate;
    int id = 0; ///< its place in the route, from 0
    std::wstring name;
    double turnRadius = 0;
    double plannedSpeed = 0;
    double maxSpeed = 5;
    double auxValue = 2; ///< only stored
    double devPort = 0;  ///< cross-track limits of the leg
    double devStar = 0;
    std::array<std::uint8_t, 8> auxData{}; ///< only stored
    bool isStreamUp = false;
    int legGeometry = LegGeometry::GreatCircle;
    int stayTime = 0; ///< seconds
    std::vector<RouteEventMark> eventMarks;
    // What a route file says of the leg beyond the fields above, so that an export writes what came in and no more.
    bool hasMaxSpeed = false;            ///< `maxSpeed` was given, not left at its default
    std::optional<double> safetyContour; ///< metres
    std::optional<double> safetyDepth;   ///< metres

    bool operator==(const Waypoint &) const = default;
};

struct RouteCheckSettingsParams {
    int catzoc = 0;              ///< metres: the chart's accuracy where its zone of confidence is worse than A2
    int minimumDistance = 0;     ///< metres to hazards
    double skp = 0;              ///< metres: the expected error of the position
    bool isNeedBouyCheck = true; ///< safe water buoys count as hazards
    GroundCheckFilterMap filters = allGroundCheckFilters();

    bool operator==(const RouteCheckSettingsParams &) const = default;
};

/// The values of `Route::checkStatus` and `WaypointCheckResult::status`, by rising severity.
struct RouteCheckStatus {
    enum : int { NotChecked = 0, Clear = 1, BadLimitsOrGeometry = 2, Warning = 3, Alarm = 4 };
};

/// In characters: as long as the route editor lets the name of a route or a waypoint be.
inline constexpr int kLongestRouteName = 40;

/// Times are seconds since 1970, and 0 where there is none.
struct Route {
    std::wstring uid;
    std::wstring name;
    std::wstring extraText; ///< only stored
    std::int64_t timeCreated = 0;
    std::int64_t timeChanged = 0;
    std::int64_t etd = 0;
    int version = 0;
    std::vector<Waypoint> waypoints;
    int checkStatus = RouteCheckStatus::NotChecked;
    RouteCheckSettingsParams checkSettings;
    // The period in which the route may be sailed, as a route file gave it: milliseconds since 1970, to keep the
    // file's fractions of a second.
    std::optional<std::int64_t> validityStartMs;
    std::optional<std::int64_t> validityStopMs;

    bool operator==(const Route &) const = default;
};

using RouteSP = std::shared_ptr<Route>;

/// What a route check found at a waypoint and along the leg that starts there.
struct WaypointCheckResult {
    bool incorrectGeometry = false;
    bool beyondLatitudeLimit = false;
    bool xtdExceedsMinDistance = false;                 ///< left to the caller of the check
    std::vector<std::shared_ptr<IChartObject>> hazards; ///< each has the attribute AlertPriority
    int status = RouteCheckStatus::NotChecked;          ///< left to the caller of the check
};

using WaypointCheckResults = std::vector<std::shared_ptr<WaypointCheckResult>>;
