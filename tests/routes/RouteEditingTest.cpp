/*
 * Takes routes through their life in the running program: drawn or edited, saved, exported to a
 * medium and imported again, with restarts and failures in between. Tests mix clicks on the pages
 * with direct calls to the editor and list models, then compare the editor, the store and the
 * texts on show. Pages, animations and file work finish later than the call that starts them, so
 * settle() or waitFor() stands before checks that depend on them. The tests of import messages and
 * of the hazard table at the end do without the fixture.
 */
#include "platform/routes/IRoutesDatabase.h"
#include "platform/support/Removal.h"
#include "routes/RouteFixtures.h"
#include "settings/Settings.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace test {
namespace {

class RouteEditing : public Test
{
protected:
    RoutesEditModel &editor() { return h.model<RoutesEditModel>(); }
    RoutesListModel &list() { return h.model<RoutesListModel>(); }
    // Refers into the route being edited, so it needs an open edit. It is asked for anew each
    // time, since the edited route changes with each edit and restart.
    const std::vector<Waypoint> &waypoints() { return editor().editableRoute()->waypoints; }

    // Puts the corner route into the store and opens it from row 0, which takes for granted that
    // the store was empty. The route runs 2 NM north and then 2 NM east.
    void editCorner()
    {
        store().addRoute(cornerRoute());
        list().btnEditRouteClicked(0);
        settle();
    }

