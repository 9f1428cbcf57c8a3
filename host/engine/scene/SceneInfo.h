#pragma once

#include "host/engine/chart/ChartLibrary.h"
#include "platform/engine/IChartCell.h"
#include "platform/engine/ISceneInfo.h"

namespace host {

class Scene;

/// Answers from a scene's view and charts as they are at the time of each question. Any thread.
class SceneInfo : public ISceneInfo
{
public:
    SceneInfo(std::shared_ptr<const Scene> scene, std::shared_ptr<const CurrentCharts> charts);

    bool getCellsAt(const std::vector<QGeoCoordinate> &points, ChartCells &cells) const override;
    bool containsPosition(const QGeoCoordinate &position) const override;
    bool getOverScale(const QGeoCoordinate &position, double &factor) const override;
    bool getAreaName(bool national, const QGeoCoordinate &position, QString &name) const override;
    bool getDistanceMark(const QGeoCoordinate &position, DistanceMarkInfo &mark) const override;

private:
    std::shared_ptr<const Scene> m_scene;
    std::shared_ptr<const CurrentCharts> m_charts;
};

} // namespace host
