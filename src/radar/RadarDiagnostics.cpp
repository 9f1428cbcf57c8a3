// The members of RadarSensorSettingsModel that turn the diagnostic reports into text.

#include "radar/RadarSensorSettingsModel.h"

namespace qorvanta::ecs::gui {
namespace {

QString lineOf(const MonitoringRecord &record)
{
    return record.name + " = " + record.value;
}

QString htmlLine(const QString &text)
{
    return "<br>" + text + "</br>";
}

// A value that holds no table gives no lines, so callers may pass the result of a failed lookup.
QString linesOf(const QVariant &table, const QStringList &namesLeftOut = {})
{
    QString lines;
    for (const MonitoringRecord &record : table.value<MonitoringTable>()) {
        if (!namesLeftOut.contains(record.name))
            lines += lineOf(record) + '\n';
    }
    return lines;
}

} // namespace

// A section holds either nested sections or a table. Both conversions are tried without asking
// which: the one that does not fit yields nothing, and that also ends the recursion. Sections come
// out in the order of their keys, as QVariantMap sorts them.
QString RadarSensorSettingsModel::toString(const QVariantMap &report)
{
    QString html;
    for (auto section = report.begin(); section != report.end(); ++section) {
        html += htmlLine("<b>" + section.key() + "</b>") + toString(section->toMap());
        for (const MonitoringRecord &record : section->value<MonitoringTable>())
            html += htmlLine(lineOf(record));
    }
    return html;
}

QString RadarSensorSettingsModel::getVideoInfo()
{
    // The section is looked up by its translated title, so the report must have been keyed with
    // the same translation; otherwise the text is empty.
    return linesOf(videoReport().value(QObject::tr("Connection")));
}

QString RadarSensorSettingsModel::getChannelInfo()
{
    return linesOf(controlReport().value(QObject::tr("Connection")));
}

QString RadarSensorSettingsModel::getOscInfo()
{
    return linesOf(videoReport().value(QObject::tr("Connection.Oscillogram")));
}

QString RadarSensorSettingsModel::getRlsInfo()
{
    // Fetched once, so that the five tables come from the same report.
    const QVariantMap report = videoReport();
    const QVariantMap antenna = report[QObject::tr("Antenna")].toMap();
    return linesOf(report[QObject::tr("Trigger period estimation")]) +
           linesOf(report[QObject::tr("Signal fault monitoring")]) + linesOf(report[QObject::tr("Video")]) +
           linesOf(antenna[QObject::tr("Rotation speed")]) +
           linesOf(antenna[QObject::tr("Bearings sensor")], {QObject::tr("radar"), QObject::tr("radar-processor")});
}

QString RadarSensorSettingsModel::connectionInfo(const QString &connection)
{
    // Here the tables lie one level deeper, by connection name; an unknown name gives an empty
    // text.
    return linesOf(controlReport().value(QObject::tr("Connections")).toMap().value(connection));
}

} // namespace qorvanta::ecs::gui
