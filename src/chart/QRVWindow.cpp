/*
 * Sets up the main and overview chart scenes once a graphics context exists, then keeps them in
 * step with the settings and the ship. onOpenGLContextCreated drives the setup in a single pass,
 * from the scenes and their layers to the managers, the poll timer and the state machine. Later
 * work comes from signals and from the timer of window 0, whose slot packs the GUI state into a
 * SceneQuery and runs the collection as a job. The job also feeds the logbook, and its report goes
 * to showReport. A scene pointer stays null when its item is not found.
 */
#include "chart/QRVWindow.h"

#include "chart/SceneAccess.h"
#include "chart/SceneReport.h"
#include "chart/motion/MainSceneMotionModeStrategy.h"
#include "chart/motion/OverviewSceneMotionModeStrategy.h"
#include "chart/states/StateMachine.h"
#include "core/Log.h"
#include "core/ecsUtils.h"
#include "ownship/navigation/NavigationWidgetModel.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/engine/IOverlayManager.h"
#include "platform/engine/IOwnShipManager.h"
#include "platform/engine/ISdkManager.h"
#include "platform/engine/ISencManager.h"
#include "platform/engine/ITargetManagers.h"
#include "platform/engine/IUserObjectsManager.h"
#include "platform/logbook/ILogBook.h"
#include "platform/routes/IRouteManager.h"
#include "platform/support/Clock.h"
#include "radar/AppModeManager.h"
#include "radar/RadarSensorSettingsModel.h"
#include "routes/VoyageProcessor.h"
#include "settings/Settings.h"
#include "workstation/SystemStatusModel.h"

#include <QOpenGLContext>

