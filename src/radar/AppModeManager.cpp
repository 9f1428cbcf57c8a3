/*
 * Hands the application over from one mode to another: the old mode is deactivated, the new one
 * activated, and then the choice is stored and announced. The mode objects are QObject children of
 * the manager, which deletes them, so m_modes holds plain pointers.
 */
#include "radar/AppModeManager.h"

#include "core/Log.h"
#include "radar/RadarModeManager.h"
#include "settings/Settings.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>

namespace qorvanta::ecs {

AppModeManager::AppModeManager(QObject *parent) : QObject(parent)
{
    qmlRegisterUncreatableType<AppModeManager>("qrv.app", 1, 0, "AppModes", {});
}

bool AppModeManager::initialize(QQmlContext *context)
{
    context->setContextProperty("AppModeManager", this);
    auto *radarMode = new (std::nothrow) RadarModeManager(this);
    ECS_REQUIRE(radarMode, "Failed create Radar Mode Manager", return true);
    m_modes.push_back(radarMode);
    radarMode->initialize(context);
    return true;
}

bool AppModeManager::activateMode(AppModeEnum mode)
{
    if (IAppMode *current = getManager(m_mode); current && mode != m_mode)
        current->deactivate();
    // ECS has no object in m_modes, so entering it takes no more than leaving the other mode. For
    // another mode, a missing object or a refused activate() ends the switch here, before m_mode
    // changes.
    if (IAppMode *next = getManager(mode); mode != ECS && !(next && next->activate()))
        return false;

    ECS_INFO << "mode:" << int(mode) << " activated";
    m_mode = mode;
    if (!settings::store<settings::EcsSettings>())
        return false;
    settings::set(settings::EcsSettings::APPLICATION_MODE, mode);
    emit appModeChanged(m_mode);
    return true;
}

IAppMode *AppModeManager::getManager(AppModeEnum mode) const
{
    const auto found = std::ranges::find(m_modes, mode, &IAppMode::type);
    return found == m_modes.end() ? nullptr : *found;
}

} // namespace qorvanta::ecs
