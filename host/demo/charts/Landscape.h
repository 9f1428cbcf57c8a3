#pragma once

#include <cmath>
#include <span>

/// The shape of the fictional coast and its sea bed, as pure functions of a place.
namespace host::demo {

/// Metres east and north of the middle of Merrow Sound.
struct Place {
    double x = 0;
    double y = 0;

    Place operator+(Place other) const { return {x + other.x, y + other.y}; }
    Place operator-(Place other) const { return {x - other.x, y - other.y}; }
    Place operator*(double factor) const { return {x * factor, y * factor}; }
    double length() const { return std::sqrt(x * x + y * y); }
};

double latitudeOf(Place place);
double longitudeOf(Place place);
Place placeOf(double latitude, double longitude);

struct FairwayPoint {
    const char *name;
    Place place;
};

/// The centre line of the channel, from seaward.
std::span<const FairwayPoint> fairway();

struct Terrain {
    double offshoreM = 0; ///< Distance from the high-water line, negative on land.
    double depthM = 0;    ///< Below chart datum, negative where it dries.
    double heightM = 0;   ///< Of the land, negative at sea.
};

Terrain terrainAt(Place place);

double distanceToSegment(Place place, Place from, Place to);

/// Smooth, repeatable noise between -1 and 1 whose features are about `wavelengthM` apart.
double noise(Place place, double wavelengthM, unsigned seed);

} // namespace host::demo
