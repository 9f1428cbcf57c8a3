/*
 * Clips shapes to one chart's limits and passes them on, as latitudes and longitudes, to the cell
 * that collects the chart's objects. Points are kept or dropped whole, while lines and areas are
 * cut at the limits and may yield several objects or none. The places of kept points are
 * remembered for later steps.
 */
#include "host/demo/charts/generator/Sheet.h"

#include <algorithm>

namespace host::demo {
namespace {

Path pathOf(const Track &track)
{
    Path path;
    std::ranges::transform(track, std::back_inserter(path), latLonOf);
    return path;
}

} // namespace

// The initialisers run in the order in which the header declares the members, and later ones build
// on earlier ones: `survey` reads `plan`, and `naturalLand` reads `survey`.
Sheet::Sheet(SheetPlan sheetPlan)
    : plan(std::move(sheetPlan)),
      limits(Shape::rectangle(plan.southWest, plan.northEast)),
      survey(plan.southWest, plan.northEast, plan.surveyStepM),
      naturalLand(survey.below(&Terrain::offshoreM, 0)),
      cell(plan.header)
{
    cell.coverage(pathOf(limits.areas().front().front()));
}

void Sheet::point(const std::string &objectClass, Place place, Attributes attributes,
                  const std::vector<Equipment> &equipment)
{
    if (!covers(place))
        return;
    m_symbols.push_back(place);
    const CellBuilder::FeatureId master = cell.point(objectClass, latLonOf(place), std::move(attributes));
    for (const Equipment &item : equipment)
        cell.attach(master, cell.point(item.objectClass, latLonOf(place), item.attributes));
}

void Sheet::lines(const std::string &objectClass, const Shape &shape, const Attributes &attributes)
{
    for (const Track &track : (shape & limits).lines())
        cell.line(objectClass, pathOf(track), attributes);
}

void Sheet::areas(const std::string &objectClass, const Shape &shape, const Attributes &attributes)
{
    for (const std::vector<Track> &rings : (shape & limits).areas()) {
        std::vector<Path> holes;
        std::transform(rings.begin() + 1, rings.end(), std::back_inserter(holes), pathOf);
        cell.area(objectClass, pathOf(rings.front()), attributes, std::move(holes));
    }
}

bool Sheet::covers(Place place) const
{
    return place.x > plan.southWest.x && place.x < plan.northEast.x && place.y > plan.southWest.y &&
           place.y < plan.northEast.y;
}

LatLon latLonOf(Place place)
{
    return {latitudeOf(place), longitudeOf(place)};
}

Place offshore(Place from, Place to, double offshoreM)
{
    constexpr double kStepM = 5;
    const double lengthM = (to - from).length();
    // A way of 12 m is tested at 0, 5 and 10 m, then `to` is returned untested. If both places are
    // the same, the loop never runs and nothing is divided by zero.
    for (double runM = 0; runM < lengthM; runM += kStepM) {
        const Place place = from + (to - from) * (runM / lengthM);
        if (terrainAt(place).offshoreM >= offshoreM)
            return place;
    }
    return to;
}

Attributes shownTo(int scale, Attributes attributes)
{
    attributes.emplace_back("SCAMIN", scale);
    return attributes;
}

} // namespace host::demo
