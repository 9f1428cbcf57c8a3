// The grounding query and the route check in the dense cell.

#include "Benchmark.h"
#include "host/engine/geo/Geodesy.h"
#include "host/engine/routes/RouteCheck.h"
#include "host/engine/safety/GroundCheckManager.h"
#include "support/TestSupport.h"

#include <benchmark/benchmark.h>
#include <geos_c.h>

#include <QTemporaryDir>

namespace {

using namespace host;

constexpr char kDenseCell[] = "enc/san-diego";
constexpr SafetyLimits kVessel{5, 5, 20};

struct Pose {
    double latitude;
    double longitude;
    double courseDeg;
};

/// In the entrance, up the main channel, at the marinas, and towards the piers of the town.
constexpr Pose kPoses[] = {{32.670, -117.228, 353}, {32.700, -117.230, 20},  {32.718, -117.205, 85},
                           {32.716, -117.215, 20},  {32.712, -117.183, 100}, {32.695, -117.160, 125}};

struct DenseCell {
    DenseCell() { library.installFolder(test::dataPath(kDenseCell)); }

    QTemporaryDir folder;
    ChartLibrary library{folder.path()};
};

/// The zone of a guard angle of ten degrees, one mile ahead, with its rounded stern.
std::shared_ptr<GroundingCheckParameters> lookAhead(Pose pose)
{
    constexpr double kHalfWidthNm = 0.0875;
    const QGeoCoordinate ship(pose.latitude, pose.longitude);
    const QGeoCoordinate ahead = geodesy::greatCirclePoint(ship, pose.courseDeg, 1);
    auto query = std::make_shared<GroundingCheckParameters>();
    for (const int side : {-90, 90})
        query->area.push_back(geodesy::greatCirclePoint(ahead, pose.courseDeg + side, kHalfWidthNm));
    for (int angle = 90; angle <= 270; ++angle)
        query->area.push_back(geodesy::greatCirclePoint(ship, pose.courseDeg + angle, kHalfWidthNm));
    query->area.push_back(query->area.front());
    query->safetyDepth = kVessel.depthM;
    query->safetyContour = kVessel.contourM;
    query->safetyHeight = kVessel.heightM;
    return query;
}

/// Round and round a circle in the bay, ten legs to the lap, so that long and short routes meet the same things.
RouteGeometry laps(int legs)
{
    Route route;
    for (int i = 0; i <= legs; ++i) {
        Waypoint &waypoint = route.waypoints.emplace_back();
        waypoint.coordinate = geodesy::greatCirclePoint({32.712, -117.185}, 36 * i, 0.6);
        waypoint.devPort = waypoint.devStar = waypoint.turnRadius = 0.05;
    }
    return RouteGeometry(route);
}

} // namespace

// Ours is a whole query: the hazards are found, cut to the zone and handed over.
HALCYRA_BENCHMARK(look_ahead, 0.05)
{
    if (!QFileInfo::exists(test::dataPath(kDenseCell)))
        return bench::skip("the real charts are absent");
    const DenseCell dense;
    const GroundCheckManager manager(dense.library.current());
    const ChartSnapshot charts = dense.library.snapshot();

    std::vector<Shape> features;
    const CellPtr cell = charts.load(*charts.cells().front());
    for (const Feature &feature : cell->features()) {
        if (feature.primitive != Primitive::None)
            features.push_back(Shape::of(feature));
    }

    bench::Figure figure{0, 0, "ms"};
    for (const Pose pose : kPoses) {
        const auto query = lookAhead(pose);
        const Shape zone = Shape::polygon(unwrappedPath({query->area.begin(), query->area.end()}));
        figure.ours += bench::medianMs(21,
                                       [&] {
                                           std::shared_ptr<IGroundingCheckResults> results;
                                           std::list<std::shared_ptr<IChartObject>> found;
                                           if (manager.checkArea(query, results))
                                               results->getObjects(found);
                                       }) /
                       std::size(kPoses);
        figure.reference += bench::medianMs(5,
                                            [&] {
                                                for (const Shape &feature : features)
                                                    benchmark::DoNotOptimize(GEOSIntersects_r(
                                                        geosContext(), feature.geometry(), zone.geometry()));
                                            }) /
                            std::size(kPoses);
    }
    return figure;
}

HALCYRA_BENCHMARK(route_check, 12)
{
    if (!QFileInfo::exists(test::dataPath(kDenseCell)))
        return bench::skip("the real charts are absent");
    const DenseCell dense;
    const auto checkMs = [&](int legs) {
        return bench::medianMs(7, [&] { checkLegs(dense.library.snapshot(), laps(legs), {.limits = kVessel}); });
    };
    return {checkMs(200), checkMs(20), "ms"};
}
