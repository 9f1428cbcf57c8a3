/*
 * Checks that demo charts can be written, installed and read back, and that the shipped charts
 * agree with the demo's depth function and route. Cells go through the real exchange-set files and
 * the chart library before their features are examined. The route tests then use the same planned
 * route twice: once sailed second by second under the voyage monitor, and once checked leg by leg
 * against the charts.
 */
#include "PassageFixture.h"
#include "host/demo/DemoHarbour.h"
#include "host/demo/DemoRoute.h"
#include "host/demo/charts/s57/ExchangeSet.h"
#include "host/demo/voyage/DemoFleet.h"
#include "host/engine/routes/RouteCheck.h"
#include "host/engine/routes/VoyageMonitor.h"
#include "host/engine/safety/HazardSearch.h"
#include "host/framework/Home.h"

using namespace test;
using namespace host;

namespace {

TEST(CellBuilder, UpdatesSlavesAndHolesAreReadBack)
{
    demo::CellBuilder cell = emptyCell({.name = "AA4BUILT", .scale = 45000, .edition = 3});
    // The last argument is a hole in the area; it is read back as a second part beside the outer
    // ring.
    cell.area("LNDARE", patch(0, 0, 3, 3), {{"OBJNAM", "Isle"}, {"NOBJNM", "Holm"}}, {patch(1, 1, 2, 2)});
    const auto buoy = cell.point("BOYLAT", spot(-1, 0), {{"COLOUR", "3,1"}, {"OBJNAM", "old"}});
    cell.attach(buoy, cell.point("LIGHTS", spot(-1, 0)));
    const auto wreck = cell.point("WRECKS", spot(-2, 0));
    // Changes made from here on go into an update and not the base cell. The two updates give
    // number 2 and the later date, while the edition stays 3.
    cell.beginUpdate("20260201");
    cell.modify(buoy, {{"OBJNAM", "new"}});
    cell.line("SLCONS", {spot(-3, -1), spot(-3, 0), spot(-3, 1)});
    cell.beginUpdate("20260301");
    cell.remove(wreck);

    Charts charts;
    demo::writeExchangeSet(charts.folder.filePath("ENC_ROOT").toStdString(), {cell});
    charts.install(charts.folder.filePath("ENC_ROOT"));
    const CellPtr read = charts.library.snapshot().load(*charts.library.snapshot().cells().at(0));
    EXPECT_EQ(std::tuple(read->info().edition, read->info().updateNumber, read->info().updateDate, read->info().usage),
              std::tuple(3, 2, QDate(2026, 3, 1), 4));

    // Holds one feature per class, the last one read; that is enough because the classes looked up
    // below are added once.
    std::map<ObjectClass, Feature> features;
    for (const Feature &feature : read->features())
        features[feature.objectClass] = feature;
    EXPECT_FALSE(features.contains(ObjectClass::WRECKS));
    EXPECT_EQ(features[ObjectClass::BOYLAT].name(), "new");
    EXPECT_EQ(features[ObjectClass::BOYLAT].values(AttributeCode::COLOUR), std::vector({3, 1}));
    EXPECT_EQ(features[ObjectClass::BOYLAT].slaves.size(), 1u);
    EXPECT_EQ(features[ObjectClass::LNDARE].name(true), "Holm");
    EXPECT_EQ(features[ObjectClass::LNDARE].parts.size(), 2u);
    EXPECT_EQ(features[ObjectClass::SLCONS].parts.at(0).size(), 3);
}

TEST(CellBuilder, TheCatalogueListsEachFileWithItsChecksum)
{
    demo::CellBuilder cell = emptyCell();
    cell.textFile("NOTE.TXT", "123456789"); // the check value of CRC-32
    const QTemporaryDir folder;
    demo::writeExchangeSet(folder.path().toStdString(), {cell});
    EXPECT_THAT(readFile(folder.filePath("CATALOG.031")).toStdString(),
                testing::ContainsRegex("AA5TEST1.AA5TEST1\\.000.*BIN.*AA5TEST1.NOTE\\.TXT.*TXT.*CBF43926"));
}

// Installs the shipped demo charts anew for each test, so none depends on another's library.
class DemoCharts : public testing::Test
{
protected:
    void SetUp() override { charts.install(Home::shipped("demo/ENC_ROOT")); }

