#pragma once

#include "platform/framework/IEventDispatcher.h"
#include "platform/radar/RadarKeys.h"
#include "platform/radar/RadarValues.h"

#include <QStringList>

#include <cstdint>

namespace qorvanta::ecs::settings {

/// The radars' settings in the shape of a settings store, for the expert pages. An edition that wants them creates
/// one, forwards the host's events to it and publishes it as Settings.Radar. GUI thread.
class RadarSettings : public RadarKeys
{
    Q_OBJECT

public:
    explicit RadarSettings(QObject *parent = nullptr);

    /// The range and the diagnostic reports come as text for display.
    Q_INVOKABLE QVariant getSetting(int id, RadarKeys::E_RadarSettings key) const;
    /// Stores and sends a changed value, once the radar module has sent its settings.
    Q_INVOKABLE void setSetting(int id, RadarKeys::E_RadarSettings key, const QVariant &value);
    Q_INVOKABLE QList<uint8_t> getOscillogram(int id) const { return samples(id, OscillogramData); }
    Q_INVOKABLE QList<uint8_t> getOscillogramRPU(int id) const { return samples(id, OscillogramDataRPU); }

    void onEvent(int id, const event_dispatch::EventIdentity &identity, const std::any &payload);
    void notifyAll();
    void notifyAll(int id, const QList<E_RadarSettings> &skip);

signals:
    void settingChanged(int id, RadarKeys::E_RadarSettings key, QVariant value);

private:
    bool isKnown(int id) const { return id >= kModuleEntry && id < m_settings.size() - 1; }
    /// False for an unknown radar.
    bool setSettingImpl(int id, E_RadarSettings key, const QVariant &value);
    void postEvent_setSetting(int id, E_RadarSettings key, const QVariant &value) const;
    QList<uint8_t> samples(int id, E_RadarSettings key) const;

    RadarSettingsMap m_settings;
    bool m_isInitialised = false;
};

QString keyStr(RadarKeys::E_RadarSettings key);
/// Leaves `key` alone for an unknown name.
bool keyId(const QString &name, RadarKeys::E_RadarSettings &key);
/// As HTML, the lines with a colon in bold.
QString toString(const QStringList &lines);

} // namespace qorvanta::ecs::settings
