#pragma once

#include "settings/SettingsStore.h"

#include <set>

namespace qorvanta::ecs::settings {

/// The depth alarms and each echo sounder's transducer offsets (echo.json).
class EchoSettings : public SettingsStore
{
    Q_OBJECT

public:
    enum E_EchoSettings {
        ALARMS_DEPTH_CLEARENCE,
        ALARMS_DEPTH_CLEARENCE_APPROACH,
        ALARMS_DEPTH_CLEARENCE_APPROACH_DEPTH, ///< metres
        ALARMS_DEPTH_SAFETY_DEPTH,
        ALARMS_DEPTH_INTERSECTION_CONTROL_DEPTH,
        ALARMS_DEPTH_CONTROL_DEPTH, ///< metres, as a number or as text
        CURRENT_ECHOSOUNDER,        ///< identifier of the sounder that delivered last
        ECHOSOUNDERS_PARAMS,        ///< map from identifier to parameters
        CURRENT_SCALE,              ///< depth range of the echogram, metres
        LENGTH
    };
    Q_ENUM(E_EchoSettings)
    using Key = E_EchoSettings;

    explicit EchoSettings(const QString &configDir, QObject *parent = nullptr);

    Q_INVOKABLE QVariant getSetting(E_EchoSettings setting) const { return read(setting); }
    /// Stores, signals and saves, but only a value that differs.
    Q_INVOKABLE void setSetting(E_EchoSettings setting, const QVariant &value);

    /// Starts following the sensor list and reporting the depth sentence in use.
    void initialize();

public slots:
    QString getCurrentEchoName() const;
    /// "ze" and "zk" are the transducer's offsets from waterline and keel in metres; "sentIndex" is 0 DPT, 1 DBT.
    QVariantMap getParameters(const QString &id) const;
    void modifyParameters(const QString &id, const QVariantMap &params);
    /// Says through showInfo() whether the two offsets add up to the vessel's designed draught.
    void checkZeZk(double ze, double zk);

signals:
    void settingChanged(E_EchoSettings setting, const QVariant &value);
    void showInfo(const QString &text);

private:
    void announce(int id, const QVariant &value) override { emit settingChanged(Key(id), value); }
    bool isOptional(int id) const override { return id == ECHOSOUNDERS_PARAMS; }
    /// Drops the offsets of the sounders that have left the list of sensors.
    void rewriteSensors();
    void sendSelectedEchoSentenceToLogbook(E_EchoSettings setting, const QVariant &value);

    /// The sounders that the list of sensors has named since the start. Those that it has not named yet are kept: the
    /// host lists a sounder only once it has been heard, which may be long after another sensor.
    std::set<QString> m_listedSounders;
};

} // namespace qorvanta::ecs::settings
