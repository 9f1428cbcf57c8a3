/*
 * Exercises route checks, route editing and voyage starts through one fixture. The chart tests
 * install a made-up cell first and then run check(), where entry i of the results holds what was
 * found on the leg leaving waypoint i. The editing test changes a route through its builder and
 * observes the effect through picks. Voyage starts and stops answer through a callback, which
 * appends to a shared list, so that list shows their order too.
 */
#include "host/engine/routes/RouteManager.h"
#include "PassageFixture.h"
#include "host/engine/ownship/OwnShipManager.h"

using namespace test;
using testing::ElementsAre;

namespace {

class RouteManager : public testing::Test
{
protected:
    WaypointCheckResults check(const RouteSP &route, double minimumDistanceNm = 0,
                               const GroundCheckFilterMap &filters = {},
                               const std::vector<FeatureClassCodeEnum> &excluded = {})
    {
        WaypointCheckResults results;
        EXPECT_TRUE(manager.checkRoute(nullptr, route, filters, excluded, false, 5, 5, 10, minimumDistanceNm, results));
        EXPECT_EQ(results.size(), route->waypoints.size());
        return results;
    }

    /// The type and index of what a pick square of that diagonal finds first.
    std::pair<int, int> pick(int mask, const QGeoCoordinate &from, const QGeoCoordinate &to)
    {
        std::vector<std::shared_ptr<RouteElement>> found;
        const QRectF area(host::geodesy::lonLat(from), host::geodesy::lonLat(to));
        // A type of 0 stands for a miss, whatever the mask was.
        return manager.getRouteEditor()->findElements(mask, area, found)
                   ? std::pair(found[0]->type, int(found[0]->index))
                   : std::pair(0, 0);
    }

