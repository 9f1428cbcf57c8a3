#pragma once

#include "platform/framework/IApplicationSettings.h"
#include "settings/ChartSettings.h"
#include "settings/CommonData.h"
#include "settings/EchoSettings.h"
#include "settings/EcsSettings.h"
#include "settings/GroundingCheckSettings.h"
#include "settings/SensorSettings.h"
#include "settings/TargetsSettings.h"
#include "settings/VesselSettings.h"

#include <vector>

namespace qorvanta::ecs::settings {

class SettingsLogger;

/// Owns the eight stores, lays out their directories and keeps the current user's named configurations. GUI thread.
/// For single values see the free functions below.
class Settings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qorvanta::ecs::settings::EcsSettings *ECS READ ecsSettings NOTIFY ecsSettingsChanged)
    Q_PROPERTY(qorvanta::ecs::settings::ChartSettings *Chart READ chartSettings NOTIFY chartSettingsChanged)
    Q_PROPERTY(qorvanta::ecs::settings::VesselSettings *Vessel READ vesselSettings NOTIFY vesselSettingsChanged)
    Q_PROPERTY(qorvanta::ecs::settings::GroundingCheckSettings *GroundingCheck READ groundingCheckSettings NOTIFY
                   groundingCheckSettingsChanged)
    Q_PROPERTY(qorvanta::ecs::settings::TargetsSettings *Targets READ targetsSettings NOTIFY targetsSettingsChanged)
    Q_PROPERTY(qorvanta::ecs::settings::EchoSettings *Echo READ echoSettings NOTIFY echoChanged)
    Q_PROPERTY(qorvanta::ecs::settings::CommonData *Common READ commonData NOTIFY commonDataChanged)
    Q_PROPERTY(qorvanta::ecs::settings::SensorSettings *Sensor READ sensorSettings NOTIFY sensorSettingsChanged)

public:
    /// The display scaling file, before the system root is put in front.
    static inline const QString kGraphicFilePath = QStringLiteral("/opt/qorvanta/ordane/var/graphic.json");

    Settings(const application_settings::ApplicationPaths &paths, QObject *parent);

    const application_settings::ApplicationPaths &getAppPaths() const { return m_paths; }

    // Never null.
    EcsSettings *ecsSettings() const { return m_ecs; }
    ChartSettings *chartSettings() const { return m_chart; }
    VesselSettings *vesselSettings() const { return m_vessel; }
    GroundingCheckSettings *groundingCheckSettings() const { return m_groundingCheck; }
    TargetsSettings *targetsSettings() const { return m_targets; }
    EchoSettings *echoSettings() const { return m_echo; }
    CommonData *commonData() const { return m_commonData; }
    SensorSettings *sensorSettings() const { return m_sensor; }

    /// Loads every store but the chart's, which has to wait for the scenes. False when a store could not read or
    /// create its file and runs on its defaults.
    Q_INVOKABLE bool loadSettings();
    /// Tells the operator which stores had to fall back on their defaults, and where a file lies that could not be
    /// read.
    Q_INVOKABLE void showRestoredSettings() const;
    Q_INVOKABLE bool resetToDefaults();
    /// Waits until every store's saves have been written, as before their files are copied or replaced.
    void finishSaves() const;

    /// Ends with a separator; empty when the user has no directory.
    Q_INVOKABLE QString getCurrentUserDir() const;
    /// Whether the folders that a start makes are there: a disk without room may have kept them from being made.
    bool hasDirectories() const;

    // Named configurations: copies of the stores' files. A failure leaves the files as they were.
    Q_INVOKABLE QStringList getCurrentUserConfigsList() const;
    Q_INVOKABLE bool isConfigExists(const QString &name) const;
    Q_INVOKABLE bool saveSettings(const QString &name);
    Q_INVOKABLE bool loadSettings(const QString &name);
    Q_INVOKABLE bool deleteSettings(const QString &name);

    Q_INVOKABLE bool deleteDefaultAppConfig();
    Q_INVOKABLE bool deleteGraphicConfig();

public slots:
    /// Writes a record of the settings to the logbook now, as one of changed settings.
    void onSettingsChanged();
    /// The same, as a routine record.
    void onPlannedSettingsLogging();

