/*
 * Holds the settings of the vessel, its barge and its anchor watch, each bounded by a rule in
 * kRules. Loading, checking and saving are left to SettingsStore, which gets the rules and texts
 * through kDescription. What this store adds is in setSetting: the first change to one of the
 * vessel's main dimensions also marks the vessel as initialized.
 */
#include "settings/VesselSettings.h"

#include "settings/StoreSupport.h"

namespace qorvanta::ecs::settings {

namespace {

using namespace rules;
using V = VesselSettings;

// What the dimension pages offer, in metres.
constexpr double kLongestM = 511;
// Bounds the anchor's sideways offset in both directions too, from -63 to 63.
constexpr double kWidestM = 63;
// Serves for heights and clearances as well as draughts.
constexpr double kDeepestM = 99;

// A code must be whole, so BARGE_POSITION takes 0, 1, 2 or 3 but not 2.5. A text rule limits the
// length alone: MMSI accepts up to 9 characters, fewer included, whatever they are.
constexpr SettingsStore::Rule kRules[] = {
    number(V::TURN_RADIUS, 0, 5),
    number(V::ECONOMIC_SPEED, 0.1 / 1.852, 99),
    number(V::DEVIATION_STBD, 0, 5),
    number(V::DEVIATION_PORT, 0, 5),
    number(V::MAX_DRIFT_ANGLE, -180, 180), // the swept width takes its size alone
    flag(V::BARGE_IS_EXIST),
    code(V::BARGE_POSITION, 3),
    number(V::VESSEL_CCRP_A, 0, kLongestM),
    number(V::VESSEL_CCRP_B, 0, kLongestM),
    number(V::VESSEL_CCRP_C, 0, kWidestM),
    number(V::VESSEL_CCRP_D, 0, kWidestM),
    number(V::VESSEL_HEIGHT_MAX, 0, kDeepestM),
    number(V::VESSEL_DRAUGHT_CURRENT, 0, kDeepestM),
    number(V::VESSEL_DRAUGHT_MAX, 0, kDeepestM),
    number(V::VESSEL_CLEARENCE, 0, kDeepestM),
    number(V::VESSEL_DRAUGHT_DESIGNED_WATERLINE, 0, kDeepestM),
    number(V::BARGE_LENGTH, 0, kLongestM),
    number(V::BARGE_WIDTH, 0, kWidestM),
    number(V::BARGE_HEIGHT_MAX, 0, kDeepestM),
    number(V::BARGE_DRAUGHT_CURRENT, 0, kDeepestM),
    number(V::BARGE_DRAUGHT_MAX, 0, kDeepestM),
    number(V::BARGE_CLEARENCE, 0, kDeepestM),
    number(V::BARGE_DRAUGHT_DESIGNED_WATERLINE, 0, kDeepestM),
    text(V::CALL_SIGN, 32),
    text(V::SHIP_NAME, 64),
    text(V::MMSI, 9),
    text(V::IMO, 7),
    number(V::PEOPLE_ON_BOARD, 0, 9999),
    code(V::NAVIGATION_STATUS, 15),
    code(V::SHIP_TYPE, 255),
    number(V::ANCHOR_X, -kLongestM, kLongestM),
    number(V::ANCHOR_Y, -kWidestM, kWidestM),
    number(V::ANCHOR_WATCH_RADIUS, 0, 4000),
    number(V::ANCHOR_WATCH_LAT, -90, 90),
    number(V::ANCHOR_WATCH_LON, -180, 180),
    flag(V::ANCHOR_WATCH_ENABLED),
    flag(V::VESSEL_IS_INITIALIZED),
    number(V::MANUAL_RMS, 0, 999),
    flag(V::RMS_FROM_SENSOR),
};
// As the table must follow the ids, its order also shows which keys lie between two others, on
// which setSetting relies.
static_assert(rules::coversInOrder(kRules, V::LENGTH));

// readInserts keeps its default of true, so reading an absent key enters it and the file then
// holds it as null.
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
    .rules = kRules,
};

} // namespace

VesselSettings::VesselSettings(const QString &configDir, QObject *parent)
    : SettingsStore(kDescription, QMetaEnum::fromType<Key>(), configDir, parent)
{
    registerInQml<VesselSettings>("VesselSettings");
}

// The range test depends on the enum's order. It covers the seven keys from VESSEL_CCRP_A to
// VESSEL_DRAUGHT_MAX; VESSEL_CLEARENCE comes right after and does not count. A key inserted
// between the two ends would join them.
void VesselSettings::setSetting(E_VesselSettings setting, const QVariant &value, bool save)
{
    const bool isDimension = setting >= VESSEL_CCRP_A && setting <= VESSEL_DRAUGHT_MAX;
    // The flag is changed first, so listeners hear of it before the dimension. It is not saved by
    // itself: a save writes the whole store, so the one asked for below covers both. Once the flag
    // is true, later changes skip this step.
    if (isDimension && !getSetting(VESSEL_IS_INITIALIZED).toBool())
        change(VESSEL_IS_INITIALIZED, true, false);
    change(setting, value, save);
}

} // namespace qorvanta::ecs::settings
