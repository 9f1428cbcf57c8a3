#pragma once

#include <limits>

namespace qorvanta::ecs {

/// A navigation value that is missing, inside the models.
inline constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

/// The markers of a missing angle and a missing speed in sensor records and in values handed to QML.
inline constexpr double kNoAngle = 361.0;
inline constexpr double kNoSpeed = 9999.0;

/// A horizontal dilution of precision above this makes a fix doubtful.
inline constexpr float kMaxGoodHdop = 4.0f;

} // namespace qorvanta::ecs
