#pragma once

#include "chart/states/ViewingState.h"

namespace qorvanta::ecs::gui {

/// One click chooses the screen point at which the ship is held in relative motion.
class FixingPositionState : public ViewingState
{
    Q_OBJECT

public:
    explicit FixingPositionState(QObject *parent);

protected:
    void buttonClicked(IScene *scene, Qt::MouseButton button, const QPointF &position) override;
};

} // namespace qorvanta::ecs::gui