    Harness h;
};

TEST_F(RouteEditing, ARouteIsDrawnOnTheChartSavedAndListed)
{
    h.feedFix(kDeparture);
    openRoutes(h);
    h.click("routeAdd");
    EXPECT_FALSE(h.item("saveRoute").isEnabled());
    h.click("createWaypoint");
    // The first leg goes 300 pixels up the screen, the second 400 to the right.
    for (const QPoint point : {QPoint(900, 700), QPoint(900, 400), QPoint(1300, 400)})
        h.click(point);
    ASSERT_EQ(editor().rowCount(), 3);

    const double distanceNm = editor().fullDistance();
    h.drag({1300, 400}, {1500, 400});
    // Moving the last point 200 pixels further right turns 300 + 400 = 700 pixels of route into
    // 300 + 600 = 900.
    EXPECT_NEAR(editor().fullDistance() / distanceNm, 900.0 / 700, 0.05);
    // A click halfway along the first leg inserts a waypoint there. It becomes number 1 and lies
    // south of the old number 1, now number 2.
    h.click(QPoint(900, 550));
    ASSERT_EQ(editor().rowCount(), 4);
    EXPECT_LT(waypoints()[1].coordinate.latitude(), waypoints()[2].coordinate.latitude());
    h.click(QPoint(900, 550), Qt::RightButton);
    h.clickText("Delete");
    EXPECT_EQ(editor().rowCount(), 3);

    h.evaluate("sdkView.openBasement()");
    h.enter("routeName", "Round the cape");
    h.click("saveRoute");
    // The list shortens a long name; the stored route keeps its three waypoints.
    EXPECT_THAT(h.texts("routeRow0"), Contains("Round the ca..."));
    h.restart();
    ASSERT_EQ(store().getRoutes().size(), 1u);
    EXPECT_EQ(store().getRoutes()[0]->waypoints.size(), 3u);
    // A saved edit is finished, so the restart must not reopen it.
    EXPECT_FALSE(editor().isEditing());
}

TEST_F(RouteEditing, CardsTakeEntriesInTheOperatorsUnitsAndCancelDropsThem)
{
    settings::set(settings::EcsSettings::UNITS_SMALL_DISTANCE, 1);
    settings::set(settings::EcsSettings::UNITS_VESSEL_SPEED, 1);
    editCorner();
    editor().setRouteCheckSettings(0, 150, 0, true, {});
    h.enter("waypoint1/waypointCorridor", "300");
    // The entry is the full width of the corridor in metres, while the model keeps nautical miles
    // to each side: 300 m is 150 m a side, about 0.081 NM.
    EXPECT_DOUBLE_EQ(waypoints()[1].devPort, 300.0 / 1852 / 2);
    EXPECT_EQ(waypoints()[1].devStar, waypoints()[1].devPort);
    EXPECT_EQ(editor().getXtdStatus(true, 1), 0); // as much as the minimum distance, not more
    h.enter("waypoint1/waypointRadius", "185");
    // The radius is only converted, not halved: 185 m is about 0.1 NM.
    EXPECT_DOUBLE_EQ(waypoints()[1].turnRadius, 185.0 / 1852);
    // The digits are typed without separators: 49 degrees, 30.050 minutes. The click on the
    // hemisphere then turns the latitude negative.
    h.enter("waypoint0/waypointLatitude/degrees", "4930050");
    h.click("waypoint0/waypointLatitude/hemisphere");
    EXPECT_NEAR(waypoints()[0].coordinate.latitude(), -(49 + 30.05 / 60), 2e-5);

    h.click("selectWaypoints");
    h.click("waypoint0");
    // Entered on the card of waypoint 2, the speed also goes to the selected waypoint 0, while
    // waypoint 1 keeps its 6 knots. The decimal comma is accepted as a point.
    h.enter("waypoint2/waypointSpeed", "12,5");
    EXPECT_THAT(waypoints(), ElementsAre(Field(&Waypoint::plannedSpeed, 12.5), Field(&Waypoint::plannedSpeed, 6),
                                         Field(&Waypoint::plannedSpeed, 12.5)));
    // Deletion takes the same two waypoints and leaves the middle one.
    h.click("deleteWaypoint");
    EXPECT_THAT(waypoints(), ElementsAre(Field(&Waypoint::plannedSpeed, 6)));

    h.click("cancelRoute");
    // The whole route is compared, so no entry made in the editor may have reached the store.
    EXPECT_THAT(store().getRoutes(), ElementsAre(Pointee(*cornerRoute())));
}

TEST_F(RouteEditing, OnlyAWaypointThatStartsALegShowsItsDirectionAndDistance)
{
    editCorner();
    EXPECT_THAT(h.texts("waypoint1"), AllOf(Contains("Dir."), Contains("90.0°"), Contains("2.00 NM")));
    // The last waypoint starts no leg, so even zero values must be absent, not just the labels.
    for (const char *text : {"Dir.", "Dist.", "0.0°", "0.00 NM"})
        EXPECT_THAT(h.texts("waypoint2"), Not(Contains(text))) << text;

    // Index 3 is the end of the three waypoints. The former last one now starts a leg of 1 NM
    // south, and the new one is last.
    editor().insertWaypoint(3, from(waypoints().back().coordinate, 180, 1));
    settle();
    EXPECT_THAT(h.texts("waypoint2"), AllOf(Contains("180.0°"), Contains("1.00 NM")));
    EXPECT_THAT(h.texts("waypoint3"), Not(Contains("Dir.")));
}

TEST_F(RouteEditing, AnInterruptedEditGoesOnAfterARestart)
{
    editCorner();
    // An index past the end appends, so the new waypoint becomes number 3.
    editor().insertWaypoint(99, from(kDeparture, 90, 5));
    h.restart();
    ASSERT_TRUE(waitFor([&] { return h.isShown("waypoint3"); }));
    // Number 0 is given twice and 7 does not exist; just the first waypoint goes. The check on the
    // saved route's front, 2 NM north of the departure, shows that the old number 1 has moved up.
    editor().btnDeleteWpClicked({0, 0, 7});
    h.restart();
    ASSERT_TRUE(waitFor([&] { return editor().isEditing(); }));
    h.click("saveRoute");

    ASSERT_EQ(store().getRoutes().size(), 1u);
    const Route &saved = *store().getRoutes()[0];
    // The resumed edit replaces the route under its own uid and adds no second one beside it.
    EXPECT_EQ(saved.uid, L"corner");
    EXPECT_EQ(saved.version, 1);
    EXPECT_EQ(saved.waypoints.front().coordinate, from(kDeparture, 0, 2));
}

TEST_F(RouteEditing, AFailedSaveLosesNeitherTheRouteNorTheEdit)
{
    editCorner();
    editor().startEventMarkEdit(1);
    const auto database = app().getRoutesDatabaseManager();
    // Without a database manager the save has to fail. The manager is kept in the local so that
    // the same one can be put back for the second attempt.
    app().setRoutesDatabaseManager({});
    h.click("saveRoute");
    app().setRoutesDatabaseManager(database);
    // The editor stays open after the failure, so the operator can simply save again.
    EXPECT_TRUE(h.isShown("saveRoute"));
    EXPECT_EQ(store().getRoutes().size(), 2u);

    // Nothing of this edit reaches the next.
    h.click("saveRoute");
    list().btnCreateRouteClicked();
    settle();
    EXPECT_EQ(editor().fullDistance(), 0);
    editor().insertWaypoint(0, kDeparture);
    EXPECT_EQ(editor().rowCount(), 1);
}

TEST_F(RouteEditing, ANameIsShownInTheOrderInWhichItIsStored)
{
    // Shown as it is stored, the name would read "Bay exe.png".
    const RouteSP route = cornerRoute();
    // The override character makes a display run the letters after it backwards. Shown names leave
    // it out, and the line break in the waypoint's name becomes a space.
    route->name = L"Bay\u202Egnp.exe";
    route->waypoints.front().name = L"Quay\u202E\n1";
    store().addRoute(route);
    openRoutes(h);
    EXPECT_TRUE(waitFor([&] { return h.shows("Baygnp.exe"); }));
    EXPECT_EQ(cell(list(), 0, RoutesListModel::FromRole), "Quay 1") << "where the route starts";
    h.click("routeRow0");
    h.click("shareToggle");
    // The share buttons fade in, so the click waits until this one is fully opaque.
    ASSERT_TRUE(waitFor([&] { return h.item("shareUsb").opacity() == 1; }));
    h.click("shareUsb");
    EXPECT_TRUE(waitFor([&] { return h.shows("Export route Baygnp.exe"); }));
    h.click("cancelExport");
    h.click("routeEdit");
    // The editor's page may still be coming in when the click has been taken.
    EXPECT_TRUE(waitFor([&] { return h.shows("Quay 1"); }));
    for (const QString &text : h.texts())
        EXPECT_FALSE(text.contains(QChar(0x202E))) << text.toStdString();
}

TEST_F(RouteEditing, ARouteComesBackFromAMedium)
{
    h.addMedium();
    store().addRoute(cornerRoute());
    openRoutes(h);
    h.click("routeRow0");
    h.click("routeEye0");
    EXPECT_EQ(cell(list(), 0, RoutesListModel::ShowRole), true);
    h.click("shareToggle");
    ASSERT_TRUE(waitFor([&] { return h.item("shareUsb").opacity() == 1; }));
    h.click("shareUsb");
    h.click("findMedia");
    EXPECT_THAT(h.texts("path0"), ElementsAre("stick"));
    h.click("path0");
    h.click("exportRoute");
    EXPECT_TRUE(waitFor([&] { return h.shows("Export succeeded."); }));
    h.click("cancelExport");

    h.click("routeDelete");
    confirm(h, "deleteRouteDialog");
    // The list must be empty here, so that the route found at the end can only have come from the
    // medium.
    ASSERT_EQ(list().rowCount(), 0);

    h.click("routesImport");
    // A search that is cancelled at once must not spoil the one started next.
    list().btnScanRoutesClicked();
    list().btnCancelScanRoutesClicked();
    h.click("findRoutes");
    EXPECT_THAT(h.texts("path0"), ElementsAre("stick › Corner.rtz"));
    h.click("path0");
    EXPECT_EQ(list().importRoutePathes().size(), 1);
    h.click("importRoute");
    EXPECT_TRUE(waitFor([&] { return h.shows("Import succeeded"); }));
    // The two legs of 2 NM have to come back from the file as 4 NM in all.
    EXPECT_NEAR(cell(list(), 0, RoutesListModel::DistanceRole).toDouble(), 4, 1e-4);
}

TEST_F(RouteEditing, EveryRouteOfABundleOnAMediumIsImportedAndCounted)
{
    const QString stick = h.addMedium();
    const auto database = app().getRoutesDatabaseManager();
    // The members are made by real exports into a folder on the stick, read back and packed into
    // one file. The folder is then removed, so that the search can find nothing but the bundle.
    Files bundle;
    for (int i = 1; i <= 6; ++i) {
        const RouteSP route = cornerRoute(L"leg" + std::to_wstring(i));
        route->name = L"Fjord_" + std::to_wstring(i);
        ASSERT_TRUE(database->exportRoute(*route, stick + "/parts", false));
        bundle[QString("Fjord_%1.rtz").arg(i)] = readFile(stick + QString("/parts/Fjord_%1.rtz").arg(i));
    }
    support::removeTree(stick + "/parts");
    writeFile(stick + "/Fjords.rtz", zipOf(bundle));

    openRoutes(h);
    h.click("routesImport");
    h.click("findRoutes");
    ASSERT_TRUE(waitFor([&] { return h.texts("path0") == QStringList{"stick › Fjords.rtz"}; }));
    h.click("path0");
    h.click("importRoute");
    EXPECT_TRUE(waitFor([&] { return h.shows("Import succeeded: 6 routes"); }));
    ASSERT_EQ(list().rowCount(), 6);
    QStringList names;
    for (int row = 0; row < 6; ++row)
        names << cell(list(), row, RoutesListModel::NameRole).toString();
    names.sort();
    EXPECT_EQ(names, QStringList({"Fjord_1", "Fjord_2", "Fjord_3", "Fjord_4", "Fjord_5", "Fjord_6"}));

    // A route cut short is named with the reason, beside what was imported, and that stays said on the page.
    bundle["Fjord_6.rtz"].chop(bundle["Fjord_6.rtz"].size() / 2);
    writeFile(stick + "/Fjords.rtz", zipOf(bundle));
    QQuickItem &banner = h.item("routePagesInfo");
    // With a lifetime of 50 ms an ordinary message would be gone almost at once. The failure must
    // outlast a wait of a full second, so here the wait is expected to time out.
    banner.setProperty("lifetimeMs", 50);
    h.click("importRoute");
    EXPECT_TRUE(waitFor([&] {
        return h.shows("Import failure: 5 of the 6 routes imported, 1 could not be read: Fjord_6 (Premature end of "
                       "document at line");
    }));
    EXPECT_FALSE(waitFor([&] { return banner.height() == 0; }, 1000)) << "rolled up";
    // The five readable routes are added to the six already there; importing them again replaces
    // none.
    EXPECT_EQ(list().rowCount(), 11);
    // A route that is missing is said over the chart until the operator has seen it.
    h.click("cancelImport");
    // Ten minutes pass, and the message must still be there until it is closed.
    h.advance(600'000);
    EXPECT_TRUE(h.texts("messageText").join("").startsWith("Import failure: 5 of the 6 routes imported"));
    h.click("messageClose");
    EXPECT_FALSE(h.isShown("messageText"));
}

TEST_F(RouteEditing, AZipOfRoutesIsOfferedWhateverItsName)
{
    const QString stick = h.addMedium();
    const auto database = app().getRoutesDatabaseManager();
    Files bundle;
    for (const QString name : {"Fjord_1", "Fjord_2"}) {
        const RouteSP route = cornerRoute(name.toStdWString());
        route->name = name.toStdWString();
        ASSERT_TRUE(database->exportRoute(*route, stick + "/parts", false));
        bundle[name + ".rtz"] = readFile(stick + "/parts/" + name + ".rtz");
    }
    writeFile(stick + "/parts/Fjords.zip", zipOf(bundle));
    // This archive also holds a route, but under a chart catalogue folder, and must not be
    // offered.
    writeFile(stick + "/CHARTS.ZIP",
              zipOf({{"ENC_ROOT/CATALOG.031", "x"}, {"ENC_ROOT/Fjord_1.rtz", bundle["Fjord_1.rtz"]}}));
    writeFile(stick + "/notes.txt", "x");
    // One route is left as a loose file and one only inside the archive, so both kinds have to be
    // found in the same search.
    QFile::remove(stick + "/parts/Fjord_2.rtz");
    // Archives that the import refuses, or that would lead a listing out of the stick, are not offered.
    QByteArray noise(int(kLargestRouteFileBytes), 0);
    // Random bytes hardly compress, so the packed archive stays larger than the limit. The fixed
    // seed gives the same bytes in each run.
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    Files crowd;
    for (int i = 0; i < kLargestRouteMemberCount; ++i)
        crowd[QString("a%1.txt").arg(i, 4, 10, QChar('0'))] = "x";
    // The text files alone reach the permitted number of members; the route is the one too many.
    crowd["b.rtz"] = bundle["Fjord_1.rtz"];
    for (const auto &[name, content] :
         {std::pair{"Large.zip", zipOf({{"a.rtz", bundle["Fjord_1.rtz"]}, {"b.bin", noise}})},
          {"Crowded.zip", zipOf(crowd)},
          {"Outside.zip", zipOf({{"../Out.rtz", bundle["Fjord_1.rtz"]}})}})
        writeFile(stick + "/" + name, content);

    openRoutes(h);
    h.click("routesImport");
    h.click("findRoutes");
    ASSERT_TRUE(waitFor([&] { return h.shows("Route Search Succeeded"); }));
    QStringList names;
    for (const QString &path : list().importRoutePathes())
        names << QFileInfo(path).fileName();
    EXPECT_THAT(names, testing::UnorderedElementsAre("Fjord_1.rtz", "Fjords.zip"));

    // The order of the found paths is not relied on, so the row is looked up. The pattern has to
    // match the whole path, hence the leading wildcard.
    list().btnImportRouteClicked(int(list().importRoutePathes().indexOf(QRegularExpression(".*zip"))));
    EXPECT_TRUE(waitFor([&] { return h.shows("Import succeeded: 2 routes"); }));
}

// A file with a single route gets the plain sentence; counts appear only when several were found.
// Nothing found at all counts as a failure.
TEST(RouteImportText, TellsHowManyRoutesOfAFileWereImported)
{
    const std::tuple<int, int, QString> cases[] = {
        {1, 1, "Import succeeded"},
        {0, 1, "Import failure"},
        {0, 0, "Import failure"},
        {6, 6, "Import succeeded: 6 routes"},
        {5, 6, "Import failure: 5 of the 6 routes imported, 1 could not be read."},
        {1, 6, "Import failure: 1 of the 6 routes imported, 5 could not be read."},
        {0, 6, "Import failure: none of the 6 routes could be read."},
    };
    for (const auto &[imported, found, text] : cases)
        EXPECT_EQ(RoutesListModel::importResultText(imported, found), text) << imported << " of " << found;

    // Those that could not be read are named as the window shows a name, with the reason; of many, the first few.
    const std::vector<RefusedRoute> one = {{"Bait\u202Egnp.exe <b>", "it has no waypoint"}};
    EXPECT_EQ(RoutesListModel::importResultText(5, 6, one),
              "Import failure: 5 of the 6 routes imported, 1 could not be read: Baitgnp.exe <b> (it has no waypoint).");
    std::vector<RefusedRoute> many;
    // Of seven refused routes the first five are named with their reasons, and the other two are
    // only counted.
    for (int i = 1; i <= 7; ++i)
        many.push_back({QString("R%1").arg(i), i == 1 ? "a waypoint has no position" : "it has no waypoint"});
    EXPECT_EQ(RoutesListModel::importResultText(0, 7, many),
              "Import failure: none of the 7 routes could be read: R1 (a waypoint has no position); R2 (it has no "
              "waypoint); R3 (it has no waypoint); R4 (it has no waypoint); R5 (it has no waypoint); and 2 more.");
}

} // namespace
} // namespace test

