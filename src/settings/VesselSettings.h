#pragma once

#include "settings/SettingsStore.h"

namespace qorvanta::ecs::settings {

/// The own vessel's dimensions, identity and anchor watch (vessel.json). Lengths are metres unless noted.
class VesselSettings : public SettingsStore
{
    Q_OBJECT

public:
    enum E_VesselSettings {
        TURN_RADIUS,     ///< nautical miles
        ECONOMIC_SPEED,  ///< knots
        DEVIATION_STBD,  ///< nautical miles
        DEVIATION_PORT,  ///< nautical miles
        MAX_DRIFT_ANGLE, ///< degrees
        BARGE_IS_EXIST,
        BARGE_POSITION, ///< 0 port, 1 starboard, 2 ahead, 3 astern
        VESSEL_CCRP_A,  ///< to the bow
        VESSEL_CCRP_B,  ///< to the stern
        VESSEL_CCRP_C,  ///< to port
        VESSEL_CCRP_D,  ///< to starboard
        VESSEL_HEIGHT_MAX,
        VESSEL_DRAUGHT_CURRENT,
        VESSEL_DRAUGHT_MAX,
        VESSEL_CLEARENCE,
        VESSEL_DRAUGHT_DESIGNED_WATERLINE,
        BARGE_LENGTH,
        BARGE_WIDTH,
        BARGE_HEIGHT_MAX,
        BARGE_DRAUGHT_CURRENT,
        BARGE_DRAUGHT_MAX,
        BARGE_CLEARENCE,
        BARGE_DRAUGHT_DESIGNED_WATERLINE,
        CALL_SIGN,
        SHIP_NAME,
        MMSI,
        IMO,
        PEOPLE_ON_BOARD,
        NAVIGATION_STATUS, ///< AIS code
        SHIP_TYPE,         ///< AIS code
        ANCHOR_X,          ///< forward of the CCRP
        ANCHOR_Y,          ///< to starboard of the CCRP
        ANCHOR_WATCH_RADIUS,
        ANCHOR_WATCH_LAT,
        ANCHOR_WATCH_LON,
        ANCHOR_WATCH_ENABLED,
        VESSEL_IS_INITIALIZED,
        MANUAL_RMS,
        RMS_FROM_SENSOR,
        LENGTH
    };
    Q_ENUM(E_VesselSettings)
    using Key = E_VesselSettings;

    explicit VesselSettings(const QString &configDir, QObject *parent = nullptr);

    Q_INVOKABLE QVariant getSetting(E_VesselSettings setting) const { return read(setting); }
    Q_INVOKABLE void setSetting(E_VesselSettings setting, const QVariant &value, bool save = true);

signals:
    void settingChanged(E_VesselSettings setting, const QVariant &value);

private:
    void announce(int id, const QVariant &value) override { emit settingChanged(Key(id), value); }
};

} // namespace qorvanta::ecs::settings
