#pragma once

#include "chart/states/ViewingState.h"

namespace qorvanta::ecs::gui {

/// A click shows everything that is charted under it.
class ObjectInspectorState : public ViewingState
{
    Q_OBJECT

public:
    explicit ObjectInspectorState(QObject *parent);

protected:
    void buttonClicked(IScene *scene, Qt::MouseButton button, const QPointF &position) override;

private:
    void findInfo(IScene *scene, const QPointF &position);
};

} // namespace qorvanta::ecs::gui
