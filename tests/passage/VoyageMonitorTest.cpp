/*
 * Sails a simulated ship along small routes and compares the monitor's figures with values worked
 * out by hand, then checks the waypoints that search patterns generate. A small wrapper feeds
 * position, course and speed to the monitor and keeps the parameters that come back. The monitor
 * carries its active waypoint and turn from one update to the next, so the order of the sail()
 * calls matters. Both groups end by feeding in input that must be refused.
 */
#include "host/engine/routes/VoyageMonitor.h"
#include "PassageFixture.h"
#include "host/engine/routes/SearchPatterns.h"

using namespace test;
using namespace host;
using enum VoyageAttribute;

namespace {

constexpr double kSpeedKn = 6;
// The time for one mile at kSpeedKn, 3600 s / 6 = 600 s, so the two constants must change
// together.
constexpr double kMsPerNm = 600'000;
constexpr qint64 kNowMs = 1'700'000'000'000;

/// North for two miles, east for three, north for one.
RouteSP dogLeg()
{
    return routeThrough({at(0, 0), at(0, 2), at(3, 2), at(3, 3)}, 0.1, 0.5);
}

class Voyage
{
public:
    Voyage(const RouteSP &route, unsigned waypoint, const QGeoCoordinate &position)
        : m_monitor(std::make_shared<RouteGeometry>(*route), waypoint, {position, 0, kSpeedKn})
    {
        // Updates at once, so that parameters is set before a test reads its first value.
        sail(position, 0);
    }

    Voyage &sail(const QGeoCoordinate &position, double courseDeg, double speedKn = kSpeedKn)
    {
        parameters = m_monitor.update({position, courseDeg, speedKn}, 1, kNowMs);
        return *this;
    }

    /// NaN for a missing value.
    double operator[](VoyageAttribute id) const
    {
        QVariant value;
        return parameters->getValue(id, value) ? value.toDouble() : qQNaN();
    }

