/*
 * Names the coded values that settings::as() and settings::set() convert from and to plain
 * numbers; renumbering an enumerator would change the meaning of files already saved.
 */
#pragma once

#include <QString>

// What the numbers in the settings files stand for.

namespace qorvanta::ecs::settings {

enum class Palette { Day = 0, Dusk = 1, Night = 2 };
enum class ChartOrientation { NorthUp = 0, CourseStabilised = 1, CourseUp = 2, RouteUp = 3, Arbitrary = 4 };
enum class MotionMode { True = 0, Relative = 1 };
enum class DateFormat { DayMonthYear = 0, YearMonthDay = 1, MonthDayYear = 2 };
enum class ViewingDateType { CurrentDate = 0, SetDate = 1, DateRange = 2 };

enum class DistanceUnit { NauticalMiles = 0, Kilometres = 1 };
enum class SmallDistanceUnit { Cables = 0, Metres = 1 };
enum class HorizontalUnit { Metres = 0, Centimetres = 1, Feet = 2 };
enum class VerticalUnit { Metres = 0, Feet = 1 };
// Zero is not the same unit here as in WindSpeedUnit, so the two cannot stand in for each other.
enum class SpeedUnit { KilometresPerHour = 0, Knots = 1 };
enum class WindSpeedUnit { Knots = 0, MetresPerSecond = 1, KilometresPerHour = 2 };

inline const QString kStandardPresetName = QStringLiteral("Standard");

} // namespace qorvanta::ecs::settings
