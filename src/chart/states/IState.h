#pragma once

#include "chart/states/StateType.h"

#include <QObject>

class IScene;
class QHoverEvent;
class QMouseEvent;
class QTouchEvent;
class QWheelEvent;

namespace qorvanta::ecs::gui {

/// One meaning of the operator's input on the chart. GUI thread.
/// The first argument of each handler is the scene item that received the event.
class IState : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool initialize() = 0;
    virtual bool activate() = 0;
    virtual void deactivate() = 0;
    virtual StateType getStateType() const = 0;
    virtual QString getCursorFileName() const = 0;

    virtual void onWheelEvent(IScene *scene, QWheelEvent *event) = 0;
    virtual void onMouseEvent(IScene *scene, QMouseEvent *event) = 0;
    virtual void onHoverEvent(IScene *scene, QHoverEvent *event) = 0;
    virtual void onTouchEvent(IScene *scene, QTouchEvent *event) = 0;
};

} // namespace qorvanta::ecs::gui
