/*
 * Sorts chart objects in two separate ways. processAlertHazards keeps those that meet the alert
 * rectangle and splits the ones worth an alert into shallow water, special areas and other
 * dangers. createHazardsFromObjects cuts objects to the sector and turns each part into an angle
 * and a width across the bow, marking those that the first sorting placed in the ship's way.
 */
#include "safety/grounding/Hazards.h"

#include "core/ecsUtils.h"
#include "safety/grounding/GeoPolygon.h"

#include <algorithm>
#include <map>
#include <set>

namespace qorvanta::ecs {

namespace {

using enum FeatureClassCodeEnum;
using Attribute = FeatureAttributeCodeEnum;

// Classes that have no acronym in the standard catalogue.
constexpr FeatureClassCodeEnum kMarinersDanger{8195};
constexpr FeatureClassCodeEnum kMarinersFeature{8200};
constexpr Attribute kCategoryOfMarinersNote{8196};
constexpr FeatureClassCodeEnum kOverlayClasses[] = {FeatureClassCodeEnum{21384}, FeatureClassCodeEnum{21385},
                                                    FeatureClassCodeEnum{21386}};

/// Holds for an object that has any of the values.
struct Condition {
    Attribute attribute;
    std::vector<int> values;

    bool holdsFor(const IChartObject &object) const
    {
        // An attribute can hold one value or a list, so a single value is wrapped into a list of
        // one. For a condition on 4, a held list of 1 and 4 matches and a lone 7 does not. An
        // object without the attribute never matches.
        QVariant value;
        if (!object.getAttributeValue(attribute, value))
            return false;
        const QVariantList held = value.canConvert<QVariantList>() ? value.toList() : QVariantList{value};
        return std::any_of(held.begin(), held.end(),
                           [this](const QVariant &one) { return std::ranges::count(values, one.toInt()) > 0; });
    }
};

// clang-format off
const std::set kAlertClasses = {
    ACHARE, BCNCAR, BCNISD, BCNLAT, BCNSAW, BCNSPP, BRIDGE, BOYCAR, BOYINB, BOYISD, BOYLAT, BOYSAW, BOYSPP, CBLOHD,
    CANALS, CTNARE, COALNE, CONVYR, DEPARE, DEPCNT, DOCARE, DRGARE, FLODOC, GATCON, ICNARE, ISTZNE, LNDARE, LITFLT,
    LOKBSN, MARCUL, MIPARE, OFSPLF, PIPOHD, PYLONS, RESARE, SPLARE, SUBTLN, TSEZNE, UWTROC, WRECKS, NavigationalDanger,
    kMarinersDanger, kOverlayClasses[0], kOverlayClasses[1], kOverlayClasses[2]};
// clang-format on

/// Classes of which only some categories raise an alert.
const std::map<FeatureClassCodeEnum, Condition> kConditionalAlertClasses = {
    {DAMCON, {Attribute::CATDAM, {3}}},                 // flood barrage
    {ICEARE, {Attribute::CATICE, {5}}},                 // growler area
    {MORFAC, {Attribute::CATMOR, {6, 7}}},              // chain or cable, mooring buoy
    {OBSTRN, {Attribute::CATOBS, {4}}},                 // crib
    {OILBAR, {Attribute::CATOLB, {2}}},                 // floating barrier
    {kMarinersFeature, {kCategoryOfMarinersNote, {2}}}, // caution
};

// Each of these must also be in kAlertClasses, because filterAlertObject runs first and would
// otherwise drop the object before it is tested as a special area.
const std::set kSpecialAreaClasses = {ACHARE, CTNARE, MIPARE, MARCUL, SPLARE, ISTZNE,
                                      OFSPLF, SUBTLN, TSEZNE, RESARE, ICNARE};
const Condition kSensitiveSeaArea{Attribute::CATREA, {28}};
const Condition kRestrictedUse{Attribute::RESTRN, {4}};

/// Nearer than this a point has no meaningful bearing.
constexpr double kAtShipM = 1;

FeatureClassCodeEnum classOf(const IChartObject &object)
{
    FeatureClassCodeEnum code = Unknown;
    object.getClassCode(code);
    return code;
}

GeoPolygon::Points pointsOf(const IChartObject &object)
{
    GeoPolygon::Points points;
    object.getGeometry(points);
    return points;
}

// The two attribute conditions apply whatever the class. An overhead pipe that meets
// kRestrictedUse is therefore reported as a special area and not as a hazard object.
bool isSpecialConditionArea(const IChartObject &object)
{
    return kSpecialAreaClasses.contains(classOf(object)) || kSensitiveSeaArea.holdsFor(object) ||
           kRestrictedUse.holdsFor(object);
}

BowHazard seenFromShip(const BowView &view, const GeoPolygon::Points &part)
{
    std::vector<double> bearings;
    // A part cut by the sector can have a corner at the ship itself. Its azimuth would be
    // arbitrary and could stretch the bar far to one side, so such points are left out.
    for (const QGeoCoordinate &point : part) {
        const double bearing = ecsUtils::normalizeAngle180(view.position.azimuthTo(point) - view.course);
        if (view.position.distanceTo(point) >= kAtShipM)
            bearings.push_back(std::clamp(bearing, -view.angle, view.angle));
    }
    if (bearings.empty())
        return {};
    // Needs at least one bearing, which the return above ensures. Bearings from -10 to 15 give a
    // left edge at -10 and a width of 25.
    const auto [left, right] = std::ranges::minmax(bearings);
    return {.angle = left, .width = right - left};
}

} // namespace

HazardReport processAlertHazards(const GeoPolygon &alertRectangle,
                                 const std::list<std::shared_ptr<IChartObject>> &found)
{
    HazardReport report;
    for (const auto &object : found) {
        if (!alertRectangle.meets(pointsOf(*object)))
            continue;
        // Recorded before the alert filter, so zoneObjects also holds objects that raise no alert.
        report.zoneObjects.push_back(object);
        if (!filterAlertObject(*object))
            continue;
        // The first match decides, so an object counts once: a depth area sets the contour flag
        // even if it would also pass as a special area.
        if (classOf(*object) == DEPARE)
            report.crossesSafetyContour = true;
        else if (isSpecialConditionArea(*object))
            report.entersSpecialArea = true;
        else
            report.hazardObjects.push_back(object);
    }
    return report;
}

bool filterAlertObject(const IChartObject &object)
{
    // A class in the conditional table is judged by that table alone. A mooring facility of
    // category 7 passes, while one of another category or with none given does not, except
    // category 6.
    const FeatureClassCodeEnum code = classOf(object);
    const auto conditional = kConditionalAlertClasses.find(code);
    return conditional == kConditionalAlertClasses.end() ? kAlertClasses.contains(code)
                                                         : conditional->second.holdsFor(object);
}

// Membership in zoneObjects goes by pointer, not by content. Both lists must therefore share the
// same object instances, or no hazard is marked as being in the manoeuvre zone.
std::vector<BowHazard> createHazardsFromObjects(const BowView &view, const GeoPolygon &sector,
                                                const std::list<std::shared_ptr<IChartObject>> &found,
                                                const ChartObjects &zoneObjects)
{
    std::vector<BowHazard> hazards;
    for (const auto &object : found) {
        // The shallow water behind a contour has a bar of its own.
        if (classOf(*object) == DEPCNT)
            continue;
        // An object that the sector cuts into separate parts yields one hazard for each, and one
        // outside the sector yields none.
        for (const GeoPolygon::Points &part : sector.clip(pointsOf(*object))) {
            hazards.push_back(seenFromShip(view, part));
            // One danger can come in several pieces, of which only some are in the ship's way.
            hazards.back().inManoeuvreZone = std::ranges::count(zoneObjects, object) > 0;
        }
    }
    return hazards;
}

} // namespace qorvanta::ecs
