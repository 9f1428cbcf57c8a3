/*
 * Lets the user place markers with a left click, move them by dragging and delete them through a
 * right click or long press. The base turns raw input into presses, drags and clicks, and the
 * overrides here look for a marker under the position. Grabbing one saves the overview's view.
 * Each drag step then updates the markers layer, the model and the overview, so releasing the
 * marker leaves no position to commit.
 */
#include "chart/states/UserMarkerState.h"

#include "chart/QRVWindow.h"
#include "chart/SceneAccess.h"
#include "chart/markers/MarkersModel.h"
#include "core/App.h"
#include "core/GuiBase.h"
#include "core/Log.h"
#include "platform/engine/ToolLayers.h"

namespace qorvanta::ecs::gui {

namespace {

FoundScene findOverview()
{
    return findScene(kOverviewScene, "ovScene nullptr", "ovSdkScene nullptr");
}

// Looked up on each use instead of being stored; callers must handle null.
MarkersModel *markersModel()
{
    const GuiBase *gui = app().GetGui();
    ECS_REQUIRE(gui, "gui nullptr", return nullptr);
    ECS_REQUIRE(gui->model<MarkersModel>(), "model nullptr", return nullptr);
    return gui->model<MarkersModel>();
}

} // namespace

UserMarkerState::UserMarkerState(QObject *parent)
    : ViewingState(parent, StateType::UserMarker, "cursor_marker.png"),
      m_markersLayer(dynamic_cast<IMarkersLayer *>(findMainLayer(Layer::Markers)))
{}

void UserMarkerState::deactivate()
{
    m_draggedMarker.reset();
    // An invalid coordinate stands for no highlighted marker.
    highlight({});
    ViewingState::deactivate();
}

void UserMarkerState::onHoverEvent(IScene *scene, QHoverEvent *event)
{
    if (scene)
        highlight(positionOf(checkHoverMarker(scene, event->pos())));
}

void UserMarkerState::onTouchEvent(IScene *scene, QTouchEvent *event)
{
    // The base is told of each touch first, so taps and long presses do become clicks here, and
    // one-finger moves reach buttonDrag with the marker grabbed at the start of the touch.
    ViewingState::onTouchEvent(scene, event);
    // A second finger lets go of the marker, so a pinch does not drag it.
    if (endsTouch(event) || event->touchPoints().size() != 1) {
        m_draggedMarker.reset();
        highlight({});
    } else if (scene && event->type() == QEvent::TouchBegin) {
        grabMarker(scene, event->touchPoints().first().pos());
        highlight(positionOf(m_draggedMarker));
    }
}

void UserMarkerState::onMousePress(IScene *scene, QMouseEvent *event)
{
    ViewingState::onMousePress(scene, event);
    if (isToolInput(scene, event->button()))
        grabMarker(scene, event->pos());
}

void UserMarkerState::onMouseRelease(IScene *scene, QMouseEvent *event)
{
    if (isToolInput(scene, event->button())) {
        m_draggedMarker.reset();
        // The same test that the base makes next: a release is either a click, which may add a
        // marker or offer deletion, or the end of a drag, which gives the overview back.
        if (!isClick(event->pos()))
            loadCoordsAndScale();
    }
    ViewingState::onMouseRelease(scene, event);
}

void UserMarkerState::buttonDrag(IScene *scene, Qt::MouseButton button, const QPointF &position)
{
    // Without a grabbed marker, or on another scene, the drag pans the chart.
    if (!isMainScene(scene) || !m_draggedMarker)
        return ViewingState::buttonDrag(scene, button, position);
    if (QGeoCoordinate coordinate; scenePosToGeoCoordinate(scene, position, coordinate)) {
        m_sceneControls->setCursorGeoPosition(coordinate);
        updateDragMarkerPosition(coordinate);
    }
}

void UserMarkerState::buttonClicked(IScene *scene, Qt::MouseButton button, const QPointF &position)
{
    if (!isMainScene(scene))
        return;
    const ChartObjectPtr marker = checkHoverMarker(scene, position);
    // A left click on an existing marker does nothing, so no second one is stacked on it. A right
    // click beside the markers does nothing either.
    if (button == Qt::LeftButton && !marker)
        addMarker(scene, position);
    else if (button == Qt::RightButton && marker)
        showDeleteMarkerButton(marker, position);
}

ChartObjectPtr UserMarkerState::checkHoverMarker(IScene *scene, const QPointF &position) const
{
    return objectUnder(scene, position, PickedKind::UserMarker);
}

void UserMarkerState::grabMarker(IScene *scene, const QPointF &position)
{
    m_draggedMarker = checkHoverMarker(scene, position);
    // Saved at the grab, because the first drag step already changes the overview's centre and
    // scale.
    if (m_draggedMarker)
        saveCoordsAndScale();
}

void UserMarkerState::highlight(const QGeoCoordinate &position)
{
    if (m_markersLayer)
        m_markersLayer->setHighlightedMarker(position);
}

void UserMarkerState::addMarker(IScene *scene, const QPointF &position)
{
    QGeoCoordinate coordinate;
    ECS_REQUIRE(scenePosToGeoCoordinate(scene, position, coordinate), "failed to get scene coordinate", return);
    if (MarkersModel *model = markersModel())
        model->createMarker(coordinate);
}

// Runs on every drag step and needs a grabbed marker, which buttonDrag checks.
void UserMarkerState::updateDragMarkerPosition(const QGeoCoordinate &position)
{
    if (!m_markersLayer)
        return;
    int number = 0;
    // The number identifies the marker to both the layer and the model. Without it nothing is
    // moved, so the two stay in step.
    ECS_REQUIRE(m_draggedMarker->getAttributeValueT(FeatureAttributeCodeEnum::MarkNumber, number),
                "failed to get index", return);
    highlight(position);
    m_markersLayer->moveMarker(position, number);
    if (MarkersModel *model = markersModel())
        model->updateMarkerPosition(number, position);

    if (const FoundScene overview = findScene(kOverviewScene, nullptr, nullptr)) {
        // The scale is a denominator, so dividing enlarges: a best scale of 30000 becomes 20000.
        // If no best scale is known, the overview keeps its scale and is just centred.
        if (double bestScale = 0; overview.engine->getBestScale(bestScale))
            overview.engine->setScale(bestScale / kCloseUpFactor);
        overview.engine->setCenter(position);
    }
}

void UserMarkerState::showDeleteMarkerButton(const ChartObjectPtr &marker, const QPointF &position)
{
    // The captured pointer keeps the marker object alive for as long as the offer stands.
    offerCustomButton(position, tr("Delete"), [this, marker] { onButtonDeleteClicked(*marker); });
}

void UserMarkerState::onButtonDeleteClicked(const IChartObject &marker)
{
    int number = 0;
    if (!marker.getAttributeValueT(FeatureAttributeCodeEnum::MarkNumber, number))
        return;
    if (MarkersModel *model = markersModel())
        model->deleteMarker(number);
}

void UserMarkerState::saveCoordsAndScale()
{
    if (const FoundScene overview = findOverview())
        m_overviewBefore.save(*overview.engine);
}

void UserMarkerState::loadCoordsAndScale()
{
    // Before any marker has been grabbed the saved centre is invalid, and restoring then changes
    // nothing.
    if (const FoundScene overview = findOverview())
        m_overviewBefore.restore(*overview.engine);
}

} // namespace qorvanta::ecs::gui
