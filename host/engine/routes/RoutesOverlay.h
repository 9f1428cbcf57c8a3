#pragma once

#include "host/engine/layers/Overlay.h"
#include "host/engine/routes/RouteDrawing.h"
#include "platform/routes/IRouteEditor.h"
#include "platform/support/BackgroundJobs.h"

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

    /// Returns at once: the lines of a long route are worked out on the pool, and it appears when they are.
    void show(const Route &route);
    void hide(const std::wstring &uid);
    /// Null for none. Its parts can be picked at once; its lines, which take longer, are worked out on the pool, and
    /// changes that come faster than that are drawn together.
    void setEdited(std::shared_ptr<const RouteGeometry> geometry);
    void setMonitored(RouteDrawingPtr drawing);
    void setActiveWaypoint(size_t index);

    void paint(OverlayCanvas &canvas) const override;

    bool findElements(int typeMask, const QRectF &area,
                      std::vector<std::shared_ptr<RouteElement>> &elements) const override;
    void highlightPoint(const QGeoCoordinate &position) override;
    void clearHighlight() override { highlightPoint({}); }
    bool getNewPointIndex(unsigned &index) const override;

private:
    struct Shown {
        std::map<std::wstring, RouteDrawingPtr> drawings;
        /// Counts the operator's requests for each route, so that a drawing finished late does not undo a later one.
        std::map<std::wstring, quint64> requests;
    };

    Guarded<Shown> m_shown;
    struct Edited {
        std::shared_ptr<const RouteGeometry> geometry; ///< the latest, which picks use
        RouteDrawingPtr drawing;                       ///< of it or of an earlier one
        bool isDrawing = false;
    };

    /// On the pool, until the drawing shows the latest geometry.
    void drawEdited();

    Guarded<Edited> m_edited;
    Guarded<RouteDrawingPtr> m_monitored;
    Guarded<QGeoCoordinate> m_highlight;
    std::atomic<size_t> m_activeWaypoint = 0;
    support::BackgroundJobs m_jobs;
};

} // namespace host
