#pragma once

#include "chart/states/IState.h"

#include <vector>

namespace qorvanta::ecs::gui {

class QRVWindow;

/// Owns the chart's tools, keeps one of them current and hands it the input of every scene item.
/// GUI thread.
class StateMachine : public QObject
{
    Q_OBJECT

public:
    explicit StateMachine(QObject *parent);

    QRVWindow *getWindow() const;

    /// Needs the scenes and their layers. Leaves the viewing state current.
    bool initialize();
    IState *createState(StateType type);

    bool activateState(StateType type);
    /// Returns to the previous state, so that repeated calls toggle between the last two.
    bool deactivateState();
    StateType getCurrentStateType() const;

    void onMouseEvent(IScene *scene, QMouseEvent *event);
    void onWheelEvent(IScene *scene, QWheelEvent *event);
    void onTouchEvent(IScene *scene, QTouchEvent *event);
    void onHoverEvent(IScene *scene, QHoverEvent *event);

signals:
    void stateChanged(qorvanta::ecs::gui::StateType state);

private:
    void installHandlers(IScene *scene);
    void switchTo(IState *state);

    std::vector<IState *> m_states;
    IState *m_currentState = nullptr;
    IState *m_previousState = nullptr;
};

} // namespace qorvanta::ecs::gui
