// The full set of route pages, which the main window does not place, on the demo charts.

#include "host/demo/DemoHarbour.h"
#include "host/stores/Sqlite.h"
#include "platform/engine/ISDKScene.h"
#include "routes/RouteFixtures.h"
#include "settings/Settings.h"

#include <QDir>

namespace test {
namespace {

// Works on the one route that the demo start provides. The pages are opened by hand and addressed
// by the name given to their root.
class RoutePages : public Test
{
protected:
    void SetUp() override
    {
        // The demo route may come some time after the start, and the pages need it in the list to
        // select it.
        ASSERT_TRUE(waitFor([&] { return list().rowCount() == 1; }));
        h.showPage("common/qml/Routes/RoutesWidget.qml").setObjectName("pages");
        h.clickText(host::demo::kDemoRouteName);
    }

    RoutesEditModel &editor() { return h.model<RoutesEditModel>(); }
    RoutesListModel &list() { return h.model<RoutesListModel>(); }
    // The prefix limits the search to these pages, as the main window may hold items of the same
    // name. Dialogs and pickers outside them are clicked through the harness directly.
    void click(const QString &name) { h.click("pages/" + name); }

    Harness h{{"--demo"}};
};

TEST_F(RoutePages, ACheckHoldsUntilTheShipChanges)
{
    click("routeCheck");
    EXPECT_TRUE(waitFor([&] { return h.shows("Route \"Into Port Merrow\" checked."); }));
    EXPECT_NE(cell(list(), 0, RoutesListModel::DangerRole), RouteCheckStatus::NotChecked);
    // The result was worked out for the old draught, so the change has to take it back at once.
    settings::set(settings::VesselSettings::VESSEL_DRAUGHT_CURRENT, 3.3);
    EXPECT_EQ(cell(list(), 0, RoutesListModel::DangerRole), RouteCheckStatus::NotChecked);

    list().btnCheckRouteClicked(0);
    // Changed right after the check began and before any wait, so the running check is outdated
    // when it ends. Its result must be dropped without an error, and the button must be usable
    // again.
    settings::set(settings::VesselSettings::MAX_DRIFT_ANGLE, 12);
    settle();
    EXPECT_EQ(cell(list(), 0, RoutesListModel::DangerRole), RouteCheckStatus::NotChecked);
    EXPECT_FALSE(h.shows("An error occurred while checking the route."));
    EXPECT_TRUE(h.item("pages/routeCheck").isEnabled());
}

TEST_F(RoutePages, ALegOverLandIsFoundAndItsHazardsAreListed)
{
    click("routeEdit");
    // Taken before the insertion: the old last row is where the new leg begins.
    const int lastLeg = editor().rowCount() - 1;
    editor().insertWaypoint(99, from(editor().editableRoute()->waypoints.back().coordinate, 0, 1.5));
    settle();
    click("openCheckSettings");
    click("criterion203");
    click("saveCheckSettings");
    EXPECT_EQ(editor().editableRoute()->checkSettings.minimumDistance, 80);
    click("checkRoute");
    // The check asks about what it leaves out before it goes on, so its result is there only after
    // this dialog is confirmed.
    EXPECT_THAT(h.texts("exclusionDialog"), Contains("• Military practice area"));
    confirm(h, "exclusionDialog");
    ASSERT_EQ(cell(editor(), lastLeg, RoutesEditModel::dangerRole), RouteCheckStatus::Alarm);

    click("checkStatus" + QString::number(lastLeg));
    // While the chart follows the ship, the next fix would bring it back.
    settings::set(settings::EcsSettings::OWNSHIP_TRACKING_ENABLED, false);
    click("locate0");
    QGeoCoordinate center;
    sdkScene()->getCenter(center);
    // The distance is in metres, so the chart has to be centred on the first point of the first
    // hazard.
    EXPECT_LT(center.distanceTo(editor().hazardsModel()->rowAt(0)->coordinates.front()), 1);
}

TEST_F(RoutePages, LimitsScheduleAndEventMarksArePlanned)
{
    click("routeEdit");
    // A reference into the route being edited, so the checks below see what the pages change. The
    // old limit is copied, as it will be overwritten.
    const auto &waypoints = editor().editableRoute()->waypoints;
    const double oldLimitNm = waypoints.front().devPort;
    click("calculateXtd");
    confirm(h, "xtdDialog");
    // The last waypoint begins no leg, so the loop stops before it and its limit stays as it was.
    for (std::size_t leg = 0; leg + 1 < waypoints.size(); ++leg)
        EXPECT_THAT(waypoints[leg].devPort, AllOf(Gt(0), Ne(oldLimitNm), Eq(waypoints[leg].devStar)));
    EXPECT_EQ(waypoints.back().devPort, oldLimitNm);

    click("openSchedule");
    click("departure0");
    h.click("pickerApply");
    const qint64 eta = editor().getEtaSeconds(2);
    ASSERT_GT(eta, 0);
    // Read as no days, 1 hour and 30 minutes. The stay at waypoint 1 delays the arrival at
    // waypoint 2 by 90 * 60 = 5400 seconds.
    h.enter("stayTime1", "000130");
    EXPECT_EQ(editor().getEtaSeconds(2), eta + 90 * 60);
    click("routesBack");

    // Selects waypoint 1, which is where the event mark is found after saving.
    h.click("pages/devPortRole1");
    click("openEventMarks");
    click("createEvent");
    h.enter("eventDescription0", "Call the port");
    h.enter("eventTime0", "5");
    click("routesBack");
    click("saveRoute");
    // Read from the store and not from the editor, so the mark must have been saved with the
    // route.
    EXPECT_THAT(store().getRoutes().at(0)->waypoints[1].eventMarks,
                ElementsAre(AllOf(Field(&RouteEventMark::description, L"Call the port"),
                                  Field(&RouteEventMark::timeAlarm, 5))));
}

TEST_F(RoutePages, TheChartsAlongARouteAreListedOutlinedAndExported)
{
    const QString medium = h.addMedium();
    store().getRoutes().at(0)->name = L"../to sea\u202Evsc.exe";
    click("routeCharts");
    click("findCharts");
    confirm(h, "routeDateDialog");
    gui::RoutesEncsModel &charts = *list().getEncsModel();
    QSet<QString> names;
    for (int row = 0; row < charts.rowCount(); ++row)
        names << cell(charts, row, gui::RoutesEncsModel::nameRole).toString();
    // As many different names as rows: no chart is listed twice.
    ASSERT_THAT(names.size(), AllOf(Gt(1), charts.rowCount()));
    EXPECT_THAT(h.texts("pages"), Not(Contains("Outdated")));
    click("outline0");
    EXPECT_EQ(cell(charts, 0, gui::RoutesEncsModel::coverRole), true);

    // This folder does not exist on the medium, so the export has to report an error; the next one
    // goes to the medium itself.
    charts.exportEncs(medium + "/pulled");
    EXPECT_TRUE(waitFor([&] { return h.shows("An error occurred while exporting"); }));
    charts.exportEncs(medium);
    settle();
    // Slash, blank and leading dot have become underscores and U+202E is gone. The question marks
    // stand for the date.
    const QFileInfoList reports = QDir(medium).entryInfoList({"Encs__._to_seavsc.exe_??_??_????.csv"});
    ASSERT_EQ(reports.size(), 1);
    // Each chart takes one line that ends in a semicolon.
    EXPECT_EQ(readFile(reports[0].filePath()).count(";\n"), charts.rowCount());

    // 60 of them take 240 bytes; with "Encs_", the date and the extension that makes 260, over the
    // usual limit of 255. The name has to be shortened for the report to be written.
    store().getRoutes().at(0)->name = std::wstring(60, L'\U0001F6A2'); // four bytes each in a file name
    charts.exportEncs(medium);
    settle();
    EXPECT_EQ(QDir(medium).entryList({"Encs_*.csv"}).size(), 2);
    EXPECT_FALSE(h.shows("An error occurred while exporting"));
}

/// What the catalogue holds came with the charts, or with a backup.
TEST_F(RoutePages, TheChartsAlongARouteAreNamedAsTheyRead)
{
    // The catalogue is changed while no program has it open.
    h.stop();
    host::Sqlite catalogue(h.home() + "/data/charts/catalogue.db");
    catalogue.execute("UPDATE cells SET name = ? || name, comment = ?",
                      {"\u202E", "Issued\u202E by\nthe\u0001 office"});
    h.start();
    // The pages went with the stopped program, so they are opened again and the route is selected
    // anew.
    SetUp();
    click("routeCharts");
    click("findCharts");
    confirm(h, "routeDateDialog");
    gui::RoutesEncsModel &charts = *list().getEncsModel();
    // With no charts the loop below could find nothing wrong, so there has to be at least one.
    ASSERT_GT(charts.rowCount(), 0);
    const QStringList texts = h.texts("pages");
    // The line break became a blank, while the direction mark and the control character vanished.
    EXPECT_TRUE(texts.contains("Issued by the office"));
    for (const QString &text : texts)
        EXPECT_FALSE(text.contains(QChar(0x202E)) || text.contains('\n') || text.contains(QChar(1)))
            << qPrintable(text);
}

} // namespace
} // namespace test
