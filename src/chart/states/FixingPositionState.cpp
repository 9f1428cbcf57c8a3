/*
 * Stores one click as an offset from the middle of the scene, then returns to the viewing state.
 */
#include "chart/states/FixingPositionState.h"

#include "chart/QRVWindow.h"
#include "chart/SceneAccess.h"
#include "settings/Settings.h"

namespace qorvanta::ecs::gui {

using settings::EcsSettings;

FixingPositionState::FixingPositionState(QObject *parent)
    : ViewingState(parent, StateType::FixingPosition, "cursor_fix_pos.png")
{}

void FixingPositionState::buttonClicked(IScene *scene, Qt::MouseButton button, const QPointF &position)
{
    if (!isToolInput(scene, button))
        return;
    // Y is flipped because scene y grows downwards: in an 800 by 600 scene a click at (500, 200)
    // stores 100 and 100.
    settings::set(EcsSettings::FIXING_POSITION_X, position.x() - scene->width() / 2);
    settings::set(EcsSettings::FIXING_POSITION_Y, scene->height() / 2 - position.y());
    m_sceneControls->activateState(StateType::Viewing);
}

} // namespace qorvanta::ecs::gui
