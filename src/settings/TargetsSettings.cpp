/*
 * Checks, stores and passes on the target settings, driven by two tables. kRules decides which
 * values a key admits, and kEngineProperties tells which AIS and ARPA properties a key sets in the
 * chart engine. A change made through setSetting is stored, queued for saving if asked, and then
 * announced; the signal leads back into onTargetsSettingChanged, which hands the value to the
 * target managers.
 */
#include "settings/TargetsSettings.h"

#include "core/App.h"
#include "core/Log.h"
#include "platform/engine/ISdkManager.h"
#include "platform/engine/ITargetManagers.h"
#include "platform/engine/SceneParameters.h"
#include "settings/StoreSupport.h"

#include <optional>

namespace qorvanta::ecs::settings {

namespace {

using namespace rules;
using T = TargetsSettings;

/// 0.1 km, the least that a distance box offers.
constexpr double kShortestRangeNm = 0.1 / 1.852;

// The radii run from about 0.054 nautical miles (0.1 / 1.852) to 99, so a radius of 0 is refused.
// AIS_TCPA is held in seconds, from one minute to one hour.
constexpr SettingsStore::Rule kRules[] = {
    flag(T::AIS_SHOW),
    flag(T::AIS_DONT_CALCULATE_CPA_TCPA),
    number(T::AIS_CPA, 0.005, 99),
    number(T::AIS_TCPA, 60, 3600),
    flag(T::AIS_CPA_TCPA_ALERT),
    flag(T::AIS_AUTOACTIVATION),
    number(T::AIS_AUTOACTIVATION_RADIUS, kShortestRangeNm, 99),
    flag(T::AIS_DANGER_ALERT),
    number(T::AIS_DANGER_RADIUS, kShortestRangeNm, 99),
    flag(T::AIS_LOST_TARGET_ALERT),
    number(T::AIS_LOST_TARGET_RADIUS, kShortestRangeNm, 99),
    flag(T::AIS_REAL_ATON_PURPOSE_SHOW),
    number(T::AIS_MAX_CAPACITY_AIS, 20, 10000),
    number(T::AIS_MAX_CAPACITY_AIS_SYNTH, 20, 10000),
    number(T::AIS_MAX_CAPACITY_ASM, 20, 10000),
    flag(T::AIS_ATON_ALERT),
    flag(T::AIS_SART_ALERT),
    number(T::AIS_ATON_SART_ALERT_DISTANCE, kShortestRangeNm, 99),
    flag(T::ARPA_Show),
    flag(T::ARPA_TargetsAssociationEnabled),
};
// Ties the table to the enum at build time: a key added before LENGTH without a rule, or two rows
// swapped, stops the build.
static_assert(rules::coversInOrder(kRules, T::LENGTH));

// A copy of this holds pointers and a span into kRules, not the data itself, so what they refer to
// must outlive the store; static storage sees to that.
constexpr SettingsStore::Description kDescription{
    .fileName = "targets.json",
    .defaultsPath = kTargetsDefaultSettingsPath,
    .texts =
        {
            .notFound = "Targets Settings not found. Creating from resources.",
            .created = "Default ais settings created",
            .cannotCreate = "Cannot create default ais settings",
            .cannotOpenToLoad = "Failed to open file to load ais Settings",
            .cannotOpenDefaults = "Failed to open file to load default ais settings",
            .saved = "Ais settings saved",
            .saveFailed = "Failed to save ais Settings",
            .cannotOpenToSave = "Failed to open file to save ais Settings",
            .currentPath = "ais current file path: ",
        },
    .rules = kRules,
    .readInserts = false,
};

// One key's counterparts in the engine; an empty optional means that the manager concerned has
// none.
struct EngineProperties {
    TargetsSettings::Key setting;
    std::optional<AisProperties> ais;
    std::optional<ARPAProperties> arpa;
};

// Searched by key, so the order of the rows is free. AIS_ATON_ALERT, AIS_SART_ALERT and
// AIS_ATON_SART_ALERT_DISTANCE have no row: they are stored and signalled, but set no engine
// property here.
constexpr EngineProperties kEngineProperties[] = {
    {TargetsSettings::AIS_SHOW, AisProperties::Visible, {}},
    {TargetsSettings::AIS_DONT_CALCULATE_CPA_TCPA, AisProperties::DontCalculateCpaTcpa,
     ARPAProperties::DontCalculateCpaTcpa},
    {TargetsSettings::AIS_CPA, AisProperties::CpaLimit, ARPAProperties::CpaLimit},
    {TargetsSettings::AIS_TCPA, AisProperties::TcpaLimit, ARPAProperties::TcpaLimit},
    {TargetsSettings::AIS_CPA_TCPA_ALERT, AisProperties::CpaTcpaAlert, ARPAProperties::CpaTcpaAlert},
    {TargetsSettings::AIS_AUTOACTIVATION, AisProperties::AutoActivation, {}},
    {TargetsSettings::AIS_AUTOACTIVATION_RADIUS, AisProperties::AutoActivationRadius, {}},
    {TargetsSettings::AIS_DANGER_ALERT, AisProperties::GuardZoneEnabled, {}},
    {TargetsSettings::AIS_DANGER_RADIUS, AisProperties::GuardZoneRadius, ARPAProperties::GuardZoneRadius},
    {TargetsSettings::AIS_LOST_TARGET_ALERT, AisProperties::LostZoneEnabled, ARPAProperties::LostZoneEnabled},
    {TargetsSettings::AIS_LOST_TARGET_RADIUS, AisProperties::LostZoneRadius, ARPAProperties::LostZoneRadius},
    {TargetsSettings::AIS_REAL_ATON_PURPOSE_SHOW, AisProperties::ShowRealAtonPurpose, {}},
    {TargetsSettings::AIS_MAX_CAPACITY_AIS, AisProperties::MaxTargets, {}},
    {TargetsSettings::AIS_MAX_CAPACITY_AIS_SYNTH, AisProperties::MaxSyntheticTargets, {}},
    {TargetsSettings::AIS_MAX_CAPACITY_ASM, AisProperties::MaxAsmTargets, {}},
    {TargetsSettings::ARPA_Show, {}, ARPAProperties::Visible},
    {TargetsSettings::ARPA_TargetsAssociationEnabled, {}, ARPAProperties::AssociationEnabled},
};

} // namespace

// Connecting here, before a caller can load the store, lets the signals of the first load reach
// the engine too.
TargetsSettings::TargetsSettings(const QString &configDir, QObject *parent)
    : SettingsStore(kDescription, QMetaEnum::fromType<Key>(), configDir, parent)
{
    registerInQml<TargetsSettings>("TargetsSettings");
    connect(this, &TargetsSettings::settingChanged, this, &TargetsSettings::onTargetsSettingChanged);
}

void TargetsSettings::setSetting(E_TargetsSettings setting, const QVariant &value, bool save)
{
    // Unlike the other stores, this one has the value on disk before anyone hears of it.
    if (save)
        makeLasting(setting);
    // The value held afterwards is what gets announced, not the one asked for. With 10 held for
    // AIS_CPA, a request for 100 exceeds the limit of 99, and listeners are told 10 again.
    const QVariant stored = write(setting, value);
    if (save)
        saveSettings();
    announce(setting, stored);
}

// Both managers are required before the table is searched, so even a key that concerns one of them
// is not forwarded while the other is missing. The store keeps the value regardless.
void TargetsSettings::onTargetsSettingChanged(E_TargetsSettings setting, const QVariant &value)
{
    const auto sdk = app().getSDKManager();
    ECS_REQUIRE(sdk, "sdkManager is nullptr", return);
    auto *ais = sdk->getAisManager();
    ECS_REQUIRE(ais, "Ais manager is nullptr", return);
    auto *arpa = sdk->getArpaManager();
    ECS_REQUIRE(arpa, "Arpa manager is nullptr", return);

    const auto *row = std::ranges::find(kEngineProperties, setting, &EngineProperties::setting);
    if (row == std::end(kEngineProperties))
        return;
    // A row may set both properties, as AIS_CPA does, or one alone, as ARPA_Show does.
    if (row->ais)
        ais->setProperty(*row->ais, value);
    if (row->arpa)
        arpa->setProperty(*row->arpa, value);
}

} // namespace qorvanta::ecs::settings
