/*
 * Gives the fault trials one table of stores, each with a function that writes a count and one
 * that reads it back, so that a caller can handle unlike data in the same way. A writer hides the
 * count in an ordinary field, such as a version, a latitude or an edition, and returns whether the
 * store reported success. The matching reader turns that field back into the number, so the two
 * must change together. The databases are reached through the application, the charts through the
 * harness.
 */
#include "faults/Stores.h"

#include "host/demo/charts/s57/CellBuilder.h"
#include "host/engine/ChartEngine.h"
#include "host/engine/chart/ChartLibrary.h"
#include "platform/logbook/ILogBook.h"
#include "platform/markers/IMarkersDatabase.h"
#include "platform/routes/IRoutesDatabase.h"
#include "settings/Settings.h"

namespace test {
namespace {

using namespace qorvanta::ecs;
using settings::VesselSettings;

constexpr int kMarkerIndex = 1;
constexpr int kChartSlots = 5;

std::shared_ptr<IRoutesDatabase> routes()
{
    return app().getRoutesDatabaseManager()->routesDatabase().lock();
}

host::ChartLibrary &charts(Harness &h)
{
    return h.service<host::ChartEngine>()->manager().library();
}

bool writeSetting(Harness &h, int count)
{
    // Only log lines after this point count, so an earlier failure is not blamed on this write.
    const int before = h.log().size();
    settings::set(VesselSettings::MMSI, QString::number(count)); // a text, as the page gives it
    // Saved once the store's queue has written it, and its report has come.
    app().GetSettings()->vesselSettings()->finishSaves();
    QCoreApplication::processEvents();
    return h.log().mid(before).filter("Failed").isEmpty();
}

int readSetting(Harness &)
{
    return settings::get(VesselSettings::MMSI).toInt();
}

bool writeRoute(Harness &, int count)
{
    Route route;
    // A fixed uid, so each write replaces the same route.
    route.uid = L"counted";
    route.version = count;
    route.waypoints.resize(20);
    return routes()->replaceRoute(route);
}

// A route that lacks some of its 20 waypoints reads as 0, so half a route never passes for a
// written one.
int readRoute(Harness &)
{
    Route route;
    return routes()->getRoute(L"counted", route) && route.waypoints.size() == 20 ? route.version : 0;
}

bool writeMarker(Harness &, int count)
{
    // The count becomes a latitude: 12345 is stored as 1.2345 degrees.
    const Marker marker{kMarkerIndex, {count / 1e4, 0}};
    // The insert is tried first; once the marker exists, the update carries the new count.
    return app().getMarkersDatabase()->insertMarker(marker) || app().getMarkersDatabase()->updateMarker(marker);
}

int readMarker(Harness &)
{
    std::vector<Marker> markers;
    app().getMarkersDatabase()->getAllMarkers(markers);
    // Rounded, because 1.2345 * 1e4 need not come out as exactly 12345.
    return markers.empty() ? 0 : qRound(markers.front().position.latitude() * 1e4);
}

bool writeMark(Harness &, int count)
{
    LogRecordOperationalMark mark;
    mark.time = count;
    return app().getLogBook()->addOperationalMark(mark);
}

int readMark(Harness &)
{
    std::vector<LogRecordOperationalMark> marks;
    app().getLogBook()->getOperationalMarks(0, INT_MAX, marks);
    return marks.empty() ? 0 : static_cast<int>(marks.front().time);
}

/// A new edition of one of a few cells, so that installing also replaces.
bool writeChart(Harness &h, int count)
{
    const host::demo::Path outline = host::demo::box(0, 0, 1, 1);
    // Count 7 gives cell AA5TRIA2 in edition 7, which follows edition 2 of the same cell.
    host::demo::CellBuilder cell({.name = "AA5TRIA" + std::to_string(count % kChartSlots), .edition = count});
    cell.coverage(outline);
    cell.area("DEPARE", outline, {{"DRVAL1", 10}, {"DRVAL2", 20}});
    const QTemporaryDir source;
    cell.write(source.path().toStdString());
    // One cell was written, so its result is the first; at() throws if there is none.
    return charts(h).installFolder(source.path(), "Trial").at(0).record != nullptr;
}

// Loads every cell as well as listing it, so a damaged one fails the test even if its edition is
// not the newest.
int readChart(Harness &h)
{
    int newest = 0;
    const host::ChartSnapshot snapshot = charts(h).snapshot();
    for (const auto &record : snapshot.cells()) {
        EXPECT_TRUE(snapshot.load(*record)) << qPrintable(record->info.name);
        newest = std::max(newest, record->info.edition);
    }
    return newest;
}

// The setting stays first, as the header promises.
constexpr Store kStores[] = {
    {"setting", writeSetting, readSetting}, {"route", writeRoute, readRoute}, {"marker", writeMarker, readMarker},
    {"logbook", writeMark, readMark},       {"chart", writeChart, readChart},
};

} // namespace

std::span<const Store> stores()
{
    return kStores;
}

} // namespace test
