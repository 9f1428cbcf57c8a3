/*
 * Presents the installed cells of one data set, named by its text alone. Both queries hand a
 * condition to select(), which filters the current charts, sorts by name and wraps each record in
 * a ChartCell. Nothing is cached, so each query sees the charts as they are at that moment.
 */
#include "host/engine/chart/ChartDataSet.h"

#include "host/engine/chart/ChartCell.h"
#include "host/engine/chart/Shape.h"

namespace host {

ChartDataSet::ChartDataSet(std::shared_ptr<const CurrentCharts> charts, QString name)
    : m_charts(std::move(charts)), m_name(std::move(name))
{}

std::vector<std::shared_ptr<IChartDataSet>> ChartDataSet::all(const std::shared_ptr<const CurrentCharts> &charts)
{
    const ChartSnapshot snapshot = charts->get();
    std::vector<std::shared_ptr<IChartDataSet>> dataSets;
    for (const QString &name : snapshot.dataSets())
        dataSets.push_back(std::make_shared<ChartDataSet>(charts, name));
    return dataSets;
}

bool ChartDataSet::getName(QString &name) const
{
    name = m_name;
    return true;
}

bool ChartDataSet::getCells(const std::vector<QGeoCoordinate> &area, ChartCells &cells) const
{
    const Shape zone = Shape::polygon(unwrappedPath(area));
    // An empty area stands for no limit and gives every cell of the data set, hidden ones
    // included.
    cells = select([&](const CellRecord &cell) {
        return area.empty() || coverageNear(cell.info, zone.bounds()).intersects(zone);
    });
    return true;
}

bool ChartDataSet::getCellsAt(const std::vector<QGeoCoordinate> &points, ChartCells &cells) const
{
    // Unlike getCells, this leaves out hidden cells, and no points give no cells. Longitude goes
    // first, as covers() expects.
    cells = select([&points](const CellRecord &cell) {
        return cell.state.visible && std::any_of(points.begin(), points.end(), [&cell](const QGeoCoordinate &point) {
                   return cell.info.covers({point.longitude(), point.latitude()});
               });
    });
    return true;
}

ChartCells ChartDataSet::select(const std::function<bool(const CellRecord &)> &wanted) const
{
    std::vector<CellRecordPtr> records = m_charts->get().cells();
    // The data set is compared first, so the condition runs only on this set's own cells.
    std::erase_if(records, [&](const CellRecordPtr &record) { return record->dataSet != m_name || !wanted(*record); });
    std::sort(records.begin(), records.end(),
              [](const CellRecordPtr &a, const CellRecordPtr &b) { return a->info.name < b->info.name; });

    ChartCells cells;
    for (const CellRecordPtr &record : records)
        cells.push_back(std::make_shared<ChartCell>(m_charts, record));
    return cells;
}

} // namespace host
