#pragma once

#include "platform/engine/IChartCell.h"
#include "platform/engine/ISceneClient.h"

struct ObjectInspectorInfo;

/// The installed charts. Any thread.
class ISencManager : public ISceneClient
{
public:
    virtual bool getDataSets(std::vector<std::shared_ptr<IChartDataSet>> &dataSets) const = 0;
    virtual bool showCells(const ChartCells &cells) = 0;
    virtual bool hideCells(const ChartCells &cells) = 0;
    /// What a scene's charts hold in the geographic rectangle of two opposite corners.
    virtual bool getObjectInspectorInfo(ISDKScene *scene, const QGeoCoordinate &first, const QGeoCoordinate &second,
                                        ObjectInspectorInfo &info) const = 0;
};
