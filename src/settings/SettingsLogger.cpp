/*
 * Writes snapshots of the settings to the logbook, driven by three timers whose handlers all end
 * in writeRecord. The constructor arms the start-up and daily timers; the change timer is armed
 * through noteChange, by connections that onStartedUp makes after the first record. Two radar
 * flags and the last known transducer offset are held between calls, so that the handlers can tell
 * which changes matter to the record.
 */
#include "settings/SettingsLogger.h"

#include "core/App.h"
#include "core/GuiBase.h"
#include "core/Log.h"
#include "platform/logbook/ILogBook.h"
#include "platform/support/Clock.h"
#include "preferences/SensorsListModel.h"
#include "radar/RadarSensorSettingsModel.h"
#include "settings/Settings.h"
#include "settings/SettingsRecord.h"

namespace qorvanta::ecs::settings {

namespace {

constexpr int kStartUpDelayMs = 5000;
constexpr int kQuietTimeMs = 5000;
constexpr int kDayMs = 24 * 60 * 60 * 1000;
// Aiming a little past midnight means that a timer firing up to three seconds early still lands in
// the new day, and is not rearmed for the moments left of the old one.
constexpr int kAfterMidnightMs = 3000;

} // namespace

SettingsLogger::SettingsLogger(QObject *parent) : QObject(parent)
{
    m_startUpTimer.setSingleShot(true);
    m_changeTimer.setSingleShot(true);
    connect(&m_startUpTimer, &support::Timer::timeout, this, &SettingsLogger::onStartedUp);
    connect(&m_changeTimer, &support::Timer::timeout, this, [this] { writeRecord(LogRecordSettingsChanged()); });
    connect(&m_dailyTimer, &support::Timer::timeout, this, [this] {
        writeRecord(LogRecordSettingsActual());
        scheduleDailyRecord();
    });
    m_startUpTimer.start(kStartUpDelayMs);
    scheduleDailyRecord();
}

void SettingsLogger::writeRecord(LogRecordSettings &&record)
{
    const auto logbook = app().getLogBook();
    if (!logbook)
        return;

    getCurrentSettings(record);
    record.radarImage = isRadarImageShown();
    // The record has no offset when the settings were unavailable; the last known one then stays
    // as the value onEchoParametersChanged compares with.
    m_transducerOffset = record.transducerOffset.value_or(m_transducerOffset);
    record.stampNow();

    ECS_REQUIRE(logbook->addSettingsRecord(record), "Cannot write actual settings", return);
    ECS_INFO << "Actual settings writed";
}

void SettingsLogger::onStartedUp()
{
    if (const auto *radar = guiModel<gui::RadarSensorSettingsModel>()) {
        m_radarOverlayOn = radar->isRadarLayerOn();
        m_radarSelected = radar->currentRadarIndex() != RadarKeys::kModuleEntry;
    }
    // Connecting only after this record keeps settings changed during start-up from arming the
    // change timer as well.
    writeRecord(LogRecordSettingsActual());
    createConnectionsOnSettingsChange();
}

void SettingsLogger::scheduleDailyRecord()
{
    // At 18:00 UTC this is 64,800,000, which gives a delay of 21,603,000 ms: six hours and three
    // seconds. The longest delay, 86,403,000 ms, fits an int.
    const int sinceMidnightMs = int(support::Clock::nowMs() % kDayMs);
    m_dailyTimer.start(kDayMs + kAfterMidnightMs - sinceMidnightMs);
}

void SettingsLogger::createConnectionsOnSettingsChange()
{
    const auto changed = [this] { noteChange(); };
    watch({EcsSettings::SYSTEM_DISPLAY_PALETTE, EcsSettings::SYSTEM_SOUND, EcsSettings::CHART_ORIENTATION,
           EcsSettings::MOTION_MODE},
          this, changed);
    watch({ChartSettings::SAFETY_CONTOUR, ChartSettings::SAFETY_DEPTH, ChartSettings::SCAMIN,
           ChartSettings::CHART_OBJECTS_CURRENT_PRESET, ChartSettings::CHART_OBJECTS_VIEW_TYPE},
          this, changed);
    watch({VesselSettings::VESSEL_CCRP_A, VesselSettings::VESSEL_CCRP_B, VesselSettings::VESSEL_CCRP_C,
           VesselSettings::VESSEL_CCRP_D, VesselSettings::VESSEL_HEIGHT_MAX, VesselSettings::VESSEL_DRAUGHT_CURRENT,
           VesselSettings::VESSEL_CLEARENCE, VesselSettings::VESSEL_DRAUGHT_DESIGNED_WATERLINE},
          this, changed);
    watch({GroundingCheckSettings::ALERT_USE_CATZOC_MANUAL_INPUT,
           GroundingCheckSettings::ALERT_CATZOC_MANUAL_INPUT_VALUE},
          this, changed);
    watch({TargetsSettings::AIS_SHOW, TargetsSettings::AIS_AUTOACTIVATION_RADIUS}, this, changed);
    watch({EchoSettings::ECHOSOUNDERS_PARAMS}, this, [this](const QVariant &value) { onEchoParametersChanged(value); });

    if (const auto *sensors = guiModel<gui::SensorsListModel>())
        connect(sensors, &gui::SensorsListModel::sensorParametersChanged, this, changed);
    if (const auto *radar = guiModel<gui::RadarSensorSettingsModel>())
        connect(radar, &gui::RadarSensorSettingsModel::settingSaved, this, &SettingsLogger::onRadarSettingSaved);
}

void SettingsLogger::onEchoParametersChanged(const QVariant &parameters)
{
    const QVariantMap sounders = parameters.toMap();
    // A value that is no map converts to an empty one, on which first() must not be called.
    if (sounders.isEmpty())
        return;
    const double offset = sounders.first().toMap().value("ze").toDouble();
    if (qFuzzyCompare(offset, m_transducerOffset))
        return;
    m_transducerOffset = offset;
    noteChange();
}

void SettingsLogger::onRadarSettingSaved(int radarId, int key, const QVariant &value)
{
    if (radarId != RadarKeys::kModuleEntry)
        return;
    // The record holds only whether both flags are set. Switching the overlay on with no radar
    // selected leaves that false and notes nothing; selecting a radar afterwards makes it true and
    // does.
    const bool wasShown = isRadarImageShown();
    if (key == RadarKeys::OverlayOn)
        m_radarOverlayOn = value.toBool();
    else if (key == RadarKeys::RadarCurrentId)
        m_radarSelected = value.isValid() && value.toInt() != RadarKeys::kModuleEntry;
    if (isRadarImageShown() != wasShown)
        noteChange();
}

void SettingsLogger::noteChange()
{
    // Starting again restarts the wait: changes at 0, 3 and 6 seconds give one record, at 11
    // seconds.
    m_changeTimer.start(kQuietTimeMs);
}

} // namespace qorvanta::ecs::settings
