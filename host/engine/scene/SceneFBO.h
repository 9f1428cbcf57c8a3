#pragma once

#include "host/engine/geo/Viewport.h"
#include "platform/engine/IScene.h"
#include "platform/support/Timer.h"

#include <QGeoCoordinate>
#include <QImage>

#include <atomic>
#include <memory>

namespace host {

class ChartRepainter;
class OverlayRepainter;
class Scene;

/// The chart item of QML. It hands its pictures straight to the scene graph: going through a framebuffer object would
/// cost a second pass over every pixel in every frame. GUI thread.
class SceneFBO : public IScene
{
    Q_OBJECT

public:
    using SceneFactory = std::function<std::shared_ptr<Scene>()>;

    explicit SceneFBO(QQuickItem *parent = nullptr);
    ~SceneFBO() override;

    /// Where `init` gets its scene. Without a factory the item stays empty.
    static void setSceneFactory(SceneFactory factory);

    /// Before `init` the getters give NaN and an invalid position, and the setters do nothing.
    Q_INVOKABLE double sceneScale() const;
    Q_INVOKABLE void setSceneScale(double scale);
    Q_INVOKABLE QGeoCoordinate center() const;
    Q_INVOKABLE void setGeoCenter(double latitude, double longitude);
    /// True when the next frame shows everything as it is now.
    Q_INVOKABLE bool isSettled() const;

    void init(QOpenGLContext *context) override;
    ISDKScene *sdkScene() const override { return m_sdkScene; }
    void beforeRender() override {}
    void afterRender() override {}
    Renderer *createRenderer() const override { return nullptr; }

    void setMouseEventHandler(Handler<QMouseEvent> handler) override { m_mouseHandler = std::move(handler); }
    void setHoverEventHandler(Handler<QHoverEvent> handler) override { m_hoverHandler = std::move(handler); }
    void setWheelEventHandler(Handler<QWheelEvent> handler) override { m_wheelHandler = std::move(handler); }
    void setTouchEventHandler(Handler<QTouchEvent> handler) override { m_touchHandler = std::move(handler); }

signals:
    /// At the first frame, and from then on at every change.
    void sceneScaleChanged(double scale);
    /// While the chart keeps moving this comes only twice a second, because every report is written to disk.
    void sceneCenterChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

    void mousePressEvent(QMouseEvent *event) override { deliver(m_mouseHandler, event); }
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override { deliver(m_mouseHandler, event); }
    void hoverEnterEvent(QHoverEvent *event) override { deliver(m_hoverHandler, event); }
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override { deliver(m_hoverHandler, event); }
    void wheelEvent(QWheelEvent *event) override { deliver(m_wheelHandler, event); }
    void touchEvent(QTouchEvent *event) override;

private:
    /// Compared to tell whether a change of the scene needs a frame before any picture is repainted.
    using Backdrop = std::pair<bool, QColor>;

    template <class Event>
    void deliver(const Handler<Event> &handler, Event *event)
    {
        if (handler)
            handler(this, event);
        event->accept();
    }

    Backdrop backdrop() const;
    void updateDisplay();
    void onViewChanged();
    void announceScale();
    void announceCentre();

    std::shared_ptr<Scene> m_scene;
    std::atomic<ISDKScene *> m_sdkScene = nullptr;
    std::unique_ptr<ChartRepainter> m_chart;
    std::unique_ptr<OverlayRepainter> m_overlays;

    QImage m_newChart; ///< until the scene graph has it
    Viewport m_newChartViewport;
    bool m_hasNewOverlays = false;
    bool m_hasShownFrame = false;
    Backdrop m_shownBackdrop;

    double m_announcedScale = 0;
    QPointF m_announcedCentre;
    support::Timer m_centrePause;

    Handler<QMouseEvent> m_mouseHandler;
    Handler<QHoverEvent> m_hoverHandler;
    Handler<QWheelEvent> m_wheelHandler;
    Handler<QTouchEvent> m_touchHandler;
    QPointF m_hoverPosition;
    Viewport m_hoverViewport;
};

} // namespace host
