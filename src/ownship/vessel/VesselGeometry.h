#pragma once

#include <optional>

/// The arithmetic of the vessel's size and of the water it sweeps. Lengths are metres.
namespace qorvanta::ecs::vessel {

/// Distances from the consistent common reference point to the four sides.
struct Outline {
    double toBow = 0;
    double toStern = 0;
    double toPort = 0;
    double toStarboard = 0;

    double length() const { return toBow + toStern; }
    double beam() const { return toPort + toStarboard; }
    bool operator==(const Outline &) const = default;
};

enum class BargePosition { Port, Starboard, Ahead, Astern };

/// The outline around the vessel and a barge, which lies centred on the side that it is made fast to.
Outline outlineWithBarge(Outline vessel, BargePosition position, double bargeLength, double bargeWidth);

/// The vertical figures of one hull, as the operator enters them.
struct HullProfile {
    double draught = 0;
    double clearance = 0;
    double heightAboveDesignWaterline = 0;
    double designDraught = 0;
};

struct VerticalDimensions {
    double draught = 0;
    double safetyDepth = 0;
    double safetyHeight = 0;

    bool operator==(const VerticalDimensions &) const = default;
};

/// Each figure is the worse of the vessel's and the barge's.
VerticalDimensions verticalDimensions(const HullProfile &vessel, const std::optional<HullProfile> &barge);

/// Degrees and knots; a missing value is not a number.
struct Motion {
    double cog;
    double heading;
    double sogKn;
    double stwKn;
};

struct SweptZone {
    double width = 0;
    double length = 0;
};

/// The room that the vessel takes within the next seconds; none without any course or any speed.
std::optional<SweptZone> sweptZone(const Motion &motion, const Outline &outline, double uncertainty);

/// Moves a coordinate by an offset in the ship's frame, in the plane. Without a heading it stays where it is.
void moveInShipFrame(double &latitude, double &longitude, double heading, double forward, double starboard);

} // namespace qorvanta::ecs::vessel
