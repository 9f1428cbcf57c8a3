#pragma once

#include "settings/SettingsStore.h"

namespace qorvanta::ecs::settings {

/// The AIS and ARPA settings (targets.json). Every change goes straight to the chart engine's target managers.
class TargetsSettings : public SettingsStore
{
    Q_OBJECT

public:
    enum E_TargetsSettings {
        AIS_SHOW,
        AIS_DONT_CALCULATE_CPA_TCPA,
        AIS_CPA,  ///< nautical miles
        AIS_TCPA, ///< seconds
        AIS_CPA_TCPA_ALERT,
        AIS_AUTOACTIVATION,
        AIS_AUTOACTIVATION_RADIUS, ///< nautical miles
        AIS_DANGER_ALERT,          ///< guard zone on
        AIS_DANGER_RADIUS,         ///< nautical miles
        AIS_LOST_TARGET_ALERT,
        AIS_LOST_TARGET_RADIUS, ///< nautical miles
        AIS_REAL_ATON_PURPOSE_SHOW,
        AIS_MAX_CAPACITY_AIS,
        AIS_MAX_CAPACITY_AIS_SYNTH,
        AIS_MAX_CAPACITY_ASM,
        AIS_ATON_ALERT,
        AIS_SART_ALERT,
        AIS_ATON_SART_ALERT_DISTANCE, ///< nautical miles
        ARPA_Show,
        ARPA_TargetsAssociationEnabled,
        LENGTH
    };
    Q_ENUM(E_TargetsSettings)
    using Key = E_TargetsSettings;

    explicit TargetsSettings(const QString &configDir, QObject *parent = nullptr);

    Q_INVOKABLE QVariant getSetting(E_TargetsSettings setting) const { return read(setting); }
    Q_INVOKABLE void setSetting(E_TargetsSettings setting, const QVariant &value, bool save = true);

signals:
    void settingChanged(E_TargetsSettings setting, const QVariant &value);

private:
    void announce(int id, const QVariant &value) override { emit settingChanged(Key(id), value); }
    void onTargetsSettingChanged(E_TargetsSettings setting, const QVariant &value);
};

} // namespace qorvanta::ecs::settings
