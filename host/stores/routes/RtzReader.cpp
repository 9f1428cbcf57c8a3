/*
 * Parses an RTZ document into a Route in one pass over an XML stream. A Reader serves one
 * document: it takes the sections as they come, lets a default waypoint seed the ones after it,
 * and remembers the ids of the waypoints so that schedule entries can find them. Unacceptable
 * values are raised as errors of the XML stream, so syntax faults and bad content end the reading
 * in the same way. Last, the values of each leg move to the waypoint at which it starts.
 */
#include "host/stores/routes/Rtz.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cmath>
#include <map>

namespace host::rtz {
namespace {

/// An ISO 8601 duration, or the time of day that version 1.0 uses in its place.
int secondsOf(const QString &stay)
{
    // The group (?| numbers the parts of both forms alike: days, hours, minutes, seconds. "P1DT2H"
    // gives 86400 + 7200 = 93600, and "01:30:00" gives 5400, with an empty group in place of the
    // days. Years and months are accepted only when they are zero.
    static const QRegularExpression kForms(
        R"(^(?|P(?:0+Y)?(?:0+M)?(?:(\d+)D)?(?:T(?:(\d+)H)?(?:(\d+)M)?(?:([\d.]+)S)?)?|()(\d+):(\d+):([\d.]+).*)$)");
    const QRegularExpressionMatch match = kForms.match(stay.trimmed());
    double seconds = 0;
    int part = 0;
    // Without a match the captures are empty and count as zero, so unreadable text means no stay.
    for (const int unitSeconds : {86400, 3600, 60, 1})
        seconds += unitSeconds * match.captured(++part).toDouble();
    // Limited before the cast, because converting a double beyond the range of int is undefined.
    return int(std::min<double>(seconds, std::numeric_limits<int>::max()));
}

// Seconds since 1970, or 0 for a missing or unreadable time. Text without a zone is parsed as
// local time and then relabelled as UTC, so 12:00 stays 12:00 whatever the zone of the host.
std::int64_t timeOf(const QString &text)
{
    QDateTime time = QDateTime::fromString(text.trimmed(), Qt::ISODate);
    if (time.timeSpec() == Qt::LocalTime)
        time.setTimeSpec(Qt::UTC);
    return time.isValid() ? time.toSecsSinceEpoch() : 0;
}

/// To the millisecond; nothing for a text that is no date with a time of day.
std::optional<std::int64_t> instantOf(const QString &text)
{
    if (!text.contains('T'))
        return std::nullopt;
    QDateTime time = QDateTime::fromString(text.trimmed(), Qt::ISODate);
    if (time.timeSpec() == Qt::LocalTime)
        time.setTimeSpec(Qt::UTC);
    return time.isValid() ? std::optional(time.toMSecsSinceEpoch()) : std::nullopt;
}

/// In a file a leg, with its speed, belongs to the waypoint at which it ends; the reader gathers them that way and
/// moves them to the waypoint at which they start when it is done.
class Reader
{
public:
    explicit Reader(const QByteArray &document) : m_xml(document)
    {
        // With namespace processing off, an undeclared prefix is no error, and isAt can strip the
        // prefix itself.
        m_xml.setNamespaceProcessing(false);
        // Holds for legs that name no geometry, unless the default waypoint of the document sets
        // another.
        m_default.legGeometry = LegGeometry::RhumbLine;
    }

    /// Nothing when the document cannot be used, and then `problem` says why.
    std::optional<Route> read(QString &problem)
    {
        if (!m_xml.readNextStartElement() || !isAt("route")) {
            problem = m_xml.hasError() ? whereAndWhy() : QStringLiteral("it is no RTZ route");
            return std::nullopt;
        }
        while (m_xml.readNextStartElement())
            readSection();
        // The loops end at an error just as they do at a closing tag, so this must be asked before
        // the route is used. It also covers whatever was reported through fail.
        if (m_xml.hasError()) {
            problem = whereAndWhy();
            return std::nullopt;
        }
        if (m_route.waypoints.empty()) {
            problem = QStringLiteral("it has no waypoint");
            return std::nullopt;
        }

        std::vector<Waypoint> &waypoints = m_route.waypoints;
        // Goes forwards, so that waypoint i + 1 still has its own leg when it is copied. Of three
        // waypoints, the first gets the leg read at the second and the second that of the third;
        // the last keeps its values, though no leg starts there.
        for (size_t i = 0; i + 1 < waypoints.size(); ++i) {
            for (const auto value :
                 {&Waypoint::devPort, &Waypoint::devStar, &Waypoint::maxSpeed, &Waypoint::plannedSpeed})
                waypoints[i].*value = waypoints[i + 1].*value;
            for (const auto value : {&Waypoint::safetyContour, &Waypoint::safetyDepth})
                waypoints[i].*value = waypoints[i + 1].*value;
            waypoints[i].legGeometry = waypoints[i + 1].legGeometry;
            waypoints[i].hasMaxSpeed = waypoints[i + 1].hasMaxSpeed;
        }
        return m_route;
    }

private:
    QString whereAndWhy() const
    {
        QString why = m_xml.errorString();
        if (why.endsWith('.'))
            why.chop(1);
        return QStringLiteral("%1 at line %2").arg(why).arg(m_xml.lineNumber());
    }

