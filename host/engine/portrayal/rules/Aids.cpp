/*
 * Turns an aid to navigation, or the topmark on one, into marks on a Sketch. The style picks one
 * of two looks: paper chart symbols come from tables keyed by the shape attributes, simplified
 * ones from a chain of tests on class, shape and category. A topmark finds its bearer by position
 * and takes its height and lean from it. In the simplified look a topmark with a bearer is left
 * out, and the aid borrows the colours of its daymark or topmark if it has none itself.
 */
#include "host/engine/portrayal/rules/Aids.h"

#include "host/engine/portrayal/symbols/AidSymbols.h"

#include <map>

namespace host::portrayal {

using namespace symbols;

namespace {

using A = AttributeCode;
using C = ObjectClass;

// The numbers are compared with BOYSHP as the cell gives it, so the order is fixed: Can is 2 and
// Ice is 8.
enum BuoyShape { Conical = 1, Can, Spherical, Pillar, Spar, Barrel, Super, Ice };
enum BeaconShape { Stake = 1, Withy, Tower, Lattice, Pile, Cairn };
enum LateralCategory { PortHand = 1, StarboardHand, PreferredToStarboard, PreferredToPort };
// The one COLPAT value that sets the glyph's striped flag.
constexpr int kVerticalStripes = 2;

/// A symbol and the height at which a topmark stands on it.
struct Structure {
    Symbol symbol;
    // Becomes the lift of the topmark's glyph, so it has to match the drawing of the symbol beside
    // it.
    int height;
};

// Pillar must stay in the table: structureOf fetches it with at(), which throws for a missing key.
// Ice shares the spar's symbol and height.
const std::map<int, Structure> kBuoys = {
    {Conical, {kConicalBuoy, 14}}, {Can, {kCanBuoy, 11}},   {Spherical, {kSphericalBuoy, 12}},
    {Pillar, {kPillarBuoy, 17}},   {Spar, {kSparBuoy, 18}}, {Barrel, {kBarrelBuoy, 9}},
    {Super, {kSuperBuoy, 8}},      {Ice, {kSparBuoy, 18}},
};

// Stake must stay for the same reason; it is also what a topmark without a bearer is put on.
const std::map<int, Structure> kBeacons = {
    {Stake, {kStakeBeacon, 12}},     {Withy, {kStakeBeacon, 12}}, {Tower, {kTowerBeacon, 14}},
    {Lattice, {kLatticeBeacon, 15}}, {Pile, {kPileBeacon, 13}},   {Cairn, {kCairnBeacon, 12}},
};

/// By TOPSHP.
const std::map<int, Symbol> kTopmarks = {
    {1, kTopConeUp},
    {2, kTopConeDown},
    {3, kTopSphere},
    {4, kTopSpheres},
    {5, kTopCan},
    {6, kTopBoard},
    {7, kTopSaltire},
    {8, kTopCross},
    {9, kTopRhombus},
    {10, kTopConesPointToPoint},
    {11, kTopConesBaseToBase},
    {12, kTopRhombus},
    {13, kTopConesUp},
    {14, kTopConesDown},
    {15, kTopBesomUp},
    {16, kTopBesomDown},
    {17, kTopFlag},
    {18, kTopSphere},
    {19, kTopSquare},
    {20, kTopBoard},
    {21, kTopCan},
    {22, kTopTrapezium},
    {23, kTopTrapezium},
    {24, kTopConeUp},
    {25, kTopConeDown},
    {26, kTopSphere},
    {27, kTopCross},
    {28, kTopTee},
    {29, kTopConeUp},
    {30, kTopCross},
    {31, kTopRhombus},
    {32, kTopSphere},
};

/// By CATCAM.
const std::map<int, Symbol> kSimpleCardinals = {
    {1, kSimpleNorth}, {2, kSimpleEast}, {3, kSimpleSouth}, {4, kSimpleWest}};

/// By COLOUR.
const std::map<int, Colour> kPaints = {{1, CHWHT},  {2, CHBLK},  {3, CHRED}, {4, CHGRN}, {5, RESBL},
                                       {6, CHYLW},  {7, CHGRF},  {8, CHBRN}, {9, CHYLW}, {10, CHMGD},
                                       {11, CHCOR}, {12, CHMGD}, {13, CHMGF}};

// The type_identity_t keeps the fallback out of template deduction, so Value follows from the
// table alone and a constant of another type simply converts to it.
template <class Value>
Value lookUp(const std::map<int, Value> &table, int key, std::type_identity_t<Value> fallback)
{
    const auto entry = table.find(key);
    return entry == table.end() ? fallback : entry->second;
}

// The range test relies on ObjectClass listing the buoy classes without a gap from BOYCAR to
// BOYSPP; isBeacon relies on the same for beacons.
bool floats(const Feature &aid)
{
    return (aid.objectClass >= C::BOYCAR && aid.objectClass <= C::BOYSPP) || aid.objectClass == C::LITFLT ||
           aid.objectClass == C::LITVES;
}

bool isBeacon(const Feature &aid)
{
    return aid.objectClass >= C::BCNCAR && aid.objectClass <= C::BCNSPP;
}

Structure structureOf(const Feature &aid)
{
    // Has to come before the test of floats, which holds for these two classes as well and would
    // turn them into pillar buoys.
    if (aid.objectClass == C::LITFLT || aid.objectClass == C::LITVES)
        return {kLightVessel, 14};
    if (floats(aid))
        return lookUp(kBuoys, aid.integer(A::BOYSHP), kBuoys.at(Pillar));
    return lookUp(kBeacons, aid.integer(A::BCNSHP), kBeacons.at(Stake));
}

Glyph painted(Symbol symbol, const Feature &feature)
{
    // The symbol and the colours may come from different features: drawAid can pass a daymark here
    // along with the symbol of its beacon.
    Glyph glyph{.symbol = symbol, .striped = feature.integer(A::COLPAT) == kVerticalStripes};
    for (const int colour : feature.values(A::COLOUR))
        glyph.colours.push_back(lookUp(kPaints, colour, CHGRF));
    return glyph;
}

Symbol simplifiedSymbol(const Feature &aid)
{
    // Cardinal and isolated danger beacons are picked out before isBeacon, which would claim them
    // too.
    if (aid.objectClass == C::BOYCAR || aid.objectClass == C::BCNCAR)
        return lookUp(kSimpleCardinals, aid.integer(A::CATCAM), kSimpleRound);
    if (aid.objectClass == C::BOYISD || aid.objectClass == C::BCNISD)
        return kSimpleIsolatedDanger;
    if (isBeacon(aid))
        return kSimpleBeacon;
    // A stated shape outranks the lateral category: a conical buoy with CATLAM 1 stays a cone.
    // With another shape, CATLAM 1 or 3 gives the can and other values the cone.
    if (aid.hasValue(A::BOYSHP, Conical) || aid.hasValue(A::BOYSHP, Can))
        return aid.hasValue(A::BOYSHP, Can) ? kSimpleCan : kSimpleCone;
    if (aid.has(A::CATLAM))
        return aid.hasAnyValue(A::CATLAM, {PortHand, PreferredToStarboard}) ? kSimpleCan : kSimpleCone;
    return kSimpleRound;
}

/// The buoy or beacon at the feature's position. Cells do not always link the two.
const Feature *bearerOf(const Feature &feature, const Cell &cell)
{
    for (const Feature *other : cell.featuresNear(feature.bounds)) {
        if (floats(*other) || isBeacon(*other))
            return other;
    }
    return nullptr;
}

/// A beacon that states no colour shows that of its daymark or topmark.
const Feature &colourSourceOf(const Feature &aid, const Cell &cell)
{
    // Slaves are indices into the cell's features. The result refers to a feature of the cell, or
    // to the aid itself, and must not outlive them.
    for (const int index : aid.slaves) {
        const Feature &slave = cell.features()[index];
        if (!aid.has(A::COLOUR) && (slave.objectClass == C::DAYMAR || slave.objectClass == C::TOPMAR))
            return slave;
    }
    return aid;
}

} // namespace

void drawAid(Sketch &sketch)
{
    const Feature &aid = sketch.feature();
    const bool paper = sketch.style().paperChartSymbols;
    Glyph glyph = paper ? painted(structureOf(aid).symbol, aid)
                        : painted(simplifiedSymbol(aid), colourSourceOf(aid, sketch.cell()));
    // Set here for floating aids of the paper look, and in drawTopmark for what stands on them, so
    // that both lean together.
    glyph.leaning = paper && floats(aid);
    sketch.mark({.look = std::move(glyph), .role = Role::Aid});

    const QString name = aid.name(sketch.style().nationalNames);
    const QString designation = designationOf(name);
    // "Entrance Buoy" is whole: plain, size 10, without quotes. "Buoy 28" is cut to 28 and quoted,
    // in bold. A single word such as "Alpha" contains no space, so it counts as a designation too.
    // An empty name passes unquoted, which avoids a bare pair of quotes.
    const bool isWhole = designation == name && name.contains(' ');
    sketch.label(Group::AidNames, isWhole || name.isEmpty() ? name : '"' + designation + '"',
                 {.size = isWhole ? 10 : 11, .italic = floats(aid), .bold = !isWhole},
                 isWhole ? Role::MinorLabel : Role::AidLabel, true);
}

void drawTopmark(Sketch &sketch)
{
    const Feature &topmark = sketch.feature();
    const Feature *bearer = bearerOf(topmark, sketch.cell());
    // A topmark that stands alone is drawn in either style, as nothing else would show it.
    if (bearer && !sketch.style().paperChartSymbols)
        return;

    const Structure structure = bearer ? structureOf(*bearer) : kBeacons.at(Stake);
    if (!bearer)
        sketch.mark(structure.symbol, Role::Aid);
    // The lift is that of the bearer, for example 11 on a can buoy and 17 on a pillar; without a
    // bearer it is the 12 of the stake marked above.
    Glyph glyph = painted(lookUp(kTopmarks, topmark.integer(A::TOPSHP), kTopSquare), topmark);
    glyph.lift = structure.height;
    glyph.leaning = bearer && floats(*bearer);
    sketch.mark({.look = std::move(glyph), .role = Role::Aid});
}

QString designationOf(const QString &name)
{
    constexpr int kLongestDesignation = 4;
    const QString last = name.section(' ', -1);
    // Digits are unchanged by upper-casing, so "28" and "4A" pass, while "Buoy" differs from
    // "BUOY" and leaves the name whole.
    return last.size() <= kLongestDesignation && last == last.toUpper() ? last : name;
}

} // namespace host::portrayal
