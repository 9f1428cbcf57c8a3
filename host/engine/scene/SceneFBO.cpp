/*
 * Puts a scene on the screen as a Qt Quick item and passes mouse, hover and touch events to
 * handlers. Until init has obtained a scene from the factory there is nothing to show, so the
 * factory has to be set first. From then on two repainters deliver pictures, which wait in members
 * until updatePaintNode hands them to the node. The node shows them at the scene's present
 * viewport, so the view can move before new pictures are ready. Changes of scale and centre are
 * announced from here, the centre at a limited rate.
 */
#include "host/engine/scene/SceneFBO.h"

#include "host/engine/geo/Geodesy.h"
#include "host/engine/scene/ChartRepainter.h"
#include "host/engine/scene/OverlayRepainter.h"
#include "host/engine/scene/SceneNode.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QScreen>

#include <algorithm>

namespace host {

namespace {

constexpr int kCentrePauseMs = 500;

SceneFBO::SceneFactory &sceneFactory()
{
    // Built on the first call, so it does not depend on the order in which statics are
    // initialised.
    static SceneFBO::SceneFactory factory;
    return factory;
}

double pixelsPerMetreOf(const QQuickWindow *window)
{
    // Projectors and cheap monitors report any size.
    constexpr double kLeastDpi = 50, kMostDpi = 400, kMetresPerInch = 0.0254;
    const double dpi = window && window->screen() ? window->screen()->physicalDotsPerInch() : 0;
    // 96 dpi gives about 3780 pixels per metre. Without a window or screen the 0 fails the lower
    // limit and the default applies.
    return dpi >= kLeastDpi && dpi <= kMostDpi ? dpi / kMetresPerInch : Viewport::kDefaultPixelsPerMetre;
}

bool hasChanged(const QTouchEvent::TouchPoint &finger)
{
    const bool cameOrLeft = finger.state() == Qt::TouchPointPressed || finger.state() == Qt::TouchPointReleased;
    return cameOrLeft || (finger.state() == Qt::TouchPointMoved && finger.pos() != finger.lastPos());
}

void registerSceneType()
{
    qmlRegisterType<SceneFBO>("SDKQMLGL", 1, 0, "SceneFBO");
}

} // namespace

// Runs when the application object is constructed, so the type is known before any QML that is
// loaded later.
Q_COREAPP_STARTUP_FUNCTION(registerSceneType)

SceneFBO::SceneFBO(QQuickItem *parent) : IScene(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setAcceptHoverEvents(true);
    setAcceptTouchEvents(true);
    m_centrePause.setSingleShot(true);
    connect(&m_centrePause, &support::Timer::timeout, this, &SceneFBO::announceCentre);
}

SceneFBO::~SceneFBO() = default;

void SceneFBO::setSceneFactory(SceneFactory factory)
{
    sceneFactory() = std::move(factory);
}

void SceneFBO::init(QOpenGLContext *)
{
    // A second call keeps the existing scene. A call without a factory does nothing and can be
    // repeated later.
    if (m_scene || !sceneFactory())
        return;

    m_scene = sceneFactory()();
    m_chart = std::make_unique<ChartRepainter>(m_scene);
    m_overlays = std::make_unique<OverlayRepainter>(m_scene);
    m_sdkScene = m_scene.get();
    // Comes after the repainters exist, and before this item listens to the scene itself; the
    // update at the end covers the first frame.
    updateDisplay();

    connect(m_scene.get(), &Scene::viewChanged, this, &SceneFBO::onViewChanged);
    connect(m_scene.get(), &Scene::changed, this, [this] {
        // The item paints nothing but the backdrop from the settings itself. New overlay pictures
        // are reported by painted, so other changes need no frame here.
        if (backdrop() != m_shownBackdrop)
            update();
    });
    connect(m_chart.get(), &ChartRepainter::painted, this, [this](const QImage &picture, const Viewport &viewport) {
        m_newChart = picture;
        m_newChartViewport = viewport;
        update();
    });
    connect(m_overlays.get(), &OverlayRepainter::painted, this, [this] {
        m_hasNewOverlays = true;
        update();
    });
    update();
}

double SceneFBO::sceneScale() const
{
    return m_scene ? m_scene->viewport().scale : qQNaN();
}

void SceneFBO::setSceneScale(double scale)
{
    if (m_scene)
        m_scene->setScale(scale);
}

QGeoCoordinate SceneFBO::center() const
{
    return m_scene ? geodesy::coordinate(m_scene->viewport().centre) : QGeoCoordinate();
}

void SceneFBO::setGeoCenter(double latitude, double longitude)
{
    if (m_scene)
        m_scene->setCenter({latitude, longitude});
}

bool SceneFBO::isSettled() const
{
    return m_scene && m_chart->isSettled() && m_overlays->isSettled();
}

QSGNode *SceneFBO::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (!m_scene)
        return oldNode;

