#pragma once

#include "chart/states/ViewingState.h"

class IRouteEditor;
struct RouteElement;

namespace qorvanta::ecs::gui {

class RoutesEditModel;

/// Adds, selects, drags and deletes the points of the edited route. The engine finds them on the chart; every change
/// goes through the route editing model.
class RouteState : public ViewingState
{
    Q_OBJECT

public:
    explicit RouteState(QObject *parent);

    bool activate() override;
    void deactivate() override;
    void onHoverEvent(IScene *scene, QHoverEvent *event) override;
    void onTouchEvent(IScene *scene, QTouchEvent *event) override;

protected:
    void onMousePress(IScene *scene, QMouseEvent *event) override;
    void onMouseRelease(IScene *scene, QMouseEvent *event) override;
    void buttonDrag(IScene *scene, Qt::MouseButton button, const QPointF &position) override;
    void buttonClicked(IScene *scene, Qt::MouseButton button, const QPointF &position) override;

private:
    using ElementPtr = std::shared_ptr<RouteElement>;

    bool getGeoRect(IScene *scene, const QPointF &position, QRectF &rect) const;
    /// The element under a point, a waypoint before any other; null for none.
    ElementPtr checkHoverRouteObject(IScene *scene, const QPointF &position) const;
    void editAt(IScene *scene, const QPointF &position);
    void selectPoint(const ElementPtr &element);
    void insertPoint(unsigned index, const QGeoCoordinate &position);
    void movePoint(const ElementPtr &element, bool commit);
    void updatePointPosition(const QGeoCoordinate &position);
    /// Lets go of the dragged element, committing it if it has moved.
    void dropElement();
    void showDeleteButton(const ElementPtr &element, const QPointF &position);

    std::shared_ptr<IRouteEditor> m_routeEditor;
    RoutesEditModel *m_routesEditModel = nullptr;
    ElementPtr m_dragElement;
    bool m_dragElementMoved = false;
};

} // namespace qorvanta::ecs::gui
