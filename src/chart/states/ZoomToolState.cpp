/*
 * Turns a dragged rectangle into a change of scale and centre. While the drag lasts, buttonDrag
 * has the rectangle drawn on the zoom layer; a mouse release or the end of a one-finger touch
 * leads to processZoom. Both stages measure from the press position kept by the base class, and
 * input that is not for the tool goes on to that class.
 */
#include "chart/states/ZoomToolState.h"

#include "chart/SceneAccess.h"
#include "chart/states/ToolGeometry.h"
#include "core/Log.h"
#include "platform/engine/ToolLayers.h"

namespace qorvanta::ecs::gui {

ZoomToolState::ZoomToolState(QObject *parent) : ViewingState(parent, StateType::ZoomTool, "cursor_zoom.png")
{
    ILayer *layer = findMainLayer(Layer::ZoomTool);
    m_layer = dynamic_cast<IZoomToolLayer *>(layer);
    // Only a layer of the wrong type is reported here. With no layer at all the tool still zooms,
    // but draws no rectangle, hence the null checks elsewhere.
    ECS_REQUIRE(m_layer || !layer, "zoom layer nullptr", return);
}

void ZoomToolState::deactivate()
{
    ViewingState::deactivate();
    if (m_layer)
        m_layer->clearZoomRectangle();
}

void ZoomToolState::onTouchEvent(IScene *scene, QTouchEvent *event)
{
    // Once set, the flag outlasts the lifting of one finger and is reset by the next TouchBegin.
    // So one finger, then two, then one again ends without a zoom.
    m_isPinching = event->touchPoints().size() > 1 || (m_isPinching && event->type() != QEvent::TouchBegin);
    ViewingState::onTouchEvent(scene, event);
    if (event->type() == QEvent::TouchEnd && !m_isPinching && isMainScene(scene))
        processZoom(scene, event->touchPoints().first().pos());
}

void ZoomToolState::onMouseRelease(IScene *scene, QMouseEvent *event)
{
    if (!isToolInput(scene, event->button()))
        return ViewingState::onMouseRelease(scene, event);
    // The base handler is bypassed for tool input, so the drag has to be ended here.
    processZoom(scene, event->pos());
    endDrag();
}

void ZoomToolState::buttonDrag(IScene *scene, Qt::MouseButton button, const QPointF &position)
{
    if (isToolInput(scene, button))
        updateZoomToolLayer(scene, m_pressPosition, position);
    else
        ViewingState::buttonDrag(scene, button, position);
}

void ZoomToolState::updateZoomToolLayer(IScene *scene, const QPointF &start, const QPointF &current)
{
    const std::optional<Quadrangle> corners = geoCorners(scene, start, current);
    // If a corner has no coordinate, the rectangle drawn last stays.
    if (m_layer && corners)
        m_layer->setZoomRectangle((*corners)[0], (*corners)[1], (*corners)[2], (*corners)[3]);
}

void ZoomToolState::processZoom(IScene *scene, const QPointF &end)
{
    ISDKScene *engine = scene->sdkScene();
    ECS_REQUIRE(engine, "sdk scene nullptr", return);
    const std::optional<double> factor = rectangleZoomFactor(m_pressPosition, end, scene->size());
    if (!factor)
        return;

    // Before the scale changes: afterwards another place lies at that pixel.
    QGeoCoordinate middle;
    // A press at (100, 100) and a release at (300, 200) give the middle (200, 150).
    const bool hasMiddle = scenePosToGeoCoordinate(scene, (m_pressPosition + end) / 2, middle);
    if (double scale = 0; engine->getScale(scale))
        engine->setScale(scale * *factor);
    if (!hasMiddle)
        return;
    engine->setCenter(middle);
    if (m_layer)
        m_layer->clearZoomRectangle();
}

} // namespace qorvanta::ecs::gui
