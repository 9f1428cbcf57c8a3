#pragma once

#include "host/engine/layers/Overlay.h"
#include "host/engine/routes/RouteDrawing.h"
#include "platform/routes/IRouteEditor.h"

#include <atomic>
#include <map>

namespace host {

using RouteDrawingPtr = std::shared_ptr<const RouteDrawing>;

/// The shown routes, the monitored one and the edited one on the chart, and the finding of the edited one's parts.
/// Any thread.
class RoutesOverlay : public Overlay, public IRouteEditor
{
public:
    RoutesOverlay() : Overlay(Stacking::Routes) {}

    void show(const Route &route);
    void hide(const std::wstring &uid);
    /// Null for none.
    void setEdited(RouteDrawingPtr drawing);
    void setMonitored(RouteDrawingPtr drawing);
    void setActiveWaypoint(size_t index);

    void paint(OverlayCanvas &canvas) const override;

    bool findElements(int typeMask, const QRectF &area,
                      std::vector<std::shared_ptr<RouteElement>> &elements) const override;
    void highlightPoint(const QGeoCoordinate &position) override;
    void clearHighlight() override { highlightPoint({}); }
    bool getNewPointIndex(unsigned &index) const override;

private:
    Guarded<std::map<std::wstring, RouteDrawingPtr>> m_shown;
    Guarded<RouteDrawingPtr> m_edited;
    Guarded<RouteDrawingPtr> m_monitored;
    Guarded<QGeoCoordinate> m_highlight;
    std::atomic<size_t> m_activeWaypoint = 0;
};

} // namespace host
