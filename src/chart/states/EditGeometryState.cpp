/*
 * Edits the vertices held by the geometry edit layer and hands the complete list to the interested
 * models after each change. The layer is the only store of the vertices; this state keeps just the
 * one grabbed at a press or touch begin, and that decides whether a left drag moves a vertex or
 * goes to the base class. Hover, touch and vertex drags also refresh the selector, which marks the
 * vertex under the pointer.
 */
#include "chart/states/EditGeometryState.h"

#include "chart/SceneAccess.h"
#include "chart/states/ImportedModels.h"
#include "chart/states/ToolGeometry.h"
#include "core/App.h"
#include "core/GuiBase.h"
#include "core/Log.h"
#include "platform/engine/ToolLayers.h"
#include "safety/SARModel.h"

namespace qorvanta::ecs::gui {

EditGeometryState::EditGeometryState(QObject *parent) : ViewingState(parent, StateType::EditGeometry, kCrossCursor)
{
    ILayer *layer = findMainLayer(Layer::GeometryEdit);
    m_editLayer = dynamic_cast<IGeometryEditLayer *>(layer);
    // A missing layer is accepted, and the handlers then do no editing; only a layer of the wrong
    // type trips the check.
    ECS_REQUIRE(m_editLayer || !layer, "edit layer nullptr", return);
}

void EditGeometryState::deactivate()
{
    ViewingState::deactivate();
    m_dragVertex.reset();
    if (m_editLayer) {
        m_editLayer->clearVertices();
        m_editLayer->hideSelector();
    }
}

void EditGeometryState::onHoverEvent(IScene *scene, QHoverEvent *event)
{
    if (scene)
        processSelector(scene, event->pos());
    ViewingState::onHoverEvent(scene, event);
}

void EditGeometryState::onTouchEvent(IScene *scene, QTouchEvent *event)
{
    ViewingState::onTouchEvent(scene, event);
    const bool isOneFinger = scene && event->touchPoints().size() == 1;
    // A second finger or the end of the touch lets go of the vertex. Within a touch only
    // TouchBegin grabs one, so going from two fingers back to one does not resume the drag.
    if (!isOneFinger || endsTouch(event))
        m_dragVertex.reset();
    if (!isOneFinger)
        return;
    const QPointF position = event->touchPoints().first().pos();
    processSelector(scene, position);
    if (event->type() == QEvent::TouchBegin)
        m_dragVertex = pointUnderCursor(scene, position);
}

void EditGeometryState::onMousePress(IScene *scene, QMouseEvent *event)
{
    ViewingState::onMousePress(scene, event);
    // Null off the main scene or on free chart, which sends the following drag to the base class.
    m_dragVertex = isMainScene(scene) ? pointUnderCursor(scene, event->pos()) : nullptr;
}

void EditGeometryState::onMouseRelease(IScene *scene, QMouseEvent *event)
{
    // Let go before the base class runs, so nothing it does on release can move the vertex any
    // more.
    m_dragVertex.reset();
    ViewingState::onMouseRelease(scene, event);
}

void EditGeometryState::buttonDrag(IScene *scene, Qt::MouseButton button, const QPointF &position)
{
    if (m_dragVertex && button == Qt::LeftButton)
        moveDragPoint(scene, position);
    else
        ViewingState::buttonDrag(scene, button, position);
}

void EditGeometryState::buttonClicked(IScene *scene, Qt::MouseButton button, const QPointF &position)
{
    if (!isMainScene(scene) || !m_editLayer)
        return;
    const ChartObjectPtr vertex = pointUnderCursor(scene, position);
    QGeoCoordinate coordinate;
    // A left click on an existing vertex matches neither branch, so pressing and releasing on a
    // vertex adds no duplicate on top of it.
    if (button == Qt::RightButton && vertex) {
        showDeleteButton(*vertex, position);
    } else if (button == Qt::LeftButton && !vertex && scenePosToGeoCoordinate(scene, position, coordinate)) {
        addVertex(coordinate);
        sendPoints();
    }
}

ChartObjectPtr EditGeometryState::pointUnderCursor(IScene *scene, const QPointF &position) const
{
    return m_editLayer ? objectUnder(scene, position, PickedKind::Vertex) : nullptr;
}

void EditGeometryState::processSelector(IScene *scene, const QPointF &position)
{
    if (!m_editLayer)
        return;
    if (const QGeoCoordinate vertex = positionOf(pointUnderCursor(scene, position)); vertex.isValid())
        m_editLayer->showSelector(vertex);
    else
        m_editLayer->hideSelector();
}

void EditGeometryState::addVertex(const QGeoCoordinate &position)
{
    const GeometryKind kind = m_editLayer->getGeometryKind();
    const std::vector<QGeoCoordinate> vertices = m_editLayer->getVertices();
    const bool hasSides = vertices.size() > 1;
    // A segment never grows past two vertices here: once both exist, a further click moves the
    // end, index 1.
    if (kind == GeometryKind::Segment && hasSides) {
        m_editLayer->moveVertex(1, position);
        return;
    }
    // An empty boundary means no limit. A new vertex outside the boundary is refused, whereas a
    // dragged one is fitted into it.
    if (const auto boundary = m_editLayer->getBoundary(); !boundary.empty() && !isWithinBorder(boundary, position))
        return;

    // A point has a single vertex, so the new position replaces the old one.
    if (kind == GeometryKind::Point) {
        m_editLayer->clearVertices();
        m_editLayer->insertVertex(0, position);
    } else {
        // With no vertex or one there is no side to insert into, so the position is appended at
        // index 0, then 1. From two vertices on, caclNearestPoint() supplies the index, which
        // places the vertex between existing ones instead of always at the end.
        m_editLayer->insertVertex(hasSides ? caclNearestPoint(vertices, position) : int(vertices.size()), position);
    }
}

void EditGeometryState::moveDragPoint(IScene *scene, const QPointF &position)
{
    const std::optional<unsigned> index = itemIndex(*m_dragVertex);
    QGeoCoordinate coordinate;
    if (!index || !scenePosToGeoCoordinate(scene, position, coordinate))
        return;
    // Fitting comes before the move, so that the layer and the receivers of sendPoints() get the
    // fitted position.
    fitPointIntoBoundary(m_editLayer->getBoundary(), coordinate);
    m_editLayer->moveVertex(*index, coordinate);
    sendPoints();
    processSelector(scene, position);
}

void EditGeometryState::showDeleteButton(const IChartObject &vertex, const QPointF &position)
{
    const std::optional<unsigned> index = itemIndex(vertex);
    if (!index)
        return;
    // The lambda keeps a copy of the index rather than the vertex reference, which may no longer
    // be valid when the button is pressed.
    offerCustomButton(position, tr("Delete"), [this, index] {
        m_editLayer->removeVertex(*index);
        m_editLayer->hideSelector();
        sendPoints();
    });
}

void EditGeometryState::sendPoints()
{
    const GuiBase *gui = app().GetGui();
    ECS_REQUIRE(gui, "gui nullptr", return);
    // Copied before any receiver is called: if the first one deactivates this state and so clears
    // the layer, the second still gets the full list.
    const std::vector<QGeoCoordinate> vertices = m_editLayer->getVertices();
    // Either model may be absent, which is not an error; the other is still told.
    if (SARModel *sar = gui->model<SARModel>())
        sar->setChangedGeometry(vertices);
    if (ManualUpdates *updates = gui->model<ManualUpdates>(); updates && updates->getManualUpdatesObjectEditorModel())
        updates->getManualUpdatesObjectEditorModel()->setGeometryPoints(vertices);
}

} // namespace qorvanta::ecs::gui
