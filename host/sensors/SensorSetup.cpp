/*
 * Turns the JSON that describes sensors into checked setups and writes listed receivers back as
 * JSON. Each sensor entry is first read leniently, with defaults for what is absent or mistyped,
 * then checked for its form and after that for its meaning. What passes joins the sensors; what
 * fails is kept verbatim beside a readable problem, so one bad entry never costs the others.
 * Sources and outputs are judged by parsing them as port addresses. A single table ties each
 * sensor type to its name in the file and to the stem of its ids, and serves both reading and
 * writing.
 */
#include "host/sensors/SensorSetup.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace host {

using qorvanta::sensors::SensorType;

namespace {

constexpr int kHighestPort = 65535;
// One day. The cap is applied before the conversion to whole milliseconds, so a huge number in the
// file cannot overflow it.
constexpr double kLongestTimeoutS = 86'400;

struct TypeName {
    SensorType type;
    const char *inFile;
    const char *idStem;
};

// Files already written hold the second column, so changing a name there makes their entries read
// as an unknown type.
constexpr TypeName kTypeNames[] = {
    {SensorType::Position, "position", "GPS"},
    {SensorType::Heading, "heading", "HDG"},
    {SensorType::Ais, "ais", "AIS"},
    {SensorType::EchoSounder, "echo", "ECHO"},
    {SensorType::Arpa, "arpa", "ARPA"},
    {SensorType::Bam, "bam", "BAM"},
    {SensorType::SpeedLog, "log", "LOG"},
    {SensorType::Bnwas, "bnwas", "BNWAS"},
    {SensorType::Vdr, "vdr", "VDR"},
    {SensorType::Route, "route", "ROUTE"},
    {SensorType::RadioStation, "radio", "VHF"},
    {SensorType::Weather, "weather", "WIND"},
};

// A type outside the table gets an empty file name, which reads back as Unknown, but still a
// usable stem for ids.
TypeName namesOf(SensorType type)
{
    const auto *found = std::ranges::find(kTypeNames, type, &TypeName::type);
    return found == std::end(kTypeNames) ? TypeName{type, "", "SENSOR"} : *found;
}

SensorType typeNamed(const QString &name)
{
    const auto *found = std::ranges::find_if(kTypeNames, [&](const TypeName &known) { return name == known.inFile; });
    return found == std::end(kTypeNames) ? SensorType::Unknown : found->type;
}

bool isSource(const std::string &text)
{
    const auto address = PortAddress::parse(QString::fromStdString(text));
    return address && address->canRead();
}

bool isOutput(const std::string &text)
{
    const auto address = PortAddress::parse(QString::fromStdString(text));
    return address && address->canWrite();
}

/// What each key of a sensor's entry must hold; an entry with anything else is left out.
constexpr struct {
    const char *key;
    QJsonValue::Type type;
    const char *what;
} kEntryKeys[] = {
    {"id", QJsonValue::String, "a text"},          {"name", QJsonValue::String, "a text"},
    {"type", QJsonValue::String, "a text"},        {"source", QJsonValue::String, "a text"},
    {"output", QJsonValue::String, "a text"},      {"tag", QJsonValue::String, "a text"},
    {"active", QJsonValue::Bool, "true or false"}, {"priority", QJsonValue::Double, "a number"},
    {"forward", QJsonValue::Double, "a number"},   {"starboard", QJsonValue::Double, "a number"},
    {"timeout", QJsonValue::Double, "a number"},   {"rank", QJsonValue::Double, "a number"},
};

// The default of -1 makes anything that is not a number fail the range check.
bool isWholeWithin(const QJsonValue &value, double most)
{
    const double number = value.toDouble(-1);
    return number >= 0 && number <= most && number == std::floor(number);
}

QString entryProblem(const QJsonValue &entry)
{
    if (!entry.isObject())
        return "it is no object";
    const QJsonObject object = entry.toObject();
    // Only keys that are present are checked, so all may be absent here, but an explicit null
    // counts as a wrong type. Keys outside the table are ignored.
    for (const auto &[key, type, what] : kEntryKeys) {
        if (object.contains(key) && object[key].type() != type)
            return QString("its \"%1\" must be %2").arg(key, what);
    }
    // The limit is that of int because readSensor uses toInt, which would quietly give its default
    // of 1 for anything larger.
    if (object.contains("priority") && !isWholeWithin(object["priority"], std::numeric_limits<int>::max()))
        return "its priority must be a whole number from 0";
    if (object.contains("rank") && !isWholeWithin(object["rank"], kMostTagSources - 1))
        return QString("its rank must be a whole number from 0 to %1").arg(kMostTagSources - 1);
    return {};
}

// Runs before the entry is checked, so it must cope with any content: Qt's conversions give their
// defaults for absent or mistyped values. The result may be used only once entryProblem and
// problemOf have both found nothing.
SensorSetup readSensor(const QJsonObject &object)
{
    const auto text = [&](const char *key) { return object[key].toString().toStdString(); };
    SensorSetup sensor{.source = text("source"), .output = text("output")};
    sensor.config.type = typeNamed(object["type"].toString());
    sensor.config.id = text("id");
    sensor.config.name = text("name").empty() ? text("id") : text("name");
    sensor.config.active = object["active"].toBool(true);
    sensor.config.priority = unsigned(object["priority"].toInt(1));
    sensor.config.offsetX = float(object["forward"].toDouble());
    sensor.config.offsetY = float(object["starboard"].toDouble());
    // 2.5 becomes 2500 ms, and 90000 is cut to 86400000 ms. Zero, a negative number or no entry
    // leaves the timeout as it was.
    if (const double seconds = object["timeout"].toDouble(); seconds > 0)
        sensor.timeoutMs = std::int64_t(std::min(seconds, kLongestTimeoutS) * 1000);
    // An empty tag that is present differs from no tag at all, and toJson keeps that difference.
    if (object.contains("tag"))
        sensor.tagSource = text("tag");
    if (object.contains("rank"))
        sensor.rank = unsigned(object["rank"].toInt());
    // A route sensor with only a source also writes to it, so that address must then pass the
    // check for outputs too. This has to come before hasOutput is set.
    if (sensor.config.type == SensorType::Route && sensor.output.empty())
        sensor.output = sensor.source;
    sensor.config.hasOutput = !sensor.output.empty();
    return sensor;
}

// The others are the entries accepted so far, so of two with the same id the first stays and the
// second is refused.
QString problemOf(const SensorSetup &sensor, const std::vector<SensorSetup> &others, bool isOwnList)
{
    using namespace qorvanta::sensors;
    const std::string &id = sensor.config.id;
    const bool isTaken = id == kManualSource || id == kDeadReckoningSource || id == kEstimatedPositionSource ||
                         std::ranges::any_of(others, [&](const SensorSetup &other) { return other.config.id == id; });
    if (id.empty() || isTaken)
        return "it needs an id of its own";
    if (sensor.config.type == SensorType::Unknown)
        return "its type is unknown";
    if (sensor.source.empty() && sensor.output.empty())
        return "it has neither a source nor an output";
    // In the program's own list a source may be a plain name whose lines arrive without a port, so
    // it need not parse as an address.
    if (!sensor.source.empty() && !isOwnList && !isSource(sensor.source))
        return "its source cannot be read";
    if (!sensor.output.empty() && !isOutput(sensor.output))
        return "its output cannot be written to";
    return {};
}

} // namespace

