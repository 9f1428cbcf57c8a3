/*
 * Uses the overview as a magnifier that is centred on the pointer while it moves over the main
 * scene. Activation saves the view of the overview and deactivation restores it, so the changes
 * made in between do not last. The handlers share m_pressedButton with updateLoupe(), which reads
 * it to choose the scale, so they bring it up to date before they call it.
 */
#include "chart/states/LoupeState.h"

#include "chart/QRVWindow.h"
#include "chart/SceneAccess.h"
#include "core/Log.h"
#include "platform/engine/ToolLayers.h"

namespace qorvanta::ecs::gui {

namespace {

constexpr uint kOverviewWidgetIndex = 0;

FoundScene findOverview()
{
    return findScene(kOverviewScene, "ov scene nullptr", "ov sdkScene nullptr");
}

} // namespace

LoupeState::LoupeState(QObject *parent) : ViewingState(parent, StateType::Loupe, "cursor_lens.png") {}

bool LoupeState::activate()
{
    if (!ViewingState::activate())
        return false;
    const FoundScene overview = findOverview();
    if (!overview)
        return false;
    // Must come before the first updateLoupe(), which overwrites the scale and centre.
    m_overviewBefore.save(*overview.engine);

    m_outlineLayer = dynamic_cast<IMainSceneContourLayerForLoupe *>(findMainLayer(Layer::LoupeOutline));
    // The outline is optional: without its layer the loupe still works.
    if (m_outlineLayer)
        m_outlineLayer->setVisible(true);
    emit m_sceneControls->showMFWIndex(kOverviewWidgetIndex);
    return true;
}

void LoupeState::deactivate()
{
    if (const FoundScene overview = findOverview())
        m_overviewBefore.restore(*overview.engine);
    if (m_outlineLayer)
        m_outlineLayer->setVisible(false);
    ViewingState::deactivate();
}

void LoupeState::onHoverEvent(IScene *scene, QHoverEvent *event)
{
    if (!isMainScene(scene))
        return ViewingState::onHoverEvent(scene, event);
    // The base class does not see hovers over the main scene, so the cursor position is reported
    // here.
    updateLoupe(scene, event->pos());
    reportCursorPosition(scene, event->pos());
}

void LoupeState::onMousePress(IScene *scene, QMouseEvent *event)
{
    if (!isToolInput(scene, event->button()))
        return ViewingState::onMousePress(scene, event);
    // Set here because this path skips the base class, and before the update so that the closer
    // scale applies at once.
    m_pressedButton = Qt::LeftButton;
    updateLoupe(scene, event->pos());
}

void LoupeState::onMouseRelease(IScene *scene, QMouseEvent *event)
{
    if (!isToolInput(scene, event->button()))
        return ViewingState::onMouseRelease(scene, event);
    endDrag();
    updateLoupe(scene, event->pos());
}

void LoupeState::buttonDrag(IScene *scene, Qt::MouseButton button, const QPointF &position)
{
    // The button is not checked: a drag with any of them moves the loupe and never reaches the
    // base class.
    if (isMainScene(scene))
        updateLoupe(scene, position);
    else
        ViewingState::buttonDrag(scene, button, position);
}

void LoupeState::updateLoupe(IScene *scene, const QPointF &position)
{
    ECS_REQUIRE(scene->sdkScene(), "mainSdkScene nullptr", return);
    const FoundScene overview = findOverview();
    QGeoCoordinate pointer;
    double bestScale = 0;
    // Everything that can fail is fetched before the overview is touched, so a failure leaves it
    // as it was.
    if (!overview || !scenePosToGeoCoordinate(scene, position, pointer) || !overview.engine->getBestScale(bestScale))
        return;

    const auto corners = geoCorners(overview.item, {}, {overview.item->width(), overview.item->height()});
    // Without corners the outline keeps its last shape, while the overview still follows the
    // pointer.
    if (m_outlineLayer && corners)
        m_outlineLayer->setLoupeOutline((*corners)[0], (*corners)[1], (*corners)[2], (*corners)[3]);
    // With a factor of 2, for example, a best scale of 20000 becomes 10000 while the left button
    // is held.
    overview.engine->setScale(m_pressedButton == Qt::LeftButton ? bestScale / kCloseUpFactor : bestScale);
    overview.engine->setCenter(pointer);
}

} // namespace qorvanta::ecs::gui
