#pragma once

#include <QGeoCoordinate>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class IChartCell;

/// Where a position lies along a waterway. A distance of 0 means that the chart does not tell.
struct DistanceMarkInfo {
    bool isRelative = false; ///< the distance is in metres from the named mark, not in kilometres of the waterway
    double distance = 0;
    std::wstring name;
};

/// What the charts of a scene say about a place. May be called from any thread.
class ISceneInfo
{
public:
    virtual ~ISceneInfo() = default;

    /// The cells that cover any of the points, the one in use first. No points mean the cells in view.
    virtual bool getCellsAt(const std::vector<QGeoCoordinate> &points,
                            std::vector<std::shared_ptr<IChartCell>> &cells) const = 0;
    virtual bool containsPosition(const QGeoCoordinate &position) const = 0;
    /// How many times larger than it was compiled the cell in use is drawn; 0 off all cells.
    virtual bool getOverScale(const QGeoCoordinate &position, double &factor) const = 0;
    /// The name of the smallest named water area around a position, empty when there is none.
    virtual bool getAreaName(bool national, const QGeoCoordinate &position, QString &name) const = 0;
    virtual bool getDistanceMark(const QGeoCoordinate &position, DistanceMarkInfo &mark) const = 0;
};
