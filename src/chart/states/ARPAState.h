#pragma once

#include "chart/states/ViewingState.h"

namespace qorvanta::ecs::gui {

/// A click has the radar acquire a target, or cancel the one under the pointer.
class ARPAState : public ViewingState
{
    Q_OBJECT

public:
    explicit ARPAState(QObject *parent);

    void onHoverEvent(IScene *scene, QHoverEvent *event) override;

protected:
    void buttonClicked(IScene *scene, Qt::MouseButton button, const QPointF &position) override;

private:
    void processClick(IScene *scene, const QPointF &position);

    /// From the last hover, which therefore also decides for a tap.
    ChartObjectPtr m_hoveredTarget;
};

} // namespace qorvanta::ecs::gui
