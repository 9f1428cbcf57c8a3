/*
 * Turns keyboard actions into calls on the radar mode's manager or on the current radar's settings
 * model. Both are looked up anew for each action, and an action that finds no target changes
 * nothing.
 */
#include "radar/RadarShortcuts.h"

#include "core/GuiBase.h"
#include "core/Log.h"
#include "radar/RadarModeManager.h"
#include "radar/RadarSensorSettingsModel.h"

namespace qorvanta::ecs::gui {
namespace {

constexpr int kMaxLevel = 100;

/// Null in chart mode.
RadarModeManager *activeRadarMode()
{
    const AppModeManager *modes = app().GetAppModeManager();
    // The cast also gives null when the present mode's manager is of another class, so callers
    // need no mode check.
    return modes ? dynamic_cast<RadarModeManager *>(modes->getManager(modes->mode())) : nullptr;
}

/// Null while no radar is switched on.
RadarSensorSettingsModel *currentRadar()
{
    auto *radars = guiModel<RadarSensorSettingsModel>();
    return radars && radars->currentRadarIndex() != RadarKeys::kModuleEntry ? radars : nullptr;
}

} // namespace

void RangeRingsHandler::doRequest()
{
    ECS_INFO << "RangeRings";
    if (RadarModeManager *mode = activeRadarMode())
        mode->setIsRRVisible(!mode->isRRVisible());
}

void toggleRadarOverlay()
{
    if (RadarSensorSettingsModel *radar = currentRadar())
        radar->setIsRadarLayerOn(!radar->isRadarLayerOn());
}

void stepRadarRange(bool larger)
{
    // The mode's manager comes first and the radar is the fallback, so one key press makes one
    // step.
    if (RadarModeManager *mode = activeRadarMode())
        mode->setRangeStep(!larger);
    else if (RadarSensorSettingsModel *radar = currentRadar())
        radar->setSetting(larger ? RadarKeys::RangeUp : RadarKeys::RangeDown, {});
}

void stepRadarLevel(RadarKeys::E_RadarSettings level, int step)
{
    // Held within 0 to kMaxLevel: 95 with a step of 10 gives 100, and 3 with a step of -5 gives 0.
    if (RadarSensorSettingsModel *radar = currentRadar())
        radar->setSetting(level, qBound(0, radar->getSetting(level).toInt() + step, kMaxLevel));
}

} // namespace qorvanta::ecs::gui