    Charts charts;
    host::OwnShipManager ships;
    std::vector<int> events; ///< the result of a start, or -1 for a stop
    // Keep this member last: it is built from charts and ships and its callback writes to events,
    // so it must be built after them and destroyed before them.
    host::RouteManager manager{
        charts.library.current(), ships.mainShip(), [this](Events id, std::any payload) {
            events.push_back(id == Events::VoyageActivated ? int(std::any_cast<StartVoyageResult>(payload)) : -1);
        }};
};

TEST_F(RouteManager, TheCheckSearchesEachSideToItsLimitAndRoundTheTurn)
{
    host::demo::CellBuilder cell = emptyCell();
    // The turn has radius 1, so its arc is centred on (1, 1) and its middle lies at 1 - 0.707 =
    // 0.293 east and 1.707 north. The rock there is 0.29 from both legs, past the 0.1 starboard
    // limit, so a search along the straight legs alone would miss it.
    const std::tuple<const char *, double, double> rocks[] = {
        {"port", -0.25, 0.5},       {"beyond port", -0.35, 0.5},
        {"starboard", 0.09, 0.5},   {"beyond starboard", 0.25, 0.5},
        {"on the arc", 0.29, 1.71}, {"second leg", 2, 2.05},
        {"past the end", 3.3, 2},
    };
    for (const auto &[name, east, north] : rocks)
        cell.point("UWTROC", spot(east, north), {{"INFORM", name}});
    charts.install(cell);

    const RouteSP route = routeThrough({at(0, 0), at(0, 2), at(3, 2)}, 0.1, 1);
    route->waypoints[0].devPort = 0.3;
    WaypointCheckResults results = check(route);
    EXPECT_THAT(namesOf(results[0]->hazards), ElementsAre("on the arc", "port", "starboard"));
    EXPECT_THAT(namesOf(results[1]->hazards), ElementsAre("second leg"));
    EXPECT_TRUE(results[2]->hazards.empty());

    // The minimum of 0.4 replaces the narrower limit on either side and also reaches 0.3 past the
    // last waypoint.
    results = check(route, 0.4);
    EXPECT_EQ(results[0]->hazards.size(), 5u);
    EXPECT_THAT(namesOf(results[1]->hazards), testing::Contains("past the end"));
}

TEST_F(RouteManager, TheCheckCoversTheOutsideOfACornerAndCrossesTheDateLine)
{
    host::demo::CellBuilder cell;
    cell.coverage(host::demo::box(-1, -180, 1, -179));
    // 0.001 degree is 0.06 mile: the wreck lies beyond the end of one leg and before the start of
    // the next, on the outside of the turn.
    cell.point("WRECKS", {-0.001, -179.899}, {{"INFORM", "corner"}});
    cell.point("WRECKS", {0, -179.95}, {{"INFORM", "leg"}});
    charts.install(cell);
    EXPECT_THAT(namesOf(check(routeThrough({{0, 179.9}, {0, -179.9}, {0.2, -179.9}}))[0]->hazards),
                ElementsAre("corner", "leg"));
}

TEST_F(RouteManager, TheCheckObeysGroupsAndExclusionsAndTellsDepthsAndCells)
{
    host::demo::CellBuilder cell = emptyCell();
    cell.area("DEPARE", patch(-10, -10, 10, 10), {{"DRVAL1", 20}}, {patch(-1, 2.4, 1, 2.6)});
    cell.area("DEPARE", patch(-1, 2.4, 1, 2.6), {{"DRVAL1", 2}, {"INFORM", "shoal"}});
    cell.soundings({{spot(0, 1), 12.5}});
    cell.point("BOYSAW", spot(0, 2.2), {{"INFORM", "buoy"}});
    cell.area("CTNARE", patch(-1, 2.1, 1, 3), {{"INFORM", "caution"}}, {patch(-0.5, 2.7, 0.5, 2.8)});
    charts.install(cell);
    const RouteSP route = routeThrough({at(0, 0), at(0, 2), at(0, 11), at(0, 12)});

    const auto hazards = check(route)[1]->hazards;
    EXPECT_THAT(namesOf(hazards), ElementsAre("buoy", "caution", "shoal"));
    int priority = 0;
    EXPECT_TRUE(hazards[0]->getAttributeValueT(FeatureAttributeCodeEnum::AlertPriority, priority));
    EXPECT_EQ(priority, HazardPriority::Alarm);
    EXPECT_THAT(
        namesOf(
            check(route, 0, {{GroundCheckFilters::CAUTION_AREA, false}}, {FeatureClassCodeEnum::BOYSAW})[1]->hazards),
        ElementsAre("shoal"));

    std::vector<double> depths;
    EXPECT_TRUE(manager.getLegDepths(route, depths));
    // The sounding of 12.5 is shallower than the 20 around it and decides the first leg, the shoal
    // of 2 decides the second, and the third starts at 11, past the area's edge at 10, and gets 0.
    EXPECT_THAT(depths, ElementsAre(12.5, 2, 0));
    std::vector<ChartCells> groups;
    EXPECT_TRUE(manager.getRouteCoverageDatasets(route, 0, groups));
    EXPECT_THAT(groups, ElementsAre(testing::SizeIs(1), testing::SizeIs(1), testing::IsEmpty()));
}

TEST_F(RouteManager, TheCheckFailsWhereAChartCannotBeRead)
{
    charts.install(emptyCell());
    // Removed after the install, so the library still lists a cell that it can no longer read. The
    // route at 20 east passes because it stays clear of that cell.
    ASSERT_TRUE(QFile::remove(charts.library.snapshot().cells().at(0)->source.path));
    WaypointCheckResults results;
    EXPECT_FALSE(manager.checkRoute(nullptr, routeThrough({at(0, 0), at(0, 2)}), {}, {}, false, 5, 5, 10, 0, results));
    check(routeThrough({at(20, 0), at(20, 2)}));
}

TEST_F(RouteManager, TheCheckFlagsBadGeometryAndHighLatitudes)
{
    const auto flags = [this](const RouteSP &route, bool WaypointCheckResult::*flag) {
        QString text;
        for (const auto &result : check(route))
            text += (*result).*flag ? 'x' : '-';
        return text;
    };
    constexpr auto kGeometry = &WaypointCheckResult::incorrectGeometry;
    // A right-angled turn of radius 0.3 takes up 0.3 of the leg on either side. The middle leg is
    // 0.5 long and would need 0.6 for its two turns, so the waypoint it starts from is flagged.
    EXPECT_EQ(flags(routeThrough({at(0, 0), at(0, 5), at(0.5, 5), at(0.5, 9)}, 0.1, 0.3), kGeometry), "-x--");
    EXPECT_EQ(flags(routeThrough({at(0, 0), at(0, 0), at(0, 1), {}}), kGeometry), "x-xx");

    // On a sphere the great circle between these points climbs to atan(tan 84 / cos 60) = 86.99
    // degrees, while the rhumb line stays at 84. The flag therefore depends on the path of the
    // leg, not just its ends.
    const RouteSP polar = routeThrough({{84, 0}, {84, 120}, {80, 120}});
    EXPECT_EQ(flags(polar, &WaypointCheckResult::beyondLatitudeLimit), "x--");
    polar->waypoints[0].legGeometry = LegGeometry::RhumbLine;
    EXPECT_EQ(flags(polar, &WaypointCheckResult::beyondLatitudeLimit), "---");
}

TEST_F(RouteManager, PicksFollowTheBuilderUntilTheEditEnds)
{
    const RouteSP route = routeThrough({at(0, 0), at(0, 2)});
    route->waypoints[0].eventMarks = {{at(5, 5), L"", 0, 0, 41}};
    const std::shared_ptr<IRouteBuilder> builder = manager.startRouteEdit(route);
    constexpr int kAny = RouteElement::AnyType;

    // On a turned chart the rectangle may have negative sides, or no height.
    EXPECT_EQ(pick(kAny, at(0.1, 2.1), at(-0.1, 1.9)), std::pair(+RouteElement::Waypoint, 1));
    EXPECT_EQ(pick(kAny, at(-0.1, 2.05), at(0.1, 2.05)), std::pair(+RouteElement::Waypoint, 1));
    EXPECT_EQ(pick(kAny, at(0, 1), at(0.1, 1.1)), std::pair(+RouteElement::Leg, 0));
    EXPECT_EQ(pick(RouteElement::Waypoint, at(0, 1), at(0.1, 1.1)).first, 0);

    EXPECT_TRUE(builder->addWaypoint(1, routeThrough({at(1, 1)})->waypoints[0]));
    // The route now runs (0, 0), (2, 1), (0, 2), so nothing is left at (0, 1), and leg 1 passes
    // through (1, 1.5), where the later picks aim.
    EXPECT_TRUE(builder->setWaypointPosition(1, at(2, 1)));
    EXPECT_EQ(pick(kAny, at(0, 1), at(0.1, 1.1)).first, 0);
    EXPECT_EQ(pick(kAny, at(0.95, 1.45), at(1.05, 1.55)), std::pair(+RouteElement::Leg, 1));

    std::uint64_t mark = 0;
    EXPECT_TRUE(builder->addEventMark(1, at(4, 4), mark) && builder->setEventMarkPosition(mark, at(1, 1.5)));
    // A new id has to be above the 41 already in the route, or two marks could share one.
    EXPECT_GT(mark, 41u);
    EXPECT_EQ(pick(kAny, at(0.95, 1.45), at(1.05, 1.55)), std::pair(+RouteElement::EventMark, 1));
    EXPECT_TRUE(builder->removeEventMark(mark) && builder->removeWaypoint(0));
    EXPECT_EQ(pick(kAny, at(0.95, 1.45), at(1.05, 1.55)), std::pair(+RouteElement::Leg, 0));
    // Two waypoints are left, so index 2 names none and 3 is beyond the place for appending, which
    // is 2.
    EXPECT_FALSE(builder->removeWaypoint(2) || builder->addWaypoint(3, route->waypoints[0]) ||
                 builder->removeEventMark(mark));

    unsigned index = 0;
    EXPECT_TRUE(manager.getRouteEditor()->getNewPointIndex(index));
    EXPECT_EQ(index, 2u);
    EXPECT_TRUE(manager.stopRouteEdit());
    EXPECT_FALSE(builder->removeWaypoint(0) || manager.getRouteEditor()->getNewPointIndex(index));
}

TEST_F(RouteManager, EveryStartAndStopIsAnswered)
{
    using enum StartVoyageResult;
    const RouteSP route = routeThrough({at(0, 0), at(0, 2), at(2, 2)});
    IVoyageParametersSP parameters;
    manager.startVoyage(route, 0);
    EXPECT_FALSE(manager.getVoyageParameters(nullptr, parameters));

    const std::shared_ptr<IOwnShip> ship = ships.getOwnShip(0).lock();
    ship->setLastKnownPosition(at(0, 1));
    ship->setAttribute(VesselAttributeCode::SpeedThroughWater, 5);
    ship->setAttribute(VesselAttributeCode::Heading, 0);
    manager.startVoyage(route, 0);
    ship->setPosition(at(0, 1));
    manager.startVoyage(route, 0);
    // A running voyage is not replaced, even by its own route: it has to be stopped first, which
    // adds the -1.
    manager.startVoyage(route, 0);
    manager.stopVoyage();
    manager.startVoyage(route, 2);
    EXPECT_THAT(events, ElementsAre(int(NoShipPosition), int(NoShipPosition), int(Success), int(AnotherRouteActivated),
                                    -1, int(Success)));

    QVariant active;
    ASSERT_TRUE(manager.getVoyageParameters(nullptr, parameters));
    EXPECT_TRUE(parameters->getValue(VoyageAttribute::ActiveWaypoint, active));
    EXPECT_EQ(active, 2);
}

} // namespace
