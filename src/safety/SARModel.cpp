/*
 * Keeps the person-overboard mark in step with the alarm, the settings and the other workstations,
 * and prepares the input for search routes. The commence point and the search area are edited on
 * the geometry edit layer and otherwise shown on the SAR layer; setActiveState switches between
 * the two. Area edits go to a working copy until they are saved. Route generation uses the saved
 * area, together with the values from the panel.
 */
#include "safety/SARModel.h"

#include "chart/QRVWindow.h"
#include "core/GuiBase.h"
#include "core/MainScene.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/engine/IOwnShipManager.h"
#include "platform/engine/ISdkManager.h"
#include "platform/engine/ToolLayers.h"
#include "platform/framework/IEventDispatcher.h"
#include "platform/routes/IRouteManager.h"
#include "platform/routes/SearchPatternParams.h"
#include "platform/safety/SafetyLayers.h"
#include "platform/support/Clock.h"
#include "platform/support/Notify.h"
#include "routes/Routes.h"
#include "settings/Settings.h"

namespace qorvanta::ecs::gui {

using qrv_sdk::ISARLayer;
using settings::EcsSettings;
using support::setAndNotify;

namespace {

constexpr int kAlertFlag = 1;
constexpr size_t kMinAreaPoints = 3;

/// The order of the values that the panel hands over.
enum PatternValue { Radius, TrackSpacing, LegBearing, Speed, Side, Latitude, Longitude, Pattern, PatternValueCount };

// Reads the list by PatternValue index, so the caller must have checked its size first, as
// btnGenerateRouteClicked does.
SearchPatternParams toParameters(const QVariantList &values, const std::vector<QGeoCoordinate> &area)
{
    SearchPatternParams parameters;
    parameters.patternType = values[Pattern].toInt();
    parameters.leftSide = values[Side].toInt() != 0;
    parameters.commencePoint = {values[Latitude].toDouble(), values[Longitude].toDouble()};
    parameters.legBearing = values[LegBearing].toDouble();
    parameters.searchSpeed = values[Speed].toDouble();
    parameters.searchRadius = values[Radius].toDouble();
    parameters.trackSpacing = values[TrackSpacing].toDouble();
    parameters.searchArea = area;
    return parameters;
}

QGeoCoordinate shipPosition()
{
    ECS_REQUIRE(app().GetOwnShip(), "ownship is nullptr", return {});
    return app().GetOwnShip()->position();
}

/// Invalid while the ship only stands where the last run left it: nobody must be searched for there.
QGeoCoordinate overboardPosition()
{
    const QGeoCoordinate position = shipPosition();
    return position.isValid() && app().GetOwnShip()->hasHadFix() ? position : QGeoCoordinate();
}

// Deactivating a mark resets only its flag, so this still gives the last marked position
// afterwards.
QGeoCoordinate storedMobPosition()
{
    return {settings::get(EcsSettings::MOB_LAT).toDouble(), settings::get(EcsSettings::MOB_LON).toDouble()};
}

IOwnShipManager *ownShipManager()
{
    const std::shared_ptr<ISdkManager> sdk = app().getSDKManager();
    if (!sdk)
        return nullptr;
    ECS_REQUIRE(sdk->getOwnShipManager(), "ownship manager is nullptr", return nullptr);
    return sdk->getOwnShipManager();
}

// Without a dispatcher the event is dropped and the mark stays local.
void tellOtherWorkstations(const MobEvent &event)
{
    if (const auto dispatcher = app().getEventDispatcher())
        dispatcher->post(Events::ManOverboard, event);
}

ISARLayer *getSARLayer()
{
    auto *layer = requireMainLayer<ISARLayer>(Layer::Sar);
    ECS_REQUIRE(layer, "sar layer is nullptr", return nullptr);
    return layer;
}

IGeometryEditLayer *editLayer()
{
    return requireMainLayer<IGeometryEditLayer>(Layer::GeometryEdit);
}

QRVWindow *chartWindow()
{
    ECS_REQUIRE(app().GetGui(), "gui is nullptr", return nullptr);
    QRVWindow *window = app().GetGui()->getWindow();
    ECS_REQUIRE(window, "window is nullptr", return nullptr);
    return window;
}

} // namespace

void SARModel::initialize()
{
    ECS_REQUIRE(app().GetSettings(), "Failed to initialize", return);
    // Goes through addMobImpl, so the mark and its alarm return, but nothing is written back or
    // sent to other workstations.
    if (settings::get(EcsSettings::MOB_ACTIVE).toBool())
        addMobImpl(storedMobPosition());
}

void SARModel::setIsMOBActive(bool active)
{
    setAndNotify(this, m_mobActive, active, &SARModel::isMOBActiveChanged);
}

void SARModel::setCommencePoint(const QGeoCoordinate &point)
{
    setAndNotify(this, m_commencePoint, point, &SARModel::commencePointChanged);
}

void SARModel::setState(int state)
{
    setAndNotify(this, m_state, state, &SARModel::stateChanged);
}

// Applies the same rule by which activateMOB() picks its position.
bool SARModel::isOwnShipPositionValid() const
{
    return overboardPosition().isValid();
}

bool SARModel::activateMOB()
{
    const QGeoCoordinate position = overboardPosition();
    if (!activateMOB(position.latitude(), position.longitude()))
        return false;
    // Sent only once the mark stands here. The overload with coordinates does not send, so a
    // position reported by another workstation is not echoed back.
    tellOtherWorkstations({position.latitude(), position.longitude(), true});
    return true;
}

bool SARModel::activateMOB(double lat, double lon)
{
    // A second activation is refused, which keeps the stored position at the first mark.
    if (m_mobActive || !addMobImpl({lat, lon}))
        return false;
    // The flag last: a power cut in between must not bring back a mark at the previous position.
    settings::set(EcsSettings::MOB_LAT, lat);
    settings::set(EcsSettings::MOB_LON, lon);
    settings::set(EcsSettings::MOB_ACTIVE, true);
    return true;
}

bool SARModel::deactivateMOB()
{
    // Without an active mark the manager stays null, so a repeated call returns false and sends
    // nothing.
    IOwnShipManager *manager = m_mobActive ? ownShipManager() : nullptr;
    if (!manager || !manager->removeManOverboard(IOwnShipManager::kManOverboardId))
        return false;
    // Reached only when the mark has really been removed; after a failure the flag, the alarm and
    // the setting all stay as they were.
    setIsMOBActive(false);
    tellOtherWorkstations({});
    settings::set(EcsSettings::MOB_ACTIVE, false);
    m_mobAlert.rectify();
    return true;
}

bool SARModel::addMobImpl(const QGeoCoordinate &position)
{
    IOwnShipManager *manager = ownShipManager();
    if (!manager || !manager->addManOverboard(position))
        return false;
    setIsMOBActive(true);
    // A failed alarm is logged but does not take the mark back: the result tells whether the mark
    // was added.
    if (!m_mobAlert.raise(bam::AlertPriority::Alarm, "POB", "Person over board", tr("Person overboard"), kAlertFlag))
        ECS_ERROR << "failed to raise mob alarm";
    return true;
}

// A state that cannot be started leaves the present one in force. Values outside the enum are
// stored without any effect on the chart.
void SARModel::setActiveState(int state)
{
    if (state == Normal)
        stopEditing();
    else if ((state == PickingCommencePoint || state == EditingSearchArea) && !startEditing(State(state)))
        return;
    // Stored last, because stopEditing has to see the state that is being left.
    setState(state);
}

bool SARModel::startEditing(State state)
{
    QRVWindow *window = chartWindow();
    IGeometryEditLayer *layer = editLayer();
    // Tested before anything is changed, so a failure leaves the layers and the working copy
    // alone.
    if (!window || !layer || !window->activateState(StateType::EditGeometry))
        return false;

    const bool isArea = state == EditingSearchArea;
    // Starting from the saved area means that saving without a change keeps it as it is.
    m_editedSearchArea = m_searchArea;
    layer->clear();
    layer->setGeometryType(isArea ? GeometryKind::Area : GeometryKind::Point);
    // The list is a temporary copy that lives as long as the loop. An area with three corners
    // fills the points 0 to 2, a commence point only point 0.
    for (unsigned index = 0; const QGeoCoordinate &point : isArea ? m_searchArea : std::vector{m_commencePoint})
        layer->setPoint(index++, point);
    // Hides the stored shapes while the edit layer shows them; stopEditing puts them back.
    if (ISARLayer *sarLayer = getSARLayer())
        sarLayer->clear();
    return true;
}

void SARModel::stopEditing()
{
    // The operator may have chosen another tool meanwhile; going back from that would return to the editing.
    QRVWindow *window = chartWindow();
    if (window && m_state > Normal && window->getCurrentStateType() == StateType::EditGeometry)
        window->deactivateState();
    // Also runs when nothing was being edited, which is how the shapes appear when the panel is
    // opened. It draws the saved area, never the working copy.
    if (ISARLayer *layer = getSARLayer()) {
        layer->setSearchArea(m_searchArea);
        layer->setCommencePoint(m_commencePoint);
    }
}

void SARModel::onWidgetVisibleChanged(bool visible)
{
    // A repeated notification with the same value does nothing, so it cannot end an edit in
    // progress.
    if (std::exchange(m_widgetVisible, visible) == visible)
        return;
    // Showing the panel leaves any editing state, and unsaved corners are lost.
    if (visible)
        setActiveState(Normal);
    else if (ISARLayer *layer = getSARLayer())
        layer->clear();
}

void SARModel::setChangedGeometry(const std::vector<QGeoCoordinate> &points)
{
    // An empty list empties the working copy, but is ignored while a commence point is being
    // picked. In the Normal state changes are ignored altogether.
    if (m_state == EditingSearchArea) {
        m_editedSearchArea = points;
    } else if (m_state == PickingCommencePoint && !points.empty()) {
        // The first point ends the picking. It must be stored before the change of state, since
        // stopEditing draws m_commencePoint.
        setCommencePoint(points.front());
        setActiveState(Normal);
    }
}

void SARModel::setCommenceFromOwnship()
{
    setCommentPointImpl(shipPosition());
}

void SARModel::setCommenceFromMOB()
{
    setCommentPointImpl(storedMobPosition());
}

void SARModel::setCommenceFromScene(const QGeoCoordinate &pt)
{
    setCommentPointImpl(pt);
}

void SARModel::setCommentPointImpl(const QGeoCoordinate &point)
{
    // An invalid point, such as the one from a missing ship, leaves the former commence point in
    // place.
    if (!point.isValid())
        return;
    setCommencePoint(point);
    if (ISARLayer *layer = getSARLayer())
        layer->setCommencePoint(point);
}

void SARModel::clearSearchArea()
{
    // The working copy is emptied only if the layer reports success, so that the two agree. The
    // saved area remains until saveEditSearchArea.
    if (IGeometryEditLayer *layer = editLayer(); layer && layer->clear())
        m_editedSearchArea.clear();
}

void SARModel::saveEditSearchArea()
{
    // Must come before the change of state, which draws m_searchArea.
    m_searchArea = m_editedSearchArea;
    setActiveState(Normal);
}

void SARModel::cancelEditSearchArea()
{
    // Nothing needs undoing: the saved area was not touched, and the next startEditing overwrites
    // the working copy.
    setActiveState(Normal);
}

double SARModel::getSpeedFromOwnship() const
{
    // A configured value, not the speed the ship is making now.
    return settings::get(settings::VesselSettings::ECONOMIC_SPEED).toDouble();
}

QVariantList SARModel::btnGenerateRouteClicked(const QVariantList &list)
{
    const std::shared_ptr<ISdkManager> sdk = app().getSDKManager();
    const IRouteManager *generator = sdk ? sdk->getRoutesManager() : nullptr;
    Routes *store = app().GetRoutes();
    // The size test protects the indexing in toParameters. Every failure answers with two values
    // as well, the second being an empty name.
    if (!generator || !store || list.size() != PatternValueCount)
        return {InternalError, QString()};
    const SearchPatternParams parameters = toParameters(list, m_searchArea);
    // Only the parallel track is held to a minimum area: with two saved corners it gives
    // AreaTooSmall, while other patterns go on to the generator.
    if (parameters.patternType == SearchPatternType::ParallelTrack && m_searchArea.size() < kMinAreaPoints)
        return {AreaTooSmall, QString()};

    // Read once, so that the uid and the time of change carry the same second.
    const qint64 nowSeconds = support::Clock::nowUtc().toSecsSinceEpoch();
    const auto route = std::make_shared<Route>();
    route->uid = std::to_wstring(nowSeconds);
    if (!generator->createSearchPatternRoute(parameters, route.get()))
        return {InternalError, QString()};
    route->timeChanged = nowSeconds;
    if (!store->addRoute(route))
        return {InternalError, QString()};
    // The name is read only after the generator has filled the route and the store has accepted
    // it.
    return {Created, QString::fromStdWString(route->name)};
}

} // namespace qorvanta::ecs::gui
