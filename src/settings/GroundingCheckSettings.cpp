#include "settings/GroundingCheckSettings.h"

#include "settings/StoreSupport.h"

namespace qorvanta::ecs::settings {

namespace {

constexpr SettingsStore::Description kDescription{
    .fileName = "groundingCheck.json",
    .defaultsPath = kGroundingCheckDefaultSettingsPath,
    .texts =
        {
            .notFound = "Alerts Settings not found. Creating from resources.",
            .created = "Default alerts settings created",
            .cannotCreate = "Cannot create default alerts settings",
            .cannotOpenToLoad = "Failed to open file to load alerts Settings",
            .cannotOpenDefaults = "Failed to open file to load default alerts settings",
            .saved = "Alerts settings saved",
            .saveFailed = "Failed to save alerts Settings",
            .cannotOpenToSave = "Failed to open file to save alerts Settings",
            .currentPath = "grounding check settings current file path: ",
        },
};

} // namespace

GroundingCheckSettings::GroundingCheckSettings(const QString &configDir, QObject *parent)
    : SettingsStore(kDescription, QMetaEnum::fromType<Key>(), configDir, parent)
{
    registerInQml<GroundingCheckSettings>("GroundingCheckSettings");
}

void GroundingCheckSettings::setSetting(E_GroundingCheckSettings setting, const QVariant &value, bool save)
{
    change(setting, value, save);
}

bool GroundingCheckSettings::loadSettings()
{
    if (!SettingsStore::loadSettings())
        return false;
    calcSpecialAndUserAreasChecked();
    return true;
}

void GroundingCheckSettings::setSpecalAreasFullCheck(bool specalAreasFullCheck)
{
    if (std::exchange(m_specalAreasFullCheck, specalAreasFullCheck) != specalAreasFullCheck)
        emit specalAreasFullCheckChanged(specalAreasFullCheck);
}

void GroundingCheckSettings::setUserAreaFullCheck(bool userAreaFullCheck)
{
    if (std::exchange(m_userAreaFullCheck, userAreaFullCheck) != userAreaFullCheck)
        emit userAreaFullCheckChanged(userAreaFullCheck);
}

void GroundingCheckSettings::calcSpecialAndUserAreasChecked()
{
    setSpecalAreasFullCheck(allOn(FILTER_ANCHORAGE_AREA, FILTER_TRAFFIC_SEPARATION_ZONE));
    setUserAreaFullCheck(allOn(FILTER_INFORMATION_AREAS, FILTER_MISCELLANEOUS));
}

bool GroundingCheckSettings::allOn(Key first, Key last) const
{
    for (int id = first; id <= last; ++id) {
        if (!read(id).toBool())
            return false;
    }
    return true;
}

} // namespace qorvanta::ecs::settings
