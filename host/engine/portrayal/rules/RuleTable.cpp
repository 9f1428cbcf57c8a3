/*
 * Holds the portrayal table and finds the row for a feature. Six functions return the rows by
 * subject; allRules() files a copy of each row under each class that it names, and ruleFor() picks
 * the first row of the feature's class whose condition holds. The order of rows with a common
 * class therefore decides the result: special cases stand above the general row. The table is
 * built at the first lookup and stays unchanged afterwards, so callers can share references to its
 * rows.
 */
#include "host/engine/portrayal/rules/Aids.h"
#include "host/engine/portrayal/rules/Dangers.h"
#include "host/engine/portrayal/rules/Depths.h"
#include "host/engine/portrayal/rules/Lights.h"
#include "host/engine/portrayal/rules/Rule.h"
#include "host/engine/portrayal/symbols/AidSymbols.h"
#include "host/engine/portrayal/symbols/ChartSymbols.h"

#include <map>

namespace host::portrayal {

using namespace symbols;

namespace {

using A = AttributeCode;
using G = Group;
using enum FeatureClassCodeEnum;
using enum Stratum;
using enum Dash;

// Letterings that several rows can share. One that sets no colour here takes the default of
// Lettering.
constexpr Lettering kTownName{.size = 13, .bold = true};
constexpr Lettering kLandName{.size = 12};
constexpr Lettering kWaterName{.colour = CHGRD, .size = 13, .italic = true};
constexpr Lettering kSmallName{.colour = CHGRD, .size = 10};
constexpr Lettering kAreaName{.colour = CHMGD, .size = 10, .italic = true};

// Used both by drawLandmark() and by the row for conspicuous buildings, so that the two apply the
// same test.
constexpr int kConspicuous = 1;

// The procedure of the LNDMRK row. It is a procedure and not a chain because one test decides the
// group, the ink and the role together, and the symbol depends on the category. The sketch has
// already begun the feature when it is called.
void drawLandmark(Sketch &sketch)
{
    // Several categories share a symbol, such as 3 and 6. A category that is not listed, such as
    // 4, falls back to the general landmark symbol below.
    static const std::map<int, Symbol> kByCategory = {
        {3, kChimney},   {5, kFlagstaff}, {6, kChimney},   {7, kMast},   {9, kMonument},
        {10, kMonument}, {12, kMonument}, {13, kMonument}, {15, kDome},  {16, kMast},
        {17, kTower},    {18, kWindmill}, {19, kWindmill}, {20, kChurch}};
    const Feature &landmark = sketch.feature();
    // One that carries a light is part of that light.
    const bool conspicuous = landmark.hasValue(A::CONVIS, kConspicuous) || !landmark.slaves.empty();
    // Has to come before anything is drawn: the sketch adds things according to the group that is
    // set at that moment. The row itself puts landmarks under Buildings, so conspicuous ones can
    // stay visible while ordinary buildings are hidden.
    if (conspicuous)
        sketch.setGroup(G::Conspicuous);

    const Colour ink = conspicuous ? CHBLK : LANDF;
    const auto known = kByCategory.find(landmark.integer(A::CATLMK));
    // No test for the geometry is needed here: the sketch ignores a fill for anything but an area,
    // and a stroke for a point.
    sketch.fill(Fill{CHBRN});
    sketch.stroke(Line{ink});
    if (landmark.primitive == Primitive::Point)
        sketch.mark({.look = Glyph{known == kByCategory.end() ? kLandmark : known->second, {ink}},
                     .role = conspicuous ? Role::Landmark : Role::Detail});
    // The last argument puts the name beside the anchor for areas too, so the label is not given
    // the area to move about in. A landmark without a name gets no label, as empty text is
    // dropped.
    sketch.label(G::PlaceNames, landmark.name(sketch.style().nationalNames), kSmallName, Role::MinorLabel, true);
}

// The numbers in the conditions are the S-57 values of the attribute; the comments give their meaning.
// clang-format off

std::vector<Rule> waterRules()
{
    // No class occurs in two of these rows, so their order is free. Chained parts complement each
    // other by geometry: for WEDKLP the pattern covers areas and the symbol marks points, so each
    // feature gets one of them. A current without an orientation loses its arrow but still shows
    // its rate, since each step looks up its own attribute. The classes drawn by a procedure leave
    // even the choice of colours to it.
    return {
        Rule({DEPARE, DRGARE}, G::DepthAreas, Ground).procedure(drawDepthArea),
        Rule({UNSARE}, G::DepthAreas, Ground).fill(NODTA).pattern(kNoDataDash, 14).line({CHGRD}),
        Rule({DEPCNT}, G::Contours, Contours).procedure(drawDepthContour),
        Rule({SOUNDG}, G::Soundings, Contours).procedure(drawSounding),
        Rule({UWTROC, WRECKS, OBSTRN}, G::Obstructions, Dangers).procedure(drawDanger),
        Rule({SBDARE}, G::Seabed, Cover).procedure(drawSeabed),
        Rule({SWPARE}, G::Dredged, Limits).limit(CHGRD).value(A::DRVAL1, "swept to %1m", G::ValuesText),
        Rule({SEAARE}, G::NamedAreas, Cover).name(kWaterName),
        Rule({WEDKLP}, G::Weed, Cover).pattern(kKelp, 40).symbol(kKelp),
        Rule({SPRING}, G::Weed, Cover).symbol(kSpring),
        Rule({SNDWAV}, G::SeabedHazards, Cover).pattern(kSandWaves, 36).limit(CHGRD).symbol(kSandWaves),
        Rule({WATTUR}, G::Turbulence, Limits).line({CHGRD, 1, Dashed}).emblem(kOverfalls),
        Rule({TIDEWY}, G::Currents, Contours).line({CHGRF}),
        Rule({CURENT, TS_FEB}, G::Currents, Limits).arrow(kCurrent).value(A::CURVEL, "%1 kn", G::CurrentRates),
        Rule({TS_PRH, TS_PNH, TS_PAD, TS_TIS, T_HMON, T_NHMN, T_TIMS}, G::Currents, Limits).emblem(kTideStation),
        Rule({ICEARE}, G::SeabedHazards, Cover).fill(NODTA, 0.6).line({CHGRD, 1, Dashed}),
        Rule({CBLSUB}, G::Cables, Limits).line({CHMGD, 1, Dashed, Ornament::Zigzags}),
        Rule({PIPSOL}, G::Cables, Limits).line({CHMGD, 1, Dashed, Ornament::Rings}).symbol(kPipeline),
        Rule({FSHFAC}, G::FishingGear, Limits).line({CHGRD, 1, Dashed}).emblem(kFishStakes),
        Rule({OILBAR, LOGPON}, G::Structures, Shore).line({CHBLK, 1, Dashed}).symbol(kPile),
    };
}

// The order matters for COALNE, SLCONS, MORFAC and HRBFAC, which have several rows. For SLCONS the
// water level is tested first, then the condition, then the category: a breakwater (CATSLC 1) that
// covers and uncovers (WATLEV 4) fits two rows and takes the upper one, with a dashed edge. Moving
// the unconditional row up would hide the rows below it for that class.
std::vector<Rule> shoreRules()
{
    // Clearances are independent steps, and one that is absent leaves no gap: a bridge with VERCLR
    // 12 and VERCOP 30 gets the two labels "clr 12" and "clr op 30", and none for VERCCL. Symbols
    // stand before names in a chain, so that the name of a point is put beside its symbol.
    return {
        Rule({LNDARE}, G::Land, Ground).fill(LANDA).line({CSTLN}).symbol(kIslet, Role::Danger).name(kLandName),
        Rule({COALNE}, G::Coast, Shore).when(A::CATCOA, {7, 8}).line({CSTLN, 1, Dashed}), // mangrove, marsh
        Rule({COALNE}, G::Coast, Shore).line({CSTLN}),
        Rule({SLCONS}, G::Coast, Shore).when(A::WATLEV, {3, 4}) // under water, covers and uncovers
            .fill(DEPIT).line({CSTLN, 1, Dashed}).symbol(kPile, Role::Danger),
        Rule({SLCONS}, G::Coast, Shore).when(A::CONDTN, {1, 2}) // being built, ruined
            .line({CSTLN, 1, Dashed}).symbol(kPile, Role::Danger),
        Rule({SLCONS}, G::Coast, Shore).when(A::CATSLC, {1, 2, 3, 7}) // breakwater, groyne, mole, training wall
            .fill(CHBRN).line({CSTLN, 2}).symbol(kPile, Role::Danger),
        Rule({SLCONS, CAUSWY, DAMCON, PYLONS}, G::Coast, Shore).fill(CHBRN).line({CSTLN}).symbol(kDolphin, Role::Danger),
        Rule({PONTON, FLODOC, HULKES}, G::Coast, Shore).fill(CHBRN).line({CSTLN}).symbol(kHulk, Role::Danger),
        Rule({PILPNT}, G::Coast, Shore).symbol(kPile, Role::Danger),
        Rule({MORFAC}, G::Buoys, Shore).when(A::CATMOR, {7}).symbol(kMooringBuoy, Role::Aid), // mooring buoy
        Rule({MORFAC}, G::Coast, Shore).when(A::CATMOR, {3, 5, 6}) // bollard, pile, chain
            .line({CHGRD, 1, Dashed}).symbol(kPile, Role::Danger),
        Rule({MORFAC}, G::Coast, Shore).fill(CHBRN).line({CSTLN}).symbol(kDolphin, Role::Danger),
        Rule({GATCON}, G::Docks, Shore).fill(CHBRN).line({CSTLN, 2}).symbol(kGate),
        Rule({CANALS, DOCARE, LOKBSN}, G::Docks, Cover).fill(DEPVS).line({CSTLN}).name(kSmallName),
        Rule({DRYDOC, GRIDRN}, G::Berths, Buildings).fill(LANDA).line({CSTLN}),
        Rule({OFSPLF}, G::Structures, Shore).fill(CHBRN).line({CSTLN}).symbol(kPlatform, Role::Danger)
            .name(kSmallName, G::AidNames, Role::MinorLabel),
        Rule({BRIDGE}, G::Structures, Overhead).fill(CHBRN, 0.6).line({CHGRD, 1.6}).symbol(kDolphin)
            .value(A::VERCLR, "clr %1", G::ImportantText).value(A::VERCCL, "clr cl %1", G::ImportantText)
            .value(A::VERCOP, "clr op %1", G::ImportantText),
        Rule({CBLOHD}, G::Structures, Overhead).line({CHGRD, 1.6, Dashed, Ornament::Zigzags})
            .value(A::VERCSA, "sf clr %1", G::ImportantText).value(A::VERCLR, "clr %1", G::ImportantText),
        Rule({PIPOHD, CONVYR}, G::Structures, Overhead).line({CHGRD, 2}).value(A::VERCLR, "clr %1", G::ImportantText),
        Rule({BERTHS}, G::Berths, Limits).symbol(kBerth).name(kAreaName, G::BerthNumbers, Role::MinorLabel),
        Rule({CRANES}, G::Berths, Buildings).fill(CHBRN).line({LANDF}).symbol(kCrane),
        Rule({HRBFAC}, G::HarbourFacilities, Limits).when(A::CATHAF, {5}) // marina
            .emblem(kMarina).name(kSmallName, G::PlaceNames, Role::MinorLabel),
        Rule({HRBFAC, CHKPNT}, G::HarbourFacilities, Limits).emblem(kHarbour),
        Rule({SMCFAC}, G::SmallCraft, Limits).emblem(kMarina),
        Rule({DISMAR}, G::HarbourFacilities, Limits).symbol(kDistanceMark),
    };
}

// The row for conspicuous buildings, tanks and forts must stay above the rows of the single
// classes. A church (FUNCTN 20) with CONVIS 1 then gets the conspicuous symbol in the Conspicuous
// group, and only one without it reaches the church row. LNDMRK needs no such pair of rows, as its
// procedure makes the distinction itself.
std::vector<Rule> landRules()
{
    // LAKARE and RIVERS chain no symbol before the name, so it is not put beside the anchor. The
    // elevation of LNDELV serves both shapes: next to the summit symbol for a point, and halfway
    // along the line for a contour.
    return {
        Rule({BUAARE}, G::BuiltUp, Cover).fill(CHBRN, 0.45).symbol(kTown).name(kTownName),
        Rule({LNDRGN}, G::NamedAreas, Cover).when(A::CATLND, {2, 12}).pattern(kMarsh, 16).name(kLandName), // marsh, swamp
        Rule({LNDRGN}, G::NamedAreas, Cover).name(kLandName),
        Rule({LAKARE, RIVERS}, G::InlandWater, Cover).fill(DEPVS).line({CSTLN}).name(kSmallName, G::PlaceNames, Role::MinorLabel),
        Rule({LAKSHR, RIVBNK, CANBNK, RAPIDS, WATFAL}, G::InlandWater, Cover).line({CSTLN}),
        Rule({LNDMRK}, G::Buildings, Buildings).procedure(drawLandmark),
        Rule({BUISGL, SILTNK, FORSTC}, G::Conspicuous, Buildings).when(A::CONVIS, {kConspicuous})
            .fill(CHBRN).line({CHBLK}).symbol(kConspicuousBuilding, Role::Landmark)
            .name(kSmallName, G::PlaceNames, Role::MinorLabel),
        Rule({BUISGL}, G::Buildings, Buildings).when(A::FUNCTN, {20, 21}) // church, chapel
            .fill(CHBRN).line({LANDF}).symbol(kChurch),
        Rule({BUISGL}, G::Buildings, Buildings).fill(CHBRN).line({LANDF}).symbol(kBuilding),
        Rule({SILTNK}, G::Buildings, Buildings).fill(CHBRN).line({LANDF}).symbol(kTank),
        Rule({FORSTC}, G::Buildings, Buildings).fill(CHBRN).line({LANDF}).symbol(kFort),
        Rule({FNCLNE}, G::Buildings, Buildings).line({LANDF}),
        Rule({LNDELV}, G::Relief, Cover).line({CHBRN}).symbol(kSummit).value(A::ELEVAT, "%1m", G::HeightsText),
        Rule({SLOTOP, SLOGRD, DYKCON}, G::Relief, Cover).fill(CHBRN, 0.45).line({LANDF}).symbol(kSummit),
        Rule({CTRPNT}, G::Relief, Cover).symbol(kSurveyPoint),
        Rule({VEGATN}, G::Vegetation, Cover).pattern(kTree, 22).symbol(kTree),
        Rule({AIRARE}, G::Airports, Cover).line({LANDF}).emblem(kAeroplane).name(kSmallName),
        Rule({RUNWAY}, G::Airports, Buildings).fill(CHBRN).line({LANDF}),
        Rule({ROADWY, RAILWY, SQUARE}, G::Roads, Buildings).line({LANDF}),
        Rule({TUNNEL}, G::Roads, Buildings).line({CHGRD, 1, Dashed}),
        Rule({PRDARE}, G::Industry, Cover).line({LANDF, 1, Dashed}).symbol(kTank),
    };
}

// TOPMAR and DAYMAR share a procedure but keep separate rows, since a row has one group and the
// two can then be hidden separately. The rows that chain only symbol() draw points and leave lines
// and areas without a figure. PILBOP also has a boundary, with its emblem in the middle of an
// area.
std::vector<Rule> aidRules()
{
    return {
        Rule({BOYCAR, BOYINB, BOYISD, BOYLAT, BOYSAW, BOYSPP, LITFLT, LITVES}, G::Buoys, Overhead).procedure(drawAid),
        Rule({BCNCAR, BCNISD, BCNLAT, BCNSAW, BCNSPP}, G::Beacons, Overhead).procedure(drawAid),
        Rule({TOPMAR}, G::Topmarks, Overhead).procedure(drawTopmark),
        Rule({DAYMAR}, G::Daymarks, Overhead).procedure(drawTopmark),
        Rule({LIGHTS}, G::Lights, Overhead).procedure(drawLight),
        Rule({FOGSIG}, G::FogSignals, Overhead).symbol(kFogSignal, Role::Light),
        Rule({RTPBCN}, G::RadarAids, Overhead).symbol(kRadarBeacon, Role::Light),
        Rule({RADRFL}, G::RadarAids, Overhead).symbol(kRadarReflector, Role::Light),
        Rule({RETRFL}, G::RadarAids, Overhead).symbol(kRetroReflector, Role::Light),
        Rule({RDOSTA, RADSTA}, G::RadioStations, Overhead).symbol(kRadioStation, Role::Note),
        Rule({SISTAT, SISTAW}, G::SignalStations, Overhead).symbol(kStation, Role::Landmark),
        Rule({CGUSTA}, G::RescueStations, Overhead).symbol(kStation),
        Rule({RSCSTA}, G::RescueStations, Overhead).symbol(kRescue),
        Rule({PILBOP}, G::Pilots, Limits).limit(TRFCF).emblem(kPilot),
    };
}

// For TWRTPT and DWRTPT the row for two-way traffic has to precede the general one, which would
// otherwise give them the one-way arrow. An arrow needs ORIENT; without it such a part still shows
// its boundary.
std::vector<Rule> routeRules()
{
    // An ornament passed to line() is kept in either boundary style, while one passed to limit()
    // appears only on areas with symbolized boundaries. That is why the tracks, which have a
    // direction of their own, use line(). A bearing of 45 is labelled "045°", as value() pads
    // ORIENT to three digits.
    return {
        Rule({TSEZNE}, G::TrafficSchemes, Cover).fill(TRFCF, 0.5),
        Rule({TSELNE}, G::TrafficSchemes, Limits).line({TRFCF, 5}),
        Rule({TSSBND}, G::TrafficSchemes, Limits).line({TRFCD, 2, Dashed}),
        Rule({TSSLPT, RCTLPT}, G::TrafficSchemes, Limits).arrow(kTrafficArrow),
        Rule({TWRTPT, DWRTPT}, G::TrafficSchemes, Limits).when(A::TRAFIC, {4}).limit(TRFCD).arrow(kTwoWayArrow), // two-way
        Rule({TWRTPT, DWRTPT}, G::TrafficSchemes, Limits).limit(TRFCD).arrow(kTrafficArrow),
        Rule({PRCARE, TSSCRS, TSSRON}, G::TrafficSchemes, Limits).limit(TRFCD).emblem(kPrecaution),
        Rule({ISTZNE, ARCSLN, ASLXIS}, G::TrafficSchemes, Limits).limit(TRFCD, Ornament::Tees),
        Rule({DWRTCL, RCRTCL}, G::Tracks, Limits).line({TRFCD, 1, Dashed, Ornament::Arrows}),
        Rule({NAVLNE}, G::Tracks, Limits).line({CHGRD, 1, Dashed}).value(A::ORIENT, "%1°", G::ImportantText),
        Rule({RECTRC}, G::Tracks, Limits).line({CHGRD, 1, Solid, Ornament::Arrows}).value(A::ORIENT, "%1°", G::ImportantText),
        Rule({FAIRWY}, G::Fairways, Limits).limit(CHGRD, Ornament::None).arrow(kFairwayArrow),
        Rule({FERYRT}, G::Ferries, Limits).line({CHMGD, 1, Dashed}).emblem(kFerry),
        Rule({RDOCAL}, G::Reporting, Limits).line({TRFCD, 1, Dashed}).symbol(kRadioPoint, Role::Note).arrow(kCallingPoint),
        Rule({RADLNE, RADRNG}, G::Reporting, Limits).line({TRFCD, 1, Dashed}),
    };
}

// An area can list several restrictions, so the RESARE rows run from the strictest to the mildest:
// one with RESTRN 1 and 7 gets the no-entry emblem and not the one for anchoring. The row without
// a condition catches the remaining values and areas that have none.
std::vector<Rule> areaRules()
{
    // Makes a new rule at each call, because when() and emblem() change the rule that they are
    // called on. It returns a copy, as the reference from limit() would dangle once the temporary
    // is gone.
    const auto restricted = [] { return Rule({RESARE}, G::Restricted, Limits).limit(CHMGD, Ornament::Tees); };
    // The last row has no steps and so draws nothing, yet it must stay: without it these classes
    // would fall through to the question mark.
    return {
        restricted().when(A::RESTRN, {7, 8, 14}).emblem(kNoEntry), // entry prohibited or restricted, to be avoided
        restricted().when(A::RESTRN, {1, 2}).emblem(kNoAnchoring),
        restricted().when(A::RESTRN, {3, 4, 5, 6}).emblem(kNoFishing), // fishing, trawling
        restricted().emblem(kCaution),
        Rule({CTNARE}, G::Caution, Limits).limit(TRFCD).emblem(kCaution),
        Rule({MIPARE, SUBTLN, SPLARE, OSPARE}, G::Military, Limits).limit(CHMGD, Ornament::Tees).emblem(kCaution),
        Rule({ACHARE}, G::Anchorages, Limits).limit(CHMGD).emblem(kAnchorage).name(kAreaName, G::PlaceNames, Role::MinorLabel),
        Rule({ACHBRT}, G::Anchorages, Limits).limit(CHMGF, Ornament::None).emblem(kAnchorBerth)
            .name(kAreaName, G::BerthNumbers, Role::MinorLabel),
        Rule({CBLARE}, G::SeabedHazards, Limits).limit(CHMGD, Ornament::Zigzags).emblem(kCable),
        Rule({PIPARE}, G::SeabedHazards, Limits).limit(CHMGD, Ornament::Rings).emblem(kPipeline),
        Rule({DMPGRD, CTSARE, ICNARE}, G::Dumping, Limits).limit(CHMGD).emblem(kCaution),
        Rule({FSHGRD}, G::Fisheries, Limits).limit(CHGRD).emblem(kFishing),
        Rule({MARCUL}, G::Fisheries, Limits).limit(CHGRD).emblem(kMarineFarm),
        Rule({HRBARE, FRPARE, CUSZNE}, G::HarbourLimits, Limits).limit(CHGRF),
        Rule({FSHZNE}, G::FisheryZones, Limits).limit(CHGRF),
        Rule({COSARE}, G::Shelf, Limits).limit(CHGRF),
        Rule({ADMARE, CONZNE, EXEZNE, TESARE, STSLNE}, G::NationalLimits, Limits).limit(CHGRF),
        Rule({MAGVAR}, G::Magnetics, Limits).symbol(kVariation).value(A::VALMAG, "varn %1°", G::ValuesText),
        Rule({LOCMAG}, G::Magnetics, Limits).limit(CHMGF).emblem(kVariation),
        Rule({M_QUAL}, G::Confidence, Contours).procedure(drawConfidence),
        // These describe the data and have no look of their own.
        Rule({M_ACCY, M_CSCL, M_COVR, M_HDAT, M_HOPA, M_NPUB, M_NSYS, M_PROD, M_SDAT, M_SREL, M_UNIT, M_VDAT},
             G::Information, Limits),
    };
}

// clang-format on

std::multimap<ObjectClass, Rule> allRules()
{
    // A multimap keeps entries with equal keys in the order of their insertion, which carries the
    // order of the rows over into the lookup. A container without that promise would break the
    // precedence of special cases.
    std::multimap<ObjectClass, Rule> byClass;
    for (const auto &rules : {waterRules(), shoreRules(), landRules(), aidRules(), routeRules(), areaRules()}) {
        for (const Rule &rule : rules) {
            // A row for {DEPARE, DRGARE} is filed twice, as two separate copies, one under each
            // class.
            for (const ObjectClass objectClass : rule.classes())
                byClass.emplace(objectClass, rule);
        }
    }
    return byClass;
}

} // namespace

// The reference stays valid after the call because both the table and the fallback are static. The
// first call builds them, and the language makes that happen once even when several threads arrive
// together.
const Rule &ruleFor(const Feature &feature)
{
    static const std::multimap<ObjectClass, Rule> rules = allRules();
    // Names no class, as it is never filed in the table. It draws a dashed outline where there is
    // one and a question mark on points and areas alike, so an unknown feature still shows.
    static const Rule unknown = Rule({}, G::Unknown, Overhead).line({CHMGD, 1, Dashed}).emblem(kQuestionMark);

    // An unknown class gives an empty range, where first equals last, and the search below then
    // ends at once with last.
    const auto [first, last] = rules.equal_range(feature.objectClass);
    const auto match =
        std::find_if(first, last, [&feature](const auto &entry) { return entry.second.matches(feature); });
    // Each class with conditional rows also has an unconditional one at its end, so the fallback
    // is reached only by classes that are not in the table. A new class with only conditional rows
    // would change that.
    return match == last ? unknown : match->second;
}

} // namespace host::portrayal
