/*
 * Answers the module's questions about cells and passes its show and hide requests to the chart
 * library. An inspection turns two corners into a box, picks the features of the scene's state
 * there and describes each with the folder its cell came from.
 */
#include "host/engine/SencManager.h"

#include "host/engine/chart/ChartCell.h"
#include "host/engine/chart/ChartDataSet.h"
#include "host/engine/scene/PickReport.h"
#include "host/engine/scene/Scene.h"
#include "platform/engine/ISceneInfo.h"

#include <QFileInfo>

#include <cmath>

namespace host {

namespace {

// The first visible record of the same name and edition wins; the result is empty where none
// matches.
QString folderOf(const ChartSnapshot &charts, const CellInfo &cell)
{
    for (const CellRecordPtr &record : charts.cells()) {
        if (record->state.visible && record->info.name == cell.name && record->info.edition == cell.edition)
            return QFileInfo(record->source.path).absolutePath();
    }
    return {};
}

} // namespace

bool SencManager::getDataSets(std::vector<std::shared_ptr<IChartDataSet>> &dataSets) const
{
    dataSets = ChartDataSet::all(m_library->current());
    return true;
}

bool SencManager::getObjectInspectorInfo(ISDKScene *sdkScene, const QGeoCoordinate &first, const QGeoCoordinate &second,
                                         ObjectInspectorInfo &info) const
{
    const auto *scene = dynamic_cast<const Scene *>(sdkScene);
    const std::optional<GeoBox> box = boxBetween(first, second);
    if (!scene || !box)
        return false;

    info = {};
    // Brings the longitude back to -180 to 180, as a box centred on 190 becomes -170.
    info.coordinate = {box->centre().y(), std::remainder(box->centre().x(), 360.0)};
    scene->getChartInfo()->getCellsAt({info.coordinate}, info.cells);
    // Taken once, so that the features and the folders looked up for them come from the same
    // charts.
    const SceneState state = scene->state();
    for (const FeatureRef &feature : state.pick(*box))
        info.features.push_back(describeFeature(feature, folderOf(state.charts, feature.cell->info())));
    return true;
}

bool SencManager::setVisible(const ChartCells &cells, bool visible)
{
    std::vector<qint64> ids;
    for (const auto &each : cells) {
        // One foreign cell refuses the whole call before the library is touched, so no part of the
        // list is changed.
        const auto *cell = dynamic_cast<const ChartCell *>(each.get());
        if (!cell)
            return false;
        ids.push_back(cell->record()->id);
    }
    return m_library->setVisible(ids, visible);
}

} // namespace host
