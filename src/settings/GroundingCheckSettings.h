/*
 * Declares the grounding check's keys and the store that holds their values. Callers read and set
 * values by key, and each announced change leaves as settingChanged with the typed key. The two
 * group flags are kept beside the stored values, as a summary that is refreshed on a load or on
 * request.
 */
#pragma once

#include "settings/SettingsStore.h"

namespace qorvanta::ecs::settings {

/// The settings of the look-ahead grounding check (groundingCheck.json).
class GroundingCheckSettings : public SettingsStore
{
    Q_OBJECT
    Q_PROPERTY(bool specalAreasFullCheck READ specalAreasFullCheck WRITE setSpecalAreasFullCheck NOTIFY
                   specalAreasFullCheckChanged)
    Q_PROPERTY(bool userAreaFullCheck READ userAreaFullCheck WRITE setUserAreaFullCheck NOTIFY userAreaFullCheckChanged)

public:
    // The enumerators number themselves from 0 and serve as the ids that the base class works
    // with. Their order matters: the rule table follows it, and the group flags are worked out
    // over ranges of it.
    enum E_GroundingCheckSettings {
        ALERT_PRIORITY, ///< 0 warning, 1 caution
        DRAW_SECTOR,
        DRAW_CHECK_ZONE,
        DRAW_ALERT_BEAMS,
        GUARD_ZONE_ANGLE,      ///< degrees
        DISTANCE_TYPE,         ///< 0 time, 1 range
        DISTANCE_TIME_VALUE,   ///< minutes
        DISTANCE_LENGTH_VALUE, ///< nautical miles
        ALERT_USE_CATZOC,
        ALERT_USE_CATZOC_MANUAL_INPUT,
        ALERT_CATZOC_MANUAL_INPUT_VALUE, ///< metres
        FILTER_BEGIN,                    ///< the filters lie between this and FILTER_END
        FILTER_NAVIGATIONAL_HAZARDS,
        FILTER_AREAS_WITH_SPECIAL_CONDITIONS,
        // First of the range behind specalAreasFullCheck, which runs from 14 here to 25 at
        // FILTER_TRAFFIC_SEPARATION_ZONE. A filter put in between joins that group.
        FILTER_ANCHORAGE_AREA,
        FILTER_CAUTION_AREA,
        FILTER_MILLITARY_PRACTICE_AREA,
        FILTER_MARINE_FARM_CULTURE,
        FILTER_SEA_PLANE_LANDING_AREA,
        FILTER_INSHORE_TRAFFIC_ZONE,
        FILTER_OFFSHORE_PRODUCTION_AREA,
        FILTER_RESTRICTED_AREA,
        FILTER_AREAS_TO_BE_AVIODED,
        FILTER_PARTICULARLY_SENSITIVE_SEA_AREA,
        FILTER_SUBMARINE_TRANSIT_LANE,
        FILTER_TRAFFIC_SEPARATION_ZONE,
        FILTER_SAFETY_CONTOUR,
        FILTER_USER_DEFINED_AREAS_FOR_WHICH_SPECIAL_CONDITION_EXIST,
        // First of the range behind userAreaFullCheck, 28 to 31, which ends at
        // FILTER_MISCELLANEOUS.
        FILTER_INFORMATION_AREAS,
        FILTER_PROTECTED_AREAS,
        FILTER_SHIP_ROUTING_SYSTEMS_AND_FERRY_ROUTES,
        FILTER_MISCELLANEOUS,
        FILTER_END,
        // Not a setting but the number of keys, 33 with the two markers. It has to stay last.
        LENGTH
    };
    Q_ENUM(E_GroundingCheckSettings)
    using Key = E_GroundingCheckSettings;

    explicit GroundingCheckSettings(const QString &configDir, QObject *parent = nullptr);

    Q_INVOKABLE QVariant getSetting(E_GroundingCheckSettings setting) const { return read(setting); }
    Q_INVOKABLE void setSetting(E_GroundingCheckSettings setting, const QVariant &value, bool save = true);

    bool loadSettings() override;

    /// Whether every filter of the group was on at the last load or calcSpecialAndUserAreasChecked().
    bool specalAreasFullCheck() const { return m_specalAreasFullCheck; }
    bool userAreaFullCheck() const { return m_userAreaFullCheck; }

public slots:
    void setSpecalAreasFullCheck(bool specalAreasFullCheck);
    void setUserAreaFullCheck(bool userAreaFullCheck);
    void calcSpecialAndUserAreasChecked();

signals:
    // settings::watch() connects to this signal by name and with these parameters, so both have to
    // stay as in the other stores.
    void settingChanged(E_GroundingCheckSettings setting, const QVariant &value);
    void specalAreasFullCheckChanged(bool specalAreasFullCheck);
    void userAreaFullCheckChanged(bool userAreaFullCheck);

private:
    // The base class knows keys only as numbers; this turns the number back into the enum for the
    // signal.
    void announce(int id, const QVariant &value) override { emit settingChanged(Key(id), value); }
    bool allOn(Key first, Key last) const;

    // False until the filters have been looked at for the first time, whatever they hold.
    bool m_specalAreasFullCheck = false;
    bool m_userAreaFullCheck = false;
};

} // namespace qorvanta::ecs::settings
