#pragma once

#include "settings/SettingValues.h"
#include "settings/SettingsStore.h"

#include <QJsonDocument>

class ISDKScene;
class QFile;

namespace qorvanta::ecs::settings {

/// The chart display settings (chart.json) and the chart-object presets. Every change is applied at once to the chart
/// scenes, so it is the chart window that loads this store, once they exist.
class ChartSettings : public SettingsStore
{
    Q_OBJECT

public:
    enum E_ChartSettings {
        SHALLOW_CONTOUR, ///< metres
        SAFETY_CONTOUR,  ///< metres
        DEEP_CONTOUR,    ///< metres
        SAFETY_DEPTH,    ///< metres
        SAFETY_DEPTH_INITIALIZED,
        COLOR_MODE, ///< 0 four shades, 1 two
        SYMBOL_SIZE,
        PORTRAYAL_STYLE, ///< 0 S-52, 1 INT 1
        SYMBOLIZED_BOUNDARIES,
        PAPER_CHART_SYMBOLS,
        DANGER_SYMBOL,
        SCAMIN,
        SCAMAX,
        FULL_LIGHT_LINES,
        CHART_OBJECTS_CURRENT_PRESET,
        CHART_OBJECTS_VIEW_TYPE,          ///< ViewingDateType
        CHART_OBJECTS_START_VIEWING_DATE, ///< "dd.MM.yyyy"
        CHART_OBJECTS_END_VIEWING_DATE,   ///< "dd.MM.yyyy"
        CHART_OBJECTS_VIEWING_DATE,       ///< "dd.MM.yyyy"
        SHALLOW_PATTERN,
        LAT_LON_GRID,
        EVENTS,
        DONT_USE_AIO_HATCHES,
        NATIONAL_LANGUAGE,
        DANGER_IN_SHALLOW_WATERS,
        SAFE_HAZARDS_SHOWN,
        SAFE_DEPTHS_SHOWN,
        USE_PERIODIC_ATTRIBUTES,
        HIGHLIGHT_DATE_DEPENDENT_OBJECTS,
        OWNSHIP_PAST_TRACK,
        OWNSHIP_PAST_TRACK_LENGTH, ///< seconds
        OWNSHIP_PAST_TRACK_TIME_LABELS,
        OWNSHIP_PAST_TRACK_TIME_LABELS_STEP, ///< seconds
        OWNSHIP_VELOCITY_VECTOR_OVER_GROUND,
        OWNSHIP_VELOCITY_VECTOR_TROUGH_WATER,
        OWNSHIP_VELOCITY_VECTOR_LENGTH,         ///< seconds
        OWNSHIP_VELOCITY_VECTOR_TIME_MARK_STEP, ///< seconds
        OWNSHIP_PATH_PREDICTOR,
        OWNSHIP_TRUE_SCALE_OUTLINE,
        OWNSHIP_HDG_LINE,
        OWNSHIP_AUX_HDG_LINE,
        AIS_TRUE_SCALE_OUTLINE,
        AIS_MMSI_LABEL,
        AIS_PATH_PREDICTOR,
        AIS_DATA_LABEL,
        AIS_PAST_TRACK,
        AIS_PAST_TRACK_LENGTH,   ///< seconds
        AIS_PAST_TRACK_INTERVAL, ///< seconds
        AIS_VELOCITY_VECTOR_OVER_GROUND,
        AIS_RELATIVE_VECTOR,
        AIS_VELOCITY_VECTOR_LENGTH,         ///< seconds
        AIS_VELOCITY_VECTOR_TIME_MARK_STEP, ///< seconds
        AIS_FILTER_ENABLED,
        AIS_FILTER_VISIBILITY_BY_RANGE,
        AIS_FILTER_VISIBLE_RADIUS, ///< nautical miles
        AIS_SHOW_ACTIVATION_MARK,
        AIS_SHOW_DANGER_MARK,
        AIS_SHOW_SLEEPING_TARGETS,
        AIS_SHOW_ACTIVATED_TARGETS,
        AIS_SHOW_BASE_STATION,
        AIS_SHOW_SAR_AIR,
        AIS_SHOW_SART,
        AIS_SHOW_REAL_ATONS,
        AIS_SHOW_VIRT_ATONS,
        AIS_SHOW_SYNTHETIC_TARGETS,
        AIS_SHOW_A_CLASS_TARGETS,
        AIS_SHOW_B_CLASS_TARGETS,
        AIS_SHOW_ASM,
        AIS_SHOW_ASM_TidalWindow,
        AIS_SHOW_ASM_WaterLevel,
        AIS_SHOW_ASM_Current,
        AIS_SHOW_ASM_Wind,
        AIS_SHOW_ASM_SeaState,
        AIS_SHOW_ASM_Weather,
        AIS_SHOW_ASM_AirGap,
        AIS_SHOW_ASM_AreaNotice,
        AIS_SHOW_ASM_BerthingData,
        AIS_SHOW_ASM_Routing,
        AIS_SHOW_ASM_SignalStation,
        ARPA_PAST_TRACK,
        ARPA_PAST_TRACK_INTERVAL, ///< seconds
        ARPA_PAST_TRACK_LENGTH,   ///< seconds
        ARPA_VELOCITY_VECTOR_OVER_GROUND,
        ARPA_RELATIVE_VECTOR,
        ARPA_VELOCITY_VECTOR_LENGTH,         ///< seconds
        ARPA_VELOCITY_VECTOR_TIME_MARK_STEP, ///< seconds
        ARPA_ASSOCIATED_AS_AIS,
        FIX_CHART_SCALE, ///< scale denominator, 0 for not fixed
        LENGTH
    };
    Q_ENUM(E_ChartSettings)
    using Key = E_ChartSettings;