namespace qorvanta::ecs::gui {

using settings::ChartOrientation;
using settings::ChartSettings;
using settings::CommonData;
using settings::EcsSettings;
using vessel::OwnShip;

namespace {

constexpr int kSceneInfoPeriodMs = 2000;

/// Applies a setting now and whenever it changes.
template <class Apply>
void follow(EcsSettings::Key setting, const QObject *context, Apply apply)
{
    apply(settings::get(setting));
    settings::watch({setting}, context, apply);
}

// A field left unset keeps what the status showed before. An empty cell name is a value, not an
// absence, and is passed on.
void showInStatus(const SceneReport &report, SystemStatusModel &status)
{
    if (report.isAbove85)
        status.setIsScreenLatAbove85(*report.isAbove85);
    // A factor above 1 raises the flag: 1.5 is passed as (true, 1.5), while 1.0 is passed as
    // (false, 1.0).
    if (report.overScale)
        status.setOverScaleInfo(*report.overScale > 1, *report.overScale);
    if (report.isOfficial)
        status.setIsEncUnderOwnshipOfficial(*report.isOfficial);
    if (report.outdatedCell)
        status.setSse27EncName(*report.outdatedCell);
    if (report.expiredCell)
        status.setSse25EncName(*report.expiredCell);
    if (report.isShipOffCharts)
        status.setIsOwnShipOffCharts(*report.isShipOffCharts);
    if (report.cellInUse)
        status.setEncInUse(*report.cellInUse);
    if (const auto &better = report.betterScale)
        status.setBetterScaleInfo(better->available, better->cellName, better->scale);
}

// Looks both models up again for each report, as either may be null; one missing model does not
// hold back the other.
void showReport(const SceneReport &report)
{
    if (auto *status = guiModel<SystemStatusModel>())
        showInStatus(report, *status);
    auto *navigation = guiModel<NavigationWidgetModel>();
    if (navigation && report.areaName)
        navigation->setAreaName(*report.areaName);
    if (navigation && report.distanceMark)
        navigation->setDistMark(*report.distanceMark);
}

/// Whether a chart is installed and none covers the place: a view there would open on an empty sea.
bool missesTheCharts(const QGeoCoordinate &place)
{
    const auto sdk = app().getSDKManager();
    const ISencManager *senc = sdk ? sdk->getSencManager() : nullptr;
    std::vector<std::shared_ptr<IChartDataSet>> dataSets;
    // Without a list of data sets nothing can be said about coverage, and the answer false lets
    // the stored view be restored.
    if (!senc || !senc->getDataSets(dataSets))
        return false;
    bool anyInstalled = false;
    // One covering cell in any data set settles the answer. The loop cannot stop at the first
    // installed chart, because a later data set may still cover the place.
    for (const auto &dataSet : dataSets) {
        ChartCells cells;
        if (dataSet && dataSet->getCellsAt({place}, cells) && !cells.empty())
            return false;
        // Emptied so that leftovers of the lookup by place are not taken for installed charts.
        cells.clear();
        anyInstalled = anyInstalled || (dataSet && dataSet->getCells({}, cells) && !cells.empty());
    }
    return anyInstalled;
}

} // namespace

QRVWindow::QRVWindow(QWindow *parent) : QQuickWindow(parent), m_stateMachine(new StateMachine(this))
{
    // Queued: the context can appear in the middle of a frame, or before the module has finished starting.
    connect(this, &QQuickWindow::openglContextCreated, this, &QRVWindow::onOpenGLContextCreated, Qt::QueuedConnection);
    // The connection alone does nothing yet: onOpenGLContextCreated starts the timer, and only in
    // window 0.
    connect(&m_pollTimer, &support::Timer::timeout, this, &QRVWindow::asyncCollectSceneInfo);
}

bool QRVWindow::activateState(StateType state)
{
    return m_stateMachine->activateState(state);
}

// The cast picks the StateType overload; passing the int on would call this method again without
// end. The number is not checked here, and the trace is written whether or not the state was
// accepted.
void QRVWindow::activateState(int state)
{
    activateState(StateType(state));
    ECS_TRACE << "ACTIVATE STATE:" << state;
}

void QRVWindow::deactivateState()
{
    m_stateMachine->deactivateState();
}

StateType QRVWindow::getCurrentStateType() const
{
    return m_stateMachine->getCurrentStateType();
}

// Steps through the values from 0 to RouteUp, the last one offered. From RouteUp the sum equals
// kOrientationsOffered, so the remainder is 0 and the cycle starts over. With no voyage activated,
// a step that would land on RouteUp goes to NorthUp instead. Without a voyage processor the
// setting stays as it is.
void QRVWindow::checkoutChartOrientation()
{
    const voyage::VoyageProcessor *voyages = app().GetVoyageProcessor();
    if (!voyages)
        return;
    constexpr int kOrientationsOffered = int(ChartOrientation::RouteUp) + 1;
    auto next = ChartOrientation((settings::get(EcsSettings::CHART_ORIENTATION).toInt() + 1) % kOrientationsOffered);
    if (next == ChartOrientation::RouteUp && !voyages->isVoyageActivated())
        next = ChartOrientation::NorthUp;
    settings::set(EcsSettings::CHART_ORIENTATION, next);
}

double QRVWindow::getSceneBestScale(QObject *scene) const
{
    double scale = qQNaN();
    // QML may pass any object; one that is not an IScene becomes null here, and the caller gets
    // the preset NaN.
    const auto *item = qobject_cast<IScene *>(scene);
    ECS_REQUIRE(item, "iscene nullptr", return scale);
    ECS_REQUIRE(item->sdkScene(), "sdkScene nullptr", return scale);
    item->sdkScene()->getBestScale(scale);
    return scale;
}

// Stores the compilation scale of the first cell at the centre, or 0 to switch the mode off. With
// a first cell compiled at 1:50000 the setting becomes 50000. Each failure returns false before
// the store is touched, so the earlier setting stays in force.
bool QRVWindow::setChartFixScaleEnabled(bool enabled)
{
    double scale = 0;
    if (enabled) {
        const FoundScene scene = findScene(kMainScene, "scene is nullptr", "sdkScene is nullptr");
        const std::shared_ptr<ISceneInfo> info = scene ? scene.engine->getChartInfo() : nullptr;
        QGeoCoordinate center;
        if (!info || !scene.engine->getCenter(center))
            return false;
        ChartCells cells;
        ECS_REQUIRE(info->getCellsAt({center}, cells), "failed to get cells", return false);
        if (cells.empty() || !cells.front()->getAttributeValueT(CellAttribute::CompilationScale, scale))
            return false;
    }
    settings::set(ChartSettings::FIX_CHART_SCALE, scale);
    return true;
}

// Emits nothing without an own ship. The bearing runs from the ship to the cursor, in degrees
// clockwise from true north, and a distance of 1852 m is reported as 1.
void QRVWindow::setCursorGeoPosition(const QGeoCoordinate &position)
{
    const OwnShip *ship = app().GetOwnShip();
    if (!ship)
        return;
    const QGeoCoordinate from = ship->position();
    emit cursorGeoPositionChanged(position, from.azimuthTo(position),
                                  ecsUtils::convertMetersToNm(from.distanceTo(position)));
}

void QRVWindow::onOpenGLContextCreated(QOpenGLContext *context)
{
    // The scenes outlast a context: they are set up once.
    if (getCurrentStateType() != StateType::None)
        return;
    GuiBase *gui = app().GetGui();
    ECS_REQUIRE(gui, "gui nullptr", return);

    // Comes before the layers, the parameters and the managers, since all of these reach the
    // engine through the two pointers set here.
    m_mainScene = initializeScene(kMainScene, context);
    m_overviewScene = initializeScene(kOverviewScene, context);
    createMainSceneCustomLayers();
    createOverviewSceneCustomLayers();
    loadScenesParameters();

    // Without the engine manager the error is logged and the setup goes on; the scenes then have
    // no motion strategies and no manager knows them.
    if (const std::shared_ptr<ISdkManager> sdk = app().getSDKManager()) {
        createMotionStrategy<MainSceneMotionModeStrategy>(m_mainScene);
        createMotionStrategy<OverviewSceneMotionModeStrategy>(m_overviewScene);
        handScenesToManagers(*sdk);
    } else {
        ECS_ERROR << "sdk is nullptr";
    }

    // The number defaults to 0, so a secondary window must be given its own before this queued
    // slot runs, or it polls as well.
    if (m_number == 0)
        m_pollTimer.start(kSceneInfoPeriodMs);
    // Has to leave StateType::None behind: the test at the top of this slot recognises a finished
    // setup by the current state.
    m_stateMachine->initialize();
    if (AppModeManager *modes = app().GetAppModeManager())
        modes->activateMode(settings::as<AppModeManager::AppModeEnum>(EcsSettings::APPLICATION_MODE));
    // Emitted last, so that listeners find the scenes, their layers and the mode already set up.
    emit gui->scenesReady();
}

IScene *QRVWindow::initializeScene(const QString &name, QOpenGLContext *context)
{
    auto *scene = findChild<IScene *>(name);
    if (!scene)
        return nullptr;
    // The direct connections below keep the handlers on the thread that emits the signals. With
    // the threaded render loop that is the render thread, where the graphics context is current; a
    // queued call would arrive outside the frame.
    scene->init(context);
    connect(this, &QQuickWindow::beforeRendering, scene, &IScene::beforeRender, Qt::DirectConnection);
    connect(this, &QQuickWindow::afterRendering, scene, &IScene::afterRender, Qt::DirectConnection);
    return scene;
}

// The list has two entries in every case, with null holding the place of a missing scene, because
// callers take the main scene with front().
std::vector<ISDKScene *> QRVWindow::engineScenes() const
{
    return {m_mainScene ? m_mainScene->sdkScene() : nullptr, m_overviewScene ? m_overviewScene->sdkScene() : nullptr};
}

bool QRVWindow::createMainSceneCustomLayers()
{
    ECS_REQUIRE(m_mainScene, "main scene is nullptr", return false);
    ECS_REQUIRE(m_mainScene->sdkScene(), "sdk scene is nullptr", return false);
    // Relies on the Layer values running without gaps from 0 to kLayerCount - 1.
    for (int index = 0; index < kLayerCount; ++index)
        m_mainScene->sdkScene()->createCustomLayer(Layer(index));
    return true;
}

bool QRVWindow::createOverviewSceneCustomLayers()
{
    ECS_REQUIRE(m_overviewScene, "overview scene is nullptr", return false);
    ECS_REQUIRE(m_overviewScene->sdkScene(), "sdk scene is nullptr", return false);
    m_overviewScene->sdkScene()->createCustomLayer(Layer::Markers);
    return true;
}

// Brings both scenes to the stored state: display settings first, then the views. A missing chart
// store is logged and does not stop the rest, but without any settings object nothing is applied.
void QRVWindow::loadScenesParameters()
{
    ECS_REQUIRE(app().GetSettings(), "settings is nullptr", return);
    if (auto *chart = settings::store<ChartSettings>())
        chart->loadSettings();
    else
        ECS_ERROR << "chartSettings is nullptr";
    followSettings();
    restoreViews();

    // From here on only the main scene is concerned: the ship's parameters and the radar overlay
    // are not set on the overview.
    ISDKScene *scene = engineScenes().front();
    if (!scene)
        return;
    followOwnShip(scene);
    if (const auto *radar = guiModel<RadarSensorSettingsModel>())
        scene->setSceneParameter(PortrayalParameterScene::PP_RadarOverlay, radar->isRadarLayerOn());
}

void QRVWindow::followSettings()
{
    static constexpr std::pair<EcsSettings::Key, DisplayParameter> kDisplaySettings[] = {
        {EcsSettings::SYSTEM_DISPLAY_PALETTE, DisplayParameter::Palette},
        {EcsSettings::UNITS_DISTANCE, DisplayParameter::DistanceUnit},
        {EcsSettings::UNITS_SMALL_DISTANCE, DisplayParameter::SmallDistanceUnit},
    };

    // The callbacks hold raw engine pointers, so the scene item that owns the engine scene is
    // given as their context.
    for (IScene *item : {m_mainScene, m_overviewScene}) {
        ISDKScene *scene = item ? item->sdkScene() : nullptr;
        if (!scene)
            continue;
        for (const auto &[setting, parameter] : kDisplaySettings)
            follow(setting, item,
                   [scene, id = parameter](const QVariant &value) { scene->setDisplayParameter(id, value); });
        // This window creates only the Markers layer for the overview, so the layer asked for here
        // may be absent from it.
        if (ILayer *layer = scene->getLayer(Layer::SulvaneTargets))
            follow(EcsSettings::SULVANE_TARGETS_SHOW, item,
                   [layer](const QVariant &shown) { layer->setVisible(shown.toBool()); });
    }
}

void QRVWindow::restoreViews()
{
    ECS_REQUIRE(settings::store<CommonData>(), "commonSettings is nullptr", return);
    // Both are read first: a scene reports each change back into the store.
    const QVariantMap scales = settings::get(CommonData::SCENES_SCALES).toMap();
    const QVariantMap positions = settings::get(CommonData::SCENES_POSITION).toMap();
    for (const IScene *item : {m_mainScene, m_overviewScene}) {
        if (!item || !item->sdkScene())
            continue;
        // A position is stored as latitude and longitude with a semicolon between them:
        // "59.5;10.25" gives latitude 59.5 and longitude 10.25. An entry that does not split into
        // two parts leaves the centre invalid; the scale is then still restored and the centre is
        // left alone.
        const QStringList parts = positions[item->objectName()].toString().split(';');
        const QGeoCoordinate centre =
            parts.size() == 2 ? QGeoCoordinate(parts[0].toDouble(), parts[1].toDouble()) : QGeoCoordinate();
        // Left alone, the engine shows all the installed charts until the own ship's position moves the view.
        if (centre.isValid() && missesTheCharts(centre))
            continue;
        if (scales.contains(item->objectName()))
            item->sdkScene()->setScale(scales[item->objectName()].toDouble());
        if (centre.isValid())
            item->sdkScene()->setCenter(centre);
    }
}

// Must be given the engine scene of m_mainScene, since that item is the context of both
// connections. Qt removes them when the item or the ship is destroyed, so the captured pointers
// are not used after that.
void QRVWindow::followOwnShip(ISDKScene *scene)
{
    using enum PortrayalParameterScene;
    const OwnShip *ship = app().GetOwnShip();
    ECS_REQUIRE(ship, "ownship nullptr", return);

    // The length is the sum of the two ccrp values: 120 and 30 give 150. It is computed anew at
    // each dimensionsChanged.
    const auto setLength = [scene, ship] { scene->setSceneParameter(PP_OwnShipLength, ship->ccrpA() + ship->ccrpB()); };
    // The current values are set by hand, because the signals connected below report only later
    // changes.
    scene->setSceneParameter(PP_UseOwnShipPosition, true);
    scene->setSceneParameter(PP_OwnShipPosition, QVariant::fromValue(ship->position()));
    setLength();
    connect(ship, &OwnShip::dimensionsChanged, m_mainScene, setLength);
    connect(ship, &OwnShip::positionChanged, m_mainScene, [scene](double latitude, double longitude) {
        scene->setSceneParameter(PP_OwnShipPosition, QVariant::fromValue(QGeoCoordinate(latitude, longitude)));
    });
}

// Keeps no pointer to the strategy, which hears of new sizes through the two signals. Resizing
// both ways emits both of them, so sceneResized has to cope with being called twice for one resize
// and with seeing one side changed before the other.
template <class Strategy>
void QRVWindow::createMotionStrategy(IScene *scene)
{
    if (!scene || !scene->sdkScene())
        return;
    auto *strategy = new Strategy(scene->sdkScene(), this);
    connect(scene, &QQuickItem::heightChanged, strategy, &Strategy::sceneResized);
    connect(scene, &QQuickItem::widthChanged, strategy, &Strategy::sceneResized);
}

// Both lists can contain null, as engineScenes keeps the place of a missing scene. A missing
// manager is logged and skipped: the return leaves only the lambda, and the next manager still
// gets its scenes.
void QRVWindow::handScenesToManagers(const ISdkManager &sdk)
{
    const std::vector<ISDKScene *> both = engineScenes();
    const std::vector<ISDKScene *> mainOnly = {both.front()};
    const auto hand = [](ISceneClient *manager, const std::vector<ISDKScene *> &scenes, const char *missingText) {
        ECS_REQUIRE(manager, missingText, return);
        manager->setScenes(scenes);
    };
    hand(sdk.getSencManager(), both, "sencManager is nullptr");
    hand(sdk.getUserObjectsManager(), both, "uoManager is nullptr");
    hand(sdk.getOwnShipManager(), both, "ownshipManager is nullptr");
    hand(sdk.getRoutesManager(), mainOnly, "routesManager is nullptr");
    hand(sdk.getAisManager(), mainOnly, "aisManager is nullptr");
    hand(sdk.getArpaManager(), mainOnly, "arpaManager is nullptr");
    hand(sdk.getOverlayManager(), mainOnly, "overlayManager is nullptr");
}

void QRVWindow::asyncCollectSceneInfo()
{
    // A tick that comes while the previous collection is still running is dropped, not queued, so
    // slow collections do not pile up.
    if (!m_mainScene || m_poll.busy())
        return;
    ECS_REQUIRE(m_mainScene->sdkScene(), "sdk scene is nullptr", return);
    const OwnShip *ship = app().GetOwnShip();
    // Item sizes, the ship's position and the time are read here on the GUI thread and copied, so
    // that the job need not touch the items or the ship.
    const SceneQuery query{.scene = m_mainScene->sdkScene(),
                           .sdk = app().getSDKManager(),
                           .sceneSize = QSize(int(m_mainScene->width()), int(m_mainScene->height())),
                           .ownShip = ship ? ship->position() : QGeoCoordinate(),
                           .nowMs = support::Clock::nowMs()};
    // The first function does the collecting and the logbook write inside the job; the second
    // receives the finished report and updates the GUI models.
    m_poll.run(
        [this, query] {
            SceneReport report = collectSceneReport(query);
            if (report.cellUnderShip)
                writeEncUnderOwnship(report.cellUnderShip);
            return report;
        },
        showReport);
}

// Needs a non-null cell. Returns true both for a record written and for a cell that needs none,
// false when the logbook is missing, closed or refuses the record.
bool QRVWindow::writeEncUnderOwnship(const std::shared_ptr<IChartCell> &cell)
{
    const std::shared_ptr<ILogBook> logbook = app().getLogBook();
    // Both tests come before the name is noted, so a cell met while the logbook is closed is still
    // recorded once it opens.
    ECS_REQUIRE(logbook, "logbook is nullptr", return false);
    ECS_REQUIRE(logbook->isOpen(), "LogBook is closed", return false);
    // Stands in for the name when the cell does not supply one; unnamed cells met in a row
    // therefore count as the same cell.
    QString name = tr("n/d");
    cell->getName(name);
    // Noted before the write, so that a record that the logbook refuses is not tried every two seconds.
    if (std::exchange(m_lastWrittenCell, name) == name)
        return true;
    return logbook->addEncRecord(encRecordOf(*cell, name));
}

} // namespace qorvanta::ecs::gui
