#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

/// How the logbook's tables write their values.
namespace qorvanta::ecs::gui::logbookFormat {

/// For the columns whose page converts the number, and so needs a number that says there is none.
inline constexpr int kNoValue = -1;

/// "N/D"
QString noData();

QString utcDate(std::int64_t timeMs);
QString utcTime(std::int64_t timeMs);
QString localText(std::int64_t timeMs, const char *format);
/// "+03:00", and "00:00" for UTC itself.
QString zoneText(std::int32_t offsetMinutes);

/// One decimal and the suffix; "N/D" for what is absent or not a number.
QString decimal(std::optional<double> value, const QString &suffix = {});
/// One decimal, or kNoValue.
QVariant decimalOrNone(std::optional<double> value);
/// The same in knots, of metres per second.
QVariant knotsOrNone(std::optional<double> metresPerSecond);

/// The name of a GNSS mode letter that every table knows, or `otherwise`.
QString modeName(std::int32_t letter, const QString &otherwise);
/// The same with "Not valid", and `estimated` for an estimated position; empty for an unknown letter.
QString fullModeName(std::optional<std::int32_t> letter, const QString &estimated);

} // namespace qorvanta::ecs::gui::logbookFormat
