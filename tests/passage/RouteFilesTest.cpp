/*
 * Checks that routes keep their values through the database, through exported files and through
 * bundles, and that bad input is refused without leaving anything behind. The fixture keeps
 * everything in a temporary folder. import() reads a route back from the database after storing
 * it, so comparisons cover both the file and the store, and reopen() stands in for a restart.
 * Exports are also put to xmllint, which judges them without the code under test.
 */
#include "PassageFixture.h"
#include "host/stores/Sqlite.h"
#include "host/stores/routes/RouteRecord.h"
#include "host/stores/routes/RoutesDatabaseManager.h"
#include "host/stores/routes/Rtz.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>

#include <QDirIterator>
#include <QProcess>
#include <QXmlStreamReader>

using namespace test;
using testing::ElementsAre;

namespace {

/// Nothing is left at its default.
Route fullRoute()
{
    // The second leg crosses the 180th meridian and the equator.
    Route route = *routeThrough({{59.5, 10.25}, {59.625, -179.5}, {-33.125, 18.75}});
    route.uid = L"1700000000";
    // Holds letters outside Latin-1 and characters that XML must escape and a file name may not
    // keep.
    route.name = L"Ærø → Мыс <&>";
    // Beyond 4,294,967,295, so a time squeezed into 32 bits anywhere on the way would come back
    // changed.
    route.timeCreated = 5'000'000'001;
    route.timeChanged = 5'000'000'002;
    route.etd = 5'000'000'003;
    // In milliseconds, unlike the times above. The start has an odd millisecond that rounding to
    // seconds would lose, and the stop lies before 1970.
    route.validityStartMs = 5'000'000'004'001;
    route.validityStopMs = -5'000'000'005'000;
    route.version = 7;
    route.checkSettings = {.catzoc = 20, .minimumDistance = 150, .skp = 2.5, .isNeedBouyCheck = false};
    route.checkSettings.filters[GroundCheckFilters::CAUTION_AREA] = false;
    for (Waypoint &waypoint : route.waypoints) {
        // Ids 0, 1 and 2 give 0, 1 and 1, so the last waypoint repeats the values of the leg
        // before it, as it will after an import.
        const int leg = std::min(waypoint.id, 1); // a file has no leg after the last waypoint
        waypoint.name = L"Ø" + std::to_wstring(waypoint.id);
        waypoint.turnRadius = 0.25 * (waypoint.id + 1);
        waypoint.plannedSpeed = 6 + leg;
        waypoint.maxSpeed = 9 + leg;
        waypoint.hasMaxSpeed = true;
        waypoint.safetyContour = 10 + leg;
        waypoint.safetyDepth = 12.5 + leg;
        waypoint.devPort = 0.125 + leg;
        waypoint.devStar = 0.5 + leg;
        waypoint.legGeometry = leg == 0 ? LegGeometry::RhumbLine : LegGeometry::GreatCircle;
    }
    route.waypoints[1].isStreamUp = true;
    // One day, 2 hours, 3 minutes and 4 seconds, so that each unit of a written duration is put to
    // use.
    route.waypoints[1].stayTime = 93'784;
    route.waypoints[1].eventMarks = {{{59.5, 11}, L"Call \"VTS\"", 0.5, 10, 1}};
    return route;
}

class RouteFiles : public testing::Test
{
protected:
    // The pointer from lock() is gone when this returns, and the reference stays good only while
    // the manager keeps the database. Do not hold it across reopen().
    IRoutesDatabase &database() { return *manager->routesDatabase().lock(); }
    // The new manager opens the file before the assignment destroys the old one, so for a moment
    // both have it open.
    void reopen() { manager = std::make_unique<host::RoutesDatabaseManager>(folder.filePath("db/routes.sqlite")); }
    void SetUp() override { reopen(); }

