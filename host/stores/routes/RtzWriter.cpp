/*
 * Turns a route into an RTZ 1.2 XML document in memory. A route that passes the entry check goes
 * through the waypoint, schedule and extension writers in turn, all appending to one stream
 * writer, so the order of the calls is the order of the elements. Nesting follows C++ scope: an
 * element stays open as long as its guard object lives. The small converters turn values into
 * text, and an empty result means that the attribute is omitted.
 */
#include "host/stores/routes/Rtz.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

namespace host::rtz {
namespace {

// The schema's bounds.
constexpr double kLargestRadiusNm = 5;
constexpr double kLargestLimitNm = 9.999;

using Attributes = std::vector<std::pair<const char *, QString>>;

/// The schema's decimals have no exponent.
QString decimal(double value)
{
    constexpr int kDecimals = 9;
    // The fixed format always yields a decimal point, so this match cannot reach the zeros of the
    // whole part: 12.500000000 becomes 12.5 and 100.000000000 becomes 100.
    static const QRegularExpression kTrailingZeros(R"(\.?0*$)");
    return QString::number(value, 'f', kDecimals).remove(kTrailingZeros);
}

QString amount(double value, double largest = std::numeric_limits<int>::max())
{
    // NaN fails the comparison too, so it ends up as 0 just like a negative value. A turn radius
    // of 7 with a limit of 5 gives 5.
    return decimal(value > 0 ? std::min(value, largest) : 0);
}

QString text(const std::wstring &value)
{
    // XML 1.0 cannot carry these characters even when escaped. Tab, line feed and carriage return
    // are allowed and stay.
    static const QRegularExpression kNotInXml(R"([\x00-\x08\x0b\x0c\x0e-\x1f\x{fffe}\x{ffff}])");
    return QString::fromStdWString(value).remove(kNotInXml);
}

QString time(std::int64_t seconds)
{
    // Zero stands for a time that is not set.
    return seconds == 0 ? QString() : QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(Qt::ISODate);
}

/// With its milliseconds where it has any.
QString instant(std::int64_t ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(ms % 1000 == 0 ? Qt::ISODate : Qt::ISODateWithMs);
}

QString flag(bool value)
{
    return value ? "true" : "false";
}

Attributes position(const QGeoCoordinate &coordinate)
{
    const QString longitude = decimal(coordinate.longitude());
    // Both name the same meridian, and one spelling is kept. Comparing the rounded text also
    // catches 179.9999999999, which rounds to 180.
    return {{"lat", decimal(coordinate.latitude())}, {"lon", longitude == "180" ? "-180" : longitude}};
}

/// An element that stays open while this object lives. Attributes without a value are left out.
class Element
{
public:
    Element(QXmlStreamWriter &xml, const char *name, const Attributes &attributes = {}) : m_xml(xml)
    {
        xml.writeStartElement(name);
        for (const auto &[key, value] : attributes) {
            if (!value.isEmpty())
                xml.writeAttribute(key, value);
        }
    }
    // This closes whichever element was opened last, so guards must be destroyed in reverse order
    // of creation, as locals of nested scopes are.
    ~Element() { m_xml.writeEndElement(); }

private:
    QXmlStreamWriter &m_xml;
};

void writeEmpty(QXmlStreamWriter &xml, const char *name, const Attributes &attributes)
{
    const Element element(xml, name, attributes);
}

void writeWaypointExtension(QXmlStreamWriter &xml, const Waypoint &waypoint)
{
    const Element extensions(xml, "extensions");
    // Both guards need names: a temporary would close its element at once, and the marks below
    // would land outside it.
    const Element extension(
        xml, "extension",
        {{"manufacturer", kManufacturer}, {"name", "waypoint"}, {"streamUp", flag(waypoint.isStreamUp)}});
    for (const RouteEventMark &mark : waypoint.eventMarks) {
        if (!mark.coordinate.isValid())
            continue;
        Attributes attributes = position(mark.coordinate);
        attributes.insert(attributes.end(), {{"description", text(mark.description)},
                                             {"distance", amount(mark.distAlarm)},
                                             {"minutes", QString::number(mark.timeAlarm)}});
        writeEmpty(xml, "eventMark", attributes);
    }
}

/// In a file a leg belongs to the waypoint at which it ends.
void writeWaypoints(QXmlStreamWriter &xml, const std::vector<Waypoint> &waypoints)
{
    const Element list(xml, "waypoints");
    for (size_t i = 0; i < waypoints.size(); ++i) {
        const Waypoint &waypoint = waypoints[i];
        const Element element(xml, "waypoint",
                              {{"id", QString::number(i + 1)},
                               {"revision", "0"},
                               {"name", text(waypoint.name)},
                               {"radius", amount(waypoint.turnRadius, kLargestRadiusNm)}});
        writeEmpty(xml, "position", position(waypoint.coordinate));
        // The leg data sits with the waypoint where the leg starts, so the second element takes
        // its leg from the first waypoint, and the first element has none.
        if (i > 0) {
            const Waypoint &leg = waypoints[i - 1];
            // An unset contour, depth or speed gives an empty text and is left out, while one that
            // is set to 0 is written as 0.
            writeEmpty(xml, "leg",
                       {{"starboardXTD", amount(leg.devStar, kLargestLimitNm)},
                        {"portsideXTD", amount(leg.devPort, kLargestLimitNm)},
                        {"geometryType", leg.legGeometry == LegGeometry::RhumbLine ? "Loxodrome" : "Orthodrome"},
                        {"safetyContour", leg.safetyContour ? amount(*leg.safetyContour) : QString()},
                        {"safetyDepth", leg.safetyDepth ? amount(*leg.safetyDepth) : QString()},
                        {"speedMax", leg.hasMaxSpeed ? amount(leg.maxSpeed) : QString()}});
        }
        if (waypoint.isStreamUp || !waypoint.eventMarks.empty())
            writeWaypointExtension(xml, waypoint);
    }
}

/// Only what was planned: a route without a departure, speeds or stays has no schedule.
void writeSchedule(QXmlStreamWriter &xml, const Route &route)
{
    // Collected first, because the enclosing elements may be opened only once it is known that
    // something goes into them.
    std::vector<Attributes> planned;
    for (size_t i = 0; i < route.waypoints.size(); ++i) {
        const int staySeconds = route.waypoints[i].stayTime;
        // Shifted like the legs: a speed of 12.5 planned at the second waypoint appears under
        // waypointId 3.
        const double speedKn = i == 0 ? 0 : route.waypoints[i - 1].plannedSpeed;
        Attributes element{{"etd", i == 0 ? time(route.etd) : QString()},
                           {"speed", speedKn > 0 ? amount(speedKn) : QString()},
                           {"stay", staySeconds > 0 ? QStringLiteral("PT%1S").arg(staySeconds) : QString()}};
        // Tested before the id is added, since the id is never empty and would make every waypoint
        // count as planned. The id must match the one given in writeWaypoints.
        if (std::ranges::any_of(element, [](const auto &attribute) { return !attribute.second.isEmpty(); })) {
            element.insert(element.begin(), {"waypointId", QString::number(i + 1)});
            planned.push_back(std::move(element));
        }
    }
    if (planned.empty())
        return;
    const Element schedules(xml, "schedules");
    const Element schedule(xml, "schedule", {{"id", "1"}});
    const Element manual(xml, "manual");
    for (const Attributes &element : planned)
        writeEmpty(xml, "scheduleElement", element);
}

void writeRouteExtension(QXmlStreamWriter &xml, const Route &route)
{
    const RouteCheckSettingsParams &settings = route.checkSettings;
    QStringList unchecked;
    for (const auto &[group, isOn] : settings.filters) {
        if (!isOn)
            unchecked << QString::number(int(group));
    }
    // Makes the result independent of the order of the filters. The sort is by text, so 10
    // precedes 2.
    unchecked.sort();

    const Element extensions(xml, "extensions");
    writeEmpty(xml, "extension",
               {{"manufacturer", kManufacturer},
                {"name", "route"},
                {"routeVersion", QString::number(route.version)},
                {"created", time(route.timeCreated)},
                {"changed", time(route.timeChanged)},
                {"chartAccuracy", QString::number(settings.catzoc)},
                {"minimumDistance", QString::number(settings.minimumDistance)},
                {"positionError", amount(settings.skp)},
                {"checkBuoys", flag(settings.isNeedBouyCheck)},
                {"uncheckedGroups", unchecked.join(' ')}});
}

} // namespace

std::optional<QByteArray> write(const Route &route)
{
    // One leg needs two points, and an invalid coordinate could hold NaN, which has no decimal
    // form.
    if (route.waypoints.size() < 2 ||
        !std::ranges::all_of(route.waypoints, &QGeoCoordinate::isValid, &Waypoint::coordinate))
        return std::nullopt;

    QByteArray document;
    QXmlStreamWriter xml(&document);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    {
        // The enclosing block ends this guard's life, so the root is closed before the document is
        // ended and returned.
        const Element root(xml, "route", {{"xmlns", "http://www.cirm.org/RTZ/1/2"}, {"version", "1.2"}});
        // Attributes written next still belong to this element, until another one starts. They
        // bypass Element, which would drop an empty routeName.
        xml.writeEmptyElement("routeInfo");
        xml.writeAttribute("routeName", text(route.name)); // the schema asks for one, if empty
        for (const auto &[name, ms] : {std::pair("validityPeriodStart", route.validityStartMs),
                                       std::pair("validityPeriodStop", route.validityStopMs)}) {
            // Tests for presence, not for zero: a stored 0 is written as the start of 1970, unlike
            // in time().
            if (ms)
                xml.writeAttribute(name, instant(*ms));
        }
        writeWaypoints(xml, route.waypoints);
        writeSchedule(xml, route);
        writeRouteExtension(xml, route);
    }
    xml.writeEndDocument();
    return document;
}

} // namespace host::rtz
