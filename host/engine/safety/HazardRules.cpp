/*
 * Decides which charted features endanger a vessel and how they are reported. A fixed table gives
 * an object class its test, filter group, priority and reported class; hazardOf finds the row,
 * runs the test against the vessel's limits and returns a hazard or nothing. A class without a row
 * is no hazard. leastDepthM and hazardName read the same table, so the depth in a name is the one
 * that was judged. The user's filters play no part in hazardOf: isSwitchedOn answers for them
 * separately, from the group that hazardOf gives.
 */
#include "host/engine/safety/HazardRules.h"

#include "host/engine/chart/S57Dictionary.h"

#include <map>

namespace host {
namespace {

using enum FeatureClassCodeEnum;
using enum FeatureAttributeCodeEnum;
using enum GroundCheckFilters;

constexpr int kAreaToBeAvoided = 14;
constexpr int kParticularlySensitiveSeaArea = 28;

// A test only decides whether a feature is a hazard. Its row sets the priority, so the margin by
// which a depth or clearance falls short changes nothing.
enum class Test {
    Always,
    Contour,    ///< its least depth against the safety contour
    Depth,      ///< its least depth against the safety depth
    Clearance,  ///< its least clearance against the safety height
    Unattached, ///< only where it is not part of a beacon, which is reported itself
    VirtualAid  ///< a mark that exists only as an AIS signal, often over a new wreck
};

struct Rule {
    Test test;
    GroundCheckFilters group;
    int priority;
    ObjectClass reportedClass; ///< Unknown for its own
};

// Spreads the rows out into one entry per class, so that a lookup need not search the lists.
std::map<ObjectClass, Rule> makeRules()
{
    constexpr int kAlarm = HazardPriority::Alarm;
    constexpr int kWarning = HazardPriority::Warning;
    constexpr int kCaution = HazardPriority::Caution;
    const std::pair<std::vector<ObjectClass>, Rule> rows[] = {
        {{DEPARE, DRGARE, UNSARE}, {Test::Contour, SAFETY_CONTOUR, kAlarm, DEPARE}},

        {{UWTROC, WRECKS}, {Test::Depth, NAVIGATIONAL_HAZARDS, kAlarm, Unknown}},
        {{SOUNDG, OBSTRN}, {Test::Depth, NAVIGATIONAL_HAZARDS, kAlarm, NavigationalDanger}},
        {{LNDARE, FLODOC, GATCON, PYLONS}, {Test::Always, NAVIGATIONAL_HAZARDS, kAlarm, Unknown}},
        {{SLCONS, PILPNT, PONTON, HULKES, CAUSWY, DAMCON, DRYDOC, GRIDRN, MORFAC, OFSPLF, FSHFAC, LOGPON, OILBAR,
          ICEARE},
         {Test::Always, NAVIGATIONAL_HAZARDS, kAlarm, NavigationalDanger}},
        {{BRIDGE, CBLOHD, PIPOHD, CONVYR}, {Test::Clearance, NAVIGATIONAL_HAZARDS, kAlarm, Unknown}},
        {{BCNCAR, BCNISD, BCNLAT, BCNSAW, BCNSPP, BOYCAR, BOYINB, BOYISD, BOYLAT, BOYSAW, BOYSPP, LITFLT},
         {Test::Always, NAVIGATIONAL_HAZARDS, kWarning, Unknown}},
        {{LITVES}, {Test::Always, NAVIGATIONAL_HAZARDS, kWarning, NavigationalDanger}},
        {{NEWOBJ}, {Test::VirtualAid, NAVIGATIONAL_HAZARDS, kWarning, NavigationalDanger}},
        {{DAYMAR}, {Test::Unattached, NAVIGATIONAL_HAZARDS, kWarning, NavigationalDanger}},

        {{ACHARE}, {Test::Always, ANCORAGE_AREA, kWarning, Unknown}},
        {{CTNARE}, {Test::Always, CAUTION_AREA, kWarning, Unknown}},
        {{MIPARE}, {Test::Always, MILITARY_PRACTICE_AREA, kWarning, Unknown}},
        {{MARCUL}, {Test::Always, MARINE_FARM_CULTURE, kWarning, Unknown}},
        {{SPLARE}, {Test::Always, SEA_PLANE_LANDING_AREA, kWarning, Unknown}},
        {{ISTZNE}, {Test::Always, INSHORE_TRAFFIC_ZONE, kWarning, Unknown}},
        // The alert for special areas knows a production area by the class of its platforms.
        {{OSPARE}, {Test::Always, OFFSHORE_PODUCTION_AREA, kWarning, OFSPLF}},
        {{RESARE}, {Test::Always, RESTRICTED_AREA, kWarning, Unknown}},
        {{SUBTLN}, {Test::Always, SUBMARINE_TRANSIT_LINE, kWarning, Unknown}},
        {{TSEZNE}, {Test::Always, TRAFFIC_SEPARATION_ZONE, kWarning, Unknown}},

        {{ACHBRT, CTSARE, FSHZNE}, {Test::Always, INFORMATION_AREAS, kCaution, Unknown}},
        {{DMPGRD, PIPARE, CBLARE, ICNARE}, {Test::Always, PROTECTED_AREAS, kCaution, Unknown}},
        {{FERYRT, DWRTCL}, {Test::Always, SHIP_ROUTING_SYSTEMS_AND_FERRY_ROUTES, kCaution, Unknown}},
        {{COSARE, EXEZNE}, {Test::Always, MISCELLANEOUS, kCaution, Unknown}},
    };
    std::map<ObjectClass, Rule> rules;
    for (const auto &[classes, rule] : rows) {
        // emplace keeps an entry that is already there: were a class listed in two rows, the upper
        // row would win without a word.
        for (const ObjectClass objectClass : classes)
            rules.emplace(objectClass, rule);
    }
    return rules;
}

// Null for a class that has no row. The table is built at the first call and not changed
// afterwards, so the pointer stays good and can be kept.
const Rule *ruleFor(const Feature &feature)
{
    static const std::map<ObjectClass, Rule> rules = makeRules();
    const auto found = rules.find(feature.objectClass);
    return found == rules.end() ? nullptr : &found->second;
}

/// An opening bridge counts as closed.
std::optional<double> leastClearanceM(const Feature &feature)
{
    // Takes the smallest of the values that are charted. value_or lets the first one found stand
    // as its own minimum: with no VERCLR, a VERCCL of 5 and a VERCSA of 20, the result is 5. It
    // stays empty if none is charted.
    std::optional<double> least;
    for (const AttributeCode code : {VERCLR, VERCCL, VERCSA}) {
        if (const std::optional<double> clearance = feature.number(code))
            least = std::min(*clearance, least.value_or(*clearance));
    }
    return least;
}

bool applies(Test test, const Feature &feature, const SafetyLimits &limits)
{
    // Asks whether there is enough, not whether there is too little, so that doubt leads to a
    // report. A missing value fails, and so does a comparison with a limit that is not a number.
    // With 10 m needed, 10 passes as enough and 9.9 does not.
    const auto isEnough = [](std::optional<double> charted, double needed) { return charted && *charted >= needed; };
    switch (test) {
    case Test::Contour: return !isEnough(leastDepthM(feature), limits.contourM);
    case Test::Depth: return !isEnough(leastDepthM(feature), limits.depthM);
    case Test::Clearance: return !isEnough(leastClearanceM(feature), limits.heightM);
    case Test::Unattached: return feature.master < 0;
    // A NEWOBJ whose text lacks the word is no hazard at all; one that says "Virtual AtoN" is,
    // whatever its case.
    case Test::VirtualAid: return feature.text(CLSNAM).contains("virtual", Qt::CaseInsensitive);
    case Test::Always: break;
    }
    // Reached by Always alone. The switch has no default, so compilers can warn when a new test is
    // left without a case.
    return true;
}

// The order of the checks decides where several values meet. RESTRN with 14 gives
// AREA_STOBEAVIODED even if CATREA holds 28; CATREA 28 with some other RESTRN gives
// RESTRICTED_AREA; CATREA 28 without any RESTRN gives PARTICULARY_SENSITIVE_SEA_AREA.
GroundCheckFilters restrictedAreaGroup(const Feature &area)
{
    if (area.hasValue(RESTRN, kAreaToBeAvoided))
        return AREA_STOBEAVIODED;
    // One that also forbids something stays a restricted area, as sensitive areas are commonly switched off.
    const bool isOnlySensitive = area.hasValue(CATREA, kParticularlySensitiveSeaArea) && !area.has(RESTRN);
    return isOnlySensitive ? PARTICULARY_SENSITIVE_SEA_AREA : RESTRICTED_AREA;
}

} // namespace

std::optional<Hazard> hazardOf(const Feature &feature, const SafetyLimits &limits)
{
    const Rule *rule = ruleFor(feature);
    if (!rule || !applies(rule->test, feature, limits))
        return std::nullopt;
    // RESARE is the one class whose group depends on the feature, so the group in its row is not
    // used here. An Unknown in the row is replaced by the feature's class: a wreck is reported as
    // WRECKS, a sounding as NavigationalDanger.
    return Hazard{feature.objectClass == RESARE ? restrictedAreaGroup(feature) : rule->group, rule->priority,
                  rule->reportedClass == Unknown ? feature.objectClass : rule->reportedClass};
}

bool isSwitchedOn(GroundCheckFilters group, const GroundCheckFilterMap &filters)
{
    // A group that the map does not mention counts as on; only an entry of false switches it off.
    const auto isOn = [&](GroundCheckFilters key) { return !filters.contains(key) || filters.at(key); };
    // Rests on the order of the enum: the groups strictly between these two values are the special
    // areas, and they need the common switch as well as their own. Moving an enumerator across
    // either end changes what the common switch governs.
    const bool isSpecialArea = group > AREAS_SPECIAL_CONDITIONS && group < SAFETY_CONTOUR;
    return isOn(group) && (!isSpecialArea || isOn(AREAS_SPECIAL_CONDITIONS));
}

std::optional<double> leastDepthM(const Feature &feature)
{
    // Land is answered before the table is asked, because its row has the test Always and would
    // yield no depth.
    if (feature.objectClass == LNDARE)
        return 0;
    const Rule *rule = ruleFor(feature);
    if (rule && rule->test == Test::Contour)
        return feature.number(DRVAL1);
    // Empty for classes that are not judged by depth, and for a sounding, wreck or the like whose
    // VALSOU is not charted.
    return rule && rule->test == Test::Depth ? feature.number(VALSOU) : std::nullopt;
}

QString hazardName(const Feature &feature)
{
    QString name = S57Dictionary::instance().className(feature.objectClass);
    if (feature.has(OBJNAM))
        name += ' ' + feature.name();
    const Rule *rule = ruleFor(feature);
    const bool isOverhead = rule && rule->test == Test::Clearance;
    const std::optional<double> metres = isOverhead ? leastClearanceM(feature) : leastDepthM(feature);
    // The depth of 0 that land is given serves comparisons only; without this check each land area
    // would be named with ", 0 m".
    if (metres && feature.objectClass != LNDARE)
        name += QStringLiteral(", %1 m").arg(*metres);
    return name;
}

} // namespace host
