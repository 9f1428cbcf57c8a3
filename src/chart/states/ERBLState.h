#pragma once

#include "chart/states/ViewingState.h"

class IErblLayer;

namespace qorvanta::ecs::gui {

/// The bearing line and range ring: a click measures from the moving ship, a drag between two points.
class ERBLState : public ViewingState
{
    Q_OBJECT

public:
    explicit ERBLState(QObject *parent);

    bool activate() override;
    void deactivate() override;

protected:
    void buttonDrag(IScene *scene, Qt::MouseButton button, const QPointF &position) override;
    void buttonClicked(IScene *scene, Qt::MouseButton button, const QPointF &position) override;

private:
    void onOwnshipParametersChanged();
    bool moveOriginToShip();
    void updateErbl(const QGeoCoordinate &end);

    IErblLayer *m_layer = nullptr;
    bool m_followsShip = true;
};

} // namespace qorvanta::ecs::gui
