/*
 * Declares the route manager that the chart engine offers through the platform's interface. The
 * charts, own ship, event poster and overlay are fixed at construction; what changes, the edit and
 * the voyage, is kept in two guarded slots.
 */
#pragma once

#include "host/engine/EventPoster.h"
#include "host/engine/layers/Guarded.h"
#include "host/engine/routes/VoyageMonitor.h"
#include "platform/routes/IRouteManager.h"

#include <optional>

namespace host {

// Held only through shared pointers, so names suffice here. VoyageMonitor is held by value in an
// optional and needs its full definition.
class CurrentCharts;
class OwnShip;
class RouteBuilder;
class RoutesOverlay;

/// The chart engine's routes: those on the chart, the edit, the check and the voyage. Any thread.
class RouteManager : public IRouteManager
{
public:
    RouteManager(std::shared_ptr<const CurrentCharts> charts, std::shared_ptr<const OwnShip> ownShip, EventPoster post);

    void setScenes(const std::vector<ISDKScene *> &scenes) override;
    bool showRoute(const RouteSP &route) override;
    bool hideRoute(const RouteSP &route) override;

    std::shared_ptr<IRouteBuilder> startRouteEdit(const RouteSP &route) override;
    bool stopRouteEdit() override;
    std::shared_ptr<IRouteEditor> getRouteEditor() override;

    bool checkRoute(ISDKScene *scene, const RouteSP &route, const GroundCheckFilterMap &filters,
                    const std::vector<FeatureClassCodeEnum> &excludedClasses, bool fromEditor, double safetyDepthM,
                    double safetyContourM, double safetyHeightM, double minimumDistanceNm,
                    WaypointCheckResults &results) const override;
    bool getRouteCoverageDatasets(const RouteSP &route, quint64 startSecs,
                                  std::vector<ChartCells> &groups) const override;
    bool getLegDepths(const RouteSP &route, std::vector<double> &depthsM) const override;

    bool startVoyage(const RouteSP &route, unsigned waypointIndex) override;
    bool stopVoyage() override;
    // Not const, as each call also advances the voyage.
    bool getVoyageParameters(const std::shared_ptr<VoyagePredictParameters> &prediction,
                             IVoyageParametersSP &parameters) override;

    bool createSearchPatternRoute(const SearchPatternParams &parameters, Route *route) const override;

private:
    ShipMotion shipMotion() const;
    // Call only while holding the lock of m_voyage: the reference is to the guarded value itself.
    StartVoyageResult beginVoyage(std::optional<VoyageMonitor> &voyage, const RouteSP &route, unsigned waypointIndex);

    const std::shared_ptr<const CurrentCharts> m_charts;
    const std::shared_ptr<const OwnShip> m_ownShip;
    const EventPoster m_post;
    // Created with the manager, passed to every builder and handed out as the route editor.
    const std::shared_ptr<RoutesOverlay> m_overlay;
    // Null while no route is being edited.
    Guarded<std::shared_ptr<RouteBuilder>> m_builder;
    // Empty while no voyage runs. The overlay's monitored route is changed under this lock too, so
    // the two stay in step.
    Guarded<std::optional<VoyageMonitor>> m_voyage;
};

} // namespace host
