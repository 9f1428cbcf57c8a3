/*
 * Turns the list-valued fields of a logbook record into compact JSON text for one database column,
 * and back. Encoding builds an array and hands it to textOf; decoding parses through arrayOf and
 * appends to the list it is given. The JSON keys are the stored format, so the encoder and the
 * decoder of a type must spell them alike.
 */
#include "host/stores/logbook/RecordCodec.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace host::logbook {

namespace {

QVariant textOf(const QJsonArray &array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// Null, empty or malformed text gives an empty array, so such a column decodes to no entries
// instead of an error.
QJsonArray arrayOf(const QVariant &value)
{
    return QJsonDocument::fromJson(value.toString().toUtf8()).array();
}

} // namespace

QVariant encode(const GroupList &groups)
{
    QJsonArray array;
    for (const std::string &group : groups)
        array.append(QString::fromStdString(group));
    return textOf(array);
}

void decode(const QVariant &value, GroupList &groups)
{
    for (const QJsonValue group : arrayOf(value))
        groups.push_back(group.toString().toStdString());
}

QVariant encode(const std::vector<PositionLine> &lines)
{
    QJsonArray array;
    for (const PositionLine &line : lines) {
        array.append(QJsonObject{
            {"sensor", QString::fromStdString(line.sensorName)},
            {"time", qint64(line.time)},
            {"kind", QString(QChar::fromLatin1(line.kind))},
            {"bearing", line.bearing},
            {"distance_nm", line.distance},
            {"enc", QString::fromStdString(line.enc)},
            {"name", QString::fromStdString(line.referenceName)},
            {"lat", line.referenceLat},
            {"lon", line.referenceLon},
        });
    }
    return textOf(array);
}

void decode(const QVariant &value, std::vector<PositionLine> &lines)
{
    for (const QJsonValue line : arrayOf(value)) {
        // A missing key reads as empty text or zero, and a missing kind as the null character. The
        // time passes through a double, which holds whole numbers exactly up to 2^53.
        lines.push_back({
            .sensorName = line["sensor"].toString().toStdString(),
            .time = std::int64_t(line["time"].toDouble()),
            .kind = *line["kind"].toString().toLatin1().constData(),
            .bearing = line["bearing"].toDouble(),
            .distance = line["distance_nm"].toDouble(),
            .enc = line["enc"].toString().toStdString(),
            .referenceName = line["name"].toString().toStdString(),
            .referenceLat = line["lat"].toDouble(),
            .referenceLon = line["lon"].toDouble(),
        });
    }
}

} // namespace host::logbook
