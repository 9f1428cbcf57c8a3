/*
 * Ties the stored chart settings to the chart scenes: one table gives the limits of each value,
 * another says which scene parameter each setting drives. A change goes through the base store,
 * comes back as settingChanged, and onChartSettingChanged passes it to the main scene and, where
 * marked, to the overview. Settings that need more than a plain copy, such as dates, sub-layer
 * bits and the fixed scale, have branches and helpers of their own. Loading runs in a fixed order:
 * the stored values, then the chosen preset, then the values that are the same for everyone.
 */
#include "settings/ChartSettings.h"

#include "core/App.h"
#include "core/GuiBase.h"
#include "core/WriteFailures.h"
#include "platform/engine/ISDKScene.h"
#include "platform/engine/SceneParameters.h"
#include "settings/StoreSupport.h"

#include <QDate>
#include <QFileInfo>

namespace qorvanta::ecs::settings {

namespace {

using S = ChartSettings;
using namespace rules;

/// What the depth boxes offer, in metres.
constexpr double kDeepestM = 99;
// One day. It bounds the targets' vectors; the own ship's vector has its own, tighter range of 60
// to 3600 s in the table below.
constexpr double kLongestVectorS = 86400;

// One row for each key, in the order of the enum. A code row gives the highest code, counted from
// 0, so COLOR_MODE takes 0 and 1. The smallest AIS filter radius is 100 m turned into nautical
// miles: 0.1 km / 1.852 is about 0.054.
constexpr SettingsStore::Rule kRules[] = {
    number(S::SHALLOW_CONTOUR, 0, kDeepestM),
    number(S::SAFETY_CONTOUR, 0, kDeepestM),
    number(S::DEEP_CONTOUR, 0, kDeepestM),
    number(S::SAFETY_DEPTH, 0, kDeepestM),
    flag(S::SAFETY_DEPTH_INITIALIZED),
    code(S::COLOR_MODE, 1),
    code(S::SYMBOL_SIZE, 3),
    code(S::PORTRAYAL_STYLE, 1),
    flag(S::SYMBOLIZED_BOUNDARIES),
    flag(S::PAPER_CHART_SYMBOLS),
    flag(S::DANGER_SYMBOL),
    flag(S::SCAMIN),
    flag(S::SCAMAX),
    flag(S::FULL_LIGHT_LINES),
    text(S::CHART_OBJECTS_CURRENT_PRESET),
    code(S::CHART_OBJECTS_VIEW_TYPE, 2),
    text(S::CHART_OBJECTS_START_VIEWING_DATE, 16),
    text(S::CHART_OBJECTS_END_VIEWING_DATE, 16),
    text(S::CHART_OBJECTS_VIEWING_DATE, 16),
    flag(S::SHALLOW_PATTERN),
    flag(S::LAT_LON_GRID),
    flag(S::EVENTS),
    flag(S::DONT_USE_AIO_HATCHES),
    flag(S::NATIONAL_LANGUAGE),
    flag(S::DANGER_IN_SHALLOW_WATERS),
    flag(S::SAFE_HAZARDS_SHOWN),
    flag(S::SAFE_DEPTHS_SHOWN),
    flag(S::USE_PERIODIC_ATTRIBUTES),
    flag(S::HIGHLIGHT_DATE_DEPENDENT_OBJECTS),
    flag(S::OWNSHIP_PAST_TRACK),
    number(S::OWNSHIP_PAST_TRACK_LENGTH, 1800, 86400),
    flag(S::OWNSHIP_PAST_TRACK_TIME_LABELS),
    number(S::OWNSHIP_PAST_TRACK_TIME_LABELS_STEP, 60, 7200),
    flag(S::OWNSHIP_VELOCITY_VECTOR_OVER_GROUND),
    flag(S::OWNSHIP_VELOCITY_VECTOR_TROUGH_WATER),
    number(S::OWNSHIP_VELOCITY_VECTOR_LENGTH, 60, 3600),
    number(S::OWNSHIP_VELOCITY_VECTOR_TIME_MARK_STEP, 0, 3600),
    flag(S::OWNSHIP_PATH_PREDICTOR),
    flag(S::OWNSHIP_TRUE_SCALE_OUTLINE),
    flag(S::OWNSHIP_HDG_LINE),
    flag(S::OWNSHIP_AUX_HDG_LINE),
    flag(S::AIS_TRUE_SCALE_OUTLINE),
    flag(S::AIS_MMSI_LABEL),
    flag(S::AIS_PATH_PREDICTOR),
    flag(S::AIS_DATA_LABEL),
    flag(S::AIS_PAST_TRACK),
    number(S::AIS_PAST_TRACK_LENGTH, 0, 3600),
    number(S::AIS_PAST_TRACK_INTERVAL, 0, 600),
    flag(S::AIS_VELOCITY_VECTOR_OVER_GROUND),
    flag(S::AIS_RELATIVE_VECTOR),
    number(S::AIS_VELOCITY_VECTOR_LENGTH, 0, kLongestVectorS),
    number(S::AIS_VELOCITY_VECTOR_TIME_MARK_STEP, 0, kLongestVectorS),
    flag(S::AIS_FILTER_ENABLED),
    flag(S::AIS_FILTER_VISIBILITY_BY_RANGE),
    number(S::AIS_FILTER_VISIBLE_RADIUS, 0.1 / 1.852, 99),
    flag(S::AIS_SHOW_ACTIVATION_MARK),
    flag(S::AIS_SHOW_DANGER_MARK),
    flag(S::AIS_SHOW_SLEEPING_TARGETS),
    flag(S::AIS_SHOW_ACTIVATED_TARGETS),
    flag(S::AIS_SHOW_BASE_STATION),
    flag(S::AIS_SHOW_SAR_AIR),
    flag(S::AIS_SHOW_SART),
    flag(S::AIS_SHOW_REAL_ATONS),
    flag(S::AIS_SHOW_VIRT_ATONS),
    flag(S::AIS_SHOW_SYNTHETIC_TARGETS),
    flag(S::AIS_SHOW_A_CLASS_TARGETS),
    flag(S::AIS_SHOW_B_CLASS_TARGETS),
    flag(S::AIS_SHOW_ASM),
    flag(S::AIS_SHOW_ASM_TidalWindow),
    flag(S::AIS_SHOW_ASM_WaterLevel),
    flag(S::AIS_SHOW_ASM_Current),
    flag(S::AIS_SHOW_ASM_Wind),
    flag(S::AIS_SHOW_ASM_SeaState),
    flag(S::AIS_SHOW_ASM_Weather),
    flag(S::AIS_SHOW_ASM_AirGap),
    flag(S::AIS_SHOW_ASM_AreaNotice),
    flag(S::AIS_SHOW_ASM_BerthingData),
    flag(S::AIS_SHOW_ASM_Routing),
    flag(S::AIS_SHOW_ASM_SignalStation),
    flag(S::ARPA_PAST_TRACK),
    number(S::ARPA_PAST_TRACK_INTERVAL, 0, 600),
    number(S::ARPA_PAST_TRACK_LENGTH, 0, 3600),
    flag(S::ARPA_VELOCITY_VECTOR_OVER_GROUND),
    flag(S::ARPA_RELATIVE_VECTOR),
    number(S::ARPA_VELOCITY_VECTOR_LENGTH, 0, kLongestVectorS),
    number(S::ARPA_VELOCITY_VECTOR_TIME_MARK_STEP, 0, kLongestVectorS),
    flag(S::ARPA_ASSOCIATED_AS_AIS),
    number(S::FIX_CHART_SCALE, 0, 1e9),
};
// A key added to the enum moves LENGTH, so the build stops until the key has its row at the same
// place in the table.
static_assert(coversInOrder(kRules, S::LENGTH));

// All that sets this store apart from the others built on SettingsStore: its file, its defaults,
// its messages and its rules.
constexpr SettingsStore::Description kDescription{
    .fileName = "chart.json",
    .defaultsPath = kChartDefaultSettingsPath,
    .texts =
        {
            .notFound = "Chart settings not found. Creating from resources.",
            .created = "Default chart settings created",
            .cannotCreate = "Cannot create default chart settings",
            .cannotOpenToLoad = "Failed to open file to load chart settings",
            .cannotOpenDefaults = "Failed to open file to load chart settings",
            .saved = "Chart settings saved",
            .saveFailed = "Failed to save chart Settings",
            .cannotOpenToSave = "Failed to open file to save chart Settings",
            .currentPath = "chart current file path: ",
        },
    .rules = kRules,
    .savesBeforeLoad = false, // the window's QML is built, and may set values, before this store is loaded
};

using P = PortrayalParameterScene;

// Gives the bare `true` in the rows below a name; a row without it reaches the main scene alone.
constexpr bool kAlsoOverview = true;

// One setting copied unchanged to one scene parameter. A setting may stand in several rows and
// then drives them all; one that needs its value worked out first has no row, but a branch in
// onChartSettingChanged.
struct SceneParameter {
    S::Key setting;
    P parameter;
    bool alsoOverview = false;
};

// The own ship's vector length and time marks hold for the targets' vectors too.
constexpr SceneParameter kSceneParameters[] = {
    {S::SHALLOW_CONTOUR, P::PP_ShallowContour, kAlsoOverview},
    {S::SAFETY_CONTOUR, P::PP_SafetyContour},
    {S::DEEP_CONTOUR, P::PP_DeepContour, kAlsoOverview},
    {S::SAFETY_DEPTH, P::PP_SafetyDepth},
    {S::COLOR_MODE, P::PP_TwoShades, kAlsoOverview},
    {S::SYMBOL_SIZE, P::PP_SymbolSize, kAlsoOverview},
    {S::SYMBOLIZED_BOUNDARIES, P::PP_SymbolizedBoundaries, kAlsoOverview},
    {S::PAPER_CHART_SYMBOLS, P::PP_PaperChartSymbols, kAlsoOverview},
    {S::DANGER_SYMBOL, P::PP_DangerSymbol},
    {S::SCAMIN, P::PP_UseScaleMinimum, kAlsoOverview},
    {S::FULL_LIGHT_LINES, P::PP_FullLightLines},
    {S::SHALLOW_PATTERN, P::PP_ShallowPattern},
    {S::LAT_LON_GRID, P::PP_LatLonGrid},
    {S::DONT_USE_AIO_HATCHES, P::PP_HideAioHatches},
    {S::NATIONAL_LANGUAGE, P::PP_UseNationalAttributes},
    {S::DANGER_IN_SHALLOW_WATERS, P::PP_DangerInShallowWaters},
    {S::SAFE_HAZARDS_SHOWN, P::PP_SafeHazardsShown},
    {S::SAFE_DEPTHS_SHOWN, P::PP_SafeDepthsShown},
    {S::USE_PERIODIC_ATTRIBUTES, P::PP_UsePeriodicAttributes},
    {S::HIGHLIGHT_DATE_DEPENDENT_OBJECTS, P::PP_HighlightDateDependentObjects},
    {S::OWNSHIP_PAST_TRACK, P::PP_OwnShipPastTrack},
    {S::OWNSHIP_PAST_TRACK_LENGTH, P::PP_OwnShipPastTrackLength},
    {S::OWNSHIP_PAST_TRACK_TIME_LABELS, P::PP_OwnShipPastTrackTimeLabels},
    {S::OWNSHIP_PAST_TRACK_TIME_LABELS_STEP, P::PP_OwnShipPastTrackTimeLabelsStep},
    {S::OWNSHIP_VELOCITY_VECTOR_OVER_GROUND, P::PP_OwnShipVectorOverGround},
    {S::OWNSHIP_VELOCITY_VECTOR_TROUGH_WATER, P::PP_OwnShipVectorThroughWater},
    {S::OWNSHIP_VELOCITY_VECTOR_LENGTH, P::PP_OwnShipVectorLength},
    {S::OWNSHIP_VELOCITY_VECTOR_LENGTH, P::PP_AisVectorLength},
    {S::OWNSHIP_VELOCITY_VECTOR_LENGTH, P::PP_ArpaVectorLength},
    {S::OWNSHIP_VELOCITY_VECTOR_TIME_MARK_STEP, P::PP_OwnShipVectorTimeMarkStep},
    {S::OWNSHIP_VELOCITY_VECTOR_TIME_MARK_STEP, P::PP_AisVectorTimeMarkStep},
    {S::OWNSHIP_VELOCITY_VECTOR_TIME_MARK_STEP, P::PP_ArpaVectorTimeMarkStep},
    {S::OWNSHIP_PATH_PREDICTOR, P::PP_OwnShipPathPredictor},
    {S::OWNSHIP_TRUE_SCALE_OUTLINE, P::PP_OwnShipTrueScaleOutline},
    {S::OWNSHIP_HDG_LINE, P::PP_OwnShipHeadingLine},
    {S::OWNSHIP_AUX_HDG_LINE, P::PP_OwnShipAuxHeadingLine},
    {S::AIS_TRUE_SCALE_OUTLINE, P::PP_AisTrueScaleOutline},
    {S::AIS_MMSI_LABEL, P::PP_AisMmsiLabel},
    {S::AIS_PATH_PREDICTOR, P::PP_AisPathPredictor},
    {S::AIS_DATA_LABEL, P::PP_AisDataLabel},
    {S::AIS_PAST_TRACK, P::PP_AisPastTrack},
    {S::AIS_PAST_TRACK_LENGTH, P::PP_AisPastTrackLength},
    {S::AIS_PAST_TRACK_INTERVAL, P::PP_AisPastTrackInterval},
    {S::AIS_VELOCITY_VECTOR_OVER_GROUND, P::PP_AisVectorOverGround},
    {S::AIS_RELATIVE_VECTOR, P::PP_AisRelativeVector},
    {S::AIS_FILTER_ENABLED, P::PP_AisFilterEnabled},
    {S::AIS_FILTER_VISIBILITY_BY_RANGE, P::PP_AisFilterByRange},
    {S::AIS_FILTER_VISIBLE_RADIUS, P::PP_AisFilterRadius},
    {S::AIS_SHOW_ACTIVATION_MARK, P::PP_AisActivationMark},
    {S::AIS_SHOW_DANGER_MARK, P::PP_AisDangerMark},
    {S::AIS_SHOW_SLEEPING_TARGETS, P::PP_AisShowSleepingTargets},
    {S::AIS_SHOW_BASE_STATION, P::PP_AisShowBaseStations},
    {S::AIS_SHOW_SAR_AIR, P::PP_AisShowSarAircraft},
    {S::AIS_SHOW_SART, P::PP_AisShowSart},
    {S::AIS_SHOW_REAL_ATONS, P::PP_AisShowRealAtons},
    {S::AIS_SHOW_VIRT_ATONS, P::PP_AisShowVirtualAtons},
    {S::AIS_SHOW_SYNTHETIC_TARGETS, P::PP_AisShowSyntheticTargets},
    {S::AIS_SHOW_A_CLASS_TARGETS, P::PP_AisShowClassA},
    {S::AIS_SHOW_B_CLASS_TARGETS, P::PP_AisShowClassB},
    {S::ARPA_PAST_TRACK, P::PP_ArpaPastTrack},
    {S::ARPA_PAST_TRACK_INTERVAL, P::PP_ArpaPastTrackInterval},
    {S::ARPA_PAST_TRACK_LENGTH, P::PP_ArpaPastTrackLength},
    {S::ARPA_VELOCITY_VECTOR_OVER_GROUND, P::PP_ArpaVectorOverGround},
    {S::ARPA_RELATIVE_VECTOR, P::PP_ArpaRelativeVector},
    {S::ARPA_ASSOCIATED_AS_AIS, P::PP_ArpaAssociatedAsAis},
};

// The switch of each sub-layer and the bit it adds to the mask. AIS_SHOW_ASM is left out on
// purpose: it is the switch over all of these, and processAsmLayersVisibility tests it first.
constexpr std::pair<S::Key, AIS_ASMSubLayer> kAsmSubLayers[] = {
    {S::AIS_SHOW_ASM_TidalWindow, AIS_ASMSubLayer::TidalWindow},
    {S::AIS_SHOW_ASM_WaterLevel, AIS_ASMSubLayer::WaterLevel},
    {S::AIS_SHOW_ASM_Current, AIS_ASMSubLayer::Current},
    {S::AIS_SHOW_ASM_Wind, AIS_ASMSubLayer::Wind},
    {S::AIS_SHOW_ASM_SeaState, AIS_ASMSubLayer::SeaState},
    {S::AIS_SHOW_ASM_Weather, AIS_ASMSubLayer::Weather},
    {S::AIS_SHOW_ASM_AirGap, AIS_ASMSubLayer::AirGap},
    {S::AIS_SHOW_ASM_AreaNotice, AIS_ASMSubLayer::AreaNotice},
    {S::AIS_SHOW_ASM_BerthingData, AIS_ASMSubLayer::BerthingData},
    {S::AIS_SHOW_ASM_Routing, AIS_ASMSubLayer::Routing},
    {S::AIS_SHOW_ASM_SignalStation, AIS_ASMSubLayer::SignalStation},
};

constexpr int kOverviewDisplayMode = 1;
// The fixed-scale message is shown and withdrawn under this one key, so both calls must use the
// same.
constexpr char kFixedScaleMessageKey[] = "fixScale";

} // namespace

// `configDir` must end with a slash and `sharedDataDir` needs none: "/cfg/" gives "/cfg/presets/",
// while "/cfg" would give "/cfgpresets/". Nothing is read here; that waits for loadSettings.
ChartSettings::ChartSettings(const QString &configDir, const QString &sharedDataDir, QObject *parent)
    : SettingsStore(kDescription, QMetaEnum::fromType<Key>(), configDir, parent),
      m_userPresetsDir(configDir + "presets/"),
      m_standardPresetsDir(sharedDataDir + "/presets/")
{
    registerInQml<ChartSettings>("ChartSettings");
    // announce() does no more than emit the signal, so this connection is what brings a change to
    // the chart. Without it values would be stored but not drawn.
    connect(this, &ChartSettings::settingChanged, this, &ChartSettings::onChartSettingChanged);
    // A disk without room kept the standard presets from being installed at the start: the host installs them once
    // there is room, and then says so.
    whenStoreWritesAgain(DataStore::Settings, this, [this] {
        // An empty list means that no presets could be read so far. Once there are some, the
        // preset is left alone, as applying it again would undo the groups that the operator has
        // shown or hidden since.
        if (m_presets.isEmpty() && QFileInfo(m_standardPresetsDir).isDir())
            applyChosenPreset();
    });
}

// Setting the safety contour or the safety depth also marks the safety depth as initialized,
// whatever the new value is.
void ChartSettings::setSetting(E_ChartSettings setting, const QVariant &value, bool save)
{
    // The mark itself asks for no save; whether to write is left to the change below, and so to
    // the caller's `save`.
    if (setting == SAFETY_CONTOUR || setting == SAFETY_DEPTH)
        change(SAFETY_DEPTH_INITIALIZED, true, false);
    change(setting, value, save);
}

// The order matters: the preset's name comes from the loaded store, and the fixed values go on
// last.
bool ChartSettings::loadSettings()
{
    // Without its file the store holds the defaults, and the chart is drawn by them.
    const bool loaded = SettingsStore::loadSettings();
    applyChosenPreset();
    // Last, so that these values stand over what the steps before have put on the scenes.
    loadHardSettings();
    // Tells only how the store was loaded; a preset that could not be shown does not make it
    // false.
    return loaded;
}

// Shows one of three things: the chosen preset, the standard one in its place, or, when neither
// can be applied, the groups as they already are.
void ChartSettings::applyChosenPreset()
{
    // Must come first, since loading a preset looks its name up in the list filled here. Without
    // the standard folder the list stays empty, and both attempts below fail.
    readChartObjectsPresets();
    // The operator's preset may be one that cannot be read for now: the chart is drawn by the standard one meanwhile,
    // and the choice stays stored, so that the preset is chosen again once its file is mended.
    const QString chosen = getSetting(CHART_OBJECTS_CURRENT_PRESET).toString();
    // Read from left to right: if "Night" is chosen but damaged, loadPreset fails, the standard
    // preset is applied, and only then does the setting name it for the time being. The second
    // call is applyPreset because loadPreset would store the standard name over the operator's
    // choice.
    if (!loadPreset(chosen) && chosen != kStandardPresetName && applyPreset(kStandardPresetName))
        setTemporarily(CHART_OBJECTS_CURRENT_PRESET, kStandardPresetName);
    // Takes the name read above, because the setting may by now name the standard preset.
    reportKeptPreset(chosen);
}

// Carries one changed setting to the scenes: first by the table, then by the branches for settings
// that are not copied as they are.
void ChartSettings::onChartSettingChanged(E_ChartSettings setting, const QVariant &value)
{
    // Without a main scene nothing is applied, not even to the overview; the value is only kept in
    // the store.
    ISDKScene *main = sdkScene();
    if (!main)
        return;
    ISDKScene *overview = sdkScene(gui::kOverviewScene);

    // The loop goes on after a match, since one setting may have several rows:
    // OWNSHIP_VELOCITY_VECTOR_LENGTH sets the vector length of the own ship, the AIS targets and
    // the ARPA targets.
    for (const SceneParameter &row : kSceneParameters) {
        if (row.setting != setting)
            continue;
        main->setSceneParameter(row.parameter, value);
        if (row.alsoOverview && overview)
            overview->setSceneParameter(row.parameter, value);
    }

    // The symbol set is a display parameter, not a scene parameter, so it cannot be a row of the
    // table. Both scenes get it, to be drawn in the same style.
    if (setting == PORTRAYAL_STYLE) {
        main->setDisplayParameter(DisplayParameter::SymbolSet, value);
        if (overview)
            overview->setDisplayParameter(DisplayParameter::SymbolSet, value);
    } else if (setting >= CHART_OBJECTS_VIEW_TYPE && setting <= CHART_OBJECTS_VIEWING_DATE) {
        // The branch is chosen by a range of the enum, so a key put between the view type and the
        // viewing date would land here too. The period depends on all four settings, so it is
        // worked out anew whichever of them changed.
        setDateDependentObjectsDate(*main);
    } else if (setting == EVENTS) {
        if (auto *layer = main->getLayer(Layer::EventMarks))
            layer->setVisible(value.toBool());
    } else if (setting >= AIS_SHOW_ASM && setting <= AIS_SHOW_ASM_SignalStation) {
        // The mask is built from the store and not from `value`, so the store must hold the new
        // value before it announces it. This range, too, relies on the order of the enum.
        main->setSceneParameter(P::PP_AisAsmSubLayers, processAsmLayersVisibility());
    } else if (setting == FIX_CHART_SCALE) {
        applyFixedScale(*main, value.toDouble());
    }
}

// Joins the bits of the sub-layers that are switched on: with only Wind and Current on, the mask
// is those two bits.
unsigned ChartSettings::processAsmLayersVisibility() const
{
    // Off hides every sub-layer at once, while their own switches keep their values for when it is
    // on again.
    if (!getSetting(AIS_SHOW_ASM).toBool())
        return 0;
    unsigned mask = 0;
    for (const auto &[setting, bit] : kAsmSubLayers) {
        if (getSetting(setting).toBool())
            mask |= unsigned(bit);
    }
    return mask;
}

// Turns the view type and the three stored dates into the start and end of the period that the
// scene shows.
void ChartSettings::setDateDependentObjectsDate(ISDKScene &scene) const
{
    // A text in another form, or a day that does not exist, such as 31 February, gives an invalid
    // QDate.
    const auto date = [this](Key setting) { return QDate::fromString(getSetting(setting).toString(), "dd.MM.yyyy"); };

    // These stand for the current-date type, which has no branch below.
    QVariant start = 0; // today
    QVariant end = 0;
    const auto type = ViewingDateType(getSetting(CHART_OBJECTS_VIEW_TYPE).toInt());
    if (type == ViewingDateType::SetDate) {
        // A single day is a period that starts and ends on it.
        start = end = date(CHART_OBJECTS_VIEWING_DATE);
    } else if (type != ViewingDateType::CurrentDate) {
        // Any type that is neither the current date nor a set date is taken as a period with two
        // dates of its own.
        start = date(CHART_OBJECTS_START_VIEWING_DATE);
        end = date(CHART_OBJECTS_END_VIEWING_DATE);
    }
    // Both ends are written every time, so that going back to the current date clears an earlier
    // period.
    scene.setSceneParameter(P::PP_ViewingPeriodStart, start);
    scene.setSceneParameter(P::PP_ViewingPeriodEnd, end);
}

// Fixes the scale, or frees it with 0, and keeps the message in step.
void ChartSettings::applyFixedScale(ISDKScene &scene, double scale) const
{
    // The message follows only when the scene takes the value: 50000 shows "1:50000", and 0
    // withdraws it. If the scene refuses, the message stays as it was.
    if (scene.setDisplayParameter(DisplayParameter::FixedScale, scale))
        showPermanentMessage(kFixedScaleMessageKey,
                             tr("Chart scale fix is enabled. Scale: 1:") + QString::number(scale), scale != 0);
}

// Puts on each scene that exists the values that do not come from the store.
void ChartSettings::loadHardSettings()
{
    if (ISDKScene *main = sdkScene()) {
        main->setSceneParameter(P::PP_OwnShipReferencePoint, true);
        main->setSceneParameter(P::PP_OwnShipBeamLine, true);
        main->setSceneParameter(P::PP_OwnShipPastTrackPointStep, 0);
        main->setSceneParameter(P::PP_OwnShipSymbol, true);
        main->setSceneParameter(P::PP_OwnShipPastTrackTimeLabels, true);
    }
    if (ISDKScene *overview = sdkScene(gui::kOverviewScene)) {
        // The table does not mirror OWNSHIP_PAST_TRACK to the overview, so turning the track on
        // later leaves it off there.
        overview->setSceneParameter(P::PP_OwnShipPastTrack, false);
        // Presets set the mode of the main scene only, so the overview keeps this one whichever
        // preset is chosen.
        overview->setDisplayParameter(DisplayParameter::Mode, kOverviewDisplayMode);
    }
}

} // namespace qorvanta::ecs::settings
