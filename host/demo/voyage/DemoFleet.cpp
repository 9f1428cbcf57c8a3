/*
 * Builds the cast of the demo voyage: own ship, which follows the demo route once and stops, and
 * the traffic, which either goes round a closed track or lies still. Two helpers take a station by
 * value, set its vessel going or put it in place, and return it, so an entry in the list is a
 * single expression. Harbour places become geographic coordinates on the way in.
 */
#include "host/demo/voyage/DemoFleet.h"

#include "host/demo/DemoHarbour.h"
#include "host/demo/charts/Landscape.h"

namespace host::demo {

namespace {

using enum AisStation::Kind;

// The identities are made up: no country has the maritime digits 200.
enum ShipType { Fishing = 30, Sailing = 36, Pleasure = 37, Pilot = 50, Passenger = 60, Cargo = 70, Tanker = 80 };
enum AidType { IsolatedDanger = 28, SafeWater = 29 };
// Unscoped like the two enums above, so that the values convert to the int fields of AisStation
// inside the braces.
enum Status { UnderEngine = 0, AtAnchor = 1, EngagedInFishing = 7 };

QGeoCoordinate coordinateOf(Place place)
{
    return {latitudeOf(place), longitudeOf(place)};
}

// The last place leads back to the first, so the first is not repeated: five places make five
// legs. There must be at least one place, as follow() throws on an empty list.
AisStation circling(AisStation station, double speedKn, double turnRadiusNm, const std::vector<Place> &places)
{
    std::vector<QGeoCoordinate> waypoints;
    for (const Place place : places)
        waypoints.push_back(coordinateOf(place));
    station.vessel.follow(waypoints, speedKn, turnRadiusNm, SimulatedVessel::AtEnd::StartAgain);
    return station;
}

// With speed 0 the vessel keeps its position at each step, while the heading still shows as its
// course, such as 235 for the anchored tanker.
AisStation lying(AisStation station, Place place, double heading = 0)
{
    station.vessel.moveTo(coordinateOf(place));
    station.vessel.steer(heading, 0);
    return station;
}

} // namespace

AisStation demoOwnShip()
{
    // The braces fill the fields in the order AisStation declares them, so moving a field there
    // shifts the values here.
    AisStation ship{ClassA, 200100001, "HALCYON DAYS", "HLCY", Pleasure, {9, 6, 2, 2}, 1.8, UnderEngine, "PORT MERROW"};
    ship.isOwnShip = true;
    std::vector<QGeoCoordinate> waypoints;
    for (const DemoWaypoint &waypoint : demoRoute())
        waypoints.emplace_back(waypoint.latitude, waypoint.longitude);
    ship.vessel.follow(waypoints, kDemoRouteSpeedKn, kDemoRouteTurnRadiusNm, SimulatedVessel::AtEnd::Stop);
    return ship;
}

std::vector<AisStation> demoTraffic()
{
    // After the braces come the speed in knots and the turning radius in nautical miles, then the
    // places. Fields left out keep their defaults; an empty {} holds the place of the call sign
    // where a type follows. The order of the list also settles in which second a station reports,
    // as the simulator counts its slots along it.
    return {
        circling({ClassA, 200200011, "NORTHERN TRADER", "MRW11", Cargo, {72, 18, 7, 7}, 5.4, UnderEngine, "SKARVIK"}, 9,
                 0.2, {{-700, -3050}, {-3300, -3150}, {-4100, -4400}, {-3300, -5500}, {100, -5200}, {-100, -3300}}),
        circling(
            {ClassA, 200200012, "ISLE OF TERN", "MRW12", Passenger, {30, 24, 6, 6}, 2.9, UnderEngine, "OUTER ISLES"},
            12, 0.12, {{2300, -4600}, {1900, -2300}, {3700, -2100}, {5600, -3000}, {4800, -4800}}),
        circling({ClassA, 200200013, "GIRL MORAG", "MRW13", Fishing, {8, 11, 3, 3}, 3.1, EngagedInFishing, "GROUNDS"},
                 3.2, 0.05, {{-3500, -1500}, {-4700, -1700}, {-5000, -1300}, {-4400, -1500}, {-3700, -1800}}),
        circling({ClassA, 200200014, "MERROW PILOT", "MRW14", Pilot, {8, 6, 2, 2}, 1.4, UnderEngine, "PILOT STATION"},
                 8, 0.04, {{1500, -1900}, {1750, -1000}, {2500, -600}, {2600, -850}, {1900, -1150}}),
        lying({ClassA, 200200015, "SALTCOTE STAR", "MRW15", Tanker, {52, 14, 5, 6}, 4.2, AtAnchor, "PORT MERROW"},
              {-2000, 100}, 235),
        circling({ClassB, 200300021, "WHIMBREL", "MRW21", Sailing, {7, 4, 2, 2}}, 5.1, 0.03,
                 {{-1200, -1400}, {-300, -1250}, {150, -1050}, {-150, -1400}, {-900, -1480}}),
        circling({ClassB, 200300022, "SEA PINK", "MRW22", Pleasure, {5, 4, 1, 2}}, 4.4, 0.03,
                 {{-1300, 200}, {-700, 750}, {-600, 400}, {-1100, 50}}),
        lying({BaseStation, 2000001}, {1500, 2900}),
        circling({RescueAircraft, 111200501}, 90, 0.5, {{3000, -5200}, {6500, -4200}, {7500, -8000}, {2500, -8500}}),
        lying({Aid, 992001001, "MERROW APPROACH", {}, SafeWater, {1, 1, 1, 1}}, {-3000, -2350}),
        lying({VirtualAid, 992006001, "WRECK", {}, IsolatedDanger}, {3100, -3600}),
    };
}

} // namespace host::demo
