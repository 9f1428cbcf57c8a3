#pragma once

#include "host/demo/charts/s57/CellBuilder.h"
#include "host/engine/chart/ChartLibrary.h"
#include "host/engine/geo/Geodesy.h"
#include "platform/engine/IChartObject.h"
#include "platform/routes/Route.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>

namespace test {

// Fixtures lie on the equator, where a mile is nearly the same number of degrees both ways.

inline QGeoCoordinate at(double eastNm, double northNm)
{
    return {northNm * 1852 / 110'574.27, eastNm * 1852 / 111'319.49};
}

inline host::demo::LatLon spot(double eastNm, double northNm)
{
    return {at(eastNm, northNm).latitude(), at(eastNm, northNm).longitude()};
}

inline host::demo::Path patch(double westNm, double southNm, double eastNm, double northNm)
{
    return {spot(westNm, southNm), spot(westNm, northNm), spot(eastNm, northNm), spot(eastNm, southNm)};
}

inline RouteSP routeThrough(const std::vector<QGeoCoordinate> &points, double limitNm = 0.1, double radiusNm = 0)
{
    auto route = std::make_shared<Route>();
    for (const QGeoCoordinate &point : points) {
        Waypoint &waypoint = route->waypoints.emplace_back();
        waypoint.coordinate = point;
        waypoint.id = int(route->waypoints.size() - 1);
        waypoint.devPort = waypoint.devStar = limitNm;
        waypoint.turnRadius = radiusNm;
    }
    return route;
}

/// A cell that covers ten miles each way from the origin.
inline host::demo::CellBuilder emptyCell(host::demo::CellHeader header = {})
{
    host::demo::CellBuilder cell(std::move(header));
    cell.coverage(patch(-10, -10, 10, 10));
    return cell;
}

/// Fixtures name their features by INFORM, which every class may have.
template <class Objects>
QStringList namesOf(const Objects &hazards)
{
    QStringList names;
    for (const auto &hazard : hazards)
        hazard->getAttributeValueT(FeatureAttributeCodeEnum::INFORM, *names.insert(names.end(), QString()));
    names.sort();
    return names;
}

/// A chart library in a temporary folder.
class Charts
{
public:
    void install(const QString &path)
    {
        const std::vector<host::CellInstallation> results = library.installFolder(path);
        ASSERT_FALSE(results.empty());
        for (const host::CellInstallation &result : results)
            ASSERT_TRUE(result.record) << qPrintable(result.error);
    }

    void install(const host::demo::CellBuilder &cell)
    {
        install(QString::fromStdString(cell.write(folder.filePath(cell.header().name.c_str()).toStdString())));
    }

    QTemporaryDir folder;
    host::ChartLibrary library{folder.filePath("library")};
};

} // namespace test
