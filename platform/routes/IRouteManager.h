#pragma once

#include "platform/engine/IChartCell.h"
#include "platform/engine/ISceneClient.h"
#include "platform/engine/S57Codes.h"
#include "platform/routes/IRouteBuilder.h"
#include "platform/routes/IRouteEditor.h"
#include "platform/routes/IVoyageParameters.h"
#include "platform/routes/Route.h"
#include "platform/routes/SearchPatternParams.h"

/// Draws, checks and monitors routes. Any thread. It works on its own copy of a route, taken during the call; calls
/// that ask the charts block while these are read.
class IRouteManager : public ISceneClient
{
public:
    /// Routes are told apart by uid; showing one again redraws it.
    virtual bool showRoute(const RouteSP &route) = 0;
    /// True also when the route was not shown.
    virtual bool hideRoute(const RouteSP &route) = 0;

    /// Ends any edit that is open. Null for a null route.
    virtual std::shared_ptr<IRouteBuilder> startRouteEdit(const RouteSP &route) = 0;
    /// True also when no edit is open.
    virtual bool stopRouteEdit() = 0;
    virtual std::shared_ptr<IRouteEditor> getRouteEditor() = 0;

    /// Gives one result for each waypoint. On each side a leg is searched out to its cross-track limit or the minimum
    /// distance, whichever is greater. The answer depends neither on the scene, which may be null, nor on `fromEditor`.
    virtual bool checkRoute(ISDKScene *scene, const RouteSP &route, const GroundCheckFilterMap &filters,
                            const std::vector<FeatureClassCodeEnum> &excludedClasses, bool fromEditor,
                            double safetyDepthM, double safetyContourM, double safetyHeightM, double minimumDistanceNm,
                            WaypointCheckResults &results) const = 0;
    /// For each leg the installed cells that it crosses, the most detailed first. The date does not narrow them.
    virtual bool getRouteCoverageDatasets(const RouteSP &route, quint64 startSecs,
                                          std::vector<ChartCells> &groups) const = 0;
    /// For each leg the least charted depth in its corridor, in metres; 0 where none is charted.
    virtual bool getLegDepths(const RouteSP &route, std::vector<double> &depthsM) const = 0;

    /// Always posts the event that carries the StartVoyageResult. Waypoint 0 means the leg nearest to the ship.
    virtual bool startVoyage(const RouteSP &route, unsigned waypointIndex) = 0;
    /// Always posts the event that ends a voyage.
    virtual bool stopVoyage() = 0;
    /// Moves the monitoring on to the ship's present position. `prediction` may be null. False without a voyage or a
    /// position.
    virtual bool getVoyageParameters(const std::shared_ptr<VoyagePredictParameters> &prediction,
                                     IVoyageParametersSP &parameters) = 0;

    /// Fills in the name, the creation time and the waypoints. False for parameters that give no route.
    virtual bool createSearchPatternRoute(const SearchPatternParams &parameters, Route *route) const = 0;
};
