/*
 * Answers from the charts which hazards lie in a look-ahead zone and how good the survey is at a
 * position. `checkArea` searches at once but hands over the findings uncut;
 * `GroundingCheckResults` cuts them when the pieces are first asked for. Filters applied before
 * that spare the cutting.
 */
#include "host/engine/safety/GroundCheckManager.h"

#include "host/engine/chart/ChartObject.h"
#include "host/engine/geo/Geodesy.h"

namespace host {

GroundingCheckResults::GroundingCheckResults(QPolygonF zone, std::vector<Finding> findings) : m_zone(std::move(zone))
{
    m_contents.set({std::move(findings), {}});
}

HazardObjects GroundingCheckResults::hazards() const
{
    // The exchange leaves `uncut` empty, so each finding is cut once and later calls return the
    // stored pieces.
    return m_contents.with([](Contents &contents) {
        for (const Finding &finding : std::exchange(contents.uncut, {}))
            std::ranges::move(finding.pieces(), std::back_inserter(contents.pieces));
        return contents.pieces;
    });
}

bool GroundingCheckResults::getObjects(std::list<std::shared_ptr<IChartObject>> &objects) const
{
    const HazardObjects pieces = hazards();
    objects.assign(pieces.begin(), pieces.end());
    return true;
}

// Removal is final: a later filter that switches a group on again does not bring its hazards back.
// Both lists are filtered, as the cutting may or may not have been done.
void GroundingCheckResults::applyFilters(const GroundCheckFilterMap &filters)
{
    m_contents.with([&](Contents &contents) {
        std::erase_if(contents.uncut,
                      [&](const Finding &finding) { return !isSwitchedOn(finding.hazard.group, filters); });
        std::erase_if(contents.pieces,
                      [&](const auto &piece) { return !isSwitchedOn(piece->hazard().group, filters); });
    });
}

GroundCheckManager::GroundCheckManager(std::shared_ptr<const CurrentCharts> charts) : m_charts(std::move(charts)) {}

bool GroundCheckManager::checkArea(const std::shared_ptr<GroundingCheckParameters> &parameters,
                                   std::shared_ptr<IGroundingCheckResults> &results) const
{
    // On failure `results` stays as it was. True says only that the zone was checked, even if no
    // hazard was found.
    if (!parameters || parameters->area.size() < 3)
        return false;
    const QPolygonF outline = unwrappedPath({parameters->area.begin(), parameters->area.end()});
    const Shape zone = Shape::polygon(outline);
    if (zone.isEmpty())
        return false;
    const SafetyLimits limits{parameters->safetyDepth, parameters->safetyContour, parameters->safetyHeight};
    results = std::make_shared<GroundingCheckResults>(outline, findHazards(m_charts->get(), zone, limits));
    return true;
}

bool GroundCheckManager::getZoneOfConfidence(const QGeoCoordinate &position, std::shared_ptr<IChartObject> &zone,
                                             int &catzoc) const
{
    // On the boundary between two zones the poorer holds.
    int worst = 0;
    for (const FeatureRef &feature : m_charts->get().bestScaleFeatures(Shape::point(geodesy::lonLat(position)))) {
        if (feature->objectClass != ObjectClass::M_QUAL)
            continue;
        const int charted = feature->integer(AttributeCode::CATZOC);
        // A higher number is poorer. A value outside the assessed range, such as 0, counts as
        // unassessed, the poorest of all.
        const int category = charted >= 1 && charted < kUnassessedZone ? charted : kUnassessedZone;
        // Of equally poor zones the first is kept. Where there is none, `zone` is left untouched.
        if (category > worst) {
            worst = category;
            zone = std::make_shared<ChartObject>(feature);
        }
    }
    catzoc = worst > 0 ? worst : kUnassessedZone;
    return worst > 0;
}

} // namespace host
