#pragma once

#include "host/engine/chart/ChartLibrary.h"
#include "platform/engine/ISencManager.h"

namespace host {

/// The chart library as the module sees it. Any thread.
class SencManager : public ISencManager
{
public:
    explicit SencManager(std::shared_ptr<ChartLibrary> library) : m_library(std::move(library)) {}

    /// Every scene follows the library by itself.
    void setScenes(const std::vector<ISDKScene *> &) override {}

    bool getDataSets(std::vector<std::shared_ptr<IChartDataSet>> &dataSets) const override;
    bool showCells(const ChartCells &cells) override { return setVisible(cells, true); }
    bool hideCells(const ChartCells &cells) override { return setVisible(cells, false); }
    bool getObjectInspectorInfo(ISDKScene *scene, const QGeoCoordinate &first, const QGeoCoordinate &second,
                                ObjectInspectorInfo &info) const override;

private:
    bool setVisible(const ChartCells &cells, bool visible);

    const std::shared_ptr<ChartLibrary> m_library;
};

} // namespace host
