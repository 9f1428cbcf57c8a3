#pragma once

#include <QGeoCoordinate>
#include <QMetaType>
#include <QVariant>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

/// The answer to a request to monitor a route.
enum class StartVoyageResult : int {
    Success = 0,
    InternalError = 1,
    MonitoringFailed = 2,
    IncorrectGeometry = 3,
    TurnRadiusOutOfLimit = 4,
    EmptyRoute = 5,
    InvalidArguments = 6,
    AnotherRouteActivated = 7,
    NoShipPosition = 8,
    NoShipSpeed = 9,
    NoShipCourse = 10,
    Uninitialized = 11,
    RouteNotFound = 12,
    UnknownError = 13,
    TrackingModeEnabled = 14,
};

/// Distances are nautical miles and directions degrees true, as doubles. Times are missing while the ship lies still.
enum class VoyageAttribute : int {
    ActiveWaypoint = 0,     ///< int: the waypoint the ship heads for; the current leg ends there
    CrossTrackDistance = 2, ///< positive to starboard of the track
    DistanceToEnd = 3,
    EtaMs = 6, ///< qulonglong, since 1970
    DistanceToWheelOver = 7,
    LegDirection = 11,      ///< during a turn, that of the leg being turned onto
    TimeToWheelOverMs = 13, ///< int
    TurnNow = 17,           ///< bool: from the wheel-over line until the turn is made
    LastWaypoint = 21,      ///< int: no turn follows when it is the active waypoint
    TimeToEndMs = 25,       ///< int
    EtaSeconds = 26,        ///< qlonglong, since 1970
    NextLegDirection = 29,  ///< missing on the last leg
    NextLegDistance = 30,   ///< missing on the last leg
    WithinLimits = 36,      ///< bool: of the cross-track distance
    PredictedWithinLimits = 37,
};

/// What the ship is about to do.
struct VoyagePredictParameters {
    double distance = 0;         ///< nautical miles that it covers in the prediction time
    double maneurZoneWidth = 0;  ///< metres
    double maneurZoneLength = 0; ///< metres
    double cog = std::numeric_limits<double>::quiet_NaN();
    double heading = std::numeric_limits<double>::quiet_NaN();
    QGeoCoordinate position;
};

/// The monitored voyage at one moment. Immutable.
class IVoyageParameters
{
public:
    virtual ~IVoyageParameters() = default;

    /// False when the value is not available.
    virtual bool getValue(VoyageAttribute id, QVariant &value) const = 0;
    /// From now, with the stays on the way. False for a waypoint that has been passed.
    virtual bool getTimeToWaypoint(unsigned index, std::int64_t &milliseconds) const = 0;
    /// The marks that the ship is coming up to, numbered from 0 through the whole route.
    virtual bool getActiveEventMarks(std::vector<std::uint64_t> &indices) const = 0;
};

using IVoyageParametersSP = std::shared_ptr<IVoyageParameters>;

Q_DECLARE_METATYPE(IVoyageParametersSP)
