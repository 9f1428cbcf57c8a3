/*
 * Hovering over the main scene remembers the ARPA target under the pointer and swaps the cursor to
 * match. A click then reads that remembered target, without picking again, to choose between
 * cancelling and acquiring. Either request reaches the targets object as a geographic position
 * with a radius, not as the hovered object itself.
 */
#include "chart/states/ARPAState.h"

#include "chart/SceneAccess.h"
#include "core/App.h"
#include "core/Log.h"
#include "targets/Targets.h"

#include <algorithm>

namespace qorvanta::ecs::gui {

namespace {

constexpr const char *kAcquireCursor = "cursor_arpa_add.png";
constexpr const char *kCancelCursor = "cursor_arpa_remove.png";

} // namespace

ARPAState::ARPAState(QObject *parent) : ViewingState(parent, StateType::ARPA, kAcquireCursor) {}

void ARPAState::onHoverEvent(IScene *scene, QHoverEvent *event)
{
    ViewingState::onHoverEvent(scene, event);
    ChartObjectList objects;
    // A hover elsewhere or a failed pick leaves the last target and cursor in place.
    if (!isMainScene(scene) || !getObjectsFromScene(scene, event->pos(), objects))
        return;

    const auto found = std::ranges::find_if(objects, [](const auto &object) { return isArpaTarget(*object); });
    m_hoveredTarget = found == objects.end() ? nullptr : *found;
    const QString cursor = m_hoveredTarget ? kCancelCursor : kAcquireCursor;
    // exchange() stores the new name and yields the old one, so the cursor is set only when it
    // changes.
    if (std::exchange(m_cursorFileName, cursor) != cursor)
        setCursor(scene);
}

void ARPAState::buttonClicked(IScene *scene, Qt::MouseButton button, const QPointF &position)
{
    if (isToolInput(scene, button))
        processClick(scene, position);
    else
        ViewingState::buttonClicked(scene, button, position);
}

void ARPAState::processClick(IScene *scene, const QPointF &position)
{
    ECS_REQUIRE(scene->sdkScene(), "sdk scene nullptr", return);
    vessel::Targets *targets = app().GetTargets();
    ECS_REQUIRE(targets, "targets nullptr", return);
    QGeoCoordinate coordinate;
    double pixelsPerNm = 0;
    if (!scenePosToGeoCoordinate(scene, position, coordinate) || !scene->sdkScene()->getPixelsPerNm(pixelsPerNm))
        return;

    // Pixels divided by pixels per mile give miles, then halved: a pick radius of 20 at 10 pixels
    // per mile gives 1 mile.
    const double radiusNm = m_pickRadius / pixelsPerNm / 2;
    if (m_hoveredTarget)
        targets->cancelTrackerTarget(coordinate, radiusNm);
    else
        targets->aquireTrackerTarget(coordinate, radiusNm);
}

} // namespace qorvanta::ecs::gui