    // Gives the route as stored, not as parsed, and nothing if either the import or the reading
    // back fails.
    std::optional<Route> import(const QString &path, const QString &name = {})
    {
        std::wstring uid;
        Route route;
        return manager->importRouteFile(path, uid, false, name) && database().getRoute(uid, route)
                   ? std::optional(route)
                   : std::nullopt;
    }

    std::vector<std::wstring> uids()
    {
        std::vector<std::wstring> result;
        EXPECT_TRUE(database().getRouteUids(result));
        return result;
    }

    QTemporaryDir folder;
    std::unique_ptr<host::RoutesDatabaseManager> manager;
};

TEST_F(RouteFiles, EveryFieldSurvivesARestart)
{
    Route route = fullRoute();
    // Would end the statement early if the text were pasted into SQL instead of bound to it.
    route.extraText = L"'); DROP TABLE routes; --";
    route.checkStatus = RouteCheckStatus::Warning;
    // Becomes 0 in single precision, which would show a double stored too narrowly.
    route.waypoints[0].auxValue = 1e-300;
    route.waypoints[0].auxData = {1, 2, 3, 4, 5, 6, 7, 255};
    // Has the top bit set and needs all 64 bits, so it fits neither a signed integer nor a double
    // exactly.
    route.waypoints[1].eventMarks[0].id = 0xfedcba9876543211;
    route.waypoints.emplace_back(); // without a position
    Route workingCopy;
    workingCopy.uid = L"EditableRoute_";
    ASSERT_TRUE(database().addRoute(workingCopy));
    ASSERT_TRUE(database().addRoute(route));

    // A route without a uid of its own is refused first, then one whose uid is already taken. The
    // stored route must survive the second attempt, as the comparison below shows.
    Route impostor;
    EXPECT_FALSE(database().addRoute(impostor));
    impostor.uid = route.uid;
    EXPECT_FALSE(database().addRoute(impostor));
    workingCopy.name = L"changed";
    EXPECT_TRUE(database().replaceRoute(workingCopy));

    reopen();
    // In the order of adding: the working copy is still first although it was replaced after the
    // other route came in.
    EXPECT_THAT(uids(), ElementsAre(workingCopy.uid, route.uid));
    for (const Route &expected : {route, workingCopy}) {
        Route read;
        ASSERT_TRUE(database().getRoute(expected.uid, read));
        EXPECT_EQ(read, expected);
    }
}

/// A route stored before it kept what a file said of its legs and its validity reads as it did, and exports no speed it
/// never had.
TEST_F(RouteFiles, ARouteStoredWithoutTheLegValuesOfAFileStillReads)
{
    Route route = fullRoute();
    // Lets the first waypoint look as if it never had a maximum speed, since an older record can
    // show this only by the default value.
    route.waypoints[0].maxSpeed = Waypoint().maxSpeed;
    ASSERT_TRUE(database().addRoute(route));
    // Makes an older record from a current one by taking out the keys that came later, so that the
    // rest stays as it is now written.
    QCborMap record = QCborValue::fromCbor(host::encodeRoute(route)).toMap();
    QCborArray waypoints = record.value(QLatin1String("waypoints")).toArray();
    for (qsizetype i = 0; i < waypoints.size(); ++i) {
        QCborMap waypoint = waypoints.at(i).toMap();
        for (const char *added : {"hasMaxSpeed", "safetyContour", "safetyDepth"})
            waypoint.remove(QLatin1String(added));
        // Qt hands out maps and arrays as copies, so each changed one has to be put back into its
        // parent.
        waypoints[i] = waypoint;
    }
    record[QLatin1String("waypoints")] = waypoints;
    for (const char *added : {"validityStartMs", "validityStopMs"})
        record.remove(QLatin1String(added));
    {
        // The braces close this second connection before the database is opened again.
        host::Sqlite older(folder.filePath("db/routes.sqlite"));
        ASSERT_TRUE(older.execute("UPDATE routes SET record = ? WHERE uid = ?",
                                  {record.toCborValue().toCbor(), QString::fromStdWString(route.uid)}));
        // An UPDATE that matches no row also succeeds, and the test would then read the untouched
        // new record.
        ASSERT_EQ(older.changedRows(), 1);
    }

    reopen();
    Route read;
    ASSERT_TRUE(database().getRoute(route.uid, read));
    for (Waypoint &waypoint : route.waypoints) {
        // What a reader has to conclude without the key: a speed other than the default was given,
        // the default was not.
        waypoint.hasMaxSpeed = waypoint.maxSpeed != Waypoint().maxSpeed;
        waypoint.safetyContour = waypoint.safetyDepth = std::nullopt;
    }
    route.validityStartMs = route.validityStopMs = std::nullopt;
    EXPECT_EQ(read, route);
    // Stated outright as well, because the expectation above is computed by the rule under test.
    EXPECT_FALSE(read.waypoints[0].hasMaxSpeed);
    EXPECT_TRUE(read.waypoints[1].hasMaxSpeed);
}

TEST_F(RouteFiles, StatusesAreSetAndResetAndUnknownUidsRefused)
{
    Route route = fullRoute();
    ASSERT_TRUE(database().addRoute(route));
    EXPECT_TRUE(database().setRouteStatus(route.uid, RouteCheckStatus::Alarm));
    // Reads into the same route, so the status compared is the one from the database.
    EXPECT_TRUE(database().getRoute(route.uid, route) && route.checkStatus == RouteCheckStatus::Alarm);
    EXPECT_TRUE(database().resetAllRoutesStatus());
    EXPECT_TRUE(database().getRoute(route.uid, route) && route.checkStatus == RouteCheckStatus::NotChecked);

    EXPECT_TRUE(database().deleteRoute(route.uid));
    // The uid is gone by now. Deleting it again, setting its status and reading it must each
    // report failure, not succeed without effect.
    EXPECT_FALSE(database().deleteRoute(route.uid));
    EXPECT_FALSE(database().setRouteStatus(route.uid, RouteCheckStatus::Clear));
    EXPECT_FALSE(database().getRoute(route.uid, route));
}

TEST_F(RouteFiles, AnExportComesBackAsItWasZippedOrNot)
{
    Route route = fullRoute();
    for (const bool zipped : {false, true}) {
        // Nothing has created this folder, so the export has to make it.
        ASSERT_TRUE(manager->exportRoute(route, folder.filePath("spool/sent"), zipped));
        // Only the angle brackets of "<&>" are replaced, while the letters, the arrow and the
        // ampersand stay.
        const QString path =
            folder.filePath("spool/sent/") + QString::fromUtf16(u"Ærø → Мыс _&_") + (zipped ? ".rtzp" : ".rtz");
        // Each ZIP archive with an entry begins with these two letters.
        EXPECT_EQ(readFile(path).startsWith("PK"), zipped);

        const std::optional<Route> back = import(path);
        ASSERT_TRUE(back);
        // An import gets a uid of its own. The exchange checks that it differs from the old one
        // and then adopts it, so that the next line can compare whole routes.
        EXPECT_NE(std::exchange(route.uid, back->uid), back->uid);
        EXPECT_EQ(*back, route);
        EXPECT_EQ(import(path, "other")->name, L"other");

        int version = 0;
        std::int64_t changed = 0;
        EXPECT_TRUE(manager->readRouteFileInfo(path, zipped, version, changed));
        EXPECT_EQ(std::pair(version, changed), std::pair(route.version, route.timeChanged));
    }
}

TEST_F(RouteFiles, NoNameChoosesAPathAndNoExportReplacesAFileOnAMedium)
{
    const QDir medium(folder.filePath("media/stick"));
    medium.mkpath(".");
    Route route = fullRoute();
    // Becomes "_._up": the first dot and the slash are replaced and the line break is dropped, so
    // the file stays inside the folder.
    route.name = L"../up\n";
    EXPECT_TRUE(manager->exportRoute(route, folder.filePath("spool"), false));
    EXPECT_EQ(QDir(folder.filePath("spool")).entryList(QDir::Files), QStringList({"_._up.rtz"}));
    EXPECT_TRUE(manager->exportRouteToMedia(medium.path(), route, false));
    // The same export again must be stored as "_._up (2).rtz" beside the first.
    EXPECT_TRUE(manager->exportRouteToMedia(medium.path(), route, false));
    // The first of these marks reverses the order in which text is shown, so a name could be read
    // as another. Both are removed.
    route.name = L"\u202Egnp.exe\u2066";
    EXPECT_TRUE(manager->exportRouteToMedia(medium.path(), route, false));
    EXPECT_EQ(medium.entryList(QDir::Files), QStringList({"_._up (2).rtz", "_._up.rtz", "gnp.exe.rtz"}));
    // A medium that is not there is an error, whereas a missing spool folder is simply created.
    EXPECT_FALSE(manager->exportRouteToMedia(folder.filePath("media/pulled"), route, false));
}

TEST_F(RouteFiles, NamesFromAFileAreNoLongerThanTheEditorAllows)
{
    Route route = fullRoute();
    // 45 letters, of which 40 are kept. The waypoint name below is cut after 40 as well, in the
    // middle of "Horten".
    route.name = std::wstring(45, L'R');
    route.waypoints[0].name = L"Hollenderbaen - change to channel 19 - Horten VTS";
    // 40 characters but 41 units in UTF-16. Counting units would cut the ship in half, so the name
    // must come back whole.
    route.waypoints[1].name = std::wstring(39, L'W') + L"\U0001F6A2"; // a ship, two halves in UTF-16
    writeFile(folder.filePath("long.rtz"), host::rtz::write(route).value());
    const Route back = import(folder.filePath("long.rtz")).value();
    EXPECT_EQ(back.name, std::wstring(40, L'R'));
    EXPECT_EQ(back.waypoints[0].name, L"Hollenderbaen - change to channel 19 - H");
    EXPECT_EQ(back.waypoints[1].name, route.waypoints[1].name);
    EXPECT_EQ(back.waypoints[2].name, route.waypoints[2].name);

    // Empties the name and turns the old one into the value of an attribute x, so the file remains
    // well formed. The route is then named after its file, cut to 40 letters in the same way.
    writeFile(folder.filePath("An unnamed route of more than forty letters.rtz"),
              QByteArray(host::rtz::write(route).value()).replace(R"(routeName=")", R"(routeName="" x=")"));
    EXPECT_EQ(import(folder.filePath("An unnamed route of more than forty letters.rtz"))->name,
              L"An unnamed route of more than forty lett");
}

/// What the file says of a leg and of the route's validity is written again, and nothing that it does not say.
TEST_F(RouteFiles, AnExportHoldsTheLegValuesOfTheImportAndNoMore)
{
    REQUIRE_DATA("rtz");
    // The first waypoint has no leg, and the others mix their own values with the defaults. A
    // speed appears on two legs only and has no default.
    writeFile(folder.filePath("in.rtz"), R"(<?xml version="1.0" encoding="UTF-8"?>
<route xmlns="http://www.cirm.org/RTZ/1/2" version="1.2">
  <routeInfo routeName="Harbour" validityPeriodStart="2026-05-01T06:00:00Z" validityPeriodStop="2026-05-31T20:00:00+02:00"/>
  <waypoints>
    <defaultWaypoint radius="0.3">
      <leg starboardXTD="0.1" portsideXTD="0.1" safetyContour="20" safetyDepth="18.5" geometryType="Loxodrome"/>
    </defaultWaypoint>
    <waypoint id="1"><position lat="59.16" lon="10.65"/></waypoint>
    <waypoint id="2"><position lat="59.43" lon="10.56"/><leg safetyContour="30"/></waypoint>
    <waypoint id="3"><position lat="59.51" lon="10.59"/><leg speedMax="5" safetyDepth="10"/></waypoint>
    <waypoint id="4"><position lat="59.56" lon="10.63"/><leg speedMax="12"/></waypoint>
  </waypoints>
</route>)");
    const Route route = import(folder.filePath("in.rtz")).value();
    // The folder has to exist, as an export to a medium does not create it.
    ASSERT_TRUE(QDir().mkpath(folder.filePath("media")));
    ASSERT_TRUE(manager->exportRouteToMedia(folder.filePath("media"), route, false));
    const QString out = folder.filePath("media/Harbour.rtz");

    QProcess lint;
    lint.start("xmllint", {"--noout", "--schema", dataPath("rtz/xsd/rtz-1.2.xsd"), out});
    // Also fails if xmllint cannot be started, so a missing tool is not taken for a valid file.
    ASSERT_TRUE(lint.waitForFinished());
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().constData();

    // Lists an attribute over all elements of that name, in document order. local-name() is needed
    // because the elements belong to a namespace, which a plain name would not match.
    const auto values = [&](const char *element, const char *attribute) {
        QProcess query;
        query.start("xmllint", {"--xpath", QString("//*[local-name()='%1']/@%2").arg(element, attribute), out});
        EXPECT_TRUE(query.waitForFinished());
        return QString(query.readAllStandardOutput()).simplified();
    };
    const auto legs = [&](const char *attribute) { return values("leg", attribute); };
    EXPECT_EQ(values("routeInfo", "validityPeriodStart"), R"(validityPeriodStart="2026-05-01T06:00:00Z")");
    // 20:00 at two hours ahead of UTC is written as 18:00 UTC, the same instant.
    EXPECT_EQ(values("routeInfo", "validityPeriodStop"), R"(validityPeriodStop="2026-05-31T18:00:00Z")");
    // Two values for three legs: the leg without a speed must not be given one.
    EXPECT_EQ(legs("speedMax"), R"(speedMax="5" speedMax="12")");
    // Three values for four waypoints, as a leg ends at each but the first. The second waypoint
    // keeps its own 30 and the others get the default of 20, now written out on each leg.
    EXPECT_EQ(legs("safetyContour"), R"(safetyContour="30" safetyContour="20" safetyContour="20")");
    EXPECT_EQ(legs("safetyDepth"), R"(safetyDepth="18.5" safetyDepth="10" safetyDepth="18.5")");
    EXPECT_EQ(legs("portsideXTD"), R"(portsideXTD="0.1" portsideXTD="0.1" portsideXTD="0.1")");
    EXPECT_FALSE(readFile(out).contains("schedule")) << "a schedule that nobody planned";

    const Route back = import(out).value();
    // A second trip through import must not change the waypoints further.
    EXPECT_EQ(back.waypoints, route.waypoints);
}

TEST_F(RouteFiles, ABrokenFileChangesNothing)
{
    const QByteArray good = *host::rtz::write(fullRoute());
    const QByteArray zip = *host::rtz::pack("a.rtz", good);
    // Each entry spoils one thing: the root, the waypoints, the length, a latitude, an element, a
    // leg type or the archive. An edit whose search text no longer occurs leaves a good file,
    // which imports and so fails its case. The last entry packs small but unpacks to more than the
    // limit.
    const QByteArray cases[] = {
        "",
        "<gpx/>",
        "<route><waypoints/></route>",
        good.left(good.size() / 2),
        QByteArray(good).replace("lat=\"59.625\"", "lat=\"95\""),
        QByteArray(good).replace("lat=\"59.625\"", "lat=\"59,625\""),
        QByteArray(good).replace("<position", "<elsewhere"),
        QByteArray(good).replace("Orthodrome", "Spiral"),
        zip.left(zip.size() / 2),
        *host::rtz::pack("../../a.rtz", good),
        *host::rtz::pack("a.rtz", good + QByteArray(host::rtz::kLargestFileBytes, ' ')),
    };
    for (const QByteArray &content : cases) {
        writeFile(folder.filePath("broken.rtz"), content);
        EXPECT_FALSE(import(folder.filePath("broken.rtz"))) << "case " << &content - cases;
    }
    // A refused file must not leave even part of a route in the database.
    EXPECT_TRUE(uids().empty());
}

/// The file of a route of that name, which may be empty.
QByteArray fileOf(const std::wstring &name)
{
    Route route = *routeThrough({{60.39, 5.32}, {60.4, 5.2}});
    route.name = name;
    return *host::rtz::write(route);
}

TEST_F(RouteFiles, EveryRouteOfABundleImportsAsAFileOfItsOwnWould)
{
    // As a coastal administration publishes its routes: one file per route in a ZIP that is itself named ".rtz".
    Files bundle;
    // Of the nine entries, seven count as routes: these four, "Nameless" despite its capital
    // extension, "Bait" and "Broken". The one in a subfolder and the text file are passed over.
    for (const char *name : {"Bergen-Fedje", "Bergen-Hjeltefjorden", "Bergen-Korsfjorden", "Bergen-Marstein"})
        bundle[QString(name) + ".rtz"] = fileOf(QString(name).toStdWString());
    bundle["Nameless.RTZ"] = fileOf(L"");
    bundle["Bait.rtz"] = fileOf(L"Bait\u202Egnp.exe");
    bundle["Broken.rtz"] = "<route>";
    bundle["docs/attachment.rtz"] = fileOf(L"Attachment");
    bundle["readme.txt"] = "routes";
    writeFile(folder.filePath("Bergen.rtz"), zipOf(bundle));

    std::vector<std::wstring> imported;
    int found = 0;
    std::vector<RefusedRoute> refused;
    // True although one route was refused: a broken entry is reported by name and reason and does
    // not hold up the others.
    EXPECT_TRUE(manager->importRouteFiles(folder.filePath("Bergen.rtz"), imported, found, refused));
    EXPECT_EQ(found, 7);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].name, "Broken");
    EXPECT_EQ(refused[0].reason, "Premature end of document at line 1");
    std::vector<std::wstring> names;
    for (const std::wstring &uid : imported) {
        Route route;
        ASSERT_TRUE(database().getRoute(uid, route));
        names.push_back(route.name);
    }
    // Six names, one fewer than found, in the order of their entries. "Bait" has lost its
    // direction mark, and "Nameless" got its name from its entry.
    EXPECT_THAT(names, ElementsAre(L"Baitgnp.exe", L"Bergen-Fedje", L"Bergen-Hjeltefjorden", L"Bergen-Korsfjorden",
                                   L"Bergen-Marstein", L"Nameless"));

    // One route alone, packed or not, is known by its file's name when it has none of its own.
    for (const QByteArray &file : {fileOf(L""), zipOf({{"Inner.rtz", fileOf(L"")}})}) {
        writeFile(folder.filePath("Harbour.rtz"), file);
        // The lists still hold the results of the bundle, so the call must start them afresh, or
        // at(0) below would be the bait. In the archive it is "Harbour" that names the route, not
        // "Inner".
        EXPECT_TRUE(manager->importRouteFiles(folder.filePath("Harbour.rtz"), imported, found, refused));
        EXPECT_EQ(found, 1);
        Route route;
        ASSERT_TRUE(database().getRoute(imported.at(0), route));
        EXPECT_EQ(route.name, L"Harbour");
    }
}

