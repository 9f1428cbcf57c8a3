/*
 * Looks up what the charts hold at a place or in the view, and hands the findings back through the
 * last argument. What depends on the view starts from one copy of the scene's state; the rest asks
 * the current charts directly. An invalid position ends a question with false, except in
 * `getCellsAt`, which skips it. Where a finding comes back through an argument, true means that
 * the question was valid, even if nothing was found.
 */
#include "host/engine/scene/SceneInfo.h"

#include "host/engine/chart/ChartCell.h"
#include "host/engine/chart/Shape.h"
#include "host/engine/geo/Geodesy.h"
#include "host/engine/portrayal/Quilt.h"
#include "host/engine/scene/Scene.h"

#include <algorithm>

namespace host {

namespace {

constexpr ObjectClass kNamedWaters[] = {ObjectClass::SEAARE, ObjectClass::FAIRWY, ObjectClass::HRBARE,
                                        ObjectClass::RIVERS, ObjectClass::CANALS, ObjectClass::LAKARE,
                                        ObjectClass::DOCARE, ObjectClass::LOKBSN};
constexpr double kDistanceMarkReachNm = 0.5;

// Keeps the order of first appearance and compares the pointers, so a cell that lies under several
// of the asked points is listed once.
void appendNew(std::vector<CellRecordPtr> &records, const std::vector<CellRecordPtr> &more)
{
    for (const CellRecordPtr &record : more) {
        if (std::ranges::count(records, record) == 0)
            records.push_back(record);
    }
}

double scaleOf(const SceneState &state)
{
    return contentScale(state.viewport, state.settings.chartStyle());
}

/// The drawn cells from the top down, then those that are too detailed for the view.
std::vector<CellRecordPtr> recordsAt(const SceneState &state, const QGeoCoordinate &position)
{
    if (!position.isValid())
        return {};
    // The order matters: `getOverScale` takes the front record as the chart on top.
    std::vector<CellRecordPtr> records = quiltAt(state.charts, geodesy::lonLat(position), scaleOf(state));
    appendNew(records, state.charts.cellsAt(geodesy::lonLat(position)));
    return records;
}

// Serves only to rank boxes by size; it is no true area.
double extentOf(const GeoBox &box)
{
    return (box.east - box.west) * (box.north - box.south);
}

} // namespace

SceneInfo::SceneInfo(std::shared_ptr<const Scene> scene, std::shared_ptr<const CurrentCharts> charts)
    : m_scene(std::move(scene)), m_charts(std::move(charts))
{}

bool SceneInfo::getCellsAt(const std::vector<QGeoCoordinate> &points, ChartCells &cells) const
{
    const SceneState state = m_scene->state();
    std::vector<CellRecordPtr> records;
    // No points means the whole view, and then only the drawn cells count, without those too
    // detailed for it.
    if (points.empty())
        records = quilt(state.charts, state.viewport, scaleOf(state));
    for (const QGeoCoordinate &point : points)
        appendNew(records, recordsAt(state, point));

    cells.clear();
    for (const CellRecordPtr &record : records)
        cells.push_back(std::make_shared<ChartCell>(m_charts, record));
    return true;
}

bool SceneInfo::containsPosition(const QGeoCoordinate &position) const
{
    return position.isValid() && !m_charts->get().cellsAt(geodesy::lonLat(position)).empty();
}

bool SceneInfo::getOverScale(const QGeoCoordinate &position, double &factor) const
{
    if (!position.isValid())
        return false;
    const SceneState state = m_scene->state();
    const std::vector<CellRecordPtr> records = recordsAt(state, position);
    // A compilation scale of 50000 over a true scale of 25000 gives 2. Where no cell lies at the
    // position the factor is 0 and the answer still true.
    factor = records.empty() ? 0 : records.front()->info.compilationScale / state.viewport.trueScale();
    return true;
}

bool SceneInfo::getAreaName(bool national, const QGeoCoordinate &position, QString &name) const
{
    if (!position.isValid())
        return false;
    name.clear();
    // Of nested waters the smallest named one wins, so a dock goes before the harbour around it;
    // at equal size the first found stays.
    double smallest = std::numeric_limits<double>::infinity();
    for (const FeatureRef &feature : m_charts->get().bestScaleFeatures(Shape::point(geodesy::lonLat(position)))) {
        const bool isWater = std::ranges::count(kNamedWaters, feature->objectClass) > 0;
        if (isWater && !feature->name(national).isEmpty() && extentOf(feature->bounds) < smallest) {
            smallest = extentOf(feature->bounds);
            name = feature->name(national);
        }
    }
    return true;
}

bool SceneInfo::getDistanceMark(const QGeoCoordinate &position, DistanceMarkInfo &mark) const
{
    if (!position.isValid())
        return false;

    const QPointF place = geodesy::lonLat(position);
    // 0.5 / 60 is about 0.0083 degrees of latitude; the stretch allows for degrees of longitude
    // getting shorter away from the equator.
    const double reachDeg = kDistanceMarkReachNm / 60 * mercator::stretch(place.y());
    const Shape around = Shape::box(GeoBox::around(QPolygonF({place})).grown(reachDeg));
    // Starting at the reach drops marks in the corners of the box, which can lie about 0.7 miles
    // away.
    double nearestNm = kDistanceMarkReachNm;
    mark = {};
    for (const FeatureRef &feature : m_charts->get().bestScaleFeatures(around)) {
        if (feature->objectClass != ObjectClass::DISMAR)
            continue;
        const double distanceNm = geodesy::greatCircle(position, geodesy::coordinate(feature->position())).distanceNm;
        if (distanceNm > nearestNm)
            continue;
        nearestNm = distanceNm;
        // A mark that is called by a bare number gives the kilometre of the waterway.
        const QString caption = feature->name().isEmpty() ? feature->text(AttributeCode::INFORM) : feature->name();
        bool isKilometre = false;
        const double kilometre = caption.toDouble(&isKilometre);
        // The number has two meanings: a caption "12.5" gives false and 12.5, while "Km 12" at 0.2
        // miles gives true and 370.4, the metres to the mark.
        mark = {!isKilometre, isKilometre ? kilometre : distanceNm * geodesy::kMetresPerNm, caption.toStdWString()};
    }
    return true;
}

} // namespace host
