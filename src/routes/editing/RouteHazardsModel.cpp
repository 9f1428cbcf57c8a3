/*
 * Turns the check result of one waypoint into rows for display. Charted hazards come first, named
 * through the S-57 dictionary, followed by the check's own findings as fixed texts. The rows are
 * built anew for each result, and a row's coordinates later serve to centre the map on it.
 */
#include "routes/editing/RouteHazardsModel.h"

#include "core/App.h"
#include "core/Log.h"
#include "platform/engine/IChartObject.h"
#include "platform/engine/IDictionaries.h"
#include "platform/engine/ISdkManager.h"
#include "routes/RouteServices.h"

namespace qorvanta::ecs::gui {
namespace {

// The second role tells only whether the row has a position, not where it is.
const Column<HazardRow> kColumns[] = {
    {"nameRole", nullptr, [](const HazardRow &row) { return row.name; }},
    {"coordRole", nullptr, [](const HazardRow &row) { return !row.coordinates.empty(); }},
};

} // namespace

RouteHazardsModel::RouteHazardsModel(QObject *parent) : TableModel(kColumns, parent) {}

void RouteHazardsModel::setWaypointCheckResults(const std::shared_ptr<WaypointCheckResult> &result)
{
    // A null result empties the table, so the hazards of the waypoint shown before do not linger.
    setRows(result ? rowsOf(*result) : std::vector<HazardRow>());
}

std::vector<HazardRow> RouteHazardsModel::rowsOf(const WaypointCheckResult &result)
{
    const auto engine = app().getSDKManager();
    if (!engine)
        return {};
    const IDictionaries *dictionaries = engine->dictionaries();
    ECS_REQUIRE(dictionaries, "dictionaries is nullptr", return {});
    const IS57Dictionary *dictionary = dictionaries->s57Dictionary();
    ECS_REQUIRE(dictionary, "s57 dictionary is nullptr", return {});

    std::vector<HazardRow> rows;
    for (const auto &hazard : result.hazards) {
        // A hazard that the dictionary cannot name gets no row.
        if (HazardRow row; dictionary->objectName(hazard, row.name)) {
            hazard->getGeometry(row.coordinates);
            rows.push_back(std::move(row));
        }
    }
    if (result.incorrectGeometry)
        rows.push_back({tr("Incorrect geometry"), {}});
    if (result.beyondLatitudeLimit)
        rows.push_back({tr("The route passes beyond 85° latitude"), {}});
    if (result.xtdExceedsMinDistance)
        rows.push_back({tr("XTD is greater than minimum distance to hazards"), {}});
    return rows;
}

void RouteHazardsModel::centerMapToHazard(int index) const
{
    // Only the first point of the hazard's geometry is used. Rows without one, like the check's
    // own findings, do nothing.
    if (const HazardRow *row = rowAt(index); row && !row->coordinates.empty())
        centerMainChart(row->coordinates.front());
}

} // namespace qorvanta::ecs::gui
