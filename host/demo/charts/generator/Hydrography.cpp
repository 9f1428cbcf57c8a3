// Land, depth areas, contours, soundings and isolated dangers.

#include "host/demo/charts/generator/Sheet.h"

#include <algorithm>
#include <random>

namespace host::demo {
namespace {

// Lower bound of the shallowest depth area; it takes in the foreshore, which Landscape.cpp leaves
// at -1.5 m.
constexpr double kGreatestDryingHeightM = 2;
// Upper bound of the deepest area, beyond the 70.5 m that the natural sea bed approaches.
constexpr double kDeepestM = 100;
constexpr double kBasinDepthM = 11;
constexpr double kBerthsDepthM = 4;
constexpr double kLandContoursM[] = {50, 100, 150};
/// Deeper soundings are given in whole metres.
constexpr double kDecimetreLimitM = 21;
constexpr int kLeastDepthKnown = 6;
constexpr int kMaintained = 10;

enum WaterLevel { AlwaysDry = 2, Submerged = 3, CoversAndUncovers = 4, Awash = 5 };
enum WreckCategory { NonDangerous = 1, Dangerous = 2, HullShowing = 5 };

// Rounds down, so a chart never shows more water than there is: 5.68 becomes 5.6, and 21.9 becomes
// 21.
double chartedDepthM(double depthM)
{
    return depthM < kDecimetreLimitM ? std::floor(depthM * 10) / 10 : std::floor(depthM);
}

bool isClearOf(const std::vector<Place> &places, Place place, double distanceM)
{
    return std::ranges::none_of(places, [&](Place other) { return (other - place).length() < distanceM; });
}

// Rocks are given as a line from ashore to seaward and a distance, and offshore turns these into a
// place. No coordinate here has to be matched by hand to the noise-worn coast.
void chartRocks(Sheet &sheet)
{
    struct Reef {
        Place ashore;
        Place seaward;
        double offshoreM;
        WaterLevel level;
    };
    constexpr Reef kReefs[] = {
        {{-1900, -980}, {-2600, -1200}, 90, CoversAndUncovers},
        {{-1900, -980}, {-2400, -500}, 140, Awash},
        {{-1200, -750}, {-1300, -1600}, 110, Submerged},
        {{-3500, -500}, {-3400, -1800}, 120, Awash},
        {{-3700, -500}, {-4100, -1800}, 80, CoversAndUncovers},
        {{2250, -1550}, {1700, -1900}, 130, CoversAndUncovers},
        {{2550, -1300}, {2900, -1900}, 150, Submerged},
        {{4300, -1100}, {4200, -2400}, 170, Awash},
        {{-1250, 1300}, {-1200, 300}, 110, CoversAndUncovers},
        {{-2400, -4100}, {-2500, -3000}, 120, Submerged},
        {{-1220, -3790}, {-600, -3700}, 130, Awash},
        {{-6900, -2600}, {-7000, -4000}, 220, Awash},
        {{7300, -5500}, {6000, -6000}, 260, CoversAndUncovers},
    };
    for (const Reef &reef : kReefs) {
        // Depths count down from chart datum, so a rock awash has 0 and one that covers and
        // uncovers has -1.2, standing above datum.
        const Attribute depth =
            reef.level == Submerged ? Attribute("VALSOU", "") : Attribute("VALSOU", reef.level == Awash ? 0 : -1.2);
        sheet.point("UWTROC", offshore(reef.ashore, reef.seaward, reef.offshoreM),
                    shownTo(6 * sheet.plan.header.scale, {{"WATLEV", reef.level}, depth}));
    }
}

} // namespace

// Land takes precedence over the dredged areas, and the depth areas receive only what neither
// these nor the pontoons cover. The shapes must therefore be built in this order.
void chartLandAndWater(Sheet &sheet)
{
    const Shape works = harbourWorks();
    const Shape land = sheet.naturalLand + works;
    sheet.areas("LNDARE", land);
    // Each outline loses the part inside the other shape, so where works meet the natural shore
    // only the outer edge is drawn.
    sheet.lines("COALNE", sheet.naturalLand.outline() - works);
    sheet.lines("SLCONS", works.outline() - sheet.naturalLand, {{"WATLEV", AlwaysDry}});
    for (const double heightM : kLandContoursM) {
        sheet.lines("LNDELV", sheet.survey.below(&Terrain::heightM, heightM).outline(),
                    shownTo(4 * sheet.plan.header.scale, {{"ELEVAT", heightM}}));
    }

    // On a less detailed sheet this is empty, and the subtractions of it below change nothing.
    const Shape floating = sheet.plan.isDetailed ? pontoons() - land : Shape();
    sheet.areas("PONTON", floating);
    sheet.areas("DRGARE", dredgedBasin() - land, {{"DRVAL1", kBasinDepthM}, {"QUASOU", kMaintained}});
    sheet.areas("DRGARE", dredgedBerths() - land - floating, {{"DRVAL1", kBerthsDepthM}, {"QUASOU", kMaintained}});

    const Shape notOpenWater = land + dredgedBasin() + dredgedBerths() + floating;
    Shape charted = notOpenWater;
    double fromM = -kGreatestDryingHeightM;
    // Each contour closes a band that starts at the one before: 2 and 5 would give -2 to 2, 2 to
    // 5, and finally 5 to 100. The contours must be in ascending order, or a band would come out
    // empty with its limits reversed.
    for (const double toM : sheet.plan.contoursM) {
        const Shape shallower = sheet.survey.below(&Terrain::depthM, toM);
        sheet.areas("DEPARE", shallower - charted, {{"DRVAL1", fromM}, {"DRVAL2", toM}});
        // Cut by land and dredged areas only; cutting by `charted` would also take in the bands
        // already written.
        sheet.lines("DEPCNT", shallower.outline() - notOpenWater, {{"VALDCO", toM}});
        charted = charted + shallower;
        fromM = toM;
    }
    sheet.areas("DEPARE", sheet.limits - charted, {{"DRVAL1", fromM}, {"DRVAL2", kDeepestM}});
}

void chartDangers(Sheet &sheet)
{
    chartRocks(sheet);
    sheet.point("WRECKS", {-1150, -2650},
                {{"CATWRK", Dangerous},
                 {"VALSOU", 1.4},
                 {"WATLEV", Submerged},
                 {"QUASOU", kLeastDepthKnown},
                 {"OBJNAM", "Petrel"},
                 {"INFORM", "Trawler, sunk 1987"}});
    sheet.point("WRECKS", {3100, -3600},
                {{"CATWRK", NonDangerous}, {"VALSOU", 27}, {"WATLEV", Submerged}, {"QUASOU", kLeastDepthKnown}});
    sheet.point("WRECKS", offshore({-5000, 200}, {-4900, -1200}, 110),
                {{"CATWRK", HullShowing}, {"WATLEV", CoversAndUncovers}});
    sheet.point("WRECKS", {-8200, -5200}, {{"CATWRK", Dangerous}, {"VALSOU", ""}, {"WATLEV", Submerged}});
    sheet.point(
        "OBSTRN", {1650, -800},
        {{"VALSOU", 6.3}, {"WATLEV", Submerged}, {"QUASOU", kLeastDepthKnown}, {"INFORM", "Lost mooring block"}});
    sheet.areas("OBSTRN", Shape::circle({-450, 750}, 95), {{"CATOBS", 6}, {"VALSOU", ""}, {"WATLEV", Submerged}});

    const std::pair<Place, const char *> kSeaBed[] = {
        {{-1900, 50}, "1"}, {{-3300, -2100}, "4,17"}, {{300, -3600}, "4"}, {{1700, 900}, "1,4"}, {{3500, -2500}, "9"}};
    for (const auto &[place, nature] : kSeaBed)
        sheet.point("SBDARE", place, shownTo(2 * sheet.plan.header.scale, {{"NATSUR", nature}}));
}

// Throws random places at the sheet and keeps those that have enough water and room. It has to run
// after whatever fills sheet.symbols(), or soundings could land on top of symbols.
void chartSoundings(Sheet &sheet)
{
    // Spacings in millimetres on the chart: closer in shallow water.
    const double metresPerMm = sheet.plan.header.scale / 1000.0;
    // At 1:25000 a millimetre is 25 m, so soundings in 10 m of water stand 18 mm or 450 m apart,
    // and 855 m in the first pass.
    const auto spacingM = [&](double depthM) { return metresPerMm * (15 + 0.3 * depthM); };
    // Dredged areas are left out because terrainAt knows only the natural bed there, not the
    // dredged depth.
    const Shape built = (harbourWorks() + pontoons()).grown(3 * metresPerMm) + dredgedBasin() + dredgedBerths();
    const Place size = sheet.plan.northEast - sheet.plan.southWest;

    // The engine's raw numbers are the same in every standard library; its distributions are not.
    std::minstd_rand random(sheet.plan.header.scale);
    const auto fraction = [&] { return double(random()) / std::minstd_rand::max(); };

    // The first, widely spaced pass stays on the screen when the chart is zoomed out.
    struct Pass {
        double spread;
        double scaleMinimumFactor;
    };
    constexpr int kTries = 12000;
    // Shared by both passes, so the second fills the gaps left by the first and does not crowd it.
    std::vector<Place> taken;
    for (const Pass pass : {Pass{1.9, 3.7}, Pass{1, 2.2}}) {
        std::vector<Sounding> soundings;
        for (int i = 0; i < kTries; ++i) {
            // Braces fix the order of the two draws, east before north; the order of function
            // arguments would be up to the compiler.
            const Place place = sheet.plan.southWest + Place{size.x * fraction(), size.y * fraction()};
            const Terrain terrain = terrainAt(place);
            if (terrain.depthM < 0.3 || terrain.offshoreM < 5 * metresPerMm ||
                !isClearOf(taken, place, pass.spread * spacingM(terrain.depthM)) ||
                !isClearOf(sheet.symbols(), place, 9 * metresPerMm) || built.contains(place))
                continue;
            taken.push_back(place);
            soundings.push_back({latLonOf(place), chartedDepthM(terrain.depthM)});
        }
        sheet.cell.soundings(soundings, shownTo(int(pass.scaleMinimumFactor * sheet.plan.header.scale)));
    }
}

} // namespace host::demo
