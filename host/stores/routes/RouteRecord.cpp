/*
 * Serialises a route to CBOR and reads it back. The overloads of fields pair stored names with
 * member pointers, and the generic encode and decode walk these pairs recursively, so both
 * directions share one description. A type that matches no other branch is taken for such a record
 * and needs an overload of its own. A name that the stored bytes lack leaves the member at its
 * default.
 */
#include "host/stores/routes/RouteRecord.h"

#include <QCborArray>
#include <QCborMap>

#include <algorithm>

namespace host {
namespace {

// An empty tag that carries a type, so that overload resolution can pick the list of names without
// an object of that type.
template <class T>
struct Of {
};

// The stored name of each field, for reading and writing alike.

void fields(Of<RouteEventMark>, auto &&field)
{
    field("position", &RouteEventMark::coordinate);
    field("description", &RouteEventMark::description);
    field("distAlarm", &RouteEventMark::distAlarm);
    field("timeAlarm", &RouteEventMark::timeAlarm);
    field("id", &RouteEventMark::id);
}

// The strings are the stored format. Changing one makes routes stored earlier read back with the
// default for that field, whereas a member can be renamed freely.
void fields(Of<Waypoint>, auto &&field)
{
    field("position", &Waypoint::coordinate);
    field("id", &Waypoint::id);
    field("name", &Waypoint::name);
    field("turnRadius", &Waypoint::turnRadius);
    field("plannedSpeed", &Waypoint::plannedSpeed);
    field("maxSpeed", &Waypoint::maxSpeed);
    field("auxValue", &Waypoint::auxValue);
    field("devPort", &Waypoint::devPort);
    field("devStar", &Waypoint::devStar);
    field("auxData", &Waypoint::auxData);
    field("isStreamUp", &Waypoint::isStreamUp);
    field("legGeometry", &Waypoint::legGeometry);
    field("stayTime", &Waypoint::stayTime);
    field("eventMarks", &Waypoint::eventMarks);
    field("hasMaxSpeed", &Waypoint::hasMaxSpeed);
    field("safetyContour", &Waypoint::safetyContour);
    field("safetyDepth", &Waypoint::safetyDepth);
}

void fields(Of<RouteCheckSettingsParams>, auto &&field)
{
    field("catzoc", &RouteCheckSettingsParams::catzoc);
    field("minimumDistance", &RouteCheckSettingsParams::minimumDistance);
    field("skp", &RouteCheckSettingsParams::skp);
    field("checkBuoys", &RouteCheckSettingsParams::isNeedBouyCheck);
    field("filters", &RouteCheckSettingsParams::filters);
}

void fields(Of<Route>, auto &&field)
{
    field("uid", &Route::uid);
    field("name", &Route::name);
    field("extraText", &Route::extraText);
    field("timeCreated", &Route::timeCreated);
    field("timeChanged", &Route::timeChanged);
    field("etd", &Route::etd);
    field("version", &Route::version);
    field("waypoints", &Route::waypoints);
    // Written with the rest, but RoutesDatabase::getRoute replaces it with the value of the status
    // column.
    field("checkStatus", &Route::checkStatus);
    field("checkSettings", &Route::checkSettings);
    field("validityStartMs", &Route::validityStartMs);
    field("validityStopMs", &Route::validityStopMs);
}

template <class T>
constexpr bool kIsOptional = false;
template <class T>
constexpr bool kIsOptional<std::optional<T>> = true;

template <class T>
QCborValue encode(const T &value)
{
    if constexpr (kIsOptional<T>) {
        // An empty optional becomes an undefined value, which decode passes over, so it comes back
        // empty.
        return value ? encode(*value) : QCborValue();
    } else if constexpr (std::is_integral_v<T>) {
        // This branch takes bool as well, which is stored as 0 or 1.
        return qint64(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return value;
    } else if constexpr (std::is_same_v<T, std::wstring>) {
        return QString::fromStdWString(value);
    } else if constexpr (std::is_same_v<T, QGeoCoordinate>) {
        return QCborArray{value.latitude(), value.longitude(), value.altitude()};
    } else if constexpr (std::is_same_v<T, GroundCheckFilterMap>) {
        QCborMap groups;
        // The keys are the numeric values of the filter groups, so renumbering the enumeration
        // would change what stored routes mean.
        for (const auto &[group, isOn] : value)
            groups[int(group)] = isOn;
        return groups;
    } else if constexpr (requires { value.begin(); }) {
        QCborArray items;
        for (const auto &item : value)
            items.append(encode(item));
        return items;
    } else {
        QCborMap record;
        fields(Of<T>(), [&](const char *name, auto member) { record[QLatin1String(name)] = encode(value.*member); });
        return record;
    }
}

template <class T>
void decode(const QCborValue &stored, T &value)
{
    // Keeps the default of a field that the record lacks. The test has to come before the branch
    // for optionals, whose emplace would otherwise turn a missing value into a present one.
    if (stored.isUndefined())
        return;
    if constexpr (kIsOptional<T>) {
        decode(stored, value.emplace());
    } else if constexpr (std::is_integral_v<T>) {
        value = T(stored.toInteger());
    } else if constexpr (std::is_floating_point_v<T>) {
        value = stored.toDouble();
    } else if constexpr (std::is_same_v<T, std::wstring>) {
        value = stored.toString().toStdWString();
    } else if constexpr (std::is_same_v<T, QGeoCoordinate>) {
        value = QGeoCoordinate(stored[0].toDouble(), stored[1].toDouble(), stored[2].toDouble());
    } else if constexpr (std::is_same_v<T, GroundCheckFilterMap>) {
        // The stored map replaces the default one as a whole: a group it does not name is absent
        // afterwards.
        value.clear();
        const QCborMap groups = stored.toMap();
        for (const auto &[group, isOn] : groups)
            value[GroundCheckFilters(group.toInteger())] = isOn.toBool();
    } else if constexpr (requires { value.begin(); }) {
        // A container that can be resized takes the stored count, while one of fixed size keeps
        // its own. Reading past the stored items gives undefined values, so a fixed array of 4
        // read from 3 items keeps the default of its last element.
        if constexpr (requires { value.resize(0); })
            value.resize(stored.toArray().size());
        for (size_t i = 0; i < value.size(); ++i)
            decode(stored[qint64(i)], value[i]);
    } else {
        fields(Of<T>(), [&](const char *name, auto member) { decode(stored[QLatin1String(name)], value.*member); });
    }
}

} // namespace

QByteArray encodeRoute(const Route &route)
{
    return encode(route).toCbor();
}

std::optional<Route> decodeRoute(const QByteArray &record)
{
    QCborParserError status;
    const QCborValue stored = QCborValue::fromCbor(record, &status);
    // Well-formed CBOR that is no map, such as a lone number, is refused too. Its fields would all
    // be undefined, and it would pass for a route of default values.
    if (status.error != QCborError::NoError || !stored.isMap())
        return std::nullopt;
    Route route;
    decode(stored, route);
    // Stored before it was told whether a maximum speed had been given.
    for (qint64 i = 0; i < qint64(route.waypoints.size()); ++i) {
        // Asks the stored value and not the decoded waypoint, in which a missing flag looks the
        // same as a false one. For such a waypoint, a speed other than the default counts as
        // given.
        if (Waypoint &waypoint = route.waypoints[i]; stored["waypoints"][i]["hasMaxSpeed"].isUndefined())
            waypoint.hasMaxSpeed = waypoint.maxSpeed != Waypoint().maxSpeed;
    }
    return route;
}

} // namespace host
