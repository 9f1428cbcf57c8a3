// What the GUI root remembers of the display: the standard display, the open panel, and each scene's scale and centre.

#include "chart/QRVWindow.h"
#include "core/GuiBase.h"
#include "core/Log.h"
#include "platform/alerts/AlertIds.h"
#include "platform/alerts/IAlertsManager.h"
#include "radar/RadarSensorSettingsModel.h"
#include "routes/VoyageProcessor.h"
#include "settings/SettingValues.h"
#include "settings/Settings.h"

namespace qorvanta::ecs::gui {
namespace {

using namespace settings;

// A thousandth of a degree of latitude is about 111 m, which is as closely as a remembered centre
// is kept.
constexpr int kPositionDecimals = 3;

// Display groups and whether each is shown in the standard display. activateSTDDisplay() applies
// them on top of the standard preset, so an entry here overrides what the preset says about that
// group.
constexpr std::pair<const char *, bool> kStandardGroups[] = {
    {"viewing_group.31010", false},
    {"viewing_group.31011", false},
    {"viewing_group.31030", false},
    {"viewing_group.31031", false},
    {"viewing_group.31032", false},
    {"viewing_group.31033", false},
    {"viewing_group.21010", true},
    {"viewing_group.33022", false},
    {"texts.11", true},
    {"texts.50", true},
    {"viewing_group.101000", false},
    {"viewing_group.101010", false},
    {"viewing_group.101020", false},
    {"viewing_group.101030", false},
    {"viewing_group.101040", false},
};

/// Changes settings for as long as the standard display is on: the files keep the operator's own values, even when
/// some other change saves the store meanwhile.
template <class Store>
void applyUnsaved(std::initializer_list<std::pair<typename Store::Key, QVariant>> values)
{
    // A value written with the store's ordinary setter instead would outlive the standard display,
    // because deactivateSTDDisplay() relies on a reload from the files to bring the operator's
    // values back.
    for (const auto &[key, value] : values)
        store<Store>()->setTemporarily(key, value);
}

void removeLostTargetAlerts()
{
    const auto manager = app().getAlertsManager();
    if (!manager)
        return;
    // The null filter asks for alerts without narrowing the request, so the choice is made here by
    // identifier. Alerts of other kinds stay as they are.
    for (const bam::AlertPtr &alert : manager->getAlerts(nullptr)) {
        if (alert->getKey()->getId() == bam::AlertId::LostTarget)
            manager->remove(alert->getKey());
    }
}

// The radar model may be null. Its layer is then left alone, and the settings are still applied.
void standardizeTargetAlerts(RadarSensorSettingsModel *radar)
{
    applyUnsaved<GroundingCheckSettings>({{GroundingCheckSettings::ALERT_PRIORITY, 1}});
    applyUnsaved<TargetsSettings>({{TargetsSettings::ARPA_TargetsAssociationEnabled, true}});
    if (radar)
        radar->setIsRadarLayerOn(false);
    // The radius changes before the lost target alerts are removed, so the alerts cleared are
    // those raised under the operator's own radius.
    applyUnsaved<TargetsSettings>({{TargetsSettings::AIS_LOST_TARGET_RADIUS, 12.0}});
    removeLostTargetAlerts();
    applyUnsaved<TargetsSettings>({{TargetsSettings::AIS_TCPA, 1440}, {TargetsSettings::AIS_CPA, 4.0}});
}

void standardizeChart()
{
    // These are the three values brightnessOfPalette() chooses from, so while they hold, the
    // monitor's brightness is 1.0, 0.5 or 0.2 according to the palette.
    applyUnsaved<EcsSettings>({
        {EcsSettings::SYSTEM_DISPLAY_BRIGHT_DAY, 1.0},
        {EcsSettings::SYSTEM_DISPLAY_BRIGHT_DUSK, 0.5},
        {EcsSettings::SYSTEM_DISPLAY_BRIGHT_NIGHT, 0.2},
    });
    applyUnsaved<ChartSettings>({
        {ChartSettings::CHART_OBJECTS_VIEW_TYPE, 0},
        {ChartSettings::LAT_LON_GRID, false},
        {ChartSettings::SCAMIN, false},
        {ChartSettings::SHALLOW_PATTERN, false},
        {ChartSettings::FULL_LIGHT_LINES, false},
        {ChartSettings::DANGER_SYMBOL, true},
        {ChartSettings::COLOR_MODE, 1},
        {ChartSettings::PAPER_CHART_SYMBOLS, 1},
        {ChartSettings::SYMBOLIZED_BOUNDARIES, 0},
    });
    // The enumerations are stored as plain integers, the form in which the store keeps them. Code
    // such as followVoyage() turns them back with settings::as.
    applyUnsaved<EcsSettings>({
        {EcsSettings::CHART_ORIENTATION, static_cast<int>(ChartOrientation::NorthUp)},
        {EcsSettings::MOTION_MODE, static_cast<int>(MotionMode::True)},
        {EcsSettings::RESET_DISPLAY_EDGE_PERCENT, 10},
    });
}

void standardizeVessels()
{
    applyUnsaved<ChartSettings>({
        {ChartSettings::OWNSHIP_PAST_TRACK, true},
        {ChartSettings::OWNSHIP_PAST_TRACK_LENGTH, 43200},
        {ChartSettings::OWNSHIP_PAST_TRACK_TIME_LABELS_STEP, 1800},
        {ChartSettings::OWNSHIP_VELOCITY_VECTOR_LENGTH, 360},
        {ChartSettings::OWNSHIP_VELOCITY_VECTOR_OVER_GROUND, true},
        {ChartSettings::OWNSHIP_VELOCITY_VECTOR_TROUGH_WATER, false},
        {ChartSettings::AIS_PAST_TRACK, false},
        {ChartSettings::ARPA_PAST_TRACK, false},
        {ChartSettings::AIS_TRUE_SCALE_OUTLINE, false},
        {ChartSettings::OWNSHIP_TRUE_SCALE_OUTLINE, false},
    });
    applyUnsaved<EcsSettings>({{EcsSettings::USER_CHART_OBJECTS_VISIBLE, true}});
    applyUnsaved<TargetsSettings>({{TargetsSettings::ARPA_Show, true}, {TargetsSettings::AIS_SHOW, true}});
    applyUnsaved<EcsSettings>({{EcsSettings::SULVANE_TARGETS_SHOW, true}});
}

void standardizeUnits()
{
    // Each quantity has its own unit setting, and vessel speed and course speed are separate keys.
    // A unit setting added later has to be listed here too, or the standard display would keep the
    // operator's choice for it.
    applyUnsaved<EcsSettings>({
        {EcsSettings::UNITS_DISTANCE, static_cast<int>(DistanceUnit::NauticalMiles)},
        {EcsSettings::UNITS_VESSEL_SPEED, static_cast<int>(SpeedUnit::Knots)},
        {EcsSettings::UNITS_COURSE_SPEED, static_cast<int>(SpeedUnit::Knots)},
        {EcsSettings::UNITS_WIND_SPEED, static_cast<int>(WindSpeedUnit::Knots)},
        {EcsSettings::UNITS_SMALL_DISTANCE, static_cast<int>(SmallDistanceUnit::Metres)},
        {EcsSettings::UNITS_HORIZONTAL_MEASUREMENTS, static_cast<int>(HorizontalUnit::Metres)},
        {EcsSettings::UNITS_VERTICAL_MEASUREMENTS, static_cast<int>(VerticalUnit::Metres)},
        {EcsSettings::UNITS_DEPTH, static_cast<int>(VerticalUnit::Metres)},
    });
}

/// Null, after a log line, when it is missing.
CommonData *commonData()
{
    // The facade is checked before the store, so that the log tells which of the two is missing.
    ECS_REQUIRE(app().GetSettings(), "settings is nullptr", return nullptr);
    ECS_REQUIRE(store<CommonData>(), "commonSettings is nullptr", return nullptr);
    return store<CommonData>();
}

// Files a value under the scene's name in the map kept at the key. The whole map is read, changed
// and written back, so the other scenes keep their entries, and a second value for the same scene
// replaces the first. A key that holds no map yet starts from an empty one.
void rememberForScene(CommonData::Key key, const QString &scene, const QVariant &value)
{
    CommonData *data = commonData();
    if (!data)
        return;
    QVariantMap scenes = data->getCommonData(key).toMap();
    scenes.insert(scene, value);
    data->setCommonData(key, scenes);
}

} // namespace

bool GuiBase::setSTDDisplayEnabled(bool enabled)
{
    CommonData *data = commonData();
    if (!data)
        return false;
    if (enabled) {
        ECS_REQUIRE(store<ChartSettings>(), "chartSettings nullptr", return false);
        // This has to come before the activation, which loads the standard preset and so changes
        // the current one. deactivateSTDDisplay() reads the name back to return to the operator's
        // preset.
        data->setCommonData(CommonData::PREVIOUS_PRESET, settings::get(ChartSettings::CHART_OBJECTS_CURRENT_PRESET));
    }
    // The flag and the signal follow only a successful switch, so a refused one leaves the
    // recorded state as it was and listeners hear nothing.
    if (!(enabled ? activateSTDDisplay() : deactivateSTDDisplay()))
        return false;

    data->setCommonData(CommonData::STANDART_DISPLAY_ENABLED, enabled);
    emit stdDisplayEnabledChanged(enabled);
    return true;
}

bool GuiBase::getSTDDisplayEnabled() const
{
    // Without the common data the answer is false, as if the standard display were off.
    return commonData() && settings::get(CommonData::STANDART_DISPLAY_ENABLED).toBool();
}

// Puts the standard display into effect without recording that it is on, which is the work of
// setSTDDisplayEnabled(). Every store it needs is checked before the first change, so a missing
// one leaves the display untouched rather than half converted.
bool GuiBase::activateSTDDisplay()
{
    ECS_REQUIRE(app().GetSettings(), "settings nullptr", return false);
    auto *chart = store<ChartSettings>();
    ECS_REQUIRE(chart, "chartSettings nullptr", return false);
    ECS_REQUIRE(store<EcsSettings>(), "ecsSettings nullptr", return false);
    ECS_REQUIRE(store<GroundingCheckSettings>(), "gc Settings nullptr", return false);
    ECS_REQUIRE(store<TargetsSettings>(), "targets Settings nullptr", return false);

    // First, because loading a preset saves chart.json.
    chart->loadPreset(kStandardPresetName);
    // The groups come after the preset, since loading it later would replace these choices with
    // its own.
    for (const auto &[group, visible] : kStandardGroups)
        chart->setDisplayGroupVisibility(group, visible);

    standardizeTargetAlerts(model<RadarSensorSettingsModel>());
    // The window is optional here: without one, the remaining settings are still standardized.
    if (QRVWindow *window = getWindow())
        window->activateState(QRVWindow::ViewingState);
    standardizeChart();
    standardizeVessels();
    standardizeUnits();
    return true;
}

// Undoes the activation by reading the files again rather than by restoring value after value,
// which works because the standard values were set as temporary ones. The operator's preset is
// loaded last, on top of the restored settings.
bool GuiBase::deactivateSTDDisplay()
{
    Settings *facade = app().GetSettings();
    ECS_REQUIRE(facade, "settings is nullptr", return false);
    auto *chart = store<ChartSettings>();
    ECS_REQUIRE(chart, "chartSettings nullptr", return false);
    auto *data = store<CommonData>();
    ECS_REQUIRE(data, "common Settings nullptr", return false);

    // The reload drops everything unsaved, and the common data is saved only once a second.
    data->saveCommonData();
    facade->loadSettings();
    // Loading a preset saves chart.json, which must not take over the standard values.
    chart->loadSettings();
    // Read after the reload, so the name comes from the data that was saved just before it.
    const QString previous = data->getCommonData(CommonData::PREVIOUS_PRESET).toString();
    ECS_REQUIRE(chart->loadPreset(previous), "failed to load prev preset", return false);
    return true;
}

void GuiBase::sceneScaleChanged(const QString &scene, double scale)
{
    rememberForScene(CommonData::SCENES_SCALES, scene, scale);
}

void GuiBase::scenePositionChanged(const QString &scene, const QGeoCoordinate &position)
{
    // Latitude comes first, then a semicolon, then longitude, both in degrees: 59.43721 and
    // 24.75356 become "59.437;24.754". QString::number always writes a point as the decimal sign,
    // whatever the locale, so the text reads the same on every machine.
    const QString text = QString::number(position.latitude(), 'f', kPositionDecimals) + ';' +
                         QString::number(position.longitude(), 'f', kPositionDecimals);
    rememberForScene(CommonData::SCENES_POSITION, scene, text);
}

void GuiBase::followVoyage()
{
    const auto *voyage = app().GetVoyageProcessor();
    ECS_REQUIRE(voyage, "voyageProcessor is nullptr", return);
    connect(voyage, &voyage::VoyageProcessor::isVoyageActivatedChanged, this, [](bool active) {
        // A route-up chart needs an active voyage to take its direction from, so the end of the
        // voyage turns it to north-up. Other orientations are left alone, and the start of a
        // voyage changes nothing.
        if (!active && settings::as<ChartOrientation>(EcsSettings::CHART_ORIENTATION) == ChartOrientation::RouteUp)
            settings::set(EcsSettings::CHART_ORIENTATION, ChartOrientation::NorthUp);
    });
}

// Brings back the panel and the standard display that were recorded in the common data. Whoever
// opens the panel must be connected to openWidget before this runs, as a signal without a receiver
// is lost.
void GuiBase::restoreDisplayState()
{
    ECS_REQUIRE(app().GetSettings(), "settings is nullptr", return);
    ECS_REQUIRE(store<CommonData>(), "common settings is nullptr", return);

    if (const QString panel = settings::get(CommonData::OPENED_BASEMENT_WIDGET).toString(); !panel.isEmpty())
        emit openWidget(panel);
    // The standard values were never saved, so after a start they have to be applied again. The
    // direct call, past setSTDDisplayEnabled(), keeps the remembered preset from being overwritten
    // with the current one.
    if (settings::get(CommonData::STANDART_DISPLAY_ENABLED).toBool())
        activateSTDDisplay();
}

} // namespace qorvanta::ecs::gui
