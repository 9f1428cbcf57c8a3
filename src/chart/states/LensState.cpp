/*
 * Remembers the scale of the overview on activation and writes it back on deactivation, leaving
 * input to the base class.
 */
#include "chart/states/LensState.h"

#include "chart/SceneAccess.h"
#include "core/Log.h"

namespace qorvanta::ecs::gui {

namespace {

FoundScene findOverview()
{
    return findScene(kOverviewScene, "ov scene nullptr", "sdkScene nullptr");
}

} // namespace

LensState::LensState(QObject *parent) : ViewingState(parent, StateType::Lens, "cursor_zoom.png") {}

bool LensState::activate()
{
    ViewingState::activate();
    const FoundScene overview = findOverview();
    if (!overview)
        return false;
    ECS_REQUIRE(overview.engine->getScale(m_savedScale), "failed to get ov scene scale", return false);
    return true;
}

void LensState::deactivate()
{
    ViewingState::deactivate();
    // The overview is looked up again instead of being kept from activate(), so if it has gone by
    // now, nothing is restored.
    if (const FoundScene overview = findOverview(); overview && !overview.engine->setScale(m_savedScale))
        ECS_ERROR << "failed to set ov scene scale";
}

} // namespace qorvanta::ecs::gui
