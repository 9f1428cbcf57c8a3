#include "settings/CommonData.h"

#include "core/App.h"
#include "core/Log.h"
#include "ownship/vessel/OwnShip.h"
#include "settings/StoreSupport.h"

#include <QGeoCoordinate>

namespace qorvanta::ecs::settings {

namespace {

constexpr SettingsStore::Description kDescription{
    .fileName = "common_data.json",
    .defaultsPath = kCommonDataDefaultSettingsPath,
    .texts =
        {
            .notFound = "Common data not found. Creating from resources.",
            .created = "Default common data created",
            .cannotCreate = "Cannot create default common data",
            .cannotOpenToLoad = "Failed to open file to load common data",
            .cannotOpenDefaults = "Failed to open file to load default common data",
            .saved = nullptr,
            .saveFailed = "Failed to save commonData",
            .cannotOpenToSave = "Failed to open file to save commonData",
            .currentPath = "common_Data current file path: ",
        },
};

constexpr int kSaveIntervalMs = 1000;

} // namespace

CommonData::CommonData(const QString &configDir, QObject *parent)
    : SettingsStore(kDescription, QMetaEnum::fromType<Key>(), configDir, parent)
{
    registerInQml<CommonData>("CommonData");
    connect(&m_saveTimer, &support::Timer::timeout, this, &CommonData::saveCommonData);
}

void CommonData::initialize()
{
    m_saveTimer.start(kSaveIntervalMs);

    const vessel::OwnShip *ownShip = app().GetOwnShip();
    ECS_REQUIRE(ownShip, "ownShip is nullptr", return);
    connect(ownShip, &vessel::OwnShip::positionChanged, this, &CommonData::rememberPosition);
}

std::optional<QGeoCoordinate> CommonData::lastFix() const
{
    const QGeoCoordinate last(read(VESSEL_LAST_LAT).toDouble(), read(VESSEL_LAST_LON).toDouble());
    if (!last.isValid())
        return std::nullopt;
    // The file has no room for a mark, and no fix ever lands exactly on the factory value.
    const QMetaEnum keys = QMetaEnum::fromType<Key>();
    QVariant latitude, longitude;
    const bool isFactoryValue = readThisSettingFromDefault(keys.valueToKey(VESSEL_LAST_LAT), latitude) &&
                                readThisSettingFromDefault(keys.valueToKey(VESSEL_LAST_LON), longitude) &&
                                QGeoCoordinate(latitude.toDouble(), longitude.toDouble()) == last;
    return isFactoryValue ? std::nullopt : std::optional(last);
}

void CommonData::rememberPosition(double lat, double lon)
{
    // A lost position is reported as NaN or 99999; the next start needs the last real one.
    if (!QGeoCoordinate(lat, lon).isValid())
        return;
    setCommonData(VESSEL_LAST_LAT, lat);
    setCommonData(VESSEL_LAST_LON, lon);
}

} // namespace qorvanta::ecs::settings
