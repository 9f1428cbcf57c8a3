#pragma once

#include <cmath>
#include <numbers>

namespace host::angles {

inline constexpr double kRadiansPerDegree = std::numbers::pi / 180;

/// The same direction in [0, 360).
inline double direction(double degrees)
{
    return std::fmod(std::fmod(degrees, 360) + 360, 360);
}

/// The same angle in [-180, 180].
inline double signedAngle(double degrees)
{
    return std::remainder(degrees, 360);
}

/// A motion, such as the vessel's, the current's or the wind's.
struct Velocity {
    double north = 0;
    double east = 0;

    static Velocity towards(double course, double speed)
    {
        return {speed * std::cos(course * kRadiansPerDegree), speed * std::sin(course * kRadiansPerDegree)};
    }
    Velocity operator+(Velocity other) const { return {north + other.north, east + other.east}; }
    double course() const { return direction(std::atan2(east, north) / kRadiansPerDegree); }
    double speed() const { return std::hypot(north, east); }
};

} // namespace host::angles
