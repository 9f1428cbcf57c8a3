/*
 * Describes the sensor settings to SettingsStore and keeps two rules of its own about the device
 * name. A loaded name without a number gets one and is saved, and a newly set name also picks the
 * start shift of the VDR images from its number.
 */
#include "settings/SensorSettings.h"

#include "core/App.h"
#include "core/Log.h"
#include "settings/StoreSupport.h"

namespace qorvanta::ecs::settings {

namespace {

using namespace rules;
using S = SensorSettings;

constexpr SettingsStore::Rule kRules[] = {
    openCode(S::VDR_IMAGE_FORMAT),     text(S::VDR_SFI, 16),     number(S::VDR_ACTIVE_INTERVAL, 1, 15),
    number(S::VDR_START_SHIFT, 0, 14), text(S::DEVICE_NAME, 64), text(S::LOCATION, 64),
};
// A key added to the enum without its rule at the same place in the table stops the build here.
static_assert(rules::coversInOrder(kRules, S::LENGTH));

constexpr SettingsStore::Description kDescription{
    .fileName = "sensors.json",
    .defaultsPath = kSensorsDefaultSettingsPath,
    .texts =
        {
            .notFound = "Sensor Settings not found. Creating from resources.",
            .created = "Default sensor settings created",
            .cannotCreate = "Cannot create default sensor settings",
            .cannotOpenToLoad = "Failed to open file to load sensor Settings",
            .cannotOpenDefaults = "Failed to open file to load default sensor settings",
            .saved = "sensor settings saved",
            .saveFailed = "Failed to save sensor Settings",
            .cannotOpenToSave = "Failed to open file to save sensor Settings",
            .currentPath = "Sensor current file path: ",
        },
    .rules = kRules,
};

// Four seconds apart, and both within the 0 to 14 that the rule for VDR_START_SHIFT is given.
constexpr uint kFirstStationShiftSeconds = 8;
constexpr uint kSecondStationShiftSeconds = 12;

} // namespace

SensorSettings::SensorSettings(const QString &configDir, QObject *parent)
    : SettingsStore(kDescription, QMetaEnum::fromType<Key>(), configDir, parent)
{
    registerInQml<SensorSettings>("SensorSettings");
}

void SensorSettings::setSetting(E_SensorSettings setting, const QVariant &value, bool save)
{
    change(setting, value, save);
    // The start shift follows from the name, so it is set again here, over a value chosen by hand.
    if (setting == DEVICE_NAME)
        loadDefaultSettingsForEcdis(value.toString());
}

bool SensorSettings::loadSettings()
{
    const bool loaded = SettingsStore::loadSettings();
    // fixDeviceName() changes the name in place, and only then is it written and saved. The next
    // load finds the point and leaves the file alone.
    if (QString name = getSetting(DEVICE_NAME).toString(); fixDeviceName(name)) {
        write(DEVICE_NAME, name);
        saveSettings();
    }
    return loaded;
}

bool SensorSettings::fixDeviceName(QString &name)
{
    // Only the point is looked for: "BRIDGE" becomes "BRIDGE.1", while "BRIDGE.2" stays as it is.
    if (name.contains('.'))
        return false;
    name += ".1";
    return true;
}

void SensorSettings::loadDefaultSettingsForEcdis(const QString &deviceName)
{
    const QStringList parts = deviceName.split('.');
    // "BRIDGE.2" gives the two parts "BRIDGE" and "2", and so a shift of 12 seconds. A name with
    // no point, or with more than one, is logged and changes nothing.
    if (parts.size() != 2) {
        ECS_FATAL << "loadDefaultSettingsForEcdis not executed";
        return;
    }
    const QString &number = parts.last();
    // Workstations with other numbers keep the shift they have.
    if (number != "1" && number != "2")
        return;
    ECS_REQUIRE(app().getSensorManager(), "sensor manager is nullptr", return);
    change(VDR_START_SHIFT, number == "1" ? kFirstStationShiftSeconds : kSecondStationShiftSeconds, true);
}

} // namespace qorvanta::ecs::settings