// Only the first colon ends the scheme, so a path such as "file:C:/log.txt" keeps its own colon.
std::optional<PortAddress> PortAddress::parse(const QString &text)
{
    const QString scheme = text.section(':', 0, 0);
    const QString rest = text.section(':', 1);
    if (rest.isEmpty())
        return std::nullopt;
    if (scheme == "file")
        return PortAddress{Kind::Replay, rest};
    if (scheme == "folder")
        return PortAddress{Kind::Folder, rest};
    if (scheme == "exchange")
        return PortAddress{Kind::Exchange, rest};

    // The number is what follows the last colon, so a host may contain colons itself. Text that is
    // no number gives 0, which every kind below refuses.
    const QString place = rest.section(':', 0, -2);
    const int number = rest.section(':', -1).toInt();
    const bool isPort = number > 0 && number <= kHighestPort;
    // A port alone, as in "udp:10110", means listening; with a host before it, sending.
    if (scheme == "udp" && isPort && !rest.contains(':'))
        return PortAddress{Kind::UdpListen, {}, number};
    // The host must be a numeric address here, while TCP also takes a name.
    if (scheme == "udp" && isPort && !QHostAddress(place).isNull())
        return PortAddress{Kind::UdpSend, place, number};
    if (scheme == "tcp" && isPort && rest.contains(':') && !place.isEmpty())
        return PortAddress{Kind::Tcp, place, number};
    // The number is not held to the highest port, so "serial:COM3:115200" is accepted.
    if (scheme == "serial" && number > 0 && rest.contains(':') && !place.isEmpty())
        return PortAddress{Kind::Serial, place, number};
    return std::nullopt;
}

