/*
 * Converts station records to JSON text and back for storage. Writing goes through
 * targetInfoToMap, whose keys the reader looks up again, so a key must change on both sides
 * together. Bearing, distance and the alert flag are not stored and come back as their defaults.
 */
#include "targets/UswTargetFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace qorvanta::ecs {

namespace {

double numberOrNaN(const QJsonValue &value)
{
    return value.isUndefined() || value.isNull() ? qQNaN() : value.toDouble();
}

/// 0 for what is no whole number.
qint64 wholeNumber(const QJsonValue &value)
{
    // 2 to the power of 63 is the first double too large for qint64; casting it would be
    // undefined. So 12.5 and 1e19 both give 0, while 12.0 gives 12.
    constexpr double kLimit = 0x1p63;
    const double number = value.toDouble();
    return number == std::trunc(number) && std::abs(number) < kLimit ? qint64(number) : 0;
}

} // namespace

QVariantMap targetInfoToMap(const UswTargetInfo &info)
{
    return {{"mmsi", info.mmsi},
            {"cog", info.cog},
            {"sog", info.sog},
            {"distCode", info.distCode},
            {"time", quint64(info.time)},
            {"lat", info.position.latitude()},
            {"lon", info.position.longitude()}};
}

QByteArray uswTargetsToJson(const std::vector<UswTargetInfo> &targets)
{
    QJsonArray array;
    for (const UswTargetInfo &info : targets)
        array.append(QJsonObject::fromVariantMap(targetInfoToMap(info)));
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

std::optional<std::vector<UswTargetInfo>> uswTargetsFromJson(const QByteArray &json)
{
    std::vector<UswTargetInfo> targets;
    // Only up to the first zero byte: a power cut may have left some after the text.
    const QByteArray text = QByteArray(json.constData()).trimmed();
    // An empty list, unlike nullopt, tells the caller that the file was read and holds nothing.
    if (text.isEmpty())
        return targets;
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!document.isArray())
        return std::nullopt;
    for (const QJsonValue &element : document.array()) {
        // An element that is no object becomes an empty one here, and the key check then skips it.
        const QJsonObject object = element.toObject();
        if (!object.contains("mmsi") || !object.contains("lat") || !object.contains("lon"))
            continue;
        const QJsonValue mmsi = object["mmsi"];
        targets.push_back({.mmsi = mmsi.isString() ? mmsi.toString().toULongLong() : quint64(wholeNumber(mmsi)),
                           .position = {object["lat"].toDouble(), object["lon"].toDouble()},
                           .cog = numberOrNaN(object["cog"]),
                           .sog = numberOrNaN(object["sog"]),
                           .distCode = object.contains("distCode") ? object["distCode"].toInt() : qrv_sdk::kNoDistress,
                           .time = wholeNumber(object["time"])});
    }
    return targets;
}

} // namespace qorvanta::ecs
