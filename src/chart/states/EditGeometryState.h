#pragma once

#include "chart/states/ViewingState.h"

class IGeometryEditLayer;

namespace qorvanta::ecs::gui {

/// Adds, drags and deletes the vertices of the geometry edit layer, and reports all of them after each change. Whoever
/// activates it has prepared the layer.
class EditGeometryState : public ViewingState
{
    Q_OBJECT

public:
    explicit EditGeometryState(QObject *parent);

    void deactivate() override;
    void onHoverEvent(IScene *scene, QHoverEvent *event) override;
    void onTouchEvent(IScene *scene, QTouchEvent *event) override;

protected:
    void onMousePress(IScene *scene, QMouseEvent *event) override;
    void onMouseRelease(IScene *scene, QMouseEvent *event) override;
    void buttonDrag(IScene *scene, Qt::MouseButton button, const QPointF &position) override;
    void buttonClicked(IScene *scene, Qt::MouseButton button, const QPointF &position) override;

private:
    ChartObjectPtr pointUnderCursor(IScene *scene, const QPointF &position) const;
    void processSelector(IScene *scene, const QPointF &position);
    void addVertex(const QGeoCoordinate &position);
    void moveDragPoint(IScene *scene, const QPointF &position);
    void showDeleteButton(const IChartObject &vertex, const QPointF &position);
    /// A receiver may deactivate this state.
    void sendPoints();

    IGeometryEditLayer *m_editLayer = nullptr;
    ChartObjectPtr m_dragVertex;
};

} // namespace qorvanta::ecs::gui
