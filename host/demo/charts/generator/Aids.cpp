// Buoys, beacons and lights, in the colours of IALA region A.

#include "host/demo/charts/generator/Sheet.h"

namespace host::demo {
namespace {

// These numbers go into the chart attributes as they stand, so the values must keep to the S-57
// codes.
enum Colour { White = 1, Red = 3, Green = 4, Yellow = 6 };
enum Rhythm {
    Fixed = 1,
    Flashing = 2,
    LongFlashing = 3,
    Quick = 4,
    VeryQuick = 5,
    Isophase = 7,
    Occulting = 8,
    QuickAndLongFlash = 25
};
enum BuoyShape { Conical = 1, Can = 2, Spherical = 3, Pillar = 4 };
enum Topmark {
    ConeUp = 1,
    Sphere = 3,
    TwoSpheres = 4,
    Cylinder = 5,
    Cross = 7,
    PointToPoint = 10,
    BaseToBase = 11,
    PointsUp = 13,
    PointsDown = 14
};
enum Side { Port = 1, Starboard = 2 };
enum Stripes { Horizontal = 1, Vertical = 2 };

// Passed to shownTo as it is or divided: a cardinal buoy gets 120000, its topmark and light 60000.
constexpr int kBuoyScale = 120000;
constexpr int kBeaconTower = 3;
constexpr int kLeadingLight = 12;
// Narrower than the 230 m of the same name in Landscape.cpp, so the buoys stand within the fully
// deepened channel.
constexpr double kChannelHalfWidthM = 150;

// Adds the light's character to the attributes the caller has already gathered in `more`. A fixed
// light gets no group, and a period of 0 leaves SIGPER out.
Equipment light(Colour colour, Rhythm rhythm, int group, double periodS, Attributes more = {})
{
    more.insert(more.end(), {{"COLOUR", colour}, {"LITCHR", rhythm}});
    if (rhythm != Fixed)
        more.emplace_back("SIGGRP", '(' + std::to_string(group) + ')');
    if (periodS > 0)
        more.emplace_back("SIGPER", periodS);
    return {"LIGHTS", more};
}

Equipment buoyLight(Colour colour, Rhythm rhythm, int group, double periodS)
{
    return light(colour, rhythm, group, periodS, shownTo(kBuoyScale / 2));
}

Equipment topmark(Topmark shape, const char *colours)
{
    return {"TOPMAR", shownTo(kBuoyScale / 2, {{"TOPSHP", shape}, {"COLOUR", colours}})};
}

void chartChannel(Sheet &sheet)
{
    // Pairs stand well down each leg, where a vessel that has just turned does not point at them.
    struct Gate {
        // Counts from 0 and needs a fairway point after it, so with six points the last usable leg
        // is 4.
        std::size_t leg;
        double fraction;
    };
    constexpr Gate kGates[] = {{0, 0.35}, {0, 0.9}, {1, 0.45}, {1, 0.92}, {2, 0.6}, {3, 0.72}};
    int number = 0;
    for (const Gate gate : kGates) {
        const Place from = fairway()[gate.leg].place;
        const Place along = fairway()[gate.leg + 1].place - from;
        // With x east and y north, swapping to (y, -x) turns the inward course a quarter
        // clockwise: north (0, 1) becomes east (1, 0). The factor then makes it 150 m long.
        const Place toStarboard = Place{along.y, -along.x} * (kChannelHalfWidthM / along.length());
        // Must be read before the loop below advances `number`. At each gate that is 0, 2, 4 and
        // so on, which gives 1, 2, 3, 1, 2, 3 flashes with periods of 4, 6 and 8 seconds.
        const int flashes = number / 2 % 3 + 1;
        // Starboard goes first, so green buoys get the odd numbers and red ones the even, counting
        // from seaward.
        for (const Side side : {Starboard, Port}) {
            const Colour colour = side == Port ? Red : Green;
            sheet.point("BOYLAT", from + along * gate.fraction + toStarboard * (side == Port ? -1 : 1),
                        shownTo(kBuoyScale / 2, {{"CATLAM", side},
                                                 {"BOYSHP", side == Port ? Can : Conical},
                                                 {"COLOUR", colour},
                                                 {"OBJNAM", "No " + std::to_string(++number)}}),
                        {buoyLight(colour, Flashing, flashes, 2 + 2 * flashes)});
        }
    }
}

void chartCardinals(Sheet &sheet)
{
    struct Quadrant {
        int category;
        const char *colours;
        Topmark topmark;
        Rhythm rhythm;
        int group;
        double periodS;
    };
    // Colours are listed from the top down, 2 being black. The groups follow the clock face: 3 for
    // east, 6 for south, 9 for west. North quick-flashes without a break, so its period is 0.
    constexpr Quadrant kNorth{1, "2,6", PointsUp, Quick, 1, 0};
    constexpr Quadrant kEast{2, "2,6,2", BaseToBase, Quick, 3, 10};
    constexpr Quadrant kSouth{3, "6,2", PointsDown, QuickAndLongFlash, 6, 15};
    constexpr Quadrant kWest{4, "6,2,6", PointToPoint, VeryQuick, 9, 10};
    // Each mark lies on the side its quadrant names, tied to the ground in Landscape.cpp by
    // coordinates alone. Herring Bank's north mark at y -2250 stands above the shoal between -2900
    // and -2650. If a shoal or island moves, its mark must move too.
    const std::tuple<const char *, Place, Quadrant> kMarks[] = {
        {"Herring Bank", {900, -2250}, kNorth},  {"Gannet Ledge", {-3500, -2650}, kEast},
        {"Little Tern", {-2050, -1400}, kSouth}, {"Calf", {1700, -1500}, kWest},
        {"Long Bank", {3400, -9300}, kSouth},
    };
    for (const auto &[name, place, quadrant] : kMarks) {
        sheet.point(
            "BOYCAR", place,
            shownTo(kBuoyScale, {{"CATCAM", quadrant.category},
                                 {"BOYSHP", Pillar},
                                 {"COLPAT", Horizontal},
                                 {"COLOUR", quadrant.colours},
                                 {"OBJNAM", name}}),
            {topmark(quadrant.topmark, "2"), buoyLight(White, quadrant.rhythm, quadrant.group, quadrant.periodS)});
    }
}

void chartOtherBuoys(Sheet &sheet)
{
    sheet.point(
        "BOYSAW", {-4500, -3750},
        shownTo(kBuoyScale, {{"BOYSHP", Spherical}, {"COLOUR", "3,1"}, {"COLPAT", Vertical}, {"OBJNAM", "Merrow"}}),
        {topmark(Sphere, "3"), buoyLight(White, LongFlashing, 1, 10)});
    // Marks the wreck that chartDangers puts at -1150, -2650, about 155 m to the north-west; the
    // two must move together.
    sheet.point("BOYISD", {-1040, -2760},
                shownTo(kBuoyScale, {{"BOYSHP", Pillar}, {"COLOUR", "2,3,2"}, {"COLPAT", Horizontal}}),
                {topmark(TwoSpheres, "2"), buoyLight(White, Flashing, 2, 5)});
    for (const Place place : {Place{-2750, 850}, Place{2500, -2500}}) {
        sheet.point("BOYSPP", place, shownTo(kBuoyScale / 3, {{"BOYSHP", Conical}, {"COLOUR", Yellow}, {"CATSPM", 27}}),
                    {topmark(Cross, "6"), buoyLight(Yellow, Flashing, 1, 5)});
    }
}

void chartLighthouses(Sheet &sheet)
{
    const auto tower = [&](const char *name, Place place, const std::vector<Equipment> &lights) {
        sheet.point("LNDMRK", place, {{"CATLMK", 17}, {"FUNCTN", 33}, {"CONVIS", 1}, {"OBJNAM", name}}, lights);
    };
    const auto sector = [](Colour colour, double from, double to) {
        return light(colour, Isophase, 1, 4,
                     {{"SECTR1", from}, {"SECTR2", to}, {"HEIGHT", 18}, {"VALNMR", colour == White ? 9 : 6}});
    };
    // The sectors adjoin, so no bearing between 235 and 62 is left dark. The red one runs through
    // north, which is why its end is smaller than its start.
    tower("Tern Island", offshore({-650, -600}, {0, -1200}, -55),
          {sector(Green, 235, 300), sector(White, 300, 345), sector(Red, 345, 62)});
    tower("Cape Merrow", offshore({4300, -900}, {4250, -2000}, -90),
          {light(White, Flashing, 3, 15, {{"HEIGHT", 46}, {"VALNMR", 19}}), {"FOGSIG", {{"CATFOG", 10}}}});
    tower("Far Stack", {7600, -5350}, {light(White, Flashing, 1, 10, {{"HEIGHT", 38}, {"VALNMR", 14}})});
    tower("Raven Point", offshore({-6900, -2300}, {-6900, -3600}, -110),
          {light(White, Occulting, 2, 12, {{"HEIGHT", 29}, {"VALNMR", 11}})});
}

void chartEntrance(Sheet &sheet)
{
    // A vessel enters heading north-north-east, so the western beacon is the port one.
    for (const auto &[place, side] : {std::pair(Place{790, 1670}, Port), std::pair(Place{1010, 1540}, Starboard)}) {
        const Colour colour = side == Port ? Red : Green;
        sheet.point(
            "BCNLAT", place, shownTo(kBuoyScale / 2, {{"CATLAM", side}, {"BCNSHP", kBeaconTower}, {"COLOUR", colour}}),
            {buoyLight(colour, Quick, 1, 0), topmark(side == Port ? Cylinder : ConeUp, side == Port ? "3" : "4")});
    }
    if (!sheet.plan.isDetailed)
        return;

    const Place seaward = fairway()[4].place;
    const Place inward = fairway()[5].place - seaward;
    // Taking x before y makes the angle run clockwise from north, as a bearing does: 580 east and
    // 1080 north give 28 degrees.
    const double bearing = std::round(std::atan2(inward.x, inward.y) * 180 / M_PI);
    // Factors above 1 carry the last leg on past the harbour. Both lights thus stand on its line,
    // some 355 m apart, and appear one above the other to a vessel on the centre line.
    const Place front = seaward + inward * 1.58;
    const Place rear = seaward + inward * 1.87;
    for (const Place place : {front, rear}) {
        sheet.point("BCNSPP", place, shownTo(kBuoyScale / 4, {{"BCNSHP", 1}, {"CATSPM", 16}, {"COLOUR", White}}),
                    {light(Red, Fixed, 1, 0, shownTo(kBuoyScale / 4, {{"CATLIT", kLeadingLight}}))});
    }
    sheet.lines("NAVLNE", Shape::line({seaward, rear}), shownTo(kBuoyScale / 4, {{"CATNAV", 3}, {"ORIENT", bearing}}));
}

} // namespace

void chartAids(Sheet &sheet)
{
    chartChannel(sheet);
    chartCardinals(sheet);
    chartOtherBuoys(sheet);
    chartLighthouses(sheet);
    chartEntrance(sheet);
}

} // namespace host::demo
