#pragma once

#include "chart/states/ViewingState.h"

namespace qorvanta::ecs::gui {

/// Every click adds a point of interest.
class POIState : public ViewingState
{
    Q_OBJECT

public:
    explicit POIState(QObject *parent);

protected:
    void buttonClicked(IScene *scene, Qt::MouseButton button, const QPointF &position) override;

private:
    void addPOI(IScene *scene, const QPointF &position);
};

} // namespace qorvanta::ecs::gui