namespace test {
namespace {

TEST(RouteHazards, ListTheFindingsOfAWaypointInSixColumnsOfTwoRoles)
{
    Harness h;
    gui::RouteHazardsModel &hazards = *h.model<RoutesEditModel>().hazardsModel();
    auto result = std::make_shared<WaypointCheckResult>();
    // All three findings are set, which gives three rows: geometry, latitude, then cross-track
    // distance.
    result->incorrectGeometry = result->beyondLatitudeLimit = result->xtdExceedsMinDistance = true;
    hazards.setWaypointCheckResults(result);

    EXPECT_EQ(hazards.columnCount(), 6);
    // An entry of the table has no children, so asking below a valid index gives zero rows and
    // columns.
    EXPECT_EQ(hazards.columnCount(hazards.index(0, 0)), 0);
    EXPECT_EQ(hazards.rowCount(hazards.index(0, 0)), 0);
    // 257 and 258 are the first two numbers after Qt::UserRole, which is 256.
    EXPECT_EQ(hazards.roleNames(), (QHash<int, QByteArray>{{257, "nameRole"}, {258, "coordRole"}}));
    ASSERT_EQ(hazards.rowCount(), 3);
    const char *names[] = {"Incorrect geometry", "The route passes beyond 85° latitude",
                           "XTD is greater than minimum distance to hazards"};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 6; ++column) {
            const QModelIndex index = hazards.index(row, column);
            ASSERT_TRUE(index.isValid()) << row << ' ' << column;
            // Each column of a row answers with the same text, because the content is chosen by
            // role and not by column.
            EXPECT_EQ(hazards.data(index, 257), QString::fromUtf8(names[row]));
            EXPECT_EQ(hazards.data(index, 258), false);
            EXPECT_FALSE(hazards.data(index, Qt::DisplayRole).isValid());
        }
    }
    EXPECT_FALSE(hazards.data(hazards.index(3, 0), 257).isValid());
    // These calls pass when they simply return: once for a finding whose coordRole is false, and
    // once for a row on either side of the valid range 0 to 2.
    hazards.centerMapToHazard(0);
    hazards.centerMapToHazard(-1);
    hazards.centerMapToHazard(3);
}

} // namespace
} // namespace test
