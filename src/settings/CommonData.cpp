#include "settings/CommonData.h"

#include "core/App.h"
#include "core/Log.h"
#include "ownship/vessel/OwnShip.h"
#include "settings/StoreSupport.h"

#include <QGeoCoordinate>

namespace qorvanta::ecs::settings {

namespace {

using namespace rules;
using C = CommonData;

constexpr SettingsStore::Rule kRules[] = {
    text(C::ACTIVATED_ROUTE_ID),
    number(C::VESSEL_LAST_LAT, -90, 90),
    number(C::VESSEL_LAST_LON, -180, 180),
    text(C::PREVIOUS_PRESET),
    any(C::LOGBOOK_TIME_START),
    any(C::LOGBOOK_TIME_STOP),
    map(C::LOGBOOK_STDPOS_COLUMNS_VISIBLE),
    map(C::LOGBOOK_RAWDATA_COLUMNS_VISIBLE),
    map(C::SCENES_SCALES),
    map(C::SCENES_POSITION),
    text(C::OPENED_BASEMENT_WIDGET),
    any(C::OPENED_OVERVIEW_WIDGET_INDEX),
    flag(C::STANDART_DISPLAY_ENABLED),
    name(C::CURRENT_USER, 64),
    any(C::BASEMENT_WIDGET_HEIGHT),
};
static_assert(rules::coversInOrder(kRules, C::LENGTH));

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
    .rules = kRules,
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
    // The file has no room for a mark, and no fix ever lands exactly on the factory value. One half of it alone,
    // restored for a key that was missing, would join the other half of a real fix to a place where the ship never was.
    const auto isFactoryValue = [this](Key key, double value) {
        QVariant factory;
        return readThisSettingFromDefault(QMetaEnum::fromType<Key>().valueToKey(key), factory) &&
               qFuzzyCompare(factory.toDouble(), value);
    };
    if (isFactoryValue(VESSEL_LAST_LAT, last.latitude()) || isFactoryValue(VESSEL_LAST_LON, last.longitude()))
        return std::nullopt;
    return last;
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
