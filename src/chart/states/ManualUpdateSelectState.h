#pragma once

#include "chart/states/ViewingState.h"

namespace qorvanta::ecs::gui {

/// A click picks the charted objects that a manual update can start from.
class ManualUpdateSelectState : public ViewingState
{
    Q_OBJECT

public:
    explicit ManualUpdateSelectState(QObject *parent);

protected:
    void buttonClicked(IScene *scene, Qt::MouseButton button, const QPointF &position) override;

private:
    bool getObjects(IScene *scene, const QPointF &position);
};

} // namespace qorvanta::ecs::gui
