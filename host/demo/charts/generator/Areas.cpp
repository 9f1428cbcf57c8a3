// Regulated areas, cables, the quality of the survey, notes and names.

#include "host/demo/charts/generator/Sheet.h"

namespace host::demo {
namespace {

enum ZoneOfConfidence { ZoneA1 = 1, ZoneA2 = 2, ZoneB = 3, ZoneC = 4 };
constexpr int kNoEntry = 7;
constexpr int kRegionA = 1;
constexpr int kBirdSanctuary = 5;

// Names The Calf and Cape Merrow, which are charted by chartNames and chartLighthouses; a change
// of name there has to be made here as well.
constexpr char kTideNote[] = "CAUTION - TIDAL STREAMS\r\n"
                             "Streams of up to 3 knots run between The Calf and Cape Merrow at springs,\r\n"
                             "and raise steep overfalls against a south-westerly wind. Small craft should\r\n"
                             "keep to the buoyed channel.\r\n\r\n"
                             "This chart shows an imaginary coast. It must not be used for navigation.\r\n";

void chartSurveyQuality(Sheet &sheet)
{
    Track centreLine;
    for (const FairwayPoint &point : fairway())
        centreLine.push_back(point.place);
    // Ordered from best to worst, because the loop gives overlapping ground to the first zone that
    // covers it. The last zone is the whole sheet, so nothing is left unassessed.
    const std::pair<Shape, ZoneOfConfidence> zones[] = {
        {Shape::line(centreLine).grown(450).simplified(40), ZoneA1},
        {Shape::rectangle({-5000, -3400}, {3400, 2800}), ZoneA2},
        {Shape::rectangle({-9000, -14000}, {9000, 10000}), ZoneB},
        {sheet.limits, ZoneC},
    };
    Shape assessed;
    for (const auto &[shape, zone] : zones) {
        // Writes only the part no earlier zone has taken. The middle of the sound at 0, 0 lies in
        // the second and third shapes but is charted as ZoneA2 alone.
        sheet.areas("M_QUAL", shape - assessed, {{"CATZOC", zone}});
        assessed = assessed + shape;
    }
}

// Westbound traffic has the northern lane and eastbound the southern, so each keeps to starboard
// of the 500 m zone between them. The bands must share their edges, and the two boundary lines
// repeat the outermost ones.
void chartTrafficScheme(Sheet &sheet)
{
    const auto band = [](double southM, double northM) { return Shape::rectangle({-13000, southM}, {13000, northM}); };
    sheet.areas("TSSLPT", band(-11000, -10000), {{"ORIENT", 270}});
    sheet.areas("TSEZNE", band(-11500, -11000));
    sheet.areas("TSSLPT", band(-12500, -11500), {{"ORIENT", 90}});
    for (const double y : {-10000, -12500})
        sheet.lines("TSSBND", Shape::line({{-13000, y}, {13000, y}}));
}

} // namespace

void chartAreas(Sheet &sheet)
{
    // Takes the natural land out of a shape, so outlines may be drawn roughly across the shore and
    // still end at the waterline.
    const auto atSea = [&](const Shape &shape) { return shape - sheet.naturalLand; };
    // Region A has red to port when entering, which the colours in Aids.cpp must match.
    sheet.areas("M_NSYS", sheet.limits, {{"MARSYS", kRegionA}});
    chartSurveyQuality(sheet);
    chartTrafficScheme(sheet);

    sheet.areas("ACHARE", Shape::polygon({{-2450, -350}, {-1550, -150}, {-1550, 450}, {-2450, 350}}),
                {{"OBJNAM", "Saltcote Anchorage"}, {"CATACH", 1}});
    sheet.areas("RESARE", atSea(Shape::polygon({{-3700, -4700}, {-3500, -3550}, {-1700, -3350}, {-1550, -4550}})),
                {{"OBJNAM", "Selkie Island Reserve"},
                 {"CATREA", kBirdSanctuary},
                 {"RESTRN", kNoEntry},
                 {"INFORM", "Seabird colony. Entry is prohibited."}});
    sheet.areas("MARCUL", atSea(Shape::strip({{-3000, 1050}, {-2550, 1350}}, 260)),
                {{"CATMFA", 3}, {"WATLEV", 3}, {"VALSOU", ""}});
    sheet.areas("MIPARE", Shape::polygon({{9500, -3500}, {15000, -4200}, {15000, -8500}, {10500, -8000}}),
                {{"CATMPA", 4}, {"OBJNAM", "Firing range D14"}});

    // Seven characters and an N make an eight-character name with a three-letter extension:
    // ABCDEFGH would give ABCDEFGN.TXT. The area below must refer to the file by the same name.
    const std::string noteFile = sheet.plan.header.name.substr(0, 7) + "N.TXT";
    sheet.cell.textFile(noteFile, kTideNote);
    sheet.areas("CTNARE", atSea(Shape::polygon({{2750, -1650}, {2750, -650}, {3800, -500}, {4000, -1750}})),
                {{"INFORM", "Strong tidal streams and overfalls"}, {"TXTDSC", noteFile}});

    // Both ends are set inside the land outlines of Landscape.cpp, so that atSea trims the cable
    // at each shore and leaves no gap.
    sheet.lines("CBLSUB", atSea(Shape::line({{-700, -450}, {-950, 300}, {-1050, 800}, {-1100, 1300}})),
                shownTo(60000, {{"CATCBL", 1}}));
    sheet.lines("PIPSOL", atSea(Shape::line({{2700, 1100}, {1850, 750}})), shownTo(40000, {{"CATPIP", 2}}));
    sheet.point("PILBOP", {-5200, -4200}, {{"CATPIL", 1}});
    // A negative variation is westerly in S-57, and the yearly change is in minutes of arc.
    sheet.point("MAGVAR", {4200, -4200}, {{"VALMAG", -6.5}, {"RYRMGV", 2026}, {"VALACM", 11}});
}

void chartNames(Sheet &sheet)
{
    struct Name {
        const char *objectClass;
        const char *text;
        Place place;
        // A larger number keeps the name in view further out, so Long Bank at 200000 outlasts
        // Middle Ground at 40000.
        int scaleMinimum;
    };
    // Names meet the ground by coordinates only: Middle Ground at 50, 220 lies on the shoal from
    // 150, -50 to 0, 450 in Landscape.cpp. Moving a shape there leaves its name behind.
    constexpr Name kNames[] = {
        {"SEAARE", "Merrow Sound", {150, 1450}, 150000},    {"SEAARE", "Gannet Roads", {-2500, -2600}, 60000},
        {"SEAARE", "Middle Ground", {50, 220}, 40000},      {"SEAARE", "Herring Bank", {1000, -2900}, 60000},
        {"SEAARE", "Saltcote Bay", {-2150, 1250}, 40000},   {"SEAARE", "Wrack Bay", {-4950, -1150}, 60000},
        {"SEAARE", "Long Bank", {3400, -7900}, 200000},     {"SEAARE", "Cormorant Bay", {7300, -1000}, 200000},
        {"SEAARE", "Raven Bay", {-10000, -2400}, 200000},   {"LNDRGN", "Gannet Head", {-3750, -100}, 90000},
        {"LNDRGN", "Selkie Island", {-2400, -4130}, 90000}, {"LNDRGN", "The Calf", {2400, -1430}, 40000},
        {"LNDRGN", "Beacon Hill", {3700, 2200}, 90000},     {"LNDRGN", "Halcyon Downs", {-6500, 4500}, 200000},
    };
    for (const Name &name : kNames)
        sheet.point(name.objectClass, name.place, shownTo(name.scaleMinimum, {{"OBJNAM", name.text}}));
}

} // namespace host::demo
