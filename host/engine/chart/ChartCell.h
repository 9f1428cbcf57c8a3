#pragma once

#include "host/engine/chart/ChartLibrary.h"
#include "platform/engine/IChartCell.h"

namespace host {

/// An installed cell as the module sees it. It follows the library's changes; once the cell is removed it answers as
/// it did when it was made. Any thread.
class ChartCell : public IChartCell
{
public:
    ChartCell(std::shared_ptr<const CurrentCharts> charts, CellRecordPtr record);

    CellRecordPtr record() const;

    bool getName(QString &name) const override;
    bool getAlias(QString &alias) const override;
    bool getDatasetName(QString &name) const override;
    bool getAttributeValue(CellAttribute id, QVariant &value) const override;
    CellKind getCellKind() const override;
    bool getActualStatus(CellStatus &status, qint64 nowMs) const override;
    bool isOutdated(bool &outdated) const override;
    bool isVisible() const override;
    bool isReadable() const override;
    bool isSameCell(const std::shared_ptr<IChartCell> &other) const override;
    bool getUpdateHistory(qint64 fromMs, qint64 toMs, std::vector<DatasetUpdateInfo> &updates) const override;

private:
    std::shared_ptr<const CurrentCharts> m_charts;
    CellRecordPtr m_record;
};

} // namespace host
