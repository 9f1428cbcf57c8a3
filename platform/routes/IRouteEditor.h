#pragma once

#include <QGeoCoordinate>
#include <QRectF>

#include <memory>
#include <vector>

/// A part of the edited route, as found on the chart.
struct RouteElement {
    /// The values are also the bits of a search mask.
    enum Type : int { None = 0, Waypoint = 1, Leg = 2, EventMark = 4, AnyType = 15 };

    int type = None;
    QGeoCoordinate position; ///< for a leg, its point nearest to the search
    quint32 index = 0;       ///< of the waypoint; for a leg, of its first one
    qint64 eventMarkId = 0;
};

/// The edited route on the chart. Any thread.
class IRouteEditor
{
public:
    virtual ~IRouteEditor() = default;

    /// Searches the circle through the corners of `area`, which is in (longitude, latitude) and may have negative
    /// sides. Waypoints come first, then event marks, then legs, each kind nearest first. False when nothing is found.
    virtual bool findElements(int typeMask, const QRectF &area,
                              std::vector<std::shared_ptr<RouteElement>> &elements) const = 0;
    virtual void highlightPoint(const QGeoCoordinate &position) = 0;
    virtual void clearHighlight() = 0;
    /// Where a waypoint made on the open chart belongs; false while no route is edited.
    virtual bool getNewPointIndex(unsigned &index) const = 0;
};
