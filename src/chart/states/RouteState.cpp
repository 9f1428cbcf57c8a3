/*
 * Edits route points on the main scene, turning mouse and touch input into calls on the route
 * editing model. A press or a first finger stores the element found there in m_dragElement. Drag
 * steps then rewrite that element's position and send it to the model uncommitted, and dropElement
 * commits the last position once. Clicks take a separate path through buttonClicked, which
 * inserts, selects or offers deletion. The engine's route editor is used for searching and
 * highlighting, and is fetched again on each activation.
 */
#include "chart/states/RouteState.h"

#include "chart/QRVWindow.h"
#include "chart/SceneAccess.h"
#include "core/App.h"
#include "core/GuiBase.h"
#include "core/Log.h"
#include "platform/engine/ISdkManager.h"
#include "platform/routes/IRouteManager.h"
#include "routes/editing/RoutesEditModel.h"

namespace qorvanta::ecs::gui {

namespace {

// Half the side of the search square in millimetres on the screen, so that the target keeps its
// physical size on displays of different density.
constexpr unsigned kPickHalfSideMm = 5;
constexpr unsigned kMmPerMetre = 1000;

/// Waypoints and event marks can be selected, moved and deleted; legs cannot.
bool isPoint(const std::shared_ptr<RouteElement> &element)
{
    return element && (element->type == RouteElement::Waypoint || element->type == RouteElement::EventMark);
}

} // namespace

// Without the model the state still exists, but its edits do nothing: each use of
// m_routesEditModel tests it first.
RouteState::RouteState(QObject *parent) : ViewingState(parent, StateType::Route, kCrossCursor)
{
    const GuiBase *gui = app().GetGui();
    ECS_REQUIRE(gui && gui->model<RoutesEditModel>(), "gui nullptr", return);
    m_routesEditModel = gui->model<RoutesEditModel>();
}

bool RouteState::activate()
{
    ViewingState::activate();
    const std::shared_ptr<ISdkManager> sdk = app().getSDKManager();
    ECS_REQUIRE(sdk, "sdk nullptr", return false);
    ECS_REQUIRE(sdk->getRoutesManager(), "routesManager nullptr", return false);
    // The editor itself may be null here. Hovering, clicking and searching test for it, and since
    // the search then finds nothing, no drag can begin without an editor.
    m_routeEditor = sdk->getRoutesManager()->getRouteEditor();
    return true;
}

void RouteState::deactivate()
{
    // Commits a drag that is still under way, which needs the editor and the model, before the
    // base clears its own gesture state.
    dropElement();
    // Needed besides dropElement, which clears the highlight only when an element was held; a mere
    // hover may have left one too.
    if (m_routeEditor)
        m_routeEditor->clearHighlight();
    ViewingState::deactivate();
}

void RouteState::onHoverEvent(IScene *scene, QHoverEvent *event)
{
    if (!m_routeEditor)
        return;
    ViewingState::onHoverEvent(scene, event);
    if (!isMainScene(scene))
        return;
    if (const ElementPtr element = checkHoverRouteObject(scene, event->pos()))
        m_routeEditor->highlightPoint(element->position);
    else
        m_routeEditor->clearHighlight();
}

void RouteState::onTouchEvent(IScene *scene, QTouchEvent *event)
{
    const bool isOneFinger = event->touchPoints().size() == 1;
    if (isMainScene(scene) && isOneFinger && event->type() == QEvent::TouchBegin) {
        // The base is not told, so that neither a tap nor a long press becomes a click.
        withdrawCustomButton();
        dropElement();
        m_dragElement = checkHoverRouteObject(scene, event->touchPoints().first().pos());
        return;
    }

    // Must come before dropElement, which empties m_dragElement. The point is selected on lifting
    // the finger, whereas the mouse selects it on pressing.
    if (isOneFinger && event->type() == QEvent::TouchEnd)
        selectPoint(m_dragElement);
    // A second finger ends the drag and commits it, so the pinch that follows zooms the chart
    // without moving the point.
    if (!isOneFinger || endsTouch(event))
        dropElement();
    // One-finger updates come back from the base through the virtual buttonDrag, which moves the
    // held point.
    ViewingState::onTouchEvent(scene, event);
}

void RouteState::onMousePress(IScene *scene, QMouseEvent *event)
{
    // Commits an element still held from a gesture whose release did not arrive, before
    // m_dragElement is overwritten.
    dropElement();
    ViewingState::onMousePress(scene, event);
    if (!isToolInput(scene, event->button()))
        return;
    m_dragElement = checkHoverRouteObject(scene, event->pos());
    selectPoint(m_dragElement);
}

void RouteState::onMouseRelease(IScene *scene, QMouseEvent *event)
{
    // The base goes first: it may turn the release into buttonClicked, and the held element is let
    // go after that.
    ViewingState::onMouseRelease(scene, event);
    if (isToolInput(scene, event->button()))
        dropElement();
}

void RouteState::buttonDrag(IScene *scene, Qt::MouseButton button, const QPointF &position)
{
    // With nothing held, the same gesture pans the chart through the base.
    if (!isToolInput(scene, button) || !m_dragElement)
        return ViewingState::buttonDrag(scene, button, position);
    if (QGeoCoordinate coordinate; scenePosToGeoCoordinate(scene, position, coordinate)) {
        m_sceneControls->setCursorGeoPosition(coordinate);
        updatePointPosition(coordinate);
    }
}

// Replaces the base's click handling altogether, so a right click here opens no radial menu. It
// offers Delete over a waypoint or event mark and does nothing over a leg or empty chart.
void RouteState::buttonClicked(IScene *scene, Qt::MouseButton button, const QPointF &position)
{
    if (!m_routeEditor || !isMainScene(scene))
        return;
    if (button == Qt::LeftButton)
        editAt(scene, position);
    else if (const ElementPtr element = checkHoverRouteObject(scene, position);
             button == Qt::RightButton && isPoint(element))
        showDeleteButton(element, position);
}

bool RouteState::getGeoRect(IScene *scene, const QPointF &position, QRectF &rect) const
{
    if (!scene->sdkScene())
        return false;
    // The density is in pixels per metre. At 4000 it gives 4 pixels per millimetre and a half side
    // of 20, hence a square of 40 by 40 pixels around the position.
    const double halfSide = scene->sdkScene()->getPixelDensity() / kMmPerMetre * kPickHalfSideMm;
    // Item y grows downwards, so subtracting this offset gives the lower left corner on the screen
    // and adding it the upper right.
    const QPointF toCorner(halfSide, -halfSide);
    QGeoCoordinate first;
    QGeoCoordinate second;
    if (!scenePosToGeoCoordinate(scene, position - toCorner, first) ||
        !scenePosToGeoCoordinate(scene, position + toCorner, second))
        return false;
    rect = QRectF(toPoint(first), toPoint(second));
    return true;
}

RouteState::ElementPtr RouteState::checkHoverRouteObject(IScene *scene, const QPointF &position) const
{
    QRectF area;
    if (!m_routeEditor || !getGeoRect(scene, position, area))
        return nullptr;
    // Two searches, because a waypoint also lies at the end of its legs: a single search for any
    // type could return the leg and make the waypoint hard to grab.
    for (const int mask : {RouteElement::Waypoint, RouteElement::AnyType}) {
        std::vector<ElementPtr> elements;
        if (m_routeEditor->findElements(mask, area, elements) && !elements.empty())
            return elements.front();
    }
    return nullptr;
}

void RouteState::editAt(IScene *scene, const QPointF &position)
{
    QGeoCoordinate coordinate;
    if (!scenePosToGeoCoordinate(scene, position, coordinate))
        return;
    const ElementPtr element = checkHoverRouteObject(scene, position);
    // A leg is split by inserting right after its own index: a click on leg 2 makes the new
    // waypoint number 3. On empty chart the editor names the index, and if it offers none the
    // click is ignored.
    if (element && element->type == RouteElement::Leg)
        insertPoint(element->index + 1, coordinate);
    else if (element)
        selectPoint(element);
    else if (unsigned index = 0; m_routeEditor->getNewPointIndex(index))
        insertPoint(index, coordinate);
}

void RouteState::selectPoint(const ElementPtr &element)
{
    if (m_routesEditModel && isPoint(element))
        m_routesEditModel->selectPoint(*element);
}

void RouteState::insertPoint(unsigned index, const QGeoCoordinate &position)
{
    if (m_routesEditModel)
        m_routesEditModel->insertWaypoint(index, position);
}

void RouteState::movePoint(const ElementPtr &element, bool commit)
{
    if (m_routesEditModel && isPoint(element))
        m_routesEditModel->movePoint(*element, commit);
}

void RouteState::updatePointPosition(const QGeoCoordinate &position)
{
    // Needs a held element. The position is written into the element itself, since movePoint
    // passes the element to the model and dropElement later commits whatever it holds.
    m_dragElement->position = position;
    m_dragElementMoved = true;
    m_routeEditor->highlightPoint(position);
    movePoint(m_dragElement, false);
}

void RouteState::dropElement()
{
    // The member is emptied before the model is called, so a call that leads back here finds
    // nothing to commit a second time. The local pointer keeps the element alive meanwhile.
    const ElementPtr element = std::exchange(m_dragElement, nullptr);
    if (!element)
        return;
    // A press without a drag commits nothing. The flag is reset along with the element, so it
    // cannot carry over to the next one.
    if (std::exchange(m_dragElementMoved, false))
        movePoint(element, true);
    m_routeEditor->clearHighlight();
}

void RouteState::showDeleteButton(const ElementPtr &element, const QPointF &position)
{
    // The captured pointer keeps the element alive until the button is clicked or the offer is
    // withdrawn, however the search results change in between.
    offerCustomButton(position, tr("Delete"), [this, element] {
        if (m_routesEditModel)
            m_routesEditModel->deletePoint(*element);
    });
}

} // namespace qorvanta::ecs::gui
