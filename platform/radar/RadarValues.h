#pragma once

#include <QMap>
#include <QVariant>
#include <QVector>

#include <utility>

/// By radar id, the values of that radar under the names of their keys.
using RadarSettingsMap = QMap<int, QVariantMap>;

/// The second payload form of Events::RadarSetSetting: {radar id, {key, value}}.
using RadarSettingPair = std::pair<int, std::pair<int, QVariant>>;

/// The folder of the recordings, under the data root and on an export medium.
inline constexpr char kRadarRecordsFolder[] = "RadarRecords";

/// How a number is to be edited.
struct NumericParamPresentation {
    double step = 1.0;
    double minimum = 0.0;
    double maximum = 100.0;
    unsigned decimals = 0;
};
Q_DECLARE_METATYPE(NumericParamPresentation)

/// One line of a diagnostic report. A report maps section names to tables of these, or to further sections.
struct MonitoringRecord {
    QString name;
    QString value;
};
Q_DECLARE_METATYPE(MonitoringRecord)

using MonitoringTable = QVector<MonitoringRecord>;
