#pragma once

#include "settings/SettingValues.h"
#include "settings/SettingsStore.h"

namespace qorvanta::ecs::settings {

/// The system-wide operator settings (ecs.json). The coded values are the enums of SettingValues.h.
class EcsSettings : public SettingsStore
{
    Q_OBJECT

public:
    enum E_EcsSettings {
        UNITS_DISTANCE,                ///< DistanceUnit
        UNITS_SMALL_DISTANCE,          ///< SmallDistanceUnit
        UNITS_HORIZONTAL_MEASUREMENTS, ///< HorizontalUnit
        UNITS_VERTICAL_MEASUREMENTS,   ///< VerticalUnit
        UNITS_HEIGHT,                  ///< VerticalUnit
        UNITS_DEPTH,                   ///< VerticalUnit
        UNITS_VESSEL_SPEED,            ///< SpeedUnit
        UNITS_COURSE_SPEED,            ///< SpeedUnit, of currents
        UNITS_WIND_SPEED,              ///< WindSpeedUnit
        UNITS_TIME_ZONE,
        UNITS_DAYLIGHT_SAVING_TIME,
        UNITS_USE_CORRECTION_FROM_GPS,
        UNITS_SYSTEM_TIME_CORRECTION,
        UNITS_DATE_FORMAT,      ///< DateFormat
        SYSTEM_USING_CODE,      ///< encoding of chart texts, or "Auto"
        SYSTEM_DISPLAY_PALETTE, ///< Palette
        SYSTEM_SOUND,
        SYSTEM_VIRTUALKBD,
        SYSTEM_IS_TOUCH_SCREEN,
        SYSTEM_DISPLAY_BRIGHT_DAY,
        SYSTEM_DISPLAY_BRIGHT_DUSK,
        SYSTEM_DISPLAY_BRIGHT_NIGHT,
        EVENT_MARKS_SAVE_SCREENSHOT,
        OVERVIEW_WIDGET_WIDTH, ///< pixels
        LEFT_WIDGET_WIDTH,     ///< pixels
        SYSTEM_DISPLAY_TOOLTIPS,
        SYSTEM_LANGUAGE, ///< such as "en-EN"
        MOB_ACTIVE,
        MOB_LAT,
        MOB_LON,
        NAV_WIDGET_DATA_ORDER_AND_VISIBLE, ///< list of {index, isVisible, navigationRole}
        SYNC_TIME_IF_5_SEC_DIFF,
        SHOW_LICENSE_ON_START,
        USER_CHART_OBJECTS_VISIBLE,
        INDICATION_LOCATION, ///< 0 top, 1 left
        SULVANE_TARGETS_SHOW,
        SYSTEM_INFO_CONTENT_OPACITY,
        SYSTEM_INFO_CONTENT_FONT_SIZE, ///< pixels
        SYSTEM_INFO_BACKGROUND_OPACITY,
        RADAR_MODE_CHART_VISIBLE,
        RADAR_MODE_SHOW_RANGES,
        RADAR_MODE_RANGE,    ///< nautical miles
        APPLICATION_MODE,    ///< 0 chart, 1 radar
        RADAR_OVERLAY_COLOR, ///< 0 green, 1 yellow, 2 red
        CHART_ORIENTATION,   ///< ChartOrientation
        MOTION_MODE,         ///< MotionMode
        OWNSHIP_TRACKING_ENABLED,
        OVERVIEW_OWNSHIP_TRACKING_ENABLED,
        RESET_DISPLAY_EDGE_PERCENT,
        RESET_DISPLAY_HDG_STAB_DEVIATION, ///< degrees
        SET_FIXING_POSITION,
        FIXING_POSITION_X,     ///< pixels
        FIXING_POSITION_Y,     ///< pixels
        ODOMETER_TRASHHOLD,    ///< nautical miles
        EXCEEDING_WATER_LEVEL, ///< metres above the chart datum
        WATER_LEVEL_DURATION,  ///< minutes
        WATER_LEVEL_IS_INITIALIZED,
        UKC_MANAGEMENT_ENABLED,
        ROUTE_ALERT_TIME_DEVIATION_ERROR, ///< minutes
        ROUTE_ALERT_TIME_TO_TURN,         ///< seconds
        ROUTE_ALERT_TIME_TO_TURN_IS_WARNING,
        LENGTH
    };
    Q_ENUM(E_EcsSettings)
    using Key = E_EcsSettings;

    explicit EcsSettings(const QString &configDir, QObject *parent = nullptr);

    Q_INVOKABLE QVariant getSetting(E_EcsSettings setting) const { return read(setting); }
    Q_INVOKABLE void setSetting(E_EcsSettings setting, const QVariant &value, bool save = true);

public slots:
    /// Hands the language, the user objects' visibility and the radar colour to the chart engine.
    bool onEcsSettingChanged(uint setting, const QVariant &value);

signals:
    void settingChanged(E_EcsSettings setting, const QVariant &value);

private:
    void announce(int id, const QVariant &value) override { emit settingChanged(Key(id), value); }
};

} // namespace qorvanta::ecs::settings
