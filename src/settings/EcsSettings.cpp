/*
 * Keeps the system-wide settings in ecs.json and passes three of them on to the chart engine. A
 * change made through setSetting() goes to the base store, and the settingChanged signal leads
 * back to onEcsSettingChanged(), which picks the helper for the language, the user objects or the
 * radar colour. The helpers fetch the engine afresh at each call, so nothing here holds on to it,
 * and they cope with its absence. The remaining keys are only stored and signalled.
 */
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

using namespace rules;
using E = EcsSettings;

// Bounds the panel widths and, with either sign, the fixing position, all in pixels.
constexpr double kWidestPanelPx = 16384;
/// The display's brightness factor, which the brightness keys step up to twice the normal.
constexpr double kBrightest = 2;

// The number beside a code is its highest value, counted from 0: RADAR_OVERLAY_COLOR has 0 green,
// 1 yellow and 2 red, hence 2. A further colour has to raise it. The bounds of a number are in the
// unit that the enum names for its key, so ROUTE_ALERT_TIME_TO_TURN runs from 10 seconds to 1800,
// which is half an hour.
constexpr SettingsStore::Rule kRules[] = {
    code(E::UNITS_DISTANCE, 1),
    code(E::UNITS_SMALL_DISTANCE, 1),
    code(E::UNITS_HORIZONTAL_MEASUREMENTS, 2),
    code(E::UNITS_VERTICAL_MEASUREMENTS, 1),
    code(E::UNITS_HEIGHT, 1),
    code(E::UNITS_DEPTH, 1),
    code(E::UNITS_VESSEL_SPEED, 1),
    code(E::UNITS_COURSE_SPEED, 1),
    code(E::UNITS_WIND_SPEED, 2),
    flag(E::UNITS_TIME_ZONE),
    text(E::UNITS_DAYLIGHT_SAVING_TIME),
    flag(E::UNITS_USE_CORRECTION_FROM_GPS),
    flag(E::UNITS_SYSTEM_TIME_CORRECTION),
    openCode(E::UNITS_DATE_FORMAT),
    text(E::SYSTEM_USING_CODE),
    openCode(E::SYSTEM_DISPLAY_PALETTE),
    flag(E::SYSTEM_SOUND),
    flag(E::SYSTEM_VIRTUALKBD),
    flag(E::SYSTEM_IS_TOUCH_SCREEN),
    number(E::SYSTEM_DISPLAY_BRIGHT_DAY, 0, kBrightest),
    number(E::SYSTEM_DISPLAY_BRIGHT_DUSK, 0, kBrightest),
    number(E::SYSTEM_DISPLAY_BRIGHT_NIGHT, 0, kBrightest),
    flag(E::EVENT_MARKS_SAVE_SCREENSHOT),
    number(E::OVERVIEW_WIDGET_WIDTH, 0, kWidestPanelPx),
    number(E::LEFT_WIDGET_WIDTH, 0, kWidestPanelPx),
    flag(E::SYSTEM_DISPLAY_TOOLTIPS),
    text(E::SYSTEM_LANGUAGE, 16),
    flag(E::MOB_ACTIVE),
    number(E::MOB_LAT, -90, 90),
    number(E::MOB_LON, -180, 180),
    list(E::NAV_WIDGET_DATA_ORDER_AND_VISIBLE),
    flag(E::SYNC_TIME_IF_5_SEC_DIFF),
    flag(E::SHOW_LICENSE_ON_START),
    flag(E::USER_CHART_OBJECTS_VISIBLE),
    code(E::INDICATION_LOCATION, 1),
    flag(E::SULVANE_TARGETS_SHOW),
    number(E::SYSTEM_INFO_CONTENT_OPACITY, 0, 1),
    number(E::SYSTEM_INFO_CONTENT_FONT_SIZE, 1, 200),
    number(E::SYSTEM_INFO_BACKGROUND_OPACITY, 0, 1),
    flag(E::RADAR_MODE_CHART_VISIBLE),
    flag(E::RADAR_MODE_SHOW_RANGES),
    number(E::RADAR_MODE_RANGE, 0, 1000),
    code(E::APPLICATION_MODE, 1),
    code(E::RADAR_OVERLAY_COLOR, 2),
    code(E::CHART_ORIENTATION, 4),
    code(E::MOTION_MODE, 1),
    flag(E::OWNSHIP_TRACKING_ENABLED),
    flag(E::OVERVIEW_OWNSHIP_TRACKING_ENABLED),
    number(E::RESET_DISPLAY_EDGE_PERCENT, 10, 75),
    number(E::RESET_DISPLAY_HDG_STAB_DEVIATION, 0, 45),
    flag(E::SET_FIXING_POSITION),
    number(E::FIXING_POSITION_X, -kWidestPanelPx, kWidestPanelPx),
    number(E::FIXING_POSITION_Y, -kWidestPanelPx, kWidestPanelPx),
    number(E::ODOMETER_TRASHHOLD, 0, 999),
    number(E::EXCEEDING_WATER_LEVEL, -999.9, 999.9),
    number(E::WATER_LEVEL_DURATION, 1, 120),
    flag(E::WATER_LEVEL_IS_INITIALIZED),
    flag(E::UKC_MANAGEMENT_ENABLED),
    number(E::ROUTE_ALERT_TIME_DEVIATION_ERROR, 1, 60),
    number(E::ROUTE_ALERT_TIME_TO_TURN, 10, 1800),
    flag(E::ROUTE_ALERT_TIME_TO_TURN_IS_WARNING),
};
// Rows and enum keys share one order, so a key moved or inserted in the enum needs the same step
// in the table.
static_assert(rules::coversInOrder(kRules, E::LENGTH));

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
    .rules = kRules,
    .reportsCreation = true,
};

// False means that there was no engine to take the language; the stored setting is not touched
// either way.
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
    // The manager belongs to the engine, so the engine has to be checked before it is asked for
    // one.
    ECS_REQUIRE(sdk, "sdk is nullptr", return);
    auto *userObjects = sdk->getUserObjectsManager();
    ECS_REQUIRE(userObjects, "user objects is nullptr", return);
    userObjects->setVisible(visible);
}

// Sets the colour for all radars at once. False means that the engine or its overlay manager was
// absent and nothing was set.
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
    // Makes the QML file available as the type HelpMethods, through an import of HelpMethods 1.0.
    qmlRegisterType(QUrl("qrc:/common/qml/Settings/Other/HelpMethods.qml"), "HelpMethods", 1, 0, "HelpMethods");
    // Connected in the constructor, so changes signalled from then on reach the engine without any
    // help from the callers.
    connect(this, &EcsSettings::settingChanged, this, &EcsSettings::onEcsSettingChanged);
}

void EcsSettings::setSetting(E_EcsSettings setting, const QVariant &value, bool save)
{
    // Setting either water level value marks the water level as initialized. The flag goes first,
    // so whoever reacts to the value's own signal already finds it set. It asks for no save of its
    // own, as the change below carries the caller's choice.
    if (setting == EXCEEDING_WATER_LEVEL || setting == WATER_LEVEL_DURATION)
        change(WATER_LEVEL_IS_INITIALIZED, true, false);
    change(setting, value, save);
}

// The signal ignores the result; only a direct caller learns from false that the language or the
// radar colour could not be handed over. Keys without a case need no action and count as success.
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
