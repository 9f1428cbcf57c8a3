#pragma once

#include "chart/states/ViewingState.h"

namespace qorvanta::ecs::gui {

/// A click picks the marks from which lines of position can be taken.
class LOPState : public ViewingState
{
    Q_OBJECT

public:
    explicit LOPState(QObject *parent);

protected:
    void buttonClicked(IScene *scene, Qt::MouseButton button, const QPointF &position) override;

private:
    void findInfo(IScene *scene, const QPointF &position);
};

} // namespace qorvanta::ecs::gui
