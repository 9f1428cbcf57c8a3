/*
 * Ties the grounding check's keys to a rule table and a file description and hands both to
 * SettingsStore, which does the reading and writing. A load goes through the base class first and
 * then works out the two group flags from the filters as loaded. setSetting() leaves those flags
 * alone, so after filters are set one by one it takes a call of calcSpecialAndUserAreasChecked()
 * to bring them up to date.
 */
#include "settings/GroundingCheckSettings.h"

#include "settings/StoreSupport.h"

namespace qorvanta::ecs::settings {

namespace {

using namespace rules;
using G = GroundingCheckSettings;

constexpr SettingsStore::Rule kRules[] = {
    code(G::ALERT_PRIORITY, 1),
    flag(G::DRAW_SECTOR),
    flag(G::DRAW_CHECK_ZONE),
    flag(G::DRAW_ALERT_BEAMS),
    number(G::GUARD_ZONE_ANGLE, 0, 70),
    code(G::DISTANCE_TYPE, 1),
    number(G::DISTANCE_TIME_VALUE, 0.1, 60),
    number(G::DISTANCE_LENGTH_VALUE, 0, 24),
    flag(G::ALERT_USE_CATZOC),
    flag(G::ALERT_USE_CATZOC_MANUAL_INPUT),
    number(G::ALERT_CATZOC_MANUAL_INPUT_VALUE, 0, 500),
    any(G::FILTER_BEGIN),
    flag(G::FILTER_NAVIGATIONAL_HAZARDS),
    flag(G::FILTER_AREAS_WITH_SPECIAL_CONDITIONS),
    flag(G::FILTER_ANCHORAGE_AREA),
    flag(G::FILTER_CAUTION_AREA),
    flag(G::FILTER_MILLITARY_PRACTICE_AREA),
    flag(G::FILTER_MARINE_FARM_CULTURE),
    flag(G::FILTER_SEA_PLANE_LANDING_AREA),
    flag(G::FILTER_INSHORE_TRAFFIC_ZONE),
    flag(G::FILTER_OFFSHORE_PRODUCTION_AREA),
    flag(G::FILTER_RESTRICTED_AREA),
    flag(G::FILTER_AREAS_TO_BE_AVIODED),
    flag(G::FILTER_PARTICULARLY_SENSITIVE_SEA_AREA),
    flag(G::FILTER_SUBMARINE_TRANSIT_LANE),
    flag(G::FILTER_TRAFFIC_SEPARATION_ZONE),
    flag(G::FILTER_SAFETY_CONTOUR),
    flag(G::FILTER_USER_DEFINED_AREAS_FOR_WHICH_SPECIAL_CONDITION_EXIST),
    flag(G::FILTER_INFORMATION_AREAS),
    flag(G::FILTER_PROTECTED_AREAS),
    flag(G::FILTER_SHIP_ROUTING_SYSTEMS_AND_FERRY_ROUTES),
    flag(G::FILTER_MISCELLANEOUS),
    any(G::FILTER_END),
};
// Stops the build when the table and the enum are out of step, so a new key needs its rule at the
// same place here. The two filter markers count as keys and have entries too.
static_assert(rules::coversInOrder(kRules, G::LENGTH));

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
    .rules = kRules,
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
    // The base class has to load first, since the flags are read from the stored filters. They are
    // worked out after a failed load as well, because the store then runs on other values than
    // before.
    const bool loaded = SettingsStore::loadSettings();
    calcSpecialAndUserAreasChecked();
    return loaded;
}

void GroundingCheckSettings::setSpecalAreasFullCheck(bool specalAreasFullCheck)
{
    // exchange() stores the new value and returns the old one, so the signal goes out only on a
    // real change. The filters themselves are not touched.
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
    // Both ranges include their ends and follow the enum's order: twelve filters in the first,
    // four in the second. The safety contour and the navigational hazards, for instance, lie in
    // neither and do not affect the flags.
    setSpecalAreasFullCheck(allOn(FILTER_ANCHORAGE_AREA, FILTER_TRAFFIC_SEPARATION_ZONE));
    setUserAreaFullCheck(allOn(FILTER_INFORMATION_AREAS, FILTER_MISCELLANEOUS));
}

bool GroundingCheckSettings::allOn(Key first, Key last) const
{
    // Stops at the first filter that is off. An invalid value reads as false and so counts as off.
    for (int id = first; id <= last; ++id) {
        if (!read(id).toBool())
            return false;
    }
    return true;
}

} // namespace qorvanta::ecs::settings
