#pragma once

#include "host/engine/chart/ChartLibrary.h"
#include "platform/engine/IChartCell.h"

namespace host {

/// A dataset as the module sees it. It follows the library's changes, and lists its cells by name. Any thread.
class ChartDataSet : public IChartDataSet
{
public:
    ChartDataSet(std::shared_ptr<const CurrentCharts> charts, QString name);

    static std::vector<std::shared_ptr<IChartDataSet>> all(const std::shared_ptr<const CurrentCharts> &charts);

    bool getName(QString &name) const override;
    bool getCells(const std::vector<QGeoCoordinate> &area, ChartCells &cells) const override;
    /// Only visible cells, as the others cannot be shown at those points.
    bool getCellsAt(const std::vector<QGeoCoordinate> &points, ChartCells &cells) const override;

private:
    ChartCells select(const std::function<bool(const CellRecord &)> &wanted) const;

    std::shared_ptr<const CurrentCharts> m_charts;
    QString m_name;
};

} // namespace host
