#pragma once

#include "chart/states/SavedView.h"
#include "chart/states/ViewingState.h"

class IMainSceneContourLayerForLoupe;

namespace qorvanta::ecs::gui {

/// The overview magnifies what lies under the pointer on the main scene, more so while the left button is held.
class LoupeState : public ViewingState
{
    Q_OBJECT

public:
    explicit LoupeState(QObject *parent);

    bool activate() override;
    void deactivate() override;
    void onHoverEvent(IScene *scene, QHoverEvent *event) override;

protected:
    void onMousePress(IScene *scene, QMouseEvent *event) override;
    void onMouseRelease(IScene *scene, QMouseEvent *event) override;
    void buttonDrag(IScene *scene, Qt::MouseButton button, const QPointF &position) override;

private:
    void updateLoupe(IScene *scene, const QPointF &position);

    IMainSceneContourLayerForLoupe *m_outlineLayer = nullptr;
    SavedView m_overviewBefore;
};

} // namespace qorvanta::ecs::gui