TEST_F(RouteFiles, ABundleOfMoreThanRoutesComeInIsRefusedWhole)
{
    const QByteArray route = fileOf(L"Leg");
    // Each route is as large as a file may be, and compresses to almost nothing.
    const QByteArray padded = QByteArray(route).insert(route.indexOf("<routeInfo"), QByteArray(15 << 20, ' '));
    // One bundle has too many routes, 1,001 small ones. The other has only five, but they unpack
    // to more than 75 MiB.
    Files many, large;
    for (int i = 0; i < 1001; ++i)
        many[QString("R%1.rtz").arg(i)] = route;
    for (int i = 0; i < 5; ++i)
        large[QString("R%1.rtz").arg(i)] = padded;
    for (const Files &bundle : {many, large}) {
        writeFile(folder.filePath("bundle.rtz"), zipOf(bundle));
        std::vector<std::wstring> imported;
        // Not 0, so the check below shows that the call set it even though it failed.
        int found = -1;
        std::vector<RefusedRoute> refused;
        EXPECT_FALSE(manager->importRouteFiles(folder.filePath("bundle.rtz"), imported, found, refused))
            << bundle.size();
        EXPECT_EQ(found, 0);
    }
    // Routes that came before the limit was reached must not have been kept either.
    EXPECT_TRUE(uids().empty());
}

