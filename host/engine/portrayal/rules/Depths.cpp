/*
 * Draws depth areas, contours, soundings, the seabed and zones of confidence, and supplies depth
 * tests and number texts to other rules. Everything about safe water rests on isSafe, which
 * compares an area's least depth with the safety contour; the shade, the pattern and the rings of
 * unsafeRings follow from it. The safety contour is found by matching lines against the sketch's
 * unsafe edges, not by depth alone. Printed depths go through wholeTenths, so they are rounded the
 * same way everywhere.
 */
#include "host/engine/portrayal/rules/Depths.h"

#include "host/engine/portrayal/symbols/ChartSymbols.h"

#include <cmath>

namespace host::portrayal {

using namespace symbols;

namespace {

using A = AttributeCode;

// Being negative, it fails isSafe for any setting of the safety contour.
constexpr double kUnknownDepthM = -1;
// Compared with whole metres, so 30.9 still shows its decimetre and 31.4 shows as 31.
constexpr int kDeepestWithDecimetresM = 30;
constexpr Line kSafetyContour{DEPSC, 2};

/// Rounded down, which is the safe side of a depth and of a clearance.
int wholeTenths(double value)
{
    constexpr double kLargestValue = 1e5;
    constexpr double kSlack = 1e-3; // 2.3 is stored as 2.2999...
    // The clamp keeps the product at a million or less, well within int. Rounding goes down for
    // negative values too: 12.38 gives 123, and -1.25 gives -13, a drying height of 1.3 m.
    return int(std::floor(std::clamp(value, -kLargestValue, kLargestValue) * 10 + kSlack));
}

bool isSafe(const Feature &area, const ChartStyle &style)
{
    // A contour set to -2 m is treated as 0, so an area that dries by 1 m remains unsafe.
    return leastDepthM(area) >= std::max(0.0, style.safetyContourM);
}

/// The safety contour comes first: no order of the other two can make unsafe water look safe.
Colour shadeOf(const Feature &area, const ChartStyle &style)
{
    // With contours at 5, 10 and 20 m, areas from 20, 10, 5, 0 and -1 m get DEPDW, DEPMD, DEPMS,
    // DEPVS and DEPIT. Two shades reduce this to DEPDW and DEPVS, with DEPIT for what dries.
    const double depthM = leastDepthM(area);
    if (isSafe(area, style))
        return style.twoShades || depthM >= style.deepContourM ? DEPDW : DEPMD;
    // A dredged area that states no depth also arrives here with -1, but is shown as very shallow,
    // not as drying.
    if (depthM < 0)
        return area.objectClass == ObjectClass::DRGARE && !area.has(A::DRVAL1) ? DEPVS : DEPIT;
    return !style.twoShades && depthM >= style.shallowContourM ? DEPMS : DEPVS;
}

} // namespace

bool isDepthArea(const Feature &feature)
{
    return feature.primitive == Primitive::Area &&
           (feature.objectClass == ObjectClass::DEPARE || feature.objectClass == ObjectClass::DRGARE);
}

double leastDepthM(const Feature &area)
{
    return area.number(A::DRVAL1).value_or(kUnknownDepthM);
}

std::vector<QPolygonF> unsafeRings(const Cell &cell, const ChartStyle &style)
{
    std::vector<QPolygonF> rings;
    for (const Feature &feature : cell.features()) {
        // Land and unsurveyed areas count whatever depth they may state.
        const bool isClosed = feature.objectClass == ObjectClass::LNDARE || feature.objectClass == ObjectClass::UNSARE;
        if (isClosed || (isDepthArea(feature) && !isSafe(feature, style)))
            rings.insert(rings.end(), feature.parts.begin(), feature.parts.end());
    }
    return rings;
}

Text soundingText(double depthM, const ChartStyle &style)
{
    // The sign is dropped after rounding and lives on in the underline: -1.25 becomes 1 with a
    // subscript 3, underlined.
    const int decimetres = std::abs(wholeTenths(depthM));
    const bool showsDecimetres = decimetres % 10 != 0 && decimetres / 10 <= kDeepestWithDecimetresM;
    return {.text = QString::number(decimetres / 10),
            .lettering = {.colour = depthM <= style.safetyDepthM ? SNDG2 : SNDG1, .size = 12},
            .subscript = showsDecimetres ? QString::number(decimetres % 10) : QString(),
            .underlined = depthM < 0};
}

QString decimalText(double value)
{
    // Trailing zeros vanish: 10.0 gives "10" and 2.35 gives "2.3".
    return QString::number(wholeTenths(value) / 10.0);
}

void drawDepthArea(Sketch &sketch)
{
    const Feature &area = sketch.feature();
    // The same classes can occur with another primitive, which has no area to fill.
    if (!isDepthArea(area))
        return;

    const bool safe = isSafe(area, sketch.style());
    sketch.fill(Fill{shadeOf(area, sketch.style())});
    if (!safe && sketch.style().shallowPattern)
        sketch.fill(Pattern{kShallowLattice, 20, false});

    // Where safe water meets unsafe is the safety contour, or the next deeper one that the cell has.
    if (safe) {
        // Stroked from the safe side alone, so the unsafe neighbour does not draw the shared edge
        // again. With a contour of 8 m and areas from 5 m and 10 m, the line falls on their common
        // border at 10 m.
        sketch.setGroup(Group::SafetyContour);
        sketch.stroke(sketch.unsafeEdges().stretches(area.parts, true), kSafetyContour, Stratum::Dangers);
    }
    if (area.objectClass == ObjectClass::DRGARE) {
        // Replaces the group set above for a safe area, so that the dredged pattern and outline do
        // not go with the safety contour.
        sketch.setGroup(Group::Dredged);
        sketch.fill(Pattern{kStipple, 9});
        sketch.stroke(Line{CHGRF, 1, Dash::Dashed});
        // Without this test, the -1 that stands for an unknown depth would be printed.
        if (area.has(A::DRVAL1))
            sketch.label(Group::ValuesText, decimalText(leastDepthM(area)) + "m", {.colour = CHGRD, .italic = true},
                         Role::MinorLabel, false);
    }
}

void drawDepthContour(Sketch &sketch)
{
    const Feature &contour = sketch.feature();
    sketch.stroke(Line{DEPCN});

    const std::optional<double> depthM = contour.number(A::VALDCO);
    const QPolygonF &line = contour.parts.front();
    // The test below reads the first two points.
    if (!depthM || line.size() < 2)
        return;
    // The first edge stands for the whole line. Depth alone is not enough: a 10 m contour with
    // safe water on both sides is an ordinary one.
    const bool isSafetyContour =
        *depthM >= sketch.style().safetyContourM && sketch.unsafeEdges().contains(line[0], line[1]);
    if (isSafetyContour)
        sketch.setGroup(Group::SafetyContour);
    if (sketch.shows(isSafetyContour ? Group::SafetyContourLabels : Group::ContourLabels)) {
        const Lettering lettering{.colour = isSafetyContour ? CHBLK : CHGRD, .size = 11, .italic = true, .bold = true};
        sketch.mark({.look = Text{decimalText(*depthM), lettering}, .role = Role::MinorLabel});
    }
}

void drawSounding(Sketch &sketch)
{
    const std::optional<double> depthM = sketch.feature().number(A::VALSOU);
    // The rank makes the shoalest soundings claim their room first, so crowding drops the deeper
    // ones.
    if (depthM && (sketch.style().safeDepthsShown || *depthM <= sketch.style().safetyDepthM))
        sketch.mark({.look = soundingText(*depthM, sketch.style()), .role = Role::Sounding, .rank = *depthM});
}

void drawSeabed(Sketch &sketch)
{
    static const QHash<int, QString> kAbbreviations = {{1, "M"},   {2, "Cy"},  {3, "Si"}, {4, "S"}, {5, "St"},
                                                       {6, "G"},   {7, "P"},   {8, "Cb"}, {9, "R"}, {11, "Lv"},
                                                       {14, "Co"}, {17, "Sh"}, {18, "Bo"}};
    constexpr int kCoversAndUncovers = 4;
    const Feature &seabed = sketch.feature();
    if (seabed.hasValue(A::WATLEV, kCoversAndUncovers)) {
        sketch.fill(Pattern{kFoulCross, 10});
        sketch.stroke(Line{CHGRD, 1, Dash::Dashed});
    }

    QStringList materials;
    for (const int material : seabed.values(A::NATSUR)) {
        // Materials without an abbreviation are passed over: 4 and 17 give "S.Sh".
        if (kAbbreviations.contains(material))
            materials << kAbbreviations[material];
    }
    sketch.label(Group::SeabedText, materials.join('.'), {.colour = CHGRD, .italic = true}, Role::MinorLabel, false);
}

void drawConfidence(Sketch &sketch)
{
    static constexpr Symbol kZones[] = {kConfidenceA1, kConfidenceA2, kConfidenceB, kConfidenceC, kConfidenceD};
    // Being unsigned, a CATZOC of 0 wraps to a huge number, so the one comparison below catches it
    // as well as 6 and above.
    const size_t zone = sketch.feature().integer(A::CATZOC) - 1;
    sketch.fill(Pattern{zone < std::size(kZones) ? kZones[zone] : kConfidenceUnassessed, 56});
    sketch.stroke(Line{CHGRF, 1, Dash::Dashed});
}

} // namespace host::portrayal
