#include "settings/VesselSettings.h"

#include "settings/StoreSupport.h"

namespace qorvanta::ecs::settings {

namespace {

constexpr SettingsStore::Description kDescription{
    .fileName = "vessel.json",
    .defaultsPath = kVesselDefaultSettingsPath,
    .texts =
        {
            .notFound = "Vessel Settings not found. Creating from resources.",
            .created = "Default vessel settings created",
            .cannotCreate = "Cannot create default vessel settings",
            .cannotOpenToLoad = "Failed to open file to load vessel Settings",
            .cannotOpenDefaults = "Failed to open file to load default vessel settings",
            .saved = "Vessel settings saved",
            .saveFailed = "Failed to save vessel Settings",
            .cannotOpenToSave = "Failed to open file to save vessel Settings",
            .currentPath = "vessel current file path: ",
        },
};

} // namespace

VesselSettings::VesselSettings(const QString &configDir, QObject *parent)
    : SettingsStore(kDescription, QMetaEnum::fromType<Key>(), configDir, parent)
{
    registerInQml<VesselSettings>("VesselSettings");
}

void VesselSettings::setSetting(E_VesselSettings setting, const QVariant &value, bool save)
{
    const bool isDimension = setting >= VESSEL_CCRP_A && setting <= VESSEL_DRAUGHT_MAX;
    if (isDimension && !getSetting(VESSEL_IS_INITIALIZED).toBool())
        change(VESSEL_IS_INITIALIZED, true, false);
    change(setting, value, save);
}

} // namespace qorvanta::ecs::settings
