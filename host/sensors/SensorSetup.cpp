#include "host/sensors/SensorSetup.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>

namespace host {

using qorvanta::sensors::SensorType;

namespace {

constexpr int kHighestPort = 65535;
constexpr double kLongestTimeoutS = 86'400;

struct TypeName {
    SensorType type;
    const char *inFile;
    const char *idStem;
};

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

SensorSetup readSensor(const QJsonObject &object)
{
    const auto text = [&](const char *key) { return object[key].toString().toStdString(); };
    SensorSetup sensor{.source = text("source"), .output = text("output")};
    sensor.config.type = typeNamed(object["type"].toString());
    sensor.config.id = text("id");
    sensor.config.name = text("name").empty() ? text("id") : text("name");
    sensor.config.active = object["active"].toBool(true);
    sensor.config.priority = std::max(0, object["priority"].toInt(1));
    sensor.config.offsetX = float(object["forward"].toDouble());
    sensor.config.offsetY = float(object["starboard"].toDouble());
    if (const double seconds = object["timeout"].toDouble(); seconds > 0)
        sensor.timeoutMs = std::int64_t(std::min(seconds, kLongestTimeoutS) * 1000);
    if (object["tag"].isString())
        sensor.tagSource = text("tag");
    if (sensor.config.type == SensorType::Route && sensor.output.empty())
        sensor.output = sensor.source;
    sensor.config.hasOutput = !sensor.output.empty();
    return sensor;
}

QString problemOf(const SensorSetup &sensor, const std::vector<SensorSetup> &others)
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
    if (!sensor.source.empty() && !isSource(sensor.source))
        return "its source cannot be read";
    if (!sensor.output.empty() && !isOutput(sensor.output))
        return "its output cannot be written to";
    return {};
}

} // namespace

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

    const QString place = rest.section(':', 0, -2);
    const int number = rest.section(':', -1).toInt();
    const bool isPort = number > 0 && number <= kHighestPort;
    if (scheme == "udp" && isPort && !rest.contains(':'))
        return PortAddress{Kind::UdpListen, {}, number};
    if (scheme == "udp" && isPort && !QHostAddress(place).isNull())
        return PortAddress{Kind::UdpSend, place, number};
    if (scheme == "tcp" && isPort && rest.contains(':') && !place.isEmpty())
        return PortAddress{Kind::Tcp, place, number};
    if (scheme == "serial" && number > 0 && rest.contains(':') && !place.isEmpty())
        return PortAddress{Kind::Serial, place, number};
    return std::nullopt;
}

SensorsFile SensorsFile::parse(const QByteArray &json)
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

    for (const QJsonValue &value : root["sensors"].toArray()) {
        const SensorSetup sensor = readSensor(value.toObject());
        if (const QString problem = problemOf(sensor, file.sensors); problem.isEmpty())
            file.sensors.push_back(sensor);
        else
            file.problems << QString("sensor \"%1\" is left out: %2").arg(sensor.config.id.c_str(), problem);
    }
    return file;
}

QByteArray SensorsFile::toJson(const std::vector<SensorSetup> &sensors)
{
    QJsonArray array;
    for (const SensorSetup &sensor : sensors) {
        QJsonObject object{{"id", sensor.config.id.c_str()},
                           {"type", namesOf(sensor.config.type).inFile},
                           {"source", sensor.source.c_str()}};
        if (sensor.tagSource)
            object["tag"] = sensor.tagSource->c_str();
        array.append(object);
    }
    return QJsonDocument(QJsonObject{{"sensors", array}}).toJson();
}

bool isValidSfi(const std::string &sfi)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern("[A-Za-z0-9]{1,16}"));
    return pattern.match(QString::fromStdString(sfi)).hasMatch();
}

std::string idStem(SensorType type)
{
    return namesOf(type).idStem;
}

bool isToldApartByTag(SensorType type)
{
    using enum SensorType;
    return type == Position || type == Heading || type == SpeedLog || type == EchoSounder || type == Weather;
}

} // namespace host
