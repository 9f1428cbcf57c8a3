/*
 * Builds the values of the demo's settings files and hands them, file by file, to
 * seedModuleSettings. The demo's own ship is the common source: its size, draught and position go
 * into several of the files, together with shared constants for the water level, the clearance and
 * the route, so that the files agree with each other.
 */
#include "host/demo/DemoHome.h"

#include "host/demo/DemoHarbour.h"
#include "host/demo/charts/Landscape.h"
#include "host/demo/voyage/DemoFleet.h"
#include "host/framework/ModuleSettings.h"

#include <QJsonObject>

#include <map>

namespace host::demo {

namespace {

// Serves both as the vessel's clearance and in the safety depth, so the two change together.
constexpr double kClearanceM = 1.0;
// Applies to each side, so the whole corridor is 0.1 nautical miles wide.
constexpr double kCorridorHalfWidthNm = 0.05;
// The opening view holds the whole route, from the ship to the town.
constexpr double kMainScale = 35'000;
// Given in the landscape's own coordinates; commonData turns it into latitude and longitude.
constexpr Place kOpeningCentre{-350, 150};
constexpr double kOverviewScale = 90'000;

QJsonObject systemSettings()
{
    return {{"SYSTEM_LANGUAGE", "en-EN"},
            {"SHOW_LICENSE_ON_START", false},
            {"SULVANE_TARGETS_SHOW", true},
            {"SYNC_TIME_IF_5_SEC_DIFF", false},
            {"UNITS_VESSEL_SPEED", 1},
            {"UNITS_WIND_SPEED", 0},
            {"UNITS_HORIZONTAL_MEASUREMENTS", 0},
            {"LEFT_WIDGET_WIDTH", 240},
            {"OWNSHIP_TRACKING_ENABLED", true},
            {"OVERVIEW_OWNSHIP_TRACKING_ENABLED", true},
            {"EXCEEDING_WATER_LEVEL", kWaterLevelM},
            {"WATER_LEVEL_DURATION", 120},
            {"WATER_LEVEL_IS_INITIALIZED", true},
            {"ROUTE_ALERT_TIME_DEVIATION_ERROR", 1},
            {"ROUTE_ALERT_TIME_TO_TURN", 60},
            {"ROUTE_ALERT_TIME_TO_TURN_IS_WARNING", false}};
}

// The three draught settings all take the ship's one draught, the same that the safety depth is
// worked out from.
QJsonObject vesselSettings(const AisStation &ship)
{
    return {{"VESSEL_IS_INITIALIZED", true},
            {"SHIP_NAME", ship.name.c_str()},
            {"CALL_SIGN", ship.callSign.c_str()},
            {"MMSI", QString::number(ship.mmsi)},
            {"SHIP_TYPE", ship.type},
            {"NAVIGATION_STATUS", ship.navigationalStatus},
            {"PEOPLE_ON_BOARD", 3},
            {"VESSEL_CCRP_A", ship.dimensions.toBowM},
            {"VESSEL_CCRP_B", ship.dimensions.toSternM},
            {"VESSEL_CCRP_C", ship.dimensions.toPortM},
            {"VESSEL_CCRP_D", ship.dimensions.toStarboardM},
            {"VESSEL_HEIGHT_MAX", 6},
            {"VESSEL_DRAUGHT_CURRENT", ship.draughtM},
            {"VESSEL_DRAUGHT_MAX", ship.draughtM},
            {"VESSEL_DRAUGHT_DESIGNED_WATERLINE", ship.draughtM},
            {"VESSEL_CLEARENCE", kClearanceM},
            {"TURN_RADIUS", kDemoRouteTurnRadiusNm},
            {"ECONOMIC_SPEED", kDemoRouteSpeedKn},
            {"DEVIATION_PORT", kCorridorHalfWidthNm},
            {"DEVIATION_STBD", kCorridorHalfWidthNm}};
}

QJsonObject chartSettings(const AisStation &ship)
{
    // The water level adds to the charted depth, so it is taken off the depth that the ship needs.
    // With a draught of 2 m and a level of 0.5 m, for example, 2 + 1 - 0.5 gives 2.5 m on the
    // chart.
    const double safetyDepthM = ship.draughtM + kClearanceM - kWaterLevelM;
    return {{"CHART_OBJECTS_CURRENT_PRESET", "Standard"},
            {"COLOR_MODE", 0},
            {"SCAMIN", true},
            {"SHALLOW_CONTOUR", 2},
            {"SAFETY_CONTOUR", safetyDepthM},
            {"SAFETY_DEPTH", safetyDepthM},
            {"DEEP_CONTOUR", 20},
            {"SAFETY_DEPTH_INITIALIZED", true},
            {"OWNSHIP_HDG_LINE", true},
            {"OWNSHIP_VELOCITY_VECTOR_LENGTH", 180},
            {"AIS_VELOCITY_VECTOR_OVER_GROUND", true}};
}

QJsonObject echoSettings(const AisStation &ship)
{
    // The first two values add up to the draught, so the transducer must not lie deeper than the
    // keel, or the second turns negative.
    const QJsonObject transducer{{"ze", kTransducerDepthM},
                                 {"zk", ship.draughtM - kTransducerDepthM},
                                 {"zt", 0},
                                 {"zl", 0},
                                 {"zv", 0},
                                 {"ztCheck", false},
                                 {"zvCheck", false},
                                 {"sentIndex", 0}};
    return {{"ECHOSOUNDERS_PARAMS", QJsonObject{{kEchoSounderId, transducer}}}, {"CURRENT_SCALE", 50}};
}

QJsonObject commonData(const QGeoCoordinate &start)
{
    // Latitude comes first, then a semicolon and the longitude; asprintf writes a decimal point
    // whatever the locale. Three decimals keep the latitude to within about 60 m.
    const QString centre = QString::asprintf("%.3f;%.3f", latitudeOf(kOpeningCentre), longitudeOf(kOpeningCentre));
    return {{"ACTIVATED_ROUTE_ID", kDemoRouteUid},
            {"VESSEL_LAST_LAT", start.latitude()},
            {"VESSEL_LAST_LON", start.longitude()},
            {"SCENES_SCALES", QJsonObject{{"main", kMainScale}, {"overview", kOverviewScale}}},
            {"SCENES_POSITION", QJsonObject{{"main", centre}, {"overview", centre}}}};
}

std::map<QString, QJsonObject> demoValues()
{
    // Fetched once, so that the vessel, chart, echo and position values describe the same ship.
    const AisStation ship = demoOwnShip();
    return {{"ecs.json", systemSettings()},
            {"vessel.json", vesselSettings(ship)},
            {"chart.json", chartSettings(ship)},
            {"echo.json", echoSettings(ship)},
            {"common_data.json", commonData(ship.vessel.position())},
            {"groundingCheck.json", {{"DISTANCE_TIME_VALUE", 1.5}}},
            {"targets.json", {{"AIS_SHOW", true}, {"AIS_CPA", 0.1}, {"AIS_DANGER_RADIUS", 0.1}}}};
}

} // namespace

void seedDemoSettings(const Home &home)
{
    for (const auto &[fileName, values] : demoValues())
        seedModuleSettings(home, fileName, values);
}

} // namespace host::demo