    /// The first fault found is the one told.
    void fail(const QString &problem)
    {
        // Once an error is raised, readNextStartElement returns false, so the nested loops unwind
        // without further checks.
        if (!m_xml.hasError())
            m_xml.raiseError(problem);
    }

    /// Prefixes are ignored, since real files use namespaces of their own or leave them undeclared.
    bool isAt(const char *name) const { return m_xml.qualifiedName().split(':').last() == QLatin1String(name); }
    QString text(const char *name) const { return m_xml.attributes().value(QLatin1String(name)).toString(); }

    double number(const char *name, double absent)
    {
        const QString given = text(name).trimmed();
        if (given.isEmpty())
            return absent;
        bool isNumber = false;
        const double value = given.toDouble(&isNumber);
        if (!isNumber || !std::isfinite(value))
            fail(QStringLiteral("%1 is no number").arg(QLatin1String(name)));
        return value;
    }

    // Drops the sign, so "-0.1" is read as 0.1. NaN passes through, which lets callers use it to
    // recognise a missing attribute.
    double amount(const char *name, double absent) { return std::abs(number(name, absent)); }

    // A missing part becomes NaN and makes the coordinate invalid, so it fails in the same way as
    // a latitude of 95.
    QGeoCoordinate position()
    {
        const QGeoCoordinate coordinate(number("lat", qQNaN()), number("lon", qQNaN()));
        if (!coordinate.isValid())
            fail(QStringLiteral("a position is missing or out of range"));
        return coordinate;
    }

    /// Calls `visit` at each child of that name; it must read the child to its end.
    template <class Visit>
    void forEach(const char *name, Visit visit)
    {
        while (m_xml.readNextStartElement()) {
            if (isAt(name))
                visit();
            else
                m_xml.skipCurrentElement();
        }
    }

    // Extensions of other manufacturers are skipped, since their attributes may mean something
    // else.
    template <class Visit>
    void forOurExtension(Visit visit)
    {
        forEach("extension", [&] {
            if (text("manufacturer") == kManufacturer)
                visit();
            else
                m_xml.skipCurrentElement();
        });
    }

    // Whichever branch is taken, the stream must stand at the end of the section afterwards, or
    // the loop in read would lose its place.
    void readSection()
    {
        if (isAt("waypoints")) {
            readWaypoints();
        } else if (isAt("schedules")) {
            readSchedules();
        } else if (isAt("extensions")) {
            forOurExtension([this] { readRouteExtension(); });
        } else {
            if (isAt("routeInfo"))
                readRouteInfo();
            m_xml.skipCurrentElement();
        }
    }

    void readRouteInfo()
    {
        m_route.name = text("routeName").toStdWString();
        m_route.validityStartMs = instantOf(text("validityPeriodStart"));
        m_route.validityStopMs = instantOf(text("validityPeriodStop"));
    }

    void readWaypoints()
    {
        while (m_xml.readNextStartElement()) {
            // The default waypoint needs no position, whereas a waypoint of the route without one
            // fails the document.
            if (isAt("defaultWaypoint")) {
                m_default = readWaypoint();
            } else if (isAt("waypoint")) {
                // Done before the waypoint is added, so the current size is the index it will get.
                // When two waypoints share an id, the first one keeps it.
                m_indexOfId.try_emplace(text("id"), m_route.waypoints.size());
                m_route.waypoints.push_back(readWaypoint());
                if (!m_route.waypoints.back().coordinate.isValid())
                    fail(QStringLiteral("a waypoint has no position"));
            } else {
                m_xml.skipCurrentElement();
            }
        }
    }

    Waypoint readWaypoint()
    {
        // Begins with the defaults, then resets what belongs to one waypoint alone: its position,
        // id and name.
        Waypoint waypoint = m_default;
        waypoint.coordinate = {};
        // The index in the route, not the id from the file. readScheduleElement relies on the
        // first waypoint having 0.
        waypoint.id = int(m_route.waypoints.size());
        waypoint.name = text("name").toStdWString();
        waypoint.turnRadius = amount("radius", m_default.turnRadius);
        while (m_xml.readNextStartElement()) {
            if (isAt("extensions")) {
                forOurExtension([&] { readWaypointExtension(waypoint); });
                // The extensions have been read to their end already; the skip below would run
                // past the rest of the waypoint.
                continue;
            }
            if (isAt("position"))
                waypoint.coordinate = position();
            else if (isAt("leg"))
                readLeg(waypoint);
            m_xml.skipCurrentElement();
        }
        return waypoint;
    }

