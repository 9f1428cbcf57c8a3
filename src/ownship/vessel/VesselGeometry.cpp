/*
 * Works out outlines, vertical figures, swept zones and shifted coordinates from its arguments
 * alone, without any state. A barge is first merged into the vessel's figures, and the swept zone
 * then takes the resulting outline together with the motion. Missing motion is passed as
 * not-a-number, and each function that meets it falls back on another value or gives up.
 */
#include "ownship/vessel/VesselGeometry.h"

#include "core/ecsUtils.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace qorvanta::ecs::vessel {

namespace {

constexpr double kMetresPerDegreeOfLatitude = 111134.861111;
constexpr double kMetresPerDegreeOfEquator = 111321.377778;
constexpr double kMetresPerSecondPerKnot = 0.514444;
constexpr double kAdvanceSeconds = 3;

/// Widens the span `first + second` evenly on both sides until it is at least `extent`.
void widenTo(double &first, double &second, double extent)
{
    // Taken before either side changes, since both formulas need the old span. Sides of 60 and 40
    // m with an extent of 120 m become 70 and 50 m, so the middle stays in place.
    const double span = first + second;
    if (extent <= span)
        return;
    first = first + 0.5 * extent - 0.5 * span;
    second = 0.5 * extent + second - 0.5 * span;
}

// A draught of 5 m, a clearance of 2 m, a height of 30 m and a design draught of 6 m give a safety
// depth of 7 m and a safety height of 31 m.
VerticalDimensions dimensionsOf(const HullProfile &hull)
{
    // A hull that floats lighter than designed stands higher.
    return {hull.draught, hull.draught + hull.clearance,
            hull.heightAboveDesignWaterline + (hull.designDraught - hull.draught)};
}

/// The angle between the keel line and the track, 0 to 90 degrees; going astern is no drift.
double driftAngle(double course, double heading)
{
    // Without a heading the ship is taken to lie along its track.
    if (std::isnan(heading))
        return 0;
    const double angle = std::abs(ecsUtils::normalizeAngle180(course - heading));
    // A course of 170 degrees on heading 0 is nearly astern and counts as a drift of 10 degrees.
    return angle > 90 ? 180 - angle : angle;
}

} // namespace

Outline outlineWithBarge(Outline vessel, BargePosition position, double bargeLength, double bargeWidth)
{
    switch (position) {
    case BargePosition::Port:
    case BargePosition::Starboard:
        // Alongside, the barge adds its whole width to one side, but length only where it is
        // longer than the vessel.
        widenTo(vessel.toBow, vessel.toStern, bargeLength);
        (position == BargePosition::Port ? vessel.toPort : vessel.toStarboard) += bargeWidth;
        break;
    case BargePosition::Ahead:
    case BargePosition::Astern:
        widenTo(vessel.toPort, vessel.toStarboard, bargeWidth);
        (position == BargePosition::Ahead ? vessel.toBow : vessel.toStern) += bargeLength;
        break;
    }
    return vessel;
}

VerticalDimensions verticalDimensions(const HullProfile &vessel, const std::optional<HullProfile> &barge)
{
    const VerticalDimensions own = dimensionsOf(vessel);
    if (!barge)
        return own;
    const VerticalDimensions other = dimensionsOf(*barge);
    return {std::max(own.draught, other.draught), std::max(own.safetyDepth, other.safetyDepth),
            std::max(own.safetyHeight, other.safetyHeight)};
}

std::optional<SweptZone> sweptZone(const Motion &motion, const Outline &outline, double uncertainty)
{
    // Heading and speed through the water stand in for a missing course and speed over ground.
    // With the heading as the course the drift is 0.
    const double course = std::isnan(motion.cog) ? motion.heading : motion.cog;
    const double speedKn = std::isnan(motion.sogKn) ? motion.stwKn : motion.sogKn;
    if (std::isnan(course) || std::isnan(speedKn))
        return std::nullopt;

    const double drift = qDegreesToRadians(driftAngle(course, motion.heading));
    // At 10 knots the ship advances about 15.4 m in the 3 seconds.
    const double margin = speedKn * kAdvanceSeconds * kMetresPerSecondPerKnot + uncertainty;
    // Drift turns length into width: a ship of 100 by 16 m at 30 degrees takes about 63.9 m across
    // the track and 94.6 m along it, before the margin.
    return SweptZone{
        .width = std::abs(outline.beam() * std::cos(drift) + outline.length() * std::sin(drift)) + margin,
        .length = outline.length() * std::cos(drift) + outline.beam() * std::sin(drift) + margin,
    };
}

void moveInShipFrame(double &latitude, double &longitude, double heading, double forward, double starboard)
{
    const double distance = std::hypot(forward, starboard);
    // Comparisons with not-a-number are false, so a missing heading fails here as one out of range
    // does.
    const bool hasHeading = std::abs(heading) <= 360;
    if (distance == 0 || !hasHeading)
        return;

    // The angle counts clockwise from the bow: an offset to starboard is 90 degrees, which on
    // heading 90 points south.
    const double bearing = std::atan2(starboard, forward) + qDegreesToRadians(heading);
    // A degree of longitude shrinks with the cosine of the latitude, to half at 60 degrees. It is
    // worked out before the latitude is changed below.
    const double metresPerDegreeOfLongitude = kMetresPerDegreeOfEquator * std::cos(qDegreesToRadians(latitude));
    latitude += distance * std::cos(bearing) / kMetresPerDegreeOfLatitude;
    // An offset across the date line must not make the coordinate invalid.
    longitude = ecsUtils::normalizeAngle180(longitude + distance * std::sin(bearing) / metresPerDegreeOfLongitude);
}

} // namespace qorvanta::ecs::vessel
