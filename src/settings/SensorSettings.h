#pragma once

#include "settings/SettingsStore.h"

namespace qorvanta::ecs::settings {

/// The workstation's identity on the bridge and its VDR output (sensors.json).
class SensorSettings : public SettingsStore
{
    Q_OBJECT

public:
    enum E_SensorSettings {
        VDR_IMAGE_FORMAT,    ///< 1 PNG, 2 BMP, 3 JPEG
        VDR_SFI,             ///< system function identifier of the VDR
        VDR_ACTIVE_INTERVAL, ///< seconds
        VDR_START_SHIFT,     ///< seconds into the interval
        DEVICE_NAME,         ///< a name, a point and the workstation's number
        LOCATION,
        LENGTH
    };
    Q_ENUM(E_SensorSettings)
    using Key = E_SensorSettings;

    explicit SensorSettings(const QString &configDir, QObject *parent = nullptr);

    Q_INVOKABLE QVariant getSetting(E_SensorSettings setting) const { return read(setting); }
    Q_INVOKABLE void setSetting(E_SensorSettings setting, const QVariant &value, bool save = true);

    bool loadSettings() override;

    /// Appends the number 1 to a name that has none; true when it did.
    static bool fixDeviceName(QString &name);
    /// Staggers the VDR images of workstations 1 and 2.
    void loadDefaultSettingsForEcdis(const QString &deviceName);

signals:
    void settingChanged(E_SensorSettings setting, const QVariant &value);

private:
    void announce(int id, const QVariant &value) override { emit settingChanged(Key(id), value); }
};

} // namespace qorvanta::ecs::settings
