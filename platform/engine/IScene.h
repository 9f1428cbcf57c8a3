#pragma once

#include <QQuickFramebufferObject>

#include <functional>

class ISDKScene;
class QOpenGLContext;

/// The item that shows a chart: SceneFBO of the QML module "SDKQMLGL" 1.0. GUI thread, unless said otherwise.
class IScene : public QQuickFramebufferObject
{
    Q_OBJECT

public:
    template <class Event>
    using Handler = std::function<void(IScene *, Event *)>;

    using QQuickFramebufferObject::QQuickFramebufferObject;

    virtual void init(QOpenGLContext *context) = 0;
    /// Null until `init`. Any thread.
    virtual ISDKScene *sdkScene() const = 0;

    /// For the window's render thread, around each frame.
    virtual void beforeRender() = 0;
    virtual void afterRender() = 0;

    /// Presses, releases and double clicks of the left and right button, and moves while one is held.
    virtual void setMouseEventHandler(Handler<QMouseEvent> handler) = 0;
    virtual void setHoverEventHandler(Handler<QHoverEvent> handler) = 0;
    virtual void setWheelEventHandler(Handler<QWheelEvent> handler) = 0;
    /// Updates in which no finger moved, came or left are dropped.
    virtual void setTouchEventHandler(Handler<QTouchEvent> handler) = 0;
};