TEST_F(RouteFiles, LegsAndSchedulesBelongToTheWaypointAtWhichTheyStart)
{
    REQUIRE_DATA("rtz");
    const Route ocean = import(dataPath("rtz/samples/DefaultWaypoint/DefaultWaypoint.rtz")).value();
    // Holds the leg that leaves this waypoint, although a file gives a leg at the waypoint where
    // it ends. The turn radius is the waypoint's own and is not moved.
    const Waypoint &departure = ocean.waypoints[4];
    EXPECT_EQ(departure.legGeometry, LegGeometry::GreatCircle);
    EXPECT_EQ(std::tuple(departure.devPort, departure.maxSpeed, departure.turnRadius), std::tuple(4, 15, 0.6));
    EXPECT_EQ(ocean.waypoints[0].legGeometry, LegGeometry::RhumbLine);
    EXPECT_EQ(std::pair(ocean.waypoints[0].devPort, ocean.waypoints[0].devStar), std::pair(0.1, 0.2));

    const Route timed =
        import(dataPath("rtz/samples/RTZ11AllOptionalElements/RTZ1.1AllOptionalElementsAndAttributes.rtz")).value();
    // Times are in seconds, the departure counted from 1970 and the stay of two hours as 7200.
    EXPECT_EQ(timed.etd, 1'581'984'000);
    EXPECT_EQ(timed.waypoints[0].plannedSpeed, 20);
    EXPECT_EQ(timed.waypoints[5].stayTime, 7200);
}

TEST_F(RouteFiles, RealRoutesImportAndTheirExportsAreValid)
{
    REQUIRE_DATA("rtz");
    Route extreme = fullRoute();
    // XML 1.0 does not allow this control character even when escaped, so the writer has to drop
    // or replace it.
    extreme.name = L"bell\a";
    // Values that a file cannot take as they are: a latitude that default formatting writes with
    // an exponent, a speed that is not a number and a negative limit. The export must still
    // satisfy the schema.
    extreme.waypoints[0] = {.coordinate = {1e-7, 180},
                            .name = {},
                            .turnRadius = 50,
                            .plannedSpeed = qQNaN(),
                            .devPort = 10,
                            .devStar = -1,
                            .eventMarks = {}};
    std::vector<Route> routes{fullRoute(), extreme};

    for (QDirIterator files(dataPath("rtz"), {"*.rtz", "*.rtzp"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString path = files.next();
        const std::optional<Route> route = import(path);
        // These files are imported as well, but only to see that the attempt ends. Whether they
        // are accepted is left open.
        if (path.contains("/Errors/"))
            continue;
        ASSERT_TRUE(route) << qPrintable(path);
        routes.push_back(*route);
        if (path.endsWith(".rtz")) {
            QProcess count;
            // Counts waypoints with another parser. Only elements two levels below the root with
            // exactly this name match, so a default waypoint is not counted. Zipped files are left
            // out because xmllint cannot read them.
            count.start("xmllint", {"--xpath", "count(/*/*/*[local-name()='waypoint'])", path});
            ASSERT_TRUE(count.waitForFinished());
            EXPECT_EQ(route->waypoints.size(), count.readAllStandardOutput().trimmed().toUInt()) << qPrintable(path);
        }
    }
    // Two of the routes are made above, so at least 13 must come from the folder. An empty folder
    // cannot pass.
    EXPECT_GT(routes.size(), 14u);

    for (const Route &route : routes) {
        writeFile(folder.filePath("out.rtz"), host::rtz::write(route).value());
        QProcess lint;
        // The same 1.2 schema for each export, whatever version the imported file had.
        lint.start("xmllint", {"--noout", "--schema", dataPath("rtz/xsd/rtz-1.2.xsd"), folder.filePath("out.rtz")});
        ASSERT_TRUE(lint.waitForFinished());
        EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().constData();
    }
}

/// The validity period comes back at the same instant, to the millisecond, and a date that cannot be read as none.
TEST(RouteFileDates, TheValidityPeriodIsWrittenAgainAsTheFileGaveIt)
{
    // Milliseconds are written only when there are some, and then with three digits. The start of
    // 1970 is stored as 0 and must not be taken for a missing date. A day without a time counts as
    // unreadable.
    const struct {
        const char *given;   ///< left out where null
        const char *written; ///< none where null
    } cases[] = {
        {"2026-05-01T06:00:00Z", "2026-05-01T06:00:00Z"},
        {"2026-05-01T06:00:00.5Z", "2026-05-01T06:00:00.500Z"},
        {"2026-05-31T20:00:00.250+02:00", "2026-05-31T18:00:00.250Z"},
        {"1969-07-20T20:17:40Z", "1969-07-20T20:17:40Z"},
        {"1970-01-01T00:00:00Z", "1970-01-01T00:00:00Z"},
        {nullptr, nullptr},
        {"", nullptr},
        {"2026-05-01", nullptr},
        {"2026-13-45T99:99:99Z", nullptr},
        {"next spring", nullptr},
    };
    for (const auto &[given, written] : cases) {
        // Both ends get the same text. A null leaves out the two attributes altogether, which is
        // not the same input as an empty value.
        const QString period = given ? QString(R"( validityPeriodStart="%1" validityPeriodStop="%1")").arg(given) : "";
        const auto route = host::rtz::read(QString(R"(<route xmlns="http://www.cirm.org/RTZ/1/2" version="1.2">
  <routeInfo routeName="Harbour"%1/>
  <waypoints>
    <waypoint id="1"><position lat="59.5" lon="10.5"/></waypoint>
    <waypoint id="2"><position lat="59.6" lon="10.5"/></waypoint>
  </waypoints>
</route>)")
                                               .arg(period)
                                               .toUtf8());
        ASSERT_TRUE(route) << given;
        const auto document = host::rtz::write(*route);
        ASSERT_TRUE(document) << given;
        QXmlStreamReader xml(*document);
        // The first step enters the root and the second its first child, so the loop stops with
        // the reader on routeInfo and its attributes at hand. That holds only while routeInfo
        // comes first.
        while (xml.readNextStartElement() && xml.name() != QLatin1String("routeInfo")) {
        }
        for (const char *attribute : {"validityPeriodStart", "validityPeriodStop"}) {
            const QXmlStreamAttributes attributes = xml.attributes();
            // An attribute that is absent reads as "none", so one written with an empty value
            // would still fail.
            EXPECT_EQ(attributes.hasAttribute(attribute) ? attributes.value(attribute).toString() : "none",
                      QString(written ? written : "none"))
                << given << " " << attribute;
        }
    }
}

} // namespace
