/*
 * Converts record values to the texts of the logbook's cells. The number functions share isNumber,
 * so absent, infinite and NaN values end up as "N/D" or kNoValue. The mode functions share one
 * table of letters, and fullModeName adds the cases that the table lacks.
 */
#include "logbook/LogbookFormat.h"

#include "platform/logbook/LogRecords.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cmath>

namespace qorvanta::ecs::gui::logbookFormat {

namespace {

// The names are only marked for translation here; modeName translates them at each call, in the
// language then installed.
constexpr std::pair<char, const char *> kModeNames[] = {
    {'A', QT_TRANSLATE_NOOP("Logbook", "Autonomous")},     {'D', QT_TRANSLATE_NOOP("Logbook", "Differential")},
    {'E', QT_TRANSLATE_NOOP("Logbook", "Dead Reckoning")}, {'F', QT_TRANSLATE_NOOP("Logbook", "Float RTK")},
    {'M', QT_TRANSLATE_NOOP("Logbook", "Manual")},         {'N', QT_TRANSLATE_NOOP("Logbook", "Invalid")},
    {'P', QT_TRANSLATE_NOOP("Logbook", "Precision")},      {'R', QT_TRANSLATE_NOOP("Logbook", "RTK")},
    {'S', QT_TRANSLATE_NOOP("Logbook", "Simulator")},
};

bool isNumber(std::optional<double> value)
{
    return value && std::isfinite(*value);
}

} // namespace

QString noData()
{
    return QCoreApplication::translate("Logbook", "N/D");
}

QString utcDate(std::int64_t timeMs)
{
    return QDateTime::fromMSecsSinceEpoch(timeMs, Qt::UTC).toString("dd/MM/yyyy");
}

QString utcTime(std::int64_t timeMs)
{
    return QDateTime::fromMSecsSinceEpoch(timeMs, Qt::UTC).toString("hh:mm:ss");
}

QString localText(std::int64_t timeMs, const char *format)
{
    return QDateTime::fromMSecsSinceEpoch(timeMs).toString(format);
}

QString zoneText(std::int32_t offsetMinutes)
{
    const QString sign = offsetMinutes == 0 ? "" : offsetMinutes > 0 ? "+" : "-";
    // QTime holds no negative time, so the sign is worked out apart and the absolute offset is
    // added to midnight: -210 minutes gives "-03:30".
    return sign + QTime(0, 0).addSecs(std::abs(offsetMinutes) * 60).toString("HH:mm");
}

QString decimal(std::optional<double> value, const QString &suffix)
{
    return isNumber(value) ? QString(QString::number(*value, 'f', 1) + suffix) : noData();
}

QVariant decimalOrNone(std::optional<double> value)
{
    return isNumber(value) ? QVariant(decimal(value)) : QVariant(kNoValue);
}

QVariant knotsOrNone(std::optional<double> metresPerSecond)
{
    // An absent value must be caught before the multiplication reads it. NaN stays NaN when
    // multiplied, and decimalOrNone turns it into kNoValue.
    return metresPerSecond ? decimalOrNone(*metresPerSecond * kLogbookKnotsPerMps) : QVariant(kNoValue);
}

QString modeName(std::int32_t letter, const QString &otherwise)
{
    for (const auto &[code, name] : kModeNames) {
        if (code == letter)
            return QCoreApplication::translate("Logbook", name);
    }
    return otherwise;
}

QString fullModeName(std::optional<std::int32_t> letter, const QString &estimated)
{
    // An absent letter takes the first case, so the default branch can read the optional. Case
    // counts: 'e' is the estimated position, while 'E' is found in the table as dead reckoning.
    switch (letter.value_or(kNoModeIndicator)) {
    case kNoModeIndicator: return noData();
    case 'V': return QCoreApplication::translate("Logbook", "Not valid");
    case 'e': return estimated;
    default: return modeName(*letter, {});
    }
}

} // namespace qorvanta::ecs::gui::logbookFormat