    Charts charts;
};

TEST_F(DemoCharts, LandAndWaterCoverEachCellOnceAndAgreeWithTheEchoSounder)
{
    const ChartSnapshot snapshot = charts.library.snapshot();
    ASSERT_EQ(snapshot.cells().size(), 2u);
    for (const CellRecordPtr &record : snapshot.cells()) {
        const CellPtr cell = snapshot.load(*record);
        const GeoBox box = record->info.bounds;
        // Multiples of two fixed fractions, taken modulo 1, spread the places evenly over the cell
        // and repeat exactly from run to run. Starting at 1 avoids the corner that 0 would give.
        for (int i = 1; i < 3000; ++i) {
            const QPointF place(std::lerp(box.west, box.east, std::fmod(i * 0.7548776662, 1)),
                                std::lerp(box.south, box.north, std::fmod(i * 0.5698402910, 1)));
            std::vector<const Feature *> skin = cell->featuresAt(place);
            std::erase_if(skin, [](const Feature *feature) {
                using enum FeatureClassCodeEnum;
                return !std::set{DEPARE, DRGARE, LNDARE, PONTON}.contains(feature->objectClass);
            });
            // Of the four classes that form the surface exactly one must be found: none means a
            // gap, two an overlap.
            ASSERT_EQ(skin.size(), 1u) << place.x() << ' ' << place.y();
            if (skin[0]->objectClass == ObjectClass::DEPARE) {
                const double depthM = demo::demoDepthM(place.y(), place.x());
                // Allows 1.5 m beyond either end: an area marked 5 to 10 m accepts depths between
                // 3.5 and 11.5 m.
                EXPECT_GT(depthM, *skin[0]->number(AttributeCode::DRVAL1) - 1.5);
                EXPECT_LT(depthM, *skin[0]->number(AttributeCode::DRVAL2) + 1.5);
            }
        }
    }
}

TEST(DemoRoute, TheSimulatedShipKeepsWithinItsLimitsAndIsToldOfEachTurnOnce)
{
    demo::SimulatedVessel ship = demo::demoOwnShip().vessel;
    const auto motion = [&] { return ShipMotion{ship.position(), ship.course(), ship.speedKn()}; };
    const auto route = std::make_shared<RouteGeometry>(demo::plannedRoute());
    VoyageMonitor monitor(route, 0, motion());
    size_t turns = 0;
    bool wasTurning = false;
    // Ends when the ship stops, or after an hour if it never does.
    for (int second = 0; second < 3600 && ship.speedKn() > 0; ++second, ship.step(1)) {
        // Speed divided by 60 is the distance sailed in a minute; at 12 knots that is 0.2 miles.
        const IVoyageParametersSP parameters = monitor.update(motion(), ship.speedKn() / 60, 0);
        const auto is = [&](VoyageAttribute id) {
            QVariant value;
            return parameters->getValue(id, value) && value.toBool();
        };
        ASSERT_TRUE(is(VoyageAttribute::WithinLimits) && is(VoyageAttribute::PredictedWithinLimits)) << second;
        // Counts only the change from off to on: exchange stores the new state and returns the old
        // one, and the right side then reads the new. A turn lasting many seconds adds one.
        turns += !std::exchange(wasTurning, is(VoyageAttribute::TurnNow)) && wasTurning;
    }
    // A route of n legs has n - 1 turns between them, and the voyage must end with the last
    // waypoint active.
    EXPECT_EQ(turns, route->legs().size() - 1);
    EXPECT_EQ(monitor.activeWaypoint(), route->legs().size());
}

TEST_F(DemoCharts, TheRouteIsDeepAndNothingComesIntoALookAheadOfTwoMinutes)
{
    const RouteGeometry route(demo::plannedRoute());
    const SafetyLimits limits{demo::kDemoRouteLeastDepthM, demo::kDemoRouteLeastDepthM, 20};
    const ChartSnapshot snapshot = charts.library.snapshot();
    // The route stores its margin in metres, while the check takes miles.
    const double marginNm = route.route().checkSettings.minimumDistance / geodesy::kMetresPerNm;
    for (const auto &result : checkLegs(snapshot, route, {.limits = limits, .minimumDistanceNm = marginNm})) {
        EXPECT_FALSE(result->incorrectGeometry);
        EXPECT_THAT(namesOf(result->hazards), testing::IsEmpty());
    }

    for (size_t leg = 0; leg < route.legs().size(); ++leg) {
        const GeoPath track = route.track(leg);
        for (size_t i = 1; i < track.size(); ++i) {
            // Points less than a metre apart give no dependable direction to look along.
            if (track[i - 1].distanceTo(track[i]) < 1)
                continue;
            // The way sailed in two minutes: 12 knots would give 0.4 miles.
            const double aheadNm = demo::kDemoRouteSpeedKn * 2 / 60;
            const QGeoCoordinate ahead = geodesy::greatCirclePoint(track[i], track[i - 1].azimuthTo(track[i]), aheadNm);
            // Treats the look-ahead as a narrow route of its own, from the previous track point to
            // the place ahead, and searches its corridor. Hazards are reported without stopping,
            // so one run names them all.
            const RouteGeometry beam(*routeThrough({track[i - 1], ahead}, 0.02));
            for (const auto &hazard :
                 findHazards(snapshot, Shape::polygon(unwrappedPath(beam.corridor(0, 0)[0])), {5, 5, 20}))
                ADD_FAILURE() << "leg " << leg << ": " << qPrintable(hazardName(*hazard.feature));
        }
    }
}

} // namespace
