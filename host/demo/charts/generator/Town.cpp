// Port Merrow: harbour works, streets, buildings, landmarks and the river crossings.

#include "host/demo/charts/generator/Sheet.h"

namespace host::demo {
namespace {

// The numbers go into the chart as attribute values. As the enums are unscoped, a value promotes
// to int and picks that constructor of Attribute: Pier becomes the text "4".
enum ShoreWork { Breakwater = 1, Pier = 4 };
enum Landmark { Chimney = 3, Mast = 7, Monument = 9, Tower = 17, WindMotor = 19, Spire = 20 };
constexpr int kConspicuous = 1;
constexpr int kChurch = 20;
constexpr int kTownDetailScale = 30000;

// Growing a line by 12 m makes it 24 m wide through its bends as well, with rounded ends. A strip
// takes its width from the line between its ends and so suits straight works.
Shape breakwaters()
{
    return Shape::line({{360, 2520}, {400, 2000}, {790, 1670}}).grown(12) +
           Shape::line({{2150, 1830}, {1500, 1430}, {1010, 1540}}).grown(12);
}

Shape quays()
{
    return Shape::polygon({{370, 2420},
                           {900, 2420},
                           {900, 2520},
                           {1550, 2520},
                           {1850, 2250},
                           {1990, 1880},
                           {2250, 1880},
                           {2100, 2600},
                           {1100, 2900},
                           {370, 2700}});
}

// The piers start a little inside the quays, the first at y 2430 behind a quay edge at 2420, so
// the union leaves no gap at the root.
Shape piers()
{
    return Shape::strip({{560, 2430}, {560, 2170}}, 40) + Shape::strip({{740, 2430}, {740, 2200}}, 40) +
           Shape::strip({{1660, 2440}, {1530, 2290}}, 28);
}

Shape town()
{
    return Shape::polygon({{150, 2780},
                           {420, 2560},
                           {900, 2560},
                           {940, 2620},
                           {1590, 2620},
                           {1930, 2310},
                           {2070, 1960},
                           {2480, 1800},
                           {2750, 2150},
                           {2620, 2700},
                           {2150, 2950},
                           {1950, 3350},
                           {1300, 3480},
                           {850, 3280},
                           {300, 3320}});
}

/// The track with its corners cut, twice over.
Track rounded(Track track)
{
    // A pass puts two points on each leg and keeps both ends, so the count doubles: 3 points
    // become 6, then 12. With its ends fixed, a road still meets the bridge there.
    for (int pass = 0; pass < 2; ++pass) {
        Track cut{track.front()};
        for (std::size_t i = 1; i < track.size(); ++i) {
            const Place step = track[i] - track[i - 1];
            // The cut is a quarter of the leg but at most 200 m: 100 m on a leg of 400 m, and 200
            // m rather than 1500 m on one of 6000 m. Without the cap, long roads would stray far
            // from their corners.
            const double share = std::min(0.25, 200 / step.length());
            cut.insert(cut.end(), {track[i - 1] + step * share, track[i] - step * share});
        }
        cut.push_back(track.back());
        track = cut;
    }
    return track;
}

void chartStreets(Sheet &sheet)
{
    const Track kRoads[] = {
        {{-19000, 300},
         {-12500, -700},
         {-9800, 900},
         {-6500, 500},
         {-4700, 1100},
         {-3900, 1900},
         {-2800, 2500},
         {-1500, 2450},
         {-950, 2950},
         {-620, 3020}},
        {{-20, 3040},
         {400, 2800},
         {950, 2700},
         {1620, 2700},
         {2000, 2360},
         {2200, 1950},
         {2850, 1550},
         {2950, 800},
         {3850, 500},
         {4150, -600}},
        {{400, 2800}, {600, 3050}, {1250, 3050}, {1850, 2980}, {2350, 2550}, {2500, 2050}, {2420, 1815}},
        {{950, 2700}, {1000, 3050}, {1250, 3500}, {1350, 4300}, {2300, 6000}, {2500, 9500}},
        {{1620, 2700}, {1850, 2980}, {2500, 3400}, {3900, 3300}, {7500, 2100}, {12500, 700}, {19000, 1200}},
        {{2000, 2360}, {2350, 2550}},
        {{1300, 2700}, {1320, 3045}},
    };
    // Roads are cut at the natural shore. The gap between the first two, from (-620, 3020) to
    // (-20, 3040), is where chartTown() lays the bridge. Four times the scale gives 48000 on the
    // 1:12000 chart and 180000 on the 1:45000 one.
    for (const Track &road : kRoads)
        sheet.lines("ROADWY", Shape::line(rounded(road)) & sheet.naturalLand, shownTo(4 * sheet.plan.header.scale));
}

void chartWaterfront(Sheet &sheet)
{
    // What already lies on land or quay is cut away, so breakwaters and piers are charted only
    // where they stand out from the shore.
    const Shape shore = sheet.naturalLand + quays();
    sheet.areas("SLCONS", breakwaters() - shore, {{"CATSLC", Breakwater}, {"WATLEV", 2}});
    sheet.areas("SLCONS", piers() - shore, {{"CATSLC", Pier}, {"WATLEV", 2}});

    const std::pair<Place, Place> kSheds[] = {
        {{450, 2480}, {620, 2480}},   {{680, 2480}, {850, 2480}},   {{980, 2570}, {1130, 2570}},
        {{1180, 2570}, {1290, 2570}}, {{1350, 2570}, {1500, 2570}}, {{1720, 2440}, {1820, 2350}},
    };
    for (const auto &[from, to] : kSheds)
        sheet.areas("BUISGL", Shape::strip({from, to}, 42), shownTo(kTownDetailScale));
    for (const Place place : {Place{2760, 1330}, Place{2700, 1430}, Place{2810, 1430}})
        sheet.areas("SILTNK", Shape::circle(place, 32), shownTo(kTownDetailScale, {{"CATSIL", 2}}));
    // The cranes stand on the first two piers, so they have to move along with piers().
    for (const Place place : {Place{560, 2260}, Place{740, 2290}})
        sheet.point("CRANES", place, shownTo(kTownDetailScale / 2));
    sheet.point("HRBFAC", {1700, 1800}, shownTo(kTownDetailScale, {{"CATHAF", 5}, {"OBJNAM", "Merrow Marina"}}));
    sheet.point("MORFAC", {640, 2000}, shownTo(kTownDetailScale / 2, {{"CATMOR", 7}, {"BOYSHP", 6}}));
    sheet.point("PILPNT", {1480, 2190}, shownTo(kTownDetailScale / 2));
}

void chartLandmarks(Sheet &sheet)
{
    // Landmarks get a larger scale minimum than the roads: 60000 against 48000 on the 1:12000
    // chart.
    const auto landmark = [&](Place place, Landmark category, Attributes attributes = {}) {
        attributes.insert(attributes.end(), {{"CATLMK", category}, {"CONVIS", kConspicuous}});
        sheet.point("LNDMRK", place, shownTo(5 * sheet.plan.header.scale, attributes));
    };
    landmark({720, 2930}, Spire, {{"FUNCTN", kChurch}, {"OBJNAM", "St Brannock"}});
    landmark({2560, 2300}, Chimney, {{"HEIGHT", 64}});
    landmark({-4300, 650}, Mast, {{"HEIGHT", 112}});
    landmark({-3650, -380}, Monument);
    landmark({-1450, 1750}, Tower, {{"OBJNAM", "Old Watchtower"}});
    for (const Place place : {Place{4300, 900}, Place{4600, 1150}, Place{4850, 1450}})
        landmark(place, WindMotor);
}

} // namespace

Shape harbourWorks()
{
    return breakwaters() + quays() + piers();
}

Shape pontoons()
{
    const Place root{1915, 2100};
    const Place along{-58, -22};
    const Place across{-26, 69};
    constexpr int kFingers = 5;
    Shape marina = Shape::strip({root, root + along * kFingers}, 7);
    // `along` is both the direction of the spine and the spacing of the fingers; none stands at
    // the root itself. The first is centred on (1857, 2078) and runs from (1883, 2009) to (1831,
    // 2147).
    for (int finger = 1; finger <= kFingers; ++finger)
        marina = marina + Shape::strip({root + along * finger - across, root + along * finger + across}, 6);
    return marina;
}

Shape dredgedBasin()
{
    return Shape::polygon(
        {{825, 1660}, {985, 1570}, {1420, 1900}, {1450, 2530}, {890, 2530}, {890, 2425}, {800, 2425}, {800, 2050}});
}

// Taking out the basin keeps the two dredged areas from overlapping and leaves berths on either
// side of it. The corners (800, 2050) and (1420, 1900) occur in both outlines and should change
// together.
Shape dredgedBerths()
{
    return Shape::polygon({{450, 2450},
                           {470, 2100},
                           {800, 2050},
                           {1420, 1900},
                           {1700, 1820},
                           {2030, 1900},
                           {1900, 2280},
                           {1560, 2560}}) -
           dredgedBasin();
}

void chartTown(Sheet &sheet)
{
    // Clipping to natural land keeps the built-up area off the water, and off any quay built out
    // into it.
    sheet.areas("BUAARE", town() & sheet.naturalLand, {{"OBJNAM", "Port Merrow"}, {"CATBUA", 4}});
    sheet.areas(
        "BUAARE",
        Shape::polygon({{-3950, 1500}, {-3500, 1450}, {-3150, 1850}, {-2750, 2100}, {-2900, 2600}, {-3600, 2400}}) &
            sheet.naturalLand,
        {{"OBJNAM", "Saltcote"}, {"CATBUA", 3}});
    sheet.areas("BRIDGE", Shape::strip({{-620, 3020}, {-20, 3040}}, 18),
                {{"CATBRG", 1}, {"VERCLR", 9.5}, {"OBJNAM", "Merrow Bridge"}});
    sheet.lines("CBLOHD", Shape::line({{-950, 3400}, {-50, 3700}}), {{"CATCBL", 1}, {"VERCLR", 18}});
    chartStreets(sheet);
    chartLandmarks(sheet);
    if (sheet.plan.isDetailed)
        chartWaterfront(sheet);
}

} // namespace host::demo
