#pragma once

#include "platform/routes/IRoutesDatabase.h"
#include "platform/routes/Route.h"

#include <QByteArray>

#include <optional>
#include <vector>

/// The route exchange format RTZ (IEC 61174) and its zipped form RTZP. Any thread.
namespace host::rtz {

/// Reads versions 1.0 to 1.2, whatever their namespace. Nothing for a document that is malformed, has no waypoint, or
/// holds a position or a leg that cannot be understood, and then `problem` says which. The route has no uid.
std::optional<Route> read(const QByteArray &document, QString *problem = nullptr);

/// Version 1.2; what the standard has no place for goes into extensions. Nothing for a route that the schema does not
/// allow: one with fewer than two waypoints or an invalid position.
std::optional<QByteArray> write(const Route &route);

/// The route document within an RTZP archive, or the bytes themselves when they are no archive.
std::optional<QByteArray> unpack(const QByteArray &file);

/// A route document and the name of its member without its suffix; no name for bytes that are no archive. No document
/// when the member is too large or damaged.
struct Member {
    QString name;
    std::optional<QByteArray> document;
};
/// Every route document of an archive, such as a bundle of routes that holds one RTZ per route, or the bytes themselves
/// when they are no archive. Nothing when it cannot be read, or holds more members or bytes than a bundle of routes.
std::optional<std::vector<Member>> unpackAll(const QByteArray &file);
std::optional<QByteArray> pack(const QString &memberName, const QByteArray &document);

inline constexpr qint64 kLargestFileBytes = kLargestRouteFileBytes;
/// What all the routes of one archive hold together, and how many members it may have, routes or not.
inline constexpr qint64 kLargestArchiveBytes = 4 * kLargestFileBytes;
inline constexpr int kLargestMemberCount = kLargestRouteMemberCount;
inline constexpr QLatin1String kManufacturer("Halcyra", 7);

} // namespace host::rtz
