/*
 * Works out depth, height and distance offshore for a place from a few outlines roughened with
 * repeatable noise. terrainAt shifts the place, measures it against mainland and islands, turns
 * that distance into a depth, then applies the shoals and finally the channel. No state is kept
 * between calls, so a place gives the same terrain in whatever order it is asked for.
 */
#include "host/demo/charts/Landscape.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numbers>

namespace host::demo {
namespace {

// Open ocean on real charts, so the demo can be installed beside any of them.
constexpr double kOriginLatitude = 48.6;
constexpr double kOriginLongitude = -16.4;
// Both scales are constants, so the conversion is linear and placeOf undoes latitudeOf and
// longitudeOf. A degree east is the shorter because meridians draw together away from the equator.
constexpr double kMetresPerDegreeNorth = 111202;
constexpr double kMetresPerDegreeEast = 73764;

constexpr FairwayPoint kFairway[] = {
    {"Sea", {-2500, -1950}},     {"Tern South", {-100, -1850}}, {"Calf Passage", {950, -950}},
    {"The Narrows", {950, 150}}, {"Merrow Roads", {550, 950}},  {"Harbour", {1130, 2030}},
};

/// The mainland before the sea has worn it, from west to east and closed far inland.
constexpr Place kMainland[] = {
    {-22000, -3500}, {-14500, -2600}, {-12500, -3600}, {-11000, -1600}, {-9400, -900},   {-8200, -2300}, {-6900, -3000},
    {-5900, -2200},  {-5700, -900},   {-4900, -150},   {-4150, -800},   {-3300, -850},   {-2950, -200},  {-3350, 500},
    {-3450, 1300},   {-2750, 1900},   {-1900, 1650},   {-1250, 950},    {-750, 1250},    {-700, 2000},   {-450, 2600},
    {-550, 3300},    {-1100, 4100},   {-1000, 5300},   {-750, 4200},    {-150, 3400},    {50, 2750},     {400, 2450},
    {1100, 2650},    {1800, 2400},    {2050, 1750},    {2500, 1400},    {2350, 750},     {2800, 250},    {3500, 150},
    {3650, -750},    {4250, -1450},   {5200, -1100},   {5800, 100},     {7100, 700},     {8500, -200},   {10000, -1700},
    {12000, -1000},  {14000, -2600},  {22000, -2000},  {22000, 30000},  {-22000, 30000},
};

/// A rounded strip of ground: an island, or a shoal with its least depth.
struct Ridge {
    Place from;
    Place to;
    double radiusM;
    double leastDepthM = 0;
};

constexpr Ridge kIslands[] = {
    {{-1250, -750}, {-550, -550}, 300},      {{-650, -500}, {-450, -150}, 170},    {{-1950, -1000}, {-1880, -960}, 95},
    {{2250, -1550}, {2550, -1300}, 170},     {{2950, -1050}, {2980, -1030}, 60},   {{-2300, 750}, {-2150, 800}, 90},
    {{-2900, -4250}, {-1900, -4000}, 330},   {{-1250, -3800}, {-1200, -3780}, 90}, {{7200, -5600}, {8000, -5100}, 420},
    {{-10400, -5600}, {-10000, -5400}, 260},
};

constexpr Ridge kShoals[] = {
    {{150, -50}, {0, 450}, 520, 1.2},           {{700, -2900}, {1300, -2650}, 620, 2.6},
    {{-4300, -2500}, {-4000, -2750}, 520, 3.4}, {{1750, 0}, {1800, 350}, 380, 3.1},
    {{2500, -8200}, {4300, -7600}, 1500, 7.5},  {{-7000, -7800}, {-6200, -8300}, 1300, 13},
};

constexpr Place kHarbourCentre = {1150, 2150};
constexpr double kOceanDepthM = 72;
constexpr double kShoreDryingM = 1.5;
constexpr double kChannelDepthM = 13.5;
constexpr double kChannelHalfWidthM = 230;

// Runs from 0 at `from` to 1 at `to`, level at both ends, so blends leave no crease. The bounds
// must differ. For 900, 1700 and a value of 1100, t is 0.25 and the result 0.156.
double smoothStep(double from, double to, double value)
{
    const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

/// The smaller of two values, with the crease between them rounded over `width`.
double smoothMin(double a, double b, double width)
{
    // Equal inputs are lowered most, by a quarter of the width: 100 and 100 with width 350 give
    // 12.5. Inputs at least a width apart give the plain minimum.
    const double overlap = std::max(width - std::abs(a - b), 0.0) / width;
    return std::min(a, b) - overlap * overlap * width / 4;
}

// Hashes a lattice point to a value from -1 to about 1. The arithmetic is unsigned, so negative
// columns and rows wrap in a defined way.
double latticeValue(int column, int row, unsigned seed)
{
    std::uint32_t hash = std::uint32_t(column) * 374761393u + std::uint32_t(row) * 668265263u + seed * 2246822519u;
    hash = (hash ^ (hash >> 13)) * 1274126177u;
    return double((hash ^ (hash >> 16)) & 0xffff) / 0x7fff - 1;
}

// The sum is not scaled back: three octaves can reach 1 + 0.6 + 0.36 = 1.96. Octaves use
// consecutive seeds, so callers must space theirs wider than the octave count, as displaced does
// with 10 and 20.
double roughNoise(Place place, double wavelengthM, int octaves, unsigned seed)
{
    double sum = 0;
    double weight = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * noise(place, wavelengthM, seed + octave);
        // Turning each octave hides the lattice.
        place = {0.8 * place.x - 0.6 * place.y, 0.6 * place.x + 0.8 * place.y};
        wavelengthM /= 2.1;
        weight *= 0.6;
    }
    return sum;
}

double distanceOffMainland(Place place)
{
    double nearest = std::numeric_limits<double>::max();
    bool inland = false;
    // Starting from the last point closes the ring.
    Place from = kMainland[std::size(kMainland) - 1];
    for (const Place to : kMainland) {
        nearest = std::min(nearest, distanceToSegment(place, from, to));
        // Each edge crossing the place's parallel to the east flips `inland`, so an odd count
        // means inside. Level edges fail the first test, which also keeps the division from
        // meeting zero.
        if ((from.y > place.y) != (to.y > place.y) &&
            place.x < from.x + (place.y - from.y) / (to.y - from.y) * (to.x - from.x))
            inland = !inland;
        from = to;
    }
    return inland ? -nearest : nearest;
}

double distanceOffIslands(Place place)
{
    double nearest = std::numeric_limits<double>::max();
    for (const Ridge &island : kIslands)
        nearest = std::min(nearest, distanceToSegment(place, island.from, island.to) - island.radiusM);
    return nearest;
}

double distanceOffFairway(Place place)
{
    double nearest = std::numeric_limits<double>::max();
    for (std::size_t leg = 1; leg < std::size(kFairway); ++leg)
        nearest = std::min(nearest, distanceToSegment(place, kFairway[leg - 1].place, kFairway[leg].place));
    return nearest;
}

// Moves the place that is looked up, not the coast, so one fixed outline yields a ragged shore.
Place displaced(Place place, double amplitudeM, int octaves)
{
    return place + Place{roughNoise(place, 620, octaves, 10), roughNoise(place, 620, octaves, 20)} * amplitudeM;
}

// Depth starts at -1.5 m on the shore and levels off towards 70.5 m. With a slope length of 2300
// m, it passes zero about 48 m out.
double naturalDepthM(Place place, double offshoreM)
{
    const double shelter = smoothStep(-1500, 2200, place.y);
    const double slopeLengthM = (2300 + 2600 * shelter) * (1 + 0.38 * roughNoise(place, 1500, 3, 30));
    const double foreshoreM = std::max(0.0, 45 * noise(place, 800, 40) + 60 * shelter);
    // Keeps the foreshore flat: 30 m out on a 60 m foreshore gives 0, so the depth stays at -1.5
    // m. Places on land keep their own negative distance.
    const double beyondForeshoreM = std::max(offshoreM - foreshoreM, std::min(offshoreM, 0.0));
    return kOceanDepthM * (1 - std::exp(-std::max(beyondForeshoreM, -500.0) / slopeLengthM)) - kShoreDryingM;
}

double withShoals(Place place, double depthM)
{
    for (const Ridge &shoal : kShoals) {
        const double across = distanceToSegment(place, shoal.from, shoal.to) / shoal.radiusM;
        // A shoal can only raise the bed, never deepen ground already shallower. At its radius
        // about 80% of the difference remains: 20 m over a 1.2 m shoal becomes 16.2 m.
        if (depthM > shoal.leastDepthM)
            depthM = std::lerp(shoal.leastDepthM, depthM, 1 - std::exp(-1.6 * across * across));
    }
    return depthM;
}

double withChannel(Place place, double offshoreM, double depthM)
{
    // Full within 230 m of the centre line and gone at 506 m. The second factor fades the channel
    // out towards the shore, so it does not cut into land.
    const double scour = (1 - smoothStep(kChannelHalfWidthM, 2.2 * kChannelHalfWidthM, distanceOffFairway(place))) *
                         smoothStep(0, 220, offshoreM);
    const double channelM = kChannelDepthM + 1.2 * noise(place, 400, 50);
    return std::lerp(depthM, std::max(depthM, channelM), scour);
}

} // namespace

double latitudeOf(Place place)
{
    return kOriginLatitude + place.y / kMetresPerDegreeNorth;
}

double longitudeOf(Place place)
{
    return kOriginLongitude + place.x / kMetresPerDegreeEast;
}

Place placeOf(double latitude, double longitude)
{
    return {(longitude - kOriginLongitude) * kMetresPerDegreeEast,
            (latitude - kOriginLatitude) * kMetresPerDegreeNorth};
}

std::span<const FairwayPoint> fairway()
{
    return kFairway;
}

// Clamping t measures places beyond an end from that end, which gives ridges their round caps. The
// ends must differ, or t is zero divided by zero.
double distanceToSegment(Place place, Place from, Place to)
{
    const Place along = to - from;
    const Place offset = place - from;
    const double t = (offset.x * along.x + offset.y * along.y) / (along.x * along.x + along.y * along.y);
    return (offset - along * std::clamp(t, 0.0, 1.0)).length();
}

double noise(Place place, double wavelengthM, unsigned seed)
{
    const double x = place.x / wavelengthM;
    const double y = place.y / wavelengthM;
    // Rounding down, not towards zero, keeps cells even across the origin: -0.25 falls in column
    // -1 with 0.75 of the cell behind it.
    const int column = int(std::floor(x));
    const int row = int(std::floor(y));
    const double east = smoothStep(0, 1, x - column);
    const auto alongRow = [&](int r) {
        return std::lerp(latticeValue(column, r, seed), latticeValue(column + 1, r, seed), east);
    };
    return std::lerp(alongRow(row), alongRow(row + 1), smoothStep(0, 1, y - row));
}

Terrain terrainAt(Place place)
{
    // The town's waterfront is built up, and so smoother than the wild shore.
    const double wildness = 0.15 + 0.85 * smoothStep(900, 1700, (place - kHarbourCentre).length());
    // Both shifts use the same seeds, so the gentle one is the rugged one without its three finest
    // octaves.
    const Place rugged = displaced(place, 135 * wildness, 5);
    const Place gentle = displaced(place, 135 * wildness, 2);

    Terrain terrain;
    terrain.offshoreM = std::min(distanceOffMainland(rugged), distanceOffIslands(rugged));

    // The sea bed follows every cove close inshore, and only the broad shape of the land further out.
    const double broadM = smoothMin(distanceOffMainland(gentle), 1.25 * distanceOffIslands(gentle), 350);
    const double offshoreM = std::lerp(terrain.offshoreM, broadM, smoothStep(0, 400, std::abs(terrain.offshoreM)));
    // The channel comes last so that no shoal can fill it, and uses the unshifted place so that it
    // follows the fairway exactly.
    terrain.depthM = withChannel(place, terrain.offshoreM, withShoals(gentle, naturalDepthM(place, offshoreM)));
    terrain.heightM = 190 * std::tanh(-offshoreM / 1700) * (1 + 0.55 * roughNoise(place, 1700, 3, 60));
    return terrain;
}

} // namespace host::demo
