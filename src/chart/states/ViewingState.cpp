/*
 * Implements the default chart tool and the input handling that other tools build on. Mouse and
 * touch events are reduced to two hooks, buttonDrag and buttonClicked, where a tap counts as a
 * left click and a long press as a right click. The press position separates clicks from drags,
 * the last drag position yields each panning step, and a single-shot timer detects the long press.
 * Deactivation must clear this state, since the next tool receives the rest of the gesture. A
 * custom button carries one pending action at a time.
 */
#include "chart/states/ViewingState.h"

#include "chart/QRVWindow.h"
#include "chart/SceneAccess.h"
#include "chart/states/StateMachine.h"
#include "core/App.h"
#include "core/GuiBase.h"
#include "core/Log.h"
#include "radar/AppModeManager.h"
#include "radar/RadarModeManager.h"
#include "settings/Settings.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLineF>
#include <QPixmap>
#include <QStyleHints>

namespace qorvanta::ecs::gui {

namespace {

constexpr int kLongPressMs = 300;
// One step in and one step out multiply to 0.99, so they do not lead back to exactly the same
// scale.
constexpr double kWheelZoomIn = 1.1;
constexpr double kWheelZoomOut = 0.9;
constexpr int kCursorSizePx = 48;

bool isRadarMode()
{
    // Without a mode manager this counts as not being in radar mode.
    const AppModeManager *modes = app().GetAppModeManager();
    return modes && modes->mode() == AppModeManager::Radar;
}

QString paletteFolder()
{
    const auto palette = settings::as<settings::Palette>(settings::EcsSettings::SYSTEM_DISPLAY_PALETTE);
    if (palette == settings::Palette::Dusk)
        return QStringLiteral("Dusk/");
    // Any palette other than Dusk and Night uses the Day pictures.
    return palette == settings::Palette::Night ? QStringLiteral("Night/") : QStringLiteral("Day/");
}

} // namespace

ViewingState::ViewingState(QObject *parent) : ViewingState(parent, StateType::Viewing, kCrossCursor) {}

ViewingState::ViewingState(QObject *parent, StateType type, const QString &cursorFileName)
    : IState(parent), m_cursorFileName(cursorFileName), m_stateType(type)
{
    m_longPressTimer.setSingleShot(true);
    connect(&m_longPressTimer, &support::Timer::timeout, this, &ViewingState::touchLongClick);

    const auto *machine = qobject_cast<StateMachine *>(parent);
    // The window comes from the machine, so a state needs a StateMachine as its parent; activate
    // refuses to run without a window.
    ECS_REQUIRE(machine, "parent is nullptr", return);
    m_sceneControls = machine->getWindow();
}

bool ViewingState::initialize()
{
    if (const GuiBase *gui = app().GetGui())
        m_pickRadius = unsigned(m_pickRadius * gui->scaleFactor());
    return true;
}

bool ViewingState::activate()
{
    ECS_REQUIRE(m_sceneControls, "window nullptr", return false);
    // Sets the cursor at once, because a pointer already resting on the chart sends no new
    // HoverEnter. A missing main scene does not make the activation fail.
    if (const FoundScene scene = findScene(kMainScene, "mainScene nullptr", nullptr))
        setCursor(scene.item);
    return true;
}

void ViewingState::deactivate()
{
    ECS_REQUIRE(m_sceneControls, "sceneControls nullptr", return);
    // The release or lift that would end a gesture under way goes to the next state.
    m_longPressTimer.stop();
    endDrag();
    withdrawCustomButton();
    disconnect(m_menuConnection);
    emit m_sceneControls->closeObjectSelectionMenu();
}

void ViewingState::onWheelEvent(IScene *scene, QWheelEvent *event)
{
    if (!scene)
        return;
    closePopups();
    ISDKScene *engine = scene->sdkScene();
    ECS_REQUIRE(engine, "sdk scene is nullptr", return);
    const AppModeManager *modes = app().GetAppModeManager();
    if (!modes)
        return;

    const QPoint delta = event->angleDelta();
    auto *radarMode = dynamic_cast<RadarModeManager *>(modes->getManager(AppModeManager::Radar));
    // In radar mode the wheel steps the radar range on the main scene; the other scenes still
    // zoom, around the pointer.
    if (radarMode && isRadarMode() && isMainScene(scene))
        radarMode->setRangeStep(delta.y() > 0);
    else
        engine->zoom(delta.y() > 0 || delta.x() > 0 ? kWheelZoomIn : kWheelZoomOut, event->position());
}

void ViewingState::onMouseEvent(IScene *scene, QMouseEvent *event)
{
    // Comes before the handlers, so that a button offered by this very click is not hidden again
    // at once.
    closePopups();
    if (!scene)
        return;
    if (event->type() == QEvent::MouseButtonPress)
        onMousePress(scene, event);
    else if (event->type() == QEvent::MouseButtonRelease)
        onMouseRelease(scene, event);
    else
        onMouseMove(scene, event);
}

void ViewingState::onHoverEvent(IScene *scene, QHoverEvent *event)
{
    if (!scene)
        return;
    // The picture is chosen by the palette each time, so after a palette change the cursor follows
    // on the next entry.
    if (event->type() == QEvent::HoverEnter)
        setCursor(scene);
    reportCursorPosition(scene, event->pos());
}

void ViewingState::onTouchEvent(IScene *scene, QTouchEvent *event)
{
    if (!scene)
        return;
    const QList<QTouchEvent::TouchPoint> &points = event->touchPoints();
    if (points.size() == 1) {
        onOneFinger(scene, event->type(), points.first().pos());
    } else if (points.size() == 2) {
        // A second finger rules out a tap and a long press. Forgetting the drag position lets the
        // finger that stays down start a new drag instead of making the chart jump.
        m_longPressTimer.stop();
        m_lastDragPosition.reset();
        if (!isRadarMode())
            processTouchZoom(scene, event);
    }

    if (endsTouch(event)) {
        m_longPressTimer.stop();
        m_lastDragPosition.reset();
        // Zero means that no finger distance is known yet, so the next pinch starts afresh.
        m_pinchDistance = 0;
    }
}

void ViewingState::onOneFinger(IScene *scene, QEvent::Type type, const QPointF &position)
{
    if (type == QEvent::TouchBegin) {
        closePopups();
        // The timer brings no event with it, so the scene and position are kept for
        // touchLongClick.
        m_touchScene = scene;
        m_pressPosition = position;
        m_longPressTimer.start(kLongPressMs);
    } else if (type == QEvent::TouchUpdate) {
        // Any movement stops the timer, after which the touch can end neither as a tap nor as a
        // long press.
        m_longPressTimer.stop();
        m_pinchDistance = 0;
        buttonDrag(scene, Qt::LeftButton, position);
    } else if (type == QEvent::TouchEnd && m_longPressTimer.isActive()) {
        buttonClicked(scene, Qt::LeftButton, position);
    }
}

void ViewingState::touchLongClick()
{
    buttonClicked(m_touchScene, Qt::RightButton, m_pressPosition);
}

void ViewingState::processTouchZoom(IScene *scene, QTouchEvent *event)
{
    const QLineF fingers(event->touchPoints()[0].pos(), event->touchPoints()[1].pos());
    // The new distance is stored even when nothing is zoomed, so the first event of a pinch
    // provides the base for the second. This also avoids dividing by zero. From 100 to 120 pixels
    // the factor is 1.2, around the midpoint of the fingers.
    const double previous = std::exchange(m_pinchDistance, fingers.length());
    if (event->type() != QEvent::TouchUpdate || previous <= 0)
        return;
    ISDKScene *engine = scene->sdkScene();
    ECS_REQUIRE(engine, "sdk scene is nullptr", return);
    engine->zoom(m_pinchDistance / previous, fingers.center());
}

void ViewingState::onMousePress(IScene *, QMouseEvent *event)
{
    m_pressPosition = event->pos();
}

void ViewingState::onMouseRelease(IScene *scene, QMouseEvent *event)
{
    if (isClick(event->pos()))
        buttonClicked(scene, event->button(), event->pos());
    endDrag();
}

void ViewingState::onMouseMove(IScene *scene, QMouseEvent *event)
{
    buttonDrag(scene, Qt::LeftButton, event->pos());
}

void ViewingState::buttonDrag(IScene *scene, Qt::MouseButton, const QPointF &position)
{
    // The first call of a drag just records where it starts; panning begins with the second.
    const std::optional<QPointF> last = std::exchange(m_lastDragPosition, position);
    if (!last)
        return;
    ISDKScene *engine = scene->sdkScene();
    ECS_REQUIRE(engine, "sdk scene is nullptr", return);
    reportCursorPosition(scene, position);
    // Item y grows downwards and moveScene expects it upwards, hence the swapped order. From (100,
    // 100) to (110, 130) the step is (10, -30).
    moveScene(engine, position.x() - last->x(), last->y() - position.y());
}

void ViewingState::buttonClicked(IScene *scene, Qt::MouseButton button, const QPointF &position)
{
    if (!isMainScene(scene))
        return;
    if (button == Qt::RightButton)
        emit m_sceneControls->openRadialMenu(position);
    else if (ChartObjectList objects; button == Qt::LeftButton && getObjectsFromScene(scene, position, objects))
        onObjectsClicked(objects, position);
}

bool ViewingState::isToolInput(const IScene *scene, Qt::MouseButton button)
{
    return button == Qt::LeftButton && isMainScene(scene);
}

bool ViewingState::endsTouch(const QTouchEvent *event)
{
    return event->type() == QEvent::TouchEnd || event->type() == QEvent::TouchCancel;
}

bool ViewingState::isClick(const QPointF &releasePosition) const
{
    // Adds the horizontal and vertical distances. With a drag distance of 10, a shift of (4, 5) is
    // still a click and one of (6, 4) is a drag.
    return (releasePosition - m_pressPosition).manhattanLength() < QGuiApplication::styleHints()->startDragDistance();
}

void ViewingState::endDrag()
{
    m_pressedButton = Qt::NoButton;
    m_lastDragPosition.reset();
}

void ViewingState::closePopups()
{
    emit m_sceneControls->closeObjectSelectionMenu();
    emit m_sceneControls->closeRadialMenu();
    withdrawCustomButton();
}

void ViewingState::setCursor(IScene *scene)
{
    const QPixmap picture(":/common/images/CursorIcons/" + paletteFolder() + getCursorFileName());
    // With no such picture the scene keeps its present cursor.
    if (picture.isNull())
        return;
    const QPixmap scaled =
        picture.scaled(kCursorSizePx, kCursorSizePx, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The active point is the middle of the picture, so cursor images must be drawn around their
    // centre.
    scene->setCursor(QCursor(scaled, kCursorSizePx / 2, kCursorSizePx / 2));
}

void ViewingState::reportCursorPosition(IScene *scene, const QPointF &position)
{
    if (QGeoCoordinate coordinate; scenePosToGeoCoordinate(scene, position, coordinate))
        m_sceneControls->setCursorGeoPosition(coordinate);
}

// Leaves the coordinate untouched on failure, so callers must look at the result before using it.
bool ViewingState::scenePosToGeoCoordinate(IScene *scene, const QPointF &position, QGeoCoordinate &coordinate) const
{
    ECS_REQUIRE(scene, "scene is nullptr", return false);
    ECS_REQUIRE(scene->sdkScene(), "sdk scene is nullptr", return false);
    const std::optional<QPointF> place = convertPoint(*scene->sdkScene(), position, {Transform::ItemToGeo});
    if (place)
        coordinate = toCoordinate(*place);
    return place.has_value();
}

std::optional<ViewingState::Quadrangle> ViewingState::geoCorners(IScene *scene, const QPointF &start,
                                                                 const QPointF &end) const
{
    // Goes round the rectangle: from (0, 0) to (10, 20) the corners are (0, 0), (10, 0), (10, 20)
    // and (0, 20). Each is converted by itself, because on a turned chart the sides do not follow
    // the meridians and parallels.
    const std::array<QPointF, 4> pixels = {start, {end.x(), start.y()}, end, {start.x(), end.y()}};
    Quadrangle corners;
    for (size_t i = 0; i < pixels.size(); ++i) {
        // One corner that cannot be converted discards them all.
        if (!scenePosToGeoCoordinate(scene, pixels[i], corners[i]))
            return std::nullopt;
    }
    return corners;
}

void ViewingState::moveScene(ISDKScene *scene, double dx, double dy)
{
    QGeoCoordinate center;
    if (!scene->getCenter(center))
        return;
    std::optional<QPointF> point = convertPoint(*scene, toPoint(center), {Transform::GeoToView});
    // The centre moves against the drag, so that the chart follows the pointer: a step of (10,
    // -30) shifts it by (-10, 30) in the view. If either conversion fails, the centre stays where
    // it is.
    if (point)
        point = convertPoint(*scene, *point - QPointF(dx, dy), {Transform::ViewToGeo});
    if (point)
        scene->setCenter(toCoordinate(*point));
    else
        ECS_DEBUG << "CoordinateTransfrom failure";
}

void ViewingState::offerCustomButton(const QPointF &position, const QString &text, std::function<void()> action)
{
    // Drops an earlier offer first; otherwise one click would run both actions.
    disconnect(m_customButtonConnection);
    m_customButtonConnection = connect(m_sceneControls, &QRVWindow::customButtonClicked, this, [this, action] {
        // Disconnected before the action runs, so each offer works once and an action that offers
        // a new button does not lose its connection.
        disconnect(m_customButtonConnection);
        action();
    });
    emit m_sceneControls->showCustomButton(position, text);
}

void ViewingState::withdrawCustomButton()
{
    // Disconnecting as well as hiding makes sure that the withdrawn action cannot be triggered by
    // a later button.
    disconnect(m_customButtonConnection);
    emit m_sceneControls->hideCustomButton();
}

} // namespace qorvanta::ecs::gui
