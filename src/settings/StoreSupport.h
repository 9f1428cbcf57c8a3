/*
 * Supplies the stores' sources with the resource paths of their defaults files and with one call
 * that exposes a store's enums to QML.
 */
#pragma once

#include <qqml.h>

// Shared by the stores' sources only.

namespace qorvanta::ecs::settings {

// Inline, so that the sources including this header share one definition of each path. The leading
// colon makes Qt look in the compiled-in resources, not on the disk.
inline constexpr char kTargetsDefaultSettingsPath[] = ":/Brix/defaults_settings/targets.json";
inline constexpr char kGroundingCheckDefaultSettingsPath[] = ":/Brix/defaults_settings/groundingCheck.json";
inline constexpr char kChartDefaultSettingsPath[] = ":/Brix/defaults_settings/chart.json";
inline constexpr char kCommonDataDefaultSettingsPath[] = ":/common/defaults_settings/common_data.json";
inline constexpr char kEchoDefaultSettingsPath[] = ":/common/defaults_settings/echo.json";
inline constexpr char kEcsDefaultSettingsPath[] = ":/Brix/defaults_settings/ecs.json";
inline constexpr char kSensorsDefaultSettingsPath[] = ":/common/defaults_settings/sensors.json";
inline constexpr char kVesselDefaultSettingsPath[] = ":/Brix/defaults_settings/vessel.json";

/// Lets QML name the store's setting ids.
template <typename Store>
void registerInQml(const char *name)
{
    // Uncreatable, as QML needs the type's enums but must not make a store itself.
    qmlRegisterUncreatableType<Store>("qrv.settings", 1, 3, name, QString());
}

} // namespace qorvanta::ecs::settings