signals:
    // For QML's bindings; the stores are never replaced.
    void ecsSettingsChanged();
    void chartSettingsChanged();
    void vesselSettingsChanged();
    void groundingCheckSettingsChanged();
    void targetsSettingsChanged();
    void sensorSettingsChanged();
    void commonDataChanged();
    void echoChanged();

private:
    /// Each ends with a separator.
    struct AppDirectories {
        QString application;
        QString currentConfig;
        QString users;
    };

    void fillDirectories();
    /// Those that a start makes, where they are missing.
    void makeDirectories() const;
    /// Each store with the line that names it in a message.
    std::vector<std::pair<const SettingsStore *, QString>> storeTitles() const;
    /// Standing messages while a store keeps a file that it could not read, and so saves nothing, and while one that
    /// could not be made at the start is not made yet.
    void showUnsavedStores() const;
    /// What the window says of a store whose file was damaged and is kept whole beside the new one.
    static QString damagedText(const SettingsStore &store);
    QString setsDir() const;
    QString existingSetDir(const QString &name) const;

    const application_settings::ApplicationPaths m_paths;
    AppDirectories m_directories;

    EcsSettings *m_ecs = nullptr;
    ChartSettings *m_chart = nullptr;
    VesselSettings *m_vessel = nullptr;
    GroundingCheckSettings *m_groundingCheck = nullptr;
    TargetsSettings *m_targets = nullptr;
    EchoSettings *m_echo = nullptr;
    CommonData *m_commonData = nullptr;
    SensorSettings *m_sensor = nullptr;
    SettingsLogger *m_logger = nullptr;
};

// The short way to a setting: the key's type picks the store. All are safe while the application has no settings.
//
//     const double draught = settings::get(VesselSettings::VESSEL_DRAUGHT_CURRENT).toDouble();
//     if (settings::as<Palette>(EcsSettings::SYSTEM_DISPLAY_PALETTE) == Palette::Night) ...
//     settings::set(ChartSettings::EVENTS, true);
//     settings::watch({EcsSettings::UNITS_DEPTH, EcsSettings::UNITS_HEIGHT}, this, [this] { refresh(); });

EcsSettings *storeOf(EcsSettings::Key);
ChartSettings *storeOf(ChartSettings::Key);
VesselSettings *storeOf(VesselSettings::Key);
GroundingCheckSettings *storeOf(GroundingCheckSettings::Key);
TargetsSettings *storeOf(TargetsSettings::Key);
EchoSettings *storeOf(EchoSettings::Key);
CommonData *storeOf(CommonData::Key);
SensorSettings *storeOf(SensorSettings::Key);

/// The application's store of this class, or null.
template <typename Store>
Store *store()
{
    return storeOf(typename Store::Key{});
}

/// Invalid without a store. Any thread.
template <typename Key>
QVariant get(Key key)
{
    const auto *owner = storeOf(key);
    if (!owner)
        return {};
    if constexpr (std::is_same_v<Key, CommonData::Key>)
        return owner->getCommonData(key);
    else
        return owner->getSetting(key);
}

/// A coded setting as its enum.
template <typename Enum, typename Key>
Enum as(Key key)
{
    return static_cast<Enum>(settings::get(key).toInt());
}

/// Stores, signals and saves. The value may be an enumerator of SettingValues.h.
template <typename Key, typename Value>
void set(Key key, const Value &value)
{
    auto *owner = storeOf(key);
    if (!owner)
        return;
    if constexpr (std::is_enum_v<Value>)
        settings::set(key, static_cast<int>(value));
    else if constexpr (std::is_same_v<Key, CommonData::Key>)
        owner->setCommonData(key, value);
    else
        owner->setSetting(key, value);
}

/// Calls `onChange`, with the new value if it takes one, whenever one of the keys is signalled, while `context` lives.
template <typename Key, typename Callback>
void watch(std::initializer_list<Key> keys, const QObject *context, Callback onChange)
{
    const auto *owner = storeOf(Key{});
    if (!owner)
        return;
    using Store = std::remove_cvref_t<decltype(*owner)>;
    QObject::connect(owner, &Store::settingChanged, context,
                     [watched = QList<Key>(keys), onChange](Key key, const QVariant &value) {
                         if (!watched.contains(key))
                             return;
                         if constexpr (std::is_invocable_v<Callback, QVariant>)
                             onChange(value);
                         else
                             onChange();
                     });
}

} // namespace qorvanta::ecs::settings