    // Overwrites only what the leg states, so the values of the default waypoint remain for the
    // rest.
    void readLeg(Waypoint &waypoint)
    {
        waypoint.devPort = amount("portsideXTD", waypoint.devPort);
        waypoint.devStar = amount("starboardXTD", waypoint.devStar);
        // The flag records that a limit was given, which the value alone cannot tell when it
        // equals the default.
        if (const double speed = amount("speedMax", qQNaN()); !std::isnan(speed)) {
            waypoint.maxSpeed = speed;
            waypoint.hasMaxSpeed = true;
        }
        for (const auto &[name, depth] :
             {std::pair("safetyContour", &Waypoint::safetyContour), std::pair("safetyDepth", &Waypoint::safetyDepth)}) {
            if (const double metres = amount(name, qQNaN()); !std::isnan(metres))
                waypoint.*depth = metres;
        }
        const QString geometry = text("geometryType").trimmed().toLower();
        if (geometry == "loxodrome")
            waypoint.legGeometry = LegGeometry::RhumbLine;
        else if (geometry == "orthodrome")
            waypoint.legGeometry = LegGeometry::GreatCircle;
        else if (!geometry.isEmpty())
            fail(QStringLiteral("a leg's geometry is unknown")); // a guess could be miles off
    }

    /// Only the first schedule is taken. What was entered by hand comes first in it, and holds.
    void readSchedules()
    {
        bool isFirst = true;
        forEach("schedule", [&] {
            if (!std::exchange(isFirst, false))
                return m_xml.skipCurrentElement();
            // The outer loop enters the parts of the schedule, whatever their names, and the inner
            // one their entries. As an entry fills only values that are still zero, the first part
            // wins: a speed of 12 there is not replaced by 10 from a later one.
            while (m_xml.readNextStartElement()) {
                while (m_xml.readNextStartElement()) {
                    readScheduleElement();
                    m_xml.skipCurrentElement();
                }
            }
        });
    }

    void readScheduleElement()
    {
        // The ids come from the waypoints section, which must therefore precede the schedules in
        // the document. An entry for an unknown id is ignored.
        const auto found = m_indexOfId.find(text("waypointId"));
        if (found == m_indexOfId.end())
            return;
        Waypoint &waypoint = m_route.waypoints[found->second];
        if (waypoint.plannedSpeed == 0)
            waypoint.plannedSpeed = amount("speed", 0);
        if (waypoint.stayTime == 0)
            waypoint.stayTime = secondsOf(text("stay"));
        // The departure time of the route is that of its first waypoint.
        if (waypoint.id == 0 && m_route.etd == 0)
            m_route.etd = timeOf(text("etd"));
    }

    void readWaypointExtension(Waypoint &waypoint)
    {
        waypoint.isStreamUp = text("streamUp") == "true";
        forEach("eventMark", [&] {
            // Marks are numbered through the whole document, starting at 1; the count does not
            // restart at the next waypoint. Position and texts are attributes, so they must be
            // read before the element is skipped.
            waypoint.eventMarks.push_back({position(), text("description").toStdWString(), amount("distance", 0),
                                           text("minutes").toInt(), ++m_lastMarkId});
            m_xml.skipCurrentElement();
        });
    }

    void readRouteExtension()
    {
        m_route.version = text("routeVersion").toInt();
        m_route.timeCreated = timeOf(text("created"));
        m_route.timeChanged = timeOf(text("changed"));
        RouteCheckSettingsParams &settings = m_route.checkSettings;
        settings.catzoc = text("chartAccuracy").toInt();
        settings.minimumDistance = text("minimumDistance").toInt();
        settings.skp = amount("positionError", 0);
        // A missing attribute leaves the check on; only the text "false" turns it off.
        settings.isNeedBouyCheck = text("checkBuoys") != "false";
        // Names the groups that are switched off, while the others keep their defaults. A number
        // that the filters do not hold is ignored and adds no group.
        for (const QString &group : text("uncheckedGroups").split(' ')) {
            if (const auto found = settings.filters.find(GroundCheckFilters(group.toInt()));
                found != settings.filters.end())
                found->second = false;
        }
        m_xml.skipCurrentElement();
    }

    QXmlStreamReader m_xml;
    Route m_route;
    Waypoint m_default;
    // Leads from the id in the file to the index in m_route.waypoints. Indices stay valid while
    // the vector grows, as pointers would not.
    std::map<QString, size_t> m_indexOfId;
    std::uint64_t m_lastMarkId = 0;
};

} // namespace

std::optional<Route> read(const QByteArray &document, QString *problem)
{
    QString why;
    std::optional<Route> route = Reader(document).read(why);
    // Also written on success, as an empty text, so no earlier message is left in it.
    if (problem)
        *problem = why;
    return route;
}

} // namespace host::rtz
