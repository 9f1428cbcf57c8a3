#pragma once

#include "platform/support/Timer.h"
#include "settings/SettingsStore.h"

#include <QGeoCoordinate>

#include <optional>

namespace qorvanta::ecs::settings {

/// State that survives a restart but is no operator setting (common_data.json). Changes are not signalled; the file is
/// rewritten every second.
class CommonData : public SettingsStore
{
    Q_OBJECT

public:
    enum E_CommonData {
        ACTIVATED_ROUTE_ID,
        VESSEL_LAST_LAT,
        VESSEL_LAST_LON,
        PREVIOUS_PRESET, ///< the preset to return to from the standard display
        LOGBOOK_TIME_START,
        LOGBOOK_TIME_STOP,
        LOGBOOK_STDPOS_COLUMNS_VISIBLE,
        LOGBOOK_RAWDATA_COLUMNS_VISIBLE,
        SCENES_SCALES,          ///< map from scene name to scale
        SCENES_POSITION,        ///< map from scene name to "latitude;longitude"
        OPENED_BASEMENT_WIDGET, ///< object name; empty while the panel is closed
        OPENED_OVERVIEW_WIDGET_INDEX,
        STANDART_DISPLAY_ENABLED,
        CURRENT_USER,
        BASEMENT_WIDGET_HEIGHT,
        LENGTH
    };
    Q_ENUM(E_CommonData)
    using Key = E_CommonData;

    explicit CommonData(const QString &configDir, QObject *parent = nullptr);

    bool loadCommonData() { return loadSettings(); }
    void saveCommonData() { saveSettings(); }
    /// Starts the periodic save and follows the own ship's position.
    void initialize();
    /// The last position that a fix gave. Nothing while the file holds the factory value, which no fix has replaced.
    std::optional<QGeoCoordinate> lastFix() const;

public slots:
    QVariant getCommonData(E_CommonData data) const { return read(data); }
    void setCommonData(E_CommonData data, const QVariant &value) { write(data, value); }

private:
    void rememberPosition(double lat, double lon);

    support::Timer m_saveTimer;
};

} // namespace qorvanta::ecs::settings