    IVoyageParametersSP parameters;

private:
    VoyageMonitor m_monitor;
};

TEST(VoyageMonitor, ComputesEveryValueOnALeg)
{
    const RouteSP route = dogLeg();
    route->waypoints[1].stayTime = 300;
    Voyage voyage(route, 0, at(0.04, 0.5));

    // The legs of 2, 3 and 1 miles less the 0.5 already sailed leave 5.5, and the 300 seconds of
    // stay come on top. The right-angled turn of radius 0.5 begins 0.5 before its waypoint, at 1.5
    // north, which is 1 mile ahead of the ship.
    const double toEndMs = 5.5 * kMsPerNm + 300'000;
    const std::tuple<VoyageAttribute, double, double> expected[] = {
        {ActiveWaypoint, 1, 0},
        {LastWaypoint, 3, 0},
        {CrossTrackDistance, 0.04, 1e-4},
        {DistanceToEnd, 5.5, 1e-3},
        {DistanceToWheelOver, 1, 1e-3},
        {TimeToWheelOverMs, kMsPerNm, 500},
        {TimeToEndMs, toEndMs, 500},
        {EtaMs, kNowMs + toEndMs, 500},
        {LegDirection, 0, 0.01},
        {EtaSeconds, (kNowMs + toEndMs) / 1000, 1},
        {NextLegDirection, 90, 0.01},
        {NextLegDistance, 3, 1e-3},
        {TurnNow, false, 0},
        {WithinLimits, true, 0},
    };
    for (const auto &[id, value, tolerance] : expected)
        EXPECT_NEAR(voyage[id], value, tolerance) << int(id);

    std::int64_t ms = 0;
    EXPECT_FALSE(voyage.parameters->getTimeToWaypoint(0, ms));
    EXPECT_TRUE(voyage.parameters->getTimeToWaypoint(1, ms));
    EXPECT_NEAR(ms, 1.5 * kMsPerNm, 500);

    voyage.sail(at(0.04, 0.5), 0, 0);
    EXPECT_TRUE(std::isnan(voyage[TimeToEndMs]) && std::isnan(voyage[EtaMs]));
}

TEST(VoyageMonitor, TurnsAtTheWheelOverLineAndMeasuresFromTheArc)
{
    Voyage voyage(dogLeg(), 1, at(0, 1));
    EXPECT_FALSE(voyage.sail(at(0, 1.49), 0)[TurnNow]);
    EXPECT_TRUE(voyage.sail(at(0, 1.51), 0)[TurnNow]);
    EXPECT_NEAR(voyage[LegDirection], 90, 0.01);

    // Half-way round the arc the ship is 0.146 from either leg, and still on its track.
    voyage.sail(at(0.1464, 1.8536), 45);
    // The arc is centred on (0.5, 1.5). Measured from a leg instead, 0.146 would break the limit
    // of 0.1.
    EXPECT_NEAR(voyage[CrossTrackDistance], 0, 1e-3);
    EXPECT_TRUE(voyage[WithinLimits] && voyage[PredictedWithinLimits] && voyage[TurnNow]);

    voyage.sail(at(0.51, 2), 90);
    EXPECT_EQ(std::pair(voyage[ActiveWaypoint], voyage[TurnNow]), std::pair(2.0, 0.0));

    // Missing the turn is a breach of the limits, on the outside of it.
    voyage.sail(at(2.6, 2), 90).sail(at(3.2, 2), 90);
    // The first of the two calls passes the wheel-over line at 2.5 east, the second holds on
    // eastward. The ship is then 0.86 from the arc's centre at (2.5, 2.5), so 0.36 outside its
    // radius of 0.5.
    EXPECT_GT(voyage[CrossTrackDistance], 0.3);
    EXPECT_FALSE(voyage[WithinLimits]);

    voyage.sail(at(3, 3.2), 0);
    EXPECT_EQ(std::tuple(voyage[ActiveWaypoint], voyage[DistanceToEnd], voyage[TurnNow]), std::tuple(3, 0, 0));
    EXPECT_TRUE(std::isnan(voyage[NextLegDirection]));
}

TEST(VoyageMonitor, LimitsAreJudgedBySideAndPredictedUpToTheTurn)
{
    const RouteSP route = dogLeg();
    route->waypoints[0].devPort = 0.3;
    // From 0.2 north the wheel-over line is 1.3 miles off, and 10 degrees of error drifts 1.3 *
    // tan 10 = 0.23: too much for the 0.1 to starboard, but within the 0.3 to port. From 1.3 north
    // the drift is just 0.035.
    const std::tuple<QGeoCoordinate, double, bool, bool> cases[] = {
        {at(0.11, 0.2), 0, false, false}, {at(-0.29, 0.2), 0, true, true}, {at(0, 0.2), 10, true, false},
        {at(0, 0.2), 350, true, true},    {at(0, 1.3), 10, true, true},
    };
    for (const auto &[position, course, isWithin, staysWithin] : cases) {
        Voyage voyage(route, 1, position);
        voyage.sail(position, course);
        // Comparing with 0 also makes a missing value, NaN, count as false.
        EXPECT_EQ(std::pair(voyage[WithinLimits] > 0, voyage[PredictedWithinLimits] > 0),
                  std::pair(isWithin, staysWithin))
            << qPrintable(position.toString()) << ' ' << course;
    }
}

TEST(VoyageMonitor, JoinsTheRouteWhereTheShipIsUnlessAWaypointIsChosen)
{
    // Waypoint 0 leaves the choice of leg to the monitor, which falls back on the first one at (8,
    // 8), although the route's end is nearer. A later waypoint is kept even where the ship is on
    // another leg.
    const std::tuple<unsigned, QGeoCoordinate, int> cases[] = {
        {0, at(1.5, 2.05), 2}, {0, at(0, -3), 1}, {0, at(8, 8), 1}, {3, at(0, 1), 3}, {1, at(1.5, 2.05), 1}};
    for (const auto &[chosen, position, active] : cases)
        EXPECT_EQ(Voyage(dogLeg(), chosen, position)[ActiveWaypoint], active)
            << chosen << qPrintable(position.toString());
}

TEST(VoyageMonitor, AdvancesWhenASharpCornerIsCutButNotOnTheWayToIt)
{
    Voyage voyage(routeThrough({at(0, 0), at(0, 3), at(0.5, 0)}), 1, at(0, 1));
    // At 2.5 north the way back lies 0.083 east, so the ship is nearer to it than to its own leg.
    // While it still heads north, that must not advance the waypoint.
    EXPECT_EQ(voyage.sail(at(0.09, 2.5), 0)[ActiveWaypoint], 1);
    EXPECT_EQ(voyage.sail(at(0.16, 2), 170)[ActiveWaypoint], 2);
}

TEST(VoyageMonitor, AGreatCircleBowsAwayFromTheRhumbLineAcrossTheDateLine)
{
    // On a sphere the vertex lies at atan(tan 50 / cos 10) = 50.431 degrees: 25.9 miles north of the parallel.
    const RouteSP route = routeThrough({{50, 170}, {50, -170}});
    EXPECT_NEAR(Voyage(route, 1, {50, 180})[CrossTrackDistance], 25.9, 0.2);
    route->waypoints[0].legGeometry = LegGeometry::RhumbLine;
    EXPECT_NEAR(Voyage(route, 1, {50, 180})[CrossTrackDistance], 0, 1e-3);
}

TEST(VoyageMonitor, EventMarksAreActiveFromTheirNoticeUntilPassed)
{
    const RouteSP route = dogLeg();
    route->waypoints[0].eventMarks = {{at(0.3, 1), L"", 0.5, 0, 7}};
    route->waypoints[1].eventMarks = {{at(1, 2), L"", 0, 20, 8}}; // two miles ahead of it
    Voyage voyage(route, 1, at(0, 0));
    // Notice is measured along the track: at 0.55 the first mark is 0.54 away in a straight line
    // but 0.45 ahead, inside its 0.5. The second lies 3 miles along the route with 20 minutes of
    // notice, 2 miles at this speed, so it starts at 1. The numbers are places in the route, not
    // the ids 7 and 8.
    const std::pair<double, std::vector<std::uint64_t>> steps[] = {{0.45, {}}, {0.55, {0}}, {1.05, {0, 1}}, {1.2, {1}}};
    for (const auto &[northNm, expected] : steps) {
        std::vector<std::uint64_t> marks;
        voyage.sail(at(0, northNm), 0).parameters->getActiveEventMarks(marks);
        EXPECT_EQ(marks, expected) << northNm;
    }
}

TEST(VoyageMonitor, RefusesWhatCannotBeMonitored)
{
    using enum StartVoyageResult;
    const ShipMotion ship{at(0, 0), 0, 0};
    // A speed of 0 is accepted while NaN counts as missing. The radius of 1.1 fails because a
    // right-angled turn would need 1.1 of a 1 mile leg.
    const std::tuple<RouteSP, unsigned, ShipMotion, StartVoyageResult> cases[] = {
        {dogLeg(), 3, ship, Success},
        {dogLeg(), 4, ship, InvalidArguments},
        {routeThrough({}), 0, ship, EmptyRoute},
        {routeThrough({at(1, 1)}), 0, ship, IncorrectGeometry},
        {routeThrough({at(0, 0), at(1, 1), at(1, 1)}), 0, ship, IncorrectGeometry},
        {routeThrough({at(0, 0), {}, at(1, 1)}), 0, ship, IncorrectGeometry},
        {routeThrough({at(0, 0), at(0, 1), at(1, 1)}, 0.1, 1.1), 0, ship, TurnRadiusOutOfLimit},
        {dogLeg(), 0, {}, NoShipPosition},
        {dogLeg(), 0, {at(0, 0), 0, qQNaN()}, NoShipSpeed},
        {dogLeg(), 0, {at(0, 0), qQNaN(), 0}, NoShipCourse},
    };
    for (const auto &[route, waypoint, motion, result] : cases)
        EXPECT_EQ(checkVoyage(RouteGeometry(*route), waypoint, motion), result) << int(result);
}

TEST(SearchPatterns, HaveTheirClassicShapesAndCanBeSailed)
{
    using Points = std::vector<QPointF>;
    const double s = std::sqrt(0.75);
    const std::vector<QGeoCoordinate> area{at(0, 0), at(0, 4), at(3, 3.9), at(3, 1)};
    // A parallel track covers the full extent of its one-mile strip. The second, between 1 and 2
    // east, takes its ends 0.333 and 3.967 from the strip's wider edge at 1, not from its own line
    // at 1.5.
    const std::tuple<int, int, double, Points> cases[] = {
        {SearchPatternType::Square, 0, 0, {{0, 0}, {0, 1}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}}},
        {SearchPatternType::Square, 1, 90, {{0, 0}, {1, 0}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}},
        {SearchPatternType::Sector,
         0,
         0,
         {{0, 0}, {0, 1}, {s, 0.5}, {-s, -0.5}, {-s, 0.5}, {s, -0.5}, {0, -1}, {0, 0}}},
        {SearchPatternType::ParallelTrack,
         0,
         361,
         {{0.5, 0}, {0.5, 4}, {1.5, 3.967}, {1.5, 0.333}, {2.5, 0.667}, {2.5, 3.933}}},
    };
    for (const auto &[type, leftSide, bearing, points] : cases) {
        Route route;
        route.waypoints = searchPattern({type, leftSide, at(0, 0), bearing, 8, 1, 1.0001, true, area}, 2);
        ASSERT_EQ(route.waypoints.size(), points.size()) << type;
        for (size_t i = 0; i < points.size(); ++i)
            EXPECT_LT(route.waypoints[i].coordinate.distanceTo(at(points[i].x(), points[i].y())), 5)
                << type << ' ' << i;
        EXPECT_EQ(route.waypoints[0].plannedSpeed, 8);
        EXPECT_EQ(checkVoyage(RouteGeometry(route), 0, {at(0, 0), 0, 0}), StartVoyageResult::Success) << type;
    }
}

TEST(SearchPatterns, UnusableParametersGiveNoRoute)
{
    const SearchPatternParams cases[] = {
        {},
        {SearchPatternType::Square, 0, {}, 0, 8, 1, 1, true, {}},
        {SearchPatternType::Square, 0, at(0, 0), 0, 8, 1000, 0.1, true, {}},
        {SearchPatternType::Sector, 0, at(0, 0), 0, 8, qQNaN(), 1, true, {}},
        {SearchPatternType::ParallelTrack, 0, at(0, 0), 0, 8, 1, 1, true, {at(0, 0), at(0, 0), at(0, 0)}},
        {3, 0, at(0, 0), 0, 8, 1, 1, true, {}},
    };
    // Loops by reference because the case number printed on failure is the element's distance from
    // the start of the array.
    for (const SearchPatternParams &parameters : cases)
        EXPECT_TRUE(searchPattern(parameters, 0.1).empty()) << &parameters - cases;
}

} // namespace
