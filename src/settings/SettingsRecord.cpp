/*
 * Gathers one logbook record from the settings stores, the under-keel clearance manager, the chart
 * scene, the voyage and the sensors model. getCurrentSettings runs one helper for each source, and
 * each fills fields that no other helper touches, so their order does not matter. The display
 * group and sensor position functions work on data passed to them and not on the application. The
 * radar flag and the time stamp are left to the caller.
 */
#include "settings/SettingsRecord.h"

#include "core/App.h"
#include "core/GuiBase.h"
#include "core/Log.h"
#include "core/MainScene.h"
#include "core/ecsUtils.h"
#include "platform/routes/Route.h"
#include "preferences/SensorsListModel.h"
#include "routes/VoyageProcessor.h"
#include "safety/UKCManager.h"
#include "settings/Settings.h"

namespace qorvanta::ecs::settings {

namespace {

// The engine's trees: Standard, Other, Text and, where it has one, a further tree that is standard too.
constexpr std::size_t kStandardTree = 0;
constexpr std::size_t kOtherTree = 1;
constexpr std::size_t kExtraStandardTree = 3;
constexpr std::size_t kUsualTreeCount = 3;

// A value that does not convert to a number is recorded as 0, not left absent.
template <typename Key>
double number(Key key)
{
    return settings::get(key).toDouble();
}

/// Appends, parents first, the ids of the descendants whose visibility is `visible`.
void collectGroups(const DisplayGroup &group, bool visible, std::vector<std::string> &ids)
{
    for (const DisplayGroup &child : group.children) {
        if (child.visible == visible)
            ids.push_back(QString::fromStdWString(child.id).toStdString());
        // The walk goes on below a child whether or not it matched. With A hidden, B visible and
        // B1 hidden under B, collecting the hidden ones gives A and B1. The root itself is never
        // listed.
        collectGroups(child, visible, ids);
    }
}

void recordVessel(LogRecordSettings &record)
{
    record.currentDraught = number(VesselSettings::VESSEL_DRAUGHT_CURRENT);
    record.designedDraught = number(VesselSettings::VESSEL_DRAUGHT_DESIGNED_WATERLINE);
    record.underKeelAllowance = number(VesselSettings::VESSEL_CLEARENCE);
    record.heightAboveWaterline = number(VesselSettings::VESSEL_HEIGHT_MAX);
    record.ccrpToBow = number(VesselSettings::VESSEL_CCRP_A);
    record.ccrpToStern = number(VesselSettings::VESSEL_CCRP_B);
    record.ccrpToPort = number(VesselSettings::VESSEL_CCRP_C);
    record.ccrpToStarboard = number(VesselSettings::VESSEL_CCRP_D);

    const QString sounder = get(EchoSettings::CURRENT_ECHOSOUNDER).toString();
    record.transducerOffset = store<EchoSettings>()->getParameters(sounder).value("ze").toDouble();
}

void recordDepthsInUse(LogRecordSettings &record)
{
    // These are the depths the manager works with, not the values stored in ChartSettings.
    const UKCManager *ukc = app().ukcManager();
    ECS_REQUIRE(ukc, "ukc manager is nullptr", return);
    record.waterLevel = ukc->waterLevel();
    record.safetyContour = ukc->safetyContour();
    record.safetyDepth = ukc->safetyDepth();
}

void getChartObjectSettings(LogRecordSettings &record)
{
    ISDKScene *scene = requireMainScene();
    // The scene is tested first, so a null one is never called. On failure both group lists stay
    // absent.
    if (std::vector<DisplayGroupsTree> trees; scene && scene->getDisplayGroupsTrees(trees))
        recordDisplayGroups(trees, record);
}

void recordDisplay(LogRecordSettings &record)
{
    record.scamin = get(ChartSettings::SCAMIN).toBool();
    record.conditionalTime = get(ChartSettings::CHART_OBJECTS_VIEW_TYPE).toBool();
    record.ais = get(TargetsSettings::AIS_SHOW).toBool();
    // The setting is in nautical miles and the record in kilometres: 6 becomes 11.112.
    record.targetActivationKm = ecsUtils::convertNmToKm(number(TargetsSettings::AIS_AUTOACTIVATION_RADIUS));
    record.palette = std::int16_t(get(EcsSettings::SYSTEM_DISPLAY_PALETTE).toInt());
    record.orientation = std::uint16_t(get(EcsSettings::CHART_ORIENTATION).toUInt());
    record.trueMotion = as<MotionMode>(EcsSettings::MOTION_MODE) == MotionMode::True;

    const QVariantMap scales = get(CommonData::SCENES_SCALES).toMap();
    // Without an entry for the main scene the scale stays absent, where a plain lookup would
    // record 0. The cast drops any fraction.
    if (scales.contains("main"))
        record.scale = std::int32_t(scales.value("main").toDouble());
}

void recordVoyage(LogRecordSettings &record)
{
    const auto *processor = app().GetVoyageProcessor();
    const auto route = processor ? processor->getVoyage() : nullptr;
    if (!route)
        return;
    record.minimumHazardDistance = route->checkSettings.minimumDistance;
    record.activeRoute = QString::fromStdWString(route->name).toStdString();
}

void recordGroundingCheck(LogRecordSettings &record)
{
    using Check = GroundingCheckSettings;
    record.hazardDetectionKm = ecsUtils::convertNmToKm(number(Check::DISTANCE_LENGTH_VALUE));
    // Minutes become whole seconds: 7.5 is recorded as 450.
    record.hazardDetectionSeconds = std::int32_t(number(Check::DISTANCE_TIME_VALUE) * 60.0);

    const bool manual = get(Check::ALERT_USE_CATZOC_MANUAL_INPUT).toBool();
    record.catzocInputMode = manual ? LogRecordSettings::kManualInput : LogRecordSettings::kAutomaticInput;
    if (manual)
        record.catzoc = get(Check::ALERT_CATZOC_MANUAL_INPUT_VALUE).toInt();
}

} // namespace

void getCurrentSettings(LogRecordSettings &record)
{
    record.sound = true;
    record.rmsInputMode = LogRecordSettings::kManualInput;
    // The three helpers inside read the settings stores. When they are skipped, the transducer
    // offset is among the absent items, and SettingsLogger falls back on its last known one.
    if (app().GetSettings()) {
        recordVessel(record);
        recordDisplay(record);
        recordGroundingCheck(record);
    }
    getChartObjectSettings(record);
    recordDepthsInUse(record);
    recordVoyage(record);

    if (const auto *sensors = guiModel<gui::SensorsListModel>())
        recordSensorPositions(sensors->getSensors(), record);
}

void recordDisplayGroups(const std::vector<DisplayGroupsTree> &trees, LogRecordSettings &record)
{
    if (trees.size() < kUsualTreeCount)
        ECS_FATAL << "getDisplayGroupsTrees retured less than three display group trees!";

    // The bounds check lets the fourth tree be asked for unconditionally: with three trees, index
    // 3 adds nothing.
    const auto collect = [&trees](std::size_t tree, bool visible, std::vector<std::string> &ids) {
        if (tree < trees.size())
            collectGroups(trees[tree].root, visible, ids);
    };
    // emplace creates the list even if no group is collected, so an empty list means no difference
    // and an absent one means unknown. It must run before the next line, which dereferences the
    // same optional.
    collect(kStandardTree, false, record.excludedGroups.emplace());
    collect(kExtraStandardTree, false, *record.excludedGroups);
    collect(kOtherTree, true, record.addedGroups.emplace());
}

void recordSensorPositions(std::vector<sensors::SensorConfig> configs, LogRecordSettings &record)
{
    using sensors::SensorType;
    // False sorts before true, so active sensors lead, then lower priority numbers; ties keep
    // their given order. An active 3, an inactive 1 and an active 2 come out as active 2, active
    // 3, inactive 1.
    std::ranges::stable_sort(configs, {},
                             [](const auto &config) { return std::pair(!config.active, config.priority); });

    // Each call removes the sensor it used, so a second call for the same type finds the next in
    // preference. With a single position sensor, the second pair of GPS fields stays absent. The
    // offsets are copied before the erase, which invalidates the iterator.
    const auto takeNext = [&configs](SensorType type, std::optional<double> &along, std::optional<double> &across) {
        const auto next = std::ranges::find(configs, type, &sensors::SensorConfig::type);
        if (next == configs.end())
            return;
        along = next->offsetX;
        across = next->offsetY;
        configs.erase(next);
    };
    takeNext(SensorType::Position, record.gps1Along, record.gps1Across);
    takeNext(SensorType::Position, record.gps2Along, record.gps2Across);
    takeNext(SensorType::Arpa, record.radar1Along, record.radar1Across);
    takeNext(SensorType::Arpa, record.radar2Along, record.radar2Across);
    takeNext(SensorType::EchoSounder, record.transducerAlong, record.transducerAcross);
}

} // namespace qorvanta::ecs::settings