// Never fails as a whole: malformed JSON gives an empty result with one problem, and "{}" an empty
// result with none.
SensorsFile SensorsFile::parse(const QByteArray &json, bool isOwnList)
{
    SensorsFile file;
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(json, &error).object();
    if (error.error != QJsonParseError::NoError)
        file.problems << QString("%1 at byte %2").arg(error.errorString()).arg(error.offset);

    if (const std::string sfi = root["sfi"].toString().toStdString(); isValidSfi(sfi))
        file.sfi = sfi;
    else if (root.contains("sfi"))
        file.problems << "the SFI may hold only letters and digits";

    for (const QJsonValue &value : root["sources"].toArray()) {
        if (const std::string source = value.toString().toStdString(); isSource(source))
            file.sources.push_back(source);
        else
            file.problems << QString("\"%1\" is not a source").arg(value.toString());
    }

    // A file without ranks lists the receivers of a port in the order in which they were heard, the damaged too.
    std::map<std::pair<QString, QString>, unsigned> heardBefore;
    for (const QJsonValue &value : root["sensors"].toArray()) {
        SensorSetup sensor = readSensor(value.toObject());
        // Counted before the entry is checked: if the second of three alike is damaged, the others
        // still get ranks 0 and 2.
        const unsigned before = heardBefore[{value["source"].toString(), value["type"].toString()}]++;
        // A rank of 0 given in the file counts as set and is kept.
        if (!sensor.rank)
            sensor.rank = before;
        // The form is checked first, because a mistyped source has been read as empty and
        // problemOf would name the wrong cause.
        QString problem = entryProblem(value);
        if (problem.isEmpty())
            problem = problemOf(sensor, file.sensors, isOwnList);
        if (problem.isEmpty()) {
            file.sensors.push_back(sensor);
            continue;
        }
        // The raw value is kept, not the setup read from it, so that toJson can write it back with
        // nothing lost.
        file.leftOut.append(value);
        file.problems << QString("sensor \"%1\" is left out: %2").arg(value.toObject()["id"].toString(), problem);
    }
    return file;
}

// Only what identifies a receiver is written. Name, priority, timeout and offsets are not, so they
// take their defaults when read again.
QByteArray SensorsFile::toJson(const std::vector<SensorSetup> &sensors, const QJsonArray &leftOut)
{
    QJsonArray array = leftOut;
    for (const SensorSetup &sensor : sensors) {
        QJsonObject object{{"id", sensor.config.id.c_str()},
                           {"type", namesOf(sensor.config.type).inFile},
                           {"source", sensor.source.c_str()}};
        if (sensor.tagSource)
            object["tag"] = sensor.tagSource->c_str();
        if (sensor.rank)
            object["rank"] = int(*sensor.rank);
        array.append(object);
    }
    return QJsonDocument(QJsonObject{{"sensors", array}}).toJson();
}

// The pattern is anchored, so the whole text must match: 1 to 16 ASCII letters or digits. Empty
// text fails.
bool isValidSfi(const std::string &sfi)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern("[A-Za-z0-9]{1,16}"));
    return pattern.match(QString::fromStdString(sfi)).hasMatch();
}

std::string idStem(SensorType type)
{
    return namesOf(type).idStem;
}

std::string typeName(SensorType type)
{
    return namesOf(type).inFile;
}

// Types not named here, Unknown included, give false, so a new type does too until it is added.
bool isToldApartByTag(SensorType type)
{
    using enum SensorType;
    return type == Position || type == Heading || type == SpeedLog || type == EchoSounder || type == Weather;
}

} // namespace host