    auto *node = oldNode ? static_cast<SceneNode *>(oldNode) : new SceneNode(window());
    // Without an old node, the chart picture handed over earlier is gone with it. Qt calls this
    // method on the render thread while the GUI thread waits, so calls to objects of the GUI
    // thread are queued.
    if (!oldNode && m_hasShownFrame && m_newChart.isNull())
        QMetaObject::invokeMethod(m_chart.get(), &ChartRepainter::forget, Qt::QueuedConnection);
    if (!std::exchange(m_hasShownFrame, true))
        QMetaObject::invokeMethod(this, &SceneFBO::announceScale, Qt::QueuedConnection);

    if (!m_newChart.isNull())
        node->setChart(std::exchange(m_newChart, {}), m_newChartViewport);
    // A new node gets the overlays even if they are not new, as the repainter still holds its last
    // picture.
    if (std::exchange(m_hasNewOverlays, false) || !oldNode)
        node->setOverlays(m_overlays->picture(), m_overlays->viewport());
    // Remembered as shown, for the comparison when the scene reports a change.
    m_shownBackdrop = backdrop();
    node->show(m_scene->viewport(), m_shownBackdrop.first, m_shownBackdrop.second);
    return node;
}

SceneFBO::Backdrop SceneFBO::backdrop() const
{
    const bool withChart = m_scene->isChartShown();
    return {withChart, m_scene->settings().colour(withChart ? Colour::NODTA : Colour::DEPDW)};
}

void SceneFBO::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    IScene::geometryChanged(newGeometry, oldGeometry);
    updateDisplay();
}

void SceneFBO::updateDisplay()
{
    if (m_scene)
        m_scene->setDisplay(size(), pixelsPerMetreOf(window()));
}

void SceneFBO::onViewChanged()
{
    update();
    // Before the first frame the scale is held back; updatePaintNode then queues the announcement.
    if (m_hasShownFrame)
        announceScale();
    // The first move is announced at once. Moves within the next 500 ms wait for the timer, whose
    // timeout announces the latest centre.
    if (!m_centrePause.isActive())
        announceCentre();
}

void SceneFBO::announceScale()
{
    const double scale = sceneScale();
    if (std::exchange(m_announcedScale, scale) != scale)
        emit sceneScaleChanged(scale);
}

void SceneFBO::announceCentre()
{
    const QPointF centre = m_scene->viewport().centre;
    // An unchanged centre does not restart the pause, so the timer comes to rest when the view
    // does.
    if (std::exchange(m_announcedCentre, centre) == centre)
        return;
    m_centrePause.start(kCentrePauseMs);
    emit sceneCenterChanged();
}

void SceneFBO::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() != Qt::NoButton)
        deliver(m_mouseHandler, event);
}

void SceneFBO::mouseReleaseEvent(QMouseEvent *event)
{
    deliver(m_mouseHandler, event);
    // The end of a drag is announced without waiting for the pause to run out.
    if (m_scene)
        announceCentre();
}

void SceneFBO::hoverMoveEvent(QHoverEvent *event)
{
    // Qt repeats the last hover with every frame. That is news only when the chart has moved under the pointer.
    const Viewport viewport = m_scene ? m_scene->viewport() : Viewport();
    if (event->posF() == m_hoverPosition && viewport == m_hoverViewport)
        return;
    m_hoverPosition = event->posF();
    m_hoverViewport = viewport;
    deliver(m_hoverHandler, event);
}

void SceneFBO::touchEvent(QTouchEvent *event)
{
    // An update in which every finger rests is dropped; begin, end and cancel get through
    // regardless.
    if (event->type() != QEvent::TouchUpdate || std::ranges::any_of(event->touchPoints(), hasChanged))
        deliver(m_touchHandler, event);
    // Qt sends no further updates of a touch whose begin was not accepted.
    event->accept();
}

} // namespace host
