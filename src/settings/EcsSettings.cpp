#include "settings/EcsSettings.h"

#include "core/App.h"
#include "core/Log.h"
#include "platform/engine/IOverlayManager.h"
#include "platform/engine/ISdkManager.h"
#include "platform/engine/IUserObjectsManager.h"
#include "platform/radar/RadarKeys.h"
#include "settings/StoreSupport.h"

namespace qorvanta::ecs::settings {

namespace {

constexpr SettingsStore::Description kDescription{
    .fileName = "ecs.json",
    .defaultsPath = kEcsDefaultSettingsPath,
    .texts =
        {
            .notFound = "Application Settings not found. Copy from resources: ",
            .created = "Ecs settings created from resources",
            .cannotCreate = "Cannot create ecs settings from resources",
            .cannotOpenToLoad = "Failed to open file to load ecs Settings",
            .cannotOpenDefaults = "Failed to open file to load default ecs settings",
            .saved = "Application settings saved",
            .saveFailed = "Failed to save Ecs Settings",
            .cannotOpenToSave = "Failed to open file to save Ecs Settings",
            .currentPath = "ecs current file path: ",
        },
    .reportsCreation = true,
};

bool applyLanguage(const QString &language)
{
    const auto sdk = app().getSDKManager();
    if (sdk)
        sdk->setLanguage(language.toStdString());
    return sdk != nullptr;
}

void showUserObjects(bool visible)
{
    const auto sdk = app().getSDKManager();
    ECS_REQUIRE(sdk, "sdk is nullptr", return);
    auto *userObjects = sdk->getUserObjectsManager();
    ECS_REQUIRE(userObjects, "user objects is nullptr", return);
    userObjects->setVisible(visible);
}

bool applyRadarColor(const QVariant &color)
{
    const auto sdk = app().getSDKManager();
    auto *radar = sdk ? sdk->getOverlayManager() : nullptr;
    if (radar)
        radar->setParameter(IOverlayManager::kAllRadars, RadarKeys::ColorScheme, color);
    return radar != nullptr;
}

} // namespace

EcsSettings::EcsSettings(const QString &configDir, QObject *parent)
    : SettingsStore(kDescription, QMetaEnum::fromType<Key>(), configDir, parent)
{
    registerInQml<EcsSettings>("EcsSettings");
    qmlRegisterType(QUrl("qrc:/common/qml/Settings/Other/HelpMethods.qml"), "HelpMethods", 1, 0, "HelpMethods");
    connect(this, &EcsSettings::settingChanged, this, &EcsSettings::onEcsSettingChanged);
}

void EcsSettings::setSetting(E_EcsSettings setting, const QVariant &value, bool save)
{
    if (setting == EXCEEDING_WATER_LEVEL || setting == WATER_LEVEL_DURATION)
        change(WATER_LEVEL_IS_INITIALIZED, true, false);
    change(setting, value, save);
}

bool EcsSettings::onEcsSettingChanged(uint setting, const QVariant &value)
{
    switch (setting) {
    case SYSTEM_LANGUAGE: return applyLanguage(value.toString());
    case USER_CHART_OBJECTS_VISIBLE: showUserObjects(value.toBool()); return true;
    case RADAR_OVERLAY_COLOR: return applyRadarColor(value);
    default: return true;
    }
}

} // namespace qorvanta::ecs::settings
