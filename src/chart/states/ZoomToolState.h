#pragma once

#include "chart/states/ViewingState.h"

class IZoomToolLayer;

namespace qorvanta::ecs::gui {

/// Dragging a rectangle downward zooms in to it; dragging it upward zooms out by as much.
class ZoomToolState : public ViewingState
{
    Q_OBJECT

public:
    explicit ZoomToolState(QObject *parent);

    void deactivate() override;
    void onTouchEvent(IScene *scene, QTouchEvent *event) override;

protected:
    void onMouseRelease(IScene *scene, QMouseEvent *event) override;
    void buttonDrag(IScene *scene, Qt::MouseButton button, const QPointF &position) override;

private:
    void updateZoomToolLayer(IScene *scene, const QPointF &start, const QPointF &current);
    void processZoom(IScene *scene, const QPointF &end);

    IZoomToolLayer *m_layer = nullptr;
    /// A second finger has joined the present touch, which is then no rectangle.
    bool m_isPinching = false;
};

} // namespace qorvanta::ecs::gui
