#pragma once

// SKELETON

#include "platform/engine/ISceneClient.h"

#include <QGeoCoordinate>
#include <QRectF>

#include <memory>
#include <vector>

/// A part of the edited route, as found on the chart.
struct RouteElement {
    /// The values are also the bits of a search mask.
    enum Type : int { None = 0, Waypoint = 1, Leg = 2, EventMark = 4, AnyType = 15 };

    int type = None;
    QGeoCoordinate position;
    quint32 index = 0; ///< of the waypoint; for a leg, of its first one
    qint64 eventMarkId = 0;
};

/// The edited route on the chart.
class IRouteEditor
{
public:
    virtual ~IRouteEditor() = default;

    /// `area` is in (longitude, latitude); its width and height may be negative.
    virtual bool findElements(int typeMask, const QRectF &area,
                              std::vector<std::shared_ptr<RouteElement>> &elements) const = 0;
    virtual void highlightPoint(const QGeoCoordinate &position) = 0;
    virtual void clearHighlight() = 0;
    virtual bool getNewPointIndex(unsigned &index) const = 0;
};

class IRouteManager : public ISceneClient
{
public:
    virtual std::shared_ptr<IRouteEditor> getRouteEditor() = 0;
};