    ChartSettings(const QString &configDir, const QString &sharedDataDir, QObject *parent = nullptr);

    Q_INVOKABLE QVariant getSetting(E_ChartSettings setting) const { return read(setting); }
    Q_INVOKABLE void setSetting(E_ChartSettings setting, const QVariant &value, bool save = true);

    bool loadSettings() override;

    QStringList getStdPresetsList() const;
    QStringList getChartObjectsPresetsList() const { return m_presets.keys(); }
    /// Shows or hides one group on the main scene, and on the overview if that mirrors it.
    bool setDisplayGroupVisibility(const QString &identifier, bool visible) const;

public slots:
    bool readChartObjectsPresets();
    bool saveChartObjectsPreset(const QString &name, const QJsonDocument &doc);
    bool readChartObjectsPreset(const QString &name, QJsonDocument &doc) const;
    bool removeChartObjectsPreset(const QString &name);
    /// Stores what the main scene shows now under the name, and makes that the current preset.
    bool savePreset(const QString &name);
    bool loadPreset(const QString &name);

signals:
    void settingChanged(E_ChartSettings setting, const QVariant &value);
    void presetsListChanged();

private:
    /// Shows what the preset holds, without choosing it.
    bool applyPreset(const QString &name);
    /// Names the operator's preset `name` in the window while its file is there but cannot be read.
    void reportKeptPreset(const QString &name) const;
    /// Reads the presets and shows the chosen one, or the standard one while the chosen one cannot be read.
    void applyChosenPreset();
    /// Makes the operator's presets folder where it is missing, now or, on a disk without room, as soon as it has some.
    void makeUserPresetsDir();
    void announce(int id, const QVariant &value) override { emit settingChanged(Key(id), value); }
    void onChartSettingChanged(E_ChartSettings setting, const QVariant &value);
    unsigned processAsmLayersVisibility() const;
    void setDateDependentObjectsDate(ISDKScene &scene) const;
    void applyFixedScale(ISDKScene &scene, double scale) const;
    void loadHardSettings();

    static bool isPresetVersionLast(const QByteArray &content);
    bool loadDisplayGroups(const QString &identifier, const QJsonObject &group) const;

    QString m_userPresetsDir;
    QString m_standardPresetsDir;
    QMap<QString, QString> m_presets; ///< name to file
};

} // namespace qorvanta::ecs::settings
