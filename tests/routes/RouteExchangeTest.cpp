/*
 * Two stations exchange routes through one shared folder, and the tests check what each side then
 * holds on screen, in the route store and on disk. The peer sends a route as a file followed by a
 * sentence that refers to it; the module's replies are read back from the peer's event log. Sends
 * of the module go through a spool folder and a saved list, which many tests prepare or spoil by
 * hand. Those tests stop the program first, write the files, start it again and then enable the
 * exchange anew, because a fresh start comes up without it.
 */
#include "support/RouteExchange.h"
#include "platform/routes/IRoutesDatabase.h"
#include "platform/support/Removal.h"
#include "platform/support/SystemPaths.h"
#include "routes/RouteFixtures.h"
#include "routes/exchange/RouteTransferModel.h"
#include "sensors/SensorRig.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

#include <vector>

namespace test {
namespace {

using gui::RouteTransferModel;
using Entry = gui::RouteTranserStruct;
using seacommon::nmea::data::NmeaRRT;

/// The module is the station EI0001; the other one is a bare sensor manager that the test speaks for.
class RouteExchange : public Test
{
protected:
    void SetUp() override
    {
        // The harness is built unstarted, so the sensor setup can be in place before the program
        // starts and reads it.
        writeFile(h.home() + "/config/sensors.json", setupOf("EI0001").toUtf8());
        h.start();
        enableRouteExchange(h);
    }

    // Both stations get the same sensor id and the same folder and differ in their SFI alone,
    // which is how a file or sentence finds its receiver.
    QString setupOf(const QString &sfi) const
    {
        return QString(R"({"sfi": "%1", "sensors": [{"id": "Routes", "type": "route", "source": "exchange:%2"}]})")
            .arg(sfi, bridge.path());
    }

    RouteTransferModel &exchange() { return h.model<RouteTransferModel>(); }
    // Looks at row 0 alone, so the entry in question has to be the first of the page that is being
    // shown. The received and the sent routes are separate pages of one model.
    bool reaches(Entry::Status status)
    {
        return waitFor([&] { return cell(exchange(), 0, RouteTransferModel::StatusRole) == status; });
    }

    // Polls until at least one event of the kind has come and returns the newest of that batch;
    // older ones in it are dropped. If none comes, size() - 1 wraps round and at() throws, which
    // ends the test instead of reading past the vector.
    template <class T>
    T arrivalAtPeer(Events id)
    {
        std::vector<T> arrived;
        EXPECT_TRUE(waitFor([&] { return !(arrived = peer.events.take<T>(id)).empty(); }));
        return arrived.at(arrived.size() - 1);
    }

    // Returns a copy, since the event that owns the sentence is a temporary and dies with this
    // statement. A sentence of another type makes the reference cast throw. Each call uses up the
    // sentences that have arrived, so the next call waits for a new one.
    RouteSentenceRRT sentenceAtPeer()
    {
        return dynamic_cast<RouteSentenceRRT &>(*arrivalAtPeer<SensorDataEvent>(Events::SensorData).data);
    }

    // Name, version, prefix and destination are set here whatever the caller passed; the rest of
    // the sentence and the other options go out as given.
    void peerSays(NmeaRRT sentence, const std::string &name, WriteOptions options = {})
    {
        sentence.prefix = "$EI";
        sentence.routeName = name;
        sentence.routeVersion = "0";
        options[WriteOption::Destinations] = std::vector<std::string>{"EI0001"};
        peer.manager->writeData("Routes", sentence.serialize(), options);
    }

    // Sends the file first and its sentence second, tied together by the block number of the
    // file's write. The file is named after the route itself, while the sentence carries the name
    // passed in, so a test can make the two differ. A failed export leaves this helper but not the
    // test that called it.
    void peerSends(const Route &route, const std::string &name)
    {
        ASSERT_TRUE(app().getRoutesDatabaseManager()->exportRoute(route, peer.folder.path(), false));
        // Statuses of earlier writes are thrown away, or the wait below could end on one of them
        // and quote the wrong block.
        peer.events.take<SensorWriteStatus>(Events::SensorWriteStatus);
        peer.manager->writeData("Routes", peer.folder.filePath(nameOf(route) + ".rtz").toStdString(),
                                {{WriteOption::IsFile, true},
                                 {WriteOption::Destinations, std::vector<std::string>{"EI0001"}},
                                 {WriteOption::ContentType, std::string("application/xml")}});
        const auto status = arrivalAtPeer<SensorWriteStatus>(Events::SensorWriteStatus);
        const auto block = getMEIProperty<std::uint32_t>(status.meiProperties, MEIProperty::BlockId);
        // The reference is the letter N and the block number, so block 7 is quoted as "N7". It can
        // be known only after the write status has come.
        peerSays({}, name, {{WriteOption::BlockReference, "N" + std::to_string(block)}});
    }

    // Has to stay above the peer: members are initialised in the order they are declared, and the
    // peer's setup reads this folder's path. In reverse order, the folder is also the last of the
    // three to go.
    QTemporaryDir bridge;
    SensorRig peer{{}, setupOf("EI0002")};
    Harness h{Harness::NotStarted{}};
};

// Follows one send through the pages: the peer gets file and sentence, the entry waits, runs out
// of time, and is still changed by answers that come afterwards.
TEST_F(RouteExchange, ASentRouteWaitsTimesOutAndTakesALateAnswer)
{
    store().addRoute(cornerRoute());
    exchange().setIsReceivedPage(false);
    exchange().setReceiversNames({"Chart table;EI0002"});
    h.showPage("common/qml/Routes/RoutesWidget.qml");
    h.clickText("Corner");
    h.click("shareToggle");
    // The panel and the dialog are animated, so each click waits until its target has fully
    // appeared.
    ASSERT_TRUE(waitFor([&] { return h.item("shareCommonExport").opacity() == 1; }));
    h.click("shareCommonExport");
    ASSERT_TRUE(waitFor([&] { return h.item("receiversDialog").scale() == 1; }));
    h.click("receiver0");
    h.pressKey(Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return !h.isShown("receiversDialog"); }));

    const auto file = arrivalAtPeer<SensorBinaryDataEvent>(Events::SensorBinaryData);
    EXPECT_TRUE(readFile(file.data->path.c_str()).contains("Corner"));
    EXPECT_EQ(sentenceAtPeer().routeName, "Corner");
    // Checked without a wait: once the sentence is at the peer, the spooled file must be gone
    // already.
    EXPECT_TRUE(QDir(support::systemPath("/opt/qorvanta/ordane/var/spool/sentRoutes")).isEmpty());
    h.click("routesTransfer");
    EXPECT_TRUE(h.shows("Waiting"));
    h.advance(21'000);
    EXPECT_TRUE(h.shows("No responce"));

    NmeaRRT answer;
    answer.intendedAppStatus = NmeaRRT::IntendedAppStatus::Accepted;
    peerSays(answer, "Corner");
    EXPECT_TRUE(reaches(Entry::Received));
    // The sentence still says Accepted, but an error in its transfer status outweighs that and
    // replaces the Received of the step before.
    answer.transferStatus = NmeaRRT::TransferStatus::Error;
    peerSays(answer, "Corner");
    EXPECT_TRUE(reaches(Entry::Error));

    // The status has to come back from the saved list. The new program starts with the exchange
    // off and on the other page, so both are set again before row 0 is read.
    h.restart();
    enableRouteExchange(h);
    exchange().setIsReceivedPage(false);
    EXPECT_TRUE(reaches(Entry::Error));
}

TEST_F(RouteExchange, RoutesWhoseNamesMakeOneFileNameAreSentInFilesOfTheirOwn)
{
    // Both names make the file name "Bay_North"; the second route is one leg shorter.
    const RouteSP longer = cornerRoute(L"longer");
    longer->name = L"Bay/North";
    const RouteSP shorter = cornerRoute(L"shorter");
    shorter->name = L"Bay:North";
    // Leaves two waypoints against the three of the longer route, which is how the two files are
    // told apart at the peer.
    shorter->waypoints.pop_back();
    store().addRoute(longer);
    store().addRoute(shorter);
    const auto &list = h.model<RoutesListModel>();
    // Both rows are sent in whatever order the list holds them; the checks below do not depend on
    // it.
    for (int row = 0; row < list.rowCount(); ++row)
        exchange().sendRouteToReceivers(row, {"EI0002"}, false);
    // The blank after the tag name keeps an enclosing "waypoints" element out of the count.
    const auto waypointsIn = [](const QString &path) { return readFile(path).count("<waypoint "); };

    // The routes are written to the spool on the pool, and a file may be sent and gone before the other is listed.
    QSet<QString> spooled;
    // Paths are gathered over the polls in a set, so one that is seen twice counts once and one
    // that has since left the list still counts.
    ASSERT_TRUE(waitFor([&] {
        for (const QJsonValue entry :
             QJsonDocument::fromJson(readFile(h.home() + "/config/routes_plugin/sentRoutes.json")).array())
            spooled << entry["PathToFile"].toString();
        return spooled.size() == 2;
    })) << "each route is spooled in a file of its own";

    std::vector<SensorBinaryDataEvent> files;
    ASSERT_TRUE(waitFor([&] {
        // The two files may come in different polls, and what take() has handed over does not come
        // again, so they are collected outside the condition.
        for (const SensorBinaryDataEvent &file : peer.events.take<SensorBinaryDataEvent>(Events::SensorBinaryData))
            files.push_back(file);
        return files.size() == 2;
    }));
    QList<int> waypoints;
    for (const SensorBinaryDataEvent &file : files)
        waypoints << waypointsIn(file.data->path.c_str());
    // The order of arrival is not fixed, so the counts are sorted before they are compared with 2
    // and 3.
    std::sort(waypoints.begin(), waypoints.end());
    EXPECT_EQ(waypoints, QList<int>({2, 3}));
    EXPECT_TRUE(waitFor([] {
        return QDir(support::systemPath("/opt/qorvanta/ordane/var/spool/sentRoutes")).isEmpty();
    })) << "each file goes once it is sent";
}

TEST_F(RouteExchange, ASendThatWentNowhereLeavesNoFileBehind)
{
    // No station answers to this SFI, so no write of the file is accepted.
    store().addRoute(cornerRoute());
    exchange().sendRouteToReceivers(0, {"bad sfi"}, false);
    ASSERT_EQ(exchange().rowCount(), 0);
    exchange().setIsReceivedPage(false);
    ASSERT_TRUE(waitFor([&] { return exchange().rowCount() == 1; })) << "listed once its file is written";
    EXPECT_TRUE(
        waitFor([] { return QDir(support::systemPath("/opt/qorvanta/ordane/var/spool/sentRoutes")).isEmpty(); }));
    // The removal of the file does not touch the entry, which goes on waiting.
    EXPECT_EQ(cell(exchange(), 0, RouteTransferModel::StatusRole), Entry::Waiting);
}

// Two routes of one name but of three and two waypoints are kept apart in the list, in the spool
// and across a restart, and each gets its own answer.
TEST_F(RouteExchange, ReceivedRoutesOfOneNameWaitSideBySide)
{
    Route shorter = *cornerRoute();
    shorter.waypoints.pop_back();
    for (const Route &route : {*cornerRoute(), shorter}) {
        peerSends(route, "Corner");
        // Each arrival is acknowledged with 'P' before the operator decides; taking that sentence
        // here keeps it from being read as the answer to a later step.
        EXPECT_EQ(sentenceAtPeer().intendedAppStatus, 'P');
    }
    h.restart();
    enableRouteExchange(h);
    EXPECT_TRUE(exchange().isWaitingReceivedRoute());
    h.showPage("common/qml/Routes/RoutesTransferPage.qml");
    // Selects the row by pointing 100 to the left of its remove button, since the button itself
    // would remove the entry.
    h.click(h.centerOf(h.item("removeTransfer1")) - QPoint(100, 0));
    h.click("receiveRoute");
    EXPECT_EQ(sentenceAtPeer().intendedAppStatus, 'A');
    // The newest arrival is at the top, so row 1 is the route sent first, with three waypoints.
    // Had the second file replaced the first, two would be found here.
    EXPECT_THAT(store().getRoutes(), ElementsAre(Pointee(Field(&Route::waypoints, SizeIs(3)))));

    h.click(h.centerOf(h.item("removeTransfer0")) - QPoint(100, 0));
    h.click("rejectRoute");
    EXPECT_EQ(sentenceAtPeer().intendedAppStatus, 'V');
    EXPECT_FALSE(exchange().isWaitingReceivedRoute());

    // The rejected route's file is gone, so this import fails.
    exchange().acceptRoute(0, uidOf(*store().getRoutes()[0]), RouteTransferModel::Overwrite);
    // The failure is reported to the sender with 'N', and the stored route that was to be
    // overwritten stays.
    EXPECT_EQ(sentenceAtPeer().intendedAppStatus, 'N');
    EXPECT_EQ(store().getRoutes().size(), 1u);
}

// The same route arrives twice while one of its uid is stored, and the operator picks the other
// choice of the conflict dialog each time.
TEST_F(RouteExchange, ARouteThatIsStoredAlreadyIsOverwrittenOrKeptBeside)
{
    store().addRoute(cornerRoute());
    h.showPage("common/qml/Routes/RoutesTransferPage.qml");
    // A fresh arrival is at row 0, above the entry of the round before. The assertions in here
    // leave the lambda only, not the test.
    const auto receive = [&](const QString &choice) {
        peerSends(*cornerRoute(), "Corner");
        EXPECT_EQ(sentenceAtPeer().intendedAppStatus, 'P');
        h.click(h.centerOf(h.item("removeTransfer0")) - QPoint(100, 0));
        h.click("receiveRoute");
        ASSERT_TRUE(waitFor([&] { return h.item("conflictDialog").scale() == 1; }));
        h.clickText(choice);
        EXPECT_EQ(sentenceAtPeer().intendedAppStatus, 'A');
        // The dialog has to be gone before the next round, which would otherwise find it still
        // open.
        ASSERT_TRUE(waitFor([&] { return !h.isShown("conflictDialog"); }));
    };
    receive("Overwrite");
    // There is still one route, but its uid is no longer "corner": the stored one was replaced by
    // the import, not left as it was.
    EXPECT_THAT(store().getRoutes(), ElementsAre(Pointee(Field(&Route::uid, Ne(L"corner")))));
    receive("Save with a new name");
    EXPECT_THAT(store().getRoutes(),
                ElementsAre(Pointee(Field(&Route::name, L"Corner")), Pointee(Field(&Route::name, L"Corner_copy"))));
}

// If the suffix were added and the result then cut to the longest length, the copy would get the
// old name back. So the old name has to give way to the suffix.
TEST_F(RouteExchange, ACopyKeptBesideARouteOfTheLongestNameHasANewName)
{
    const RouteSP longest = cornerRoute();
    longest->name = std::wstring(kLongestRouteName, L'L');
    store().addRoute(longest);
    peerSends(*longest, std::string(kLongestRouteName, 'L'));
    EXPECT_EQ(sentenceAtPeer().intendedAppStatus, 'P');
    // The answer is the uid of the stored route, not a yes or no, and is what acceptRoute needs to
    // settle the conflict.
    ASSERT_EQ(exchange().isRouteExistInSystem(0), uidOf(*longest));
    EXPECT_TRUE(exchange().acceptRoute(0, uidOf(*longest), RouteTransferModel::KeepBoth));
    EXPECT_TRUE(reaches(Entry::Received));
    // 35 letters and the five characters of "_copy" make 40.
    EXPECT_THAT(store().getRoutes(), ElementsAre(Pointee(Field(&Route::name, longest->name)),
                                                 Pointee(Field(&Route::name, std::wstring(35, L'L') + L"_copy"))));
}

/// A route whose import takes a while.
Route longRoute(const std::wstring &name, int waypoints)
{
    Route route = *cornerRoute();
    route.name = name;
    // Starts after the corner route's own three waypoints, so a count of three or less adds
    // nothing.
    for (int i = int(route.waypoints.size()); i < waypoints; ++i) {
        // A copy of the last waypoint brings its speed, radius and limits along; position and id
        // are then set anew.
        Waypoint &waypoint = route.waypoints.emplace_back(route.waypoints.back());
        // Lays the waypoints out in rows of a hundred. For i = 250 the remainder 50 gives 2.5
        // miles east and the quotient 2 gives 2.02 miles north of the departure.
        waypoint.coordinate = from(from(kDeparture, 90, 0.05 * (i % 100)), 0, 2 + 0.01 * (i / 100));
        waypoint.id = i;
    }
    return route;
}

// Accepting only starts the import. The state in between is checked without any wait, so the route
// has to be long enough for the import to be still running.
TEST_F(RouteExchange, ALongRouteIsImportedWhileTheWindowGoesOn)
{
    constexpr int kWaypoints = 5000;
    const Route survey = longRoute(L"Survey", kWaypoints);
    peerSends(survey, "Survey");
    EXPECT_EQ(sentenceAtPeer().intendedAppStatus, 'P');

    ASSERT_TRUE(exchange().acceptRoute(0));
    EXPECT_TRUE(exchange().isImporting());
    EXPECT_EQ(cell(exchange(), 0, RouteTransferModel::StatusRole), Entry::Waiting);
    EXPECT_THAT(store().getRoutes(), IsEmpty());
    EXPECT_FALSE(exchange().rejectRoute(0)) << "the route is being imported";

    // The store and the answer to the sender follow once the import is done, and the entry changes
    // its status then and not at acceptance.
    EXPECT_TRUE(reaches(Entry::Received));
    EXPECT_FALSE(exchange().isImporting());
    EXPECT_EQ(sentenceAtPeer().intendedAppStatus, 'A');
    ASSERT_THAT(store().getRoutes(), ElementsAre(Pointee(Field(&Route::name, L"Survey"))));
    const std::vector<Waypoint> &imported = store().getRoutes().front()->waypoints;
    ASSERT_EQ(imported.size(), survey.waypoints.size());
    // Samples the two ends, the last of the corner's own waypoints and the middle. The positions
    // went through a file, so half a metre is allowed for rounding.
    for (const int i : {0, 2, kWaypoints / 2, kWaypoints - 1})
        EXPECT_LT(imported[i].coordinate.distanceTo(survey.waypoints[i].coordinate), 0.5) << i;
}

// The import outlives its entry, and its result must not be credited to a newcomer that has the
// same name and now stands in the same row.
TEST_F(RouteExchange, ARouteOfTheSameNameThatArrivesWhileAClearedOneIsImportedWaitsForItsOwnAnswer)
{
    // 50'000 waypoints keep the import busy while the list is cleared and the second route
    // arrives.
    peerSends(longRoute(L"Survey", 50'000), "Survey");
    EXPECT_EQ(sentenceAtPeer().intendedAppStatus, 'P');
    ASSERT_TRUE(exchange().acceptRoute(0));
    exchange().removeAllRoutes();
    Route shorter = *cornerRoute();
    shorter.name = L"Survey";
    peerSends(shorter, "Survey");
    ASSERT_TRUE(waitFor([&] { return store().getRoutes().size() == 1 && !exchange().isImporting(); }));

    // Row 0 is now the shorter route. It is still undecided although the import of its namesake
    // has finished.
    EXPECT_EQ(cell(exchange(), 0, RouteTransferModel::StatusRole), Entry::Waiting);
    EXPECT_THAT(store().getRoutes(), ElementsAre(Pointee(Field(&Route::waypoints, SizeIs(50'000)))));
    // The long route is stored under the same name by now, so the choice of what to do with the
    // two is passed along.
    ASSERT_TRUE(exchange().acceptRoute(0, uidOf(*store().getRoutes()[0]), RouteTransferModel::KeepBoth));
    EXPECT_TRUE(reaches(Entry::Received));
    EXPECT_THAT(store().getRoutes(), UnorderedElementsAre(Pointee(Field(&Route::waypoints, SizeIs(50'000))),
                                                          Pointee(Field(&Route::waypoints, SizeIs(3)))));
}

TEST_F(RouteExchange, TheSelectionStaysWithItsRouteWhenAnotherArrives)
{
    h.showPage("common/qml/Routes/RoutesTransferPage.qml");
    peerSends(*cornerRoute(), "First");
    // Uses up the acknowledgement, so that the last read of this test gets the answer to the
    // rejection.
    sentenceAtPeer();
    h.clickText("First");
    peerSends(*cornerRoute(), "Second");
    sentenceAtPeer();
    // "Second" has pushed "First" down to row 1. A selection kept by row number would reject the
    // wrong route.
    h.click("rejectRoute");
    EXPECT_EQ(sentenceAtPeer().routeName, "First");
}

TEST_F(RouteExchange, ANameCannotChooseAPath)
{
    // Lies one folder above the received routes, where the "../" of the name below would lead.
    const QString victim = support::systemPath("/opt/qorvanta/ordane/var/spool/victim.rtz");
    writeFile(victim, "kept");
    peerSends(*cornerRoute(), "../victim\u202Egnp.exe");
    EXPECT_EQ(sentenceAtPeer().intendedAppStatus, 'P');
    EXPECT_EQ(readFile(victim), "kept");
    // The leading dot and the slash become underscores, so "../victim" turns into "_._victim", and
    // the direction mark U+202E is dropped. The extension is added to what remains.
    EXPECT_EQ(QDir(support::systemPath("/opt/qorvanta/ordane/var/spool/receivedRoutes")).entryList(QDir::Files),
              QStringList{"_._victimgnp.exe.rtz"});
}

// A saved entry names a file that seems to lie in the spool but leaves it by way of "..". The
// entry can still be answered, while its file is neither taken nor removed.
TEST_F(RouteExchange, AListFollowsNoFileOutsideTheExchangesFolder)
{
    const QString victim = h.home() + "/victim.rtz";
    writeFile(victim, "kept");
    Entry entry;
    entry.RouteName = "Bait\u202Egnp.exe";
    entry.TransferStatus = Entry::Waiting;
    entry.IsProcessed = true;
    entry.SenderSfi = "EI0002";
    const QString spool = support::systemPath("/opt/qorvanta/ordane/var/spool/receivedRoutes");
    // The folder has to exist, as the ".." parts of the path are resolved through it.
    QDir().mkpath(spool);
    entry.PathToFile = spool + '/' + QDir(spool).relativeFilePath(victim);
    // Makes sure that the path really leads to the file outside; otherwise the test would pass
    // without trying anything.
    ASSERT_EQ(QDir::cleanPath(entry.PathToFile), QDir::cleanPath(victim));
    h.stop();
    writeFile(h.home() + "/config/routes_plugin/receivedRoutes.json",
              QJsonDocument(QJsonArray{rtstructToJson(entry)}).toJson());
    h.start();
    enableRouteExchange(h);
    // The name is shown without its direction mark.
    EXPECT_TRUE(h.shows("left alone: Baitgnp.exe"));
    EXPECT_TRUE(exchange().rejectRoute(0));
    EXPECT_EQ(sentenceAtPeer().intendedAppStatus, 'V');
    EXPECT_EQ(readFile(victim), "kept");
}

TEST_F(RouteExchange, AFileWhoseInformationNeverCameIsNoAlarmAtTheNextStart)
{
    // The file arrives, but the sentence that tells of it does not; the next route's is saved with it.
    ASSERT_TRUE(app().getRoutesDatabaseManager()->exportRoute(*cornerRoute(), peer.folder.path(), false));
    // The same write as in peerSends, but without the sentence that would follow.
    peer.manager->writeData("Routes", peer.folder.filePath("Corner.rtz").toStdString(),
                            {{WriteOption::IsFile, true},
                             {WriteOption::Destinations, std::vector<std::string>{"EI0001"}},
                             {WriteOption::ContentType, std::string("application/xml")}});
    // The file alone already makes an entry, so the next route comes to a list of two.
    ASSERT_TRUE(waitFor([&] { return exchange().rowCount() == 1; }));
    peerSends(*cornerRoute(), "Second");
    EXPECT_EQ(sentenceAtPeer().intendedAppStatus, 'P');
    ASSERT_EQ(exchange().rowCount(), 2);
    h.restart();
    enableRouteExchange(h);
    h.showPage("common/qml/Routes/RoutesTransferPage.qml");
    EXPECT_TRUE(h.shows("Second"));
    // The entry without information must not raise the warning that is meant for files outside the
    // folder.
    EXPECT_FALSE(h.shows("left alone"));
}

TEST_F(RouteExchange, AListOfSentRoutesWithTheirFilesSideBySideStillWorks)
{
    // As sends were kept before each had a folder of its own.
    const QString spool = support::systemPath("/opt/qorvanta/ordane/var/spool/sentRoutes");
    writeFile(spool + "/Corner.rtz", "pending");
    QJsonArray list;
    // Two entries share one file: message 7 stands for a write that is still pending, kWritten for
    // one that is done.
    for (const qint64 messageId : {qint64(7), qint64(Entry::kWritten)}) {
        Entry entry;
        entry.RouteName = "Corner";
        entry.RouteVersion = 0;
        entry.ReceiverSfi = "EI0002";
        entry.TransferStatus = Entry::Waiting;
        entry.PathToFile = spool + "/Corner.rtz";
        entry.IsProcessed = messageId == Entry::kWritten;
        entry.MessageId = messageId;
        list.append(rtstructToJson(entry));
    }
    h.stop();
    writeFile(h.home() + "/config/routes_plugin/sentRoutes.json", QJsonDocument(list).toJson());
    h.start();
    enableRouteExchange(h);
    h.showPage("common/qml/Routes/RoutesTransferPage.qml");
    exchange().setIsReceivedPage(false);
    EXPECT_TRUE(h.shows("Corner"));
    EXPECT_FALSE(h.shows("left alone"));

    NmeaRRT answer;
    answer.intendedAppStatus = NmeaRRT::IntendedAppStatus::Accepted;
    peerSays(answer, "Corner");
    EXPECT_TRUE(reaches(Entry::Received));
    const QJsonArray saved =
        QJsonDocument::fromJson(readFile(h.home() + "/config/routes_plugin/sentRoutes.json")).array();
    ASSERT_EQ(saved.size(), 2);
    // The answer settles one entry and must leave the other's path alone, as the file is still
    // needed.
    EXPECT_EQ(saved[1]["PathToFile"].toString(), spool + "/Corner.rtz");
    EXPECT_EQ(readFile(spool + "/Corner.rtz"), "pending") << "a write of it is still outstanding";
}

TEST_F(RouteExchange, AListThatCannotBeReadIsNamedAndNeverWrittenOver)
{
    const QString file = h.home() + "/config/routes_plugin/sentRoutes.json";
    const QByteArray stored = R"([{"RouteName": "Kept", "ReceiverSfi": "EI0002"}])";
    std::vector<UnreadableFile> cases = unreadableFiles(stored, 16, "sentRoutes.json cannot be read (%1)");
    // Sound JSON, but an object where a list is expected, so a check for parse errors alone would
    // not catch it.
    cases.push_back({R"({"RouteName": "Kept"})", false, "sentRoutes.json cannot be read (it holds no list of routes)"});
    store().addRoute(cornerRoute());
    for (const auto &[content, isLocked, problem] : cases) {
        SCOPED_TRACE(problem.toStdString());
        h.stop();
        {
            // Holds the file in its spoiled state for this block; the content is compared after
            // the block, when a locked file can be read again.
            const UnreadableOnDisk onDisk(file, content, isLocked);
            h.start();
            enableRouteExchange(h);
            EXPECT_TRUE(h.shows(problem));
            // A send changes the list and would normally save it, which is what must not happen
            // here.
            exchange().sendRouteToReceivers(0, {"EI0002"}, false);
            arrivalAtPeer<SensorBinaryDataEvent>(Events::SensorBinaryData);
            // Moves time on, so that a save that was merely put off would show as well.
            h.advance(1000);
        }
        EXPECT_TRUE(readFile(file) == content);
    }
}

/// An entry of the sent list whose file waits in the spool, as a send leaves it.
Entry sentEntry(const QString &name, const QString &folder, qint64 messageId)
{
    // Each send has a folder of its own inside the spool, so equal file names do not meet.
    const QString path =
        support::systemPath("/opt/qorvanta/ordane/var/spool/sentRoutes/") + folder + '/' + name + ".rtz";
    writeFile(path, "route");
    Entry entry;
    entry.RouteName = name;
    entry.ReceiverSfi = "EI0002";
    entry.TransferStatus = Entry::NoResponse;
    entry.PathToFile = path;
    entry.IsProcessed = messageId == Entry::kWritten;
    entry.MessageId = messageId;
    return entry;
}

TEST_F(RouteExchange, SentFilesGoWithTheirEntriesAndThoseOfNoEntryAtTheNextStart)
{
    const QString spool = support::systemPath("/opt/qorvanta/ordane/var/spool/sentRoutes");
    const QDir outside(h.home() + "/outside");
    writeFile(outside.filePath("kept.txt"), "kept");
    h.stop();
    // The program stopped while the first write was pending; the third entry was removed then.
    const Entry pending = sentEntry("Pending", "a", 3), answered = sentEntry("Answered", "b", 5);
    // Writes the file and drops the entry, which leaves a file that no list mentions.
    sentEntry("Removed", "c", 7);
    ASSERT_TRUE(QFile::link(outside.path(), spool + "/d"));
    writeFile(h.home() + "/config/routes_plugin/sentRoutes.json",
              QJsonDocument(QJsonArray{rtstructToJson(pending), rtstructToJson(answered)}).toJson());
    h.start();
    enableRouteExchange(h);
    settle();
    // System makes QDir list a dangling link too, so the link "d" is truly gone if it is missing
    // here.
    EXPECT_EQ(QDir(spool).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), QStringList({"a", "b"}));
    EXPECT_EQ(readFile(outside.filePath("kept.txt")), "kept") << "a link is removed, not followed";

    h.showPage("common/qml/Routes/RoutesTransferPage.qml");
    exchange().setIsReceivedPage(false);
    // The write of this entry belonged to the program that was stopped, so nothing reads the file
    // any more and it goes at once.
    h.click("removeTransfer0");
    EXPECT_FALSE(h.shows("Pending"));
    EXPECT_EQ(QDir(spool).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"b"}));
    h.click("clearTransfers");
    EXPECT_TRUE(QDir(spool).isEmpty());
}

TEST_F(RouteExchange, ASentFileRemovedWithItsEntryWhileItIsWrittenGoesOnceTheWriteIsDone)
{
    const QDir spool(support::systemPath("/opt/qorvanta/ordane/var/spool/sentRoutes"));
    store().addRoute(cornerRoute());
    exchange().setIsReceivedPage(false);
    // Holds the write back until release(), and has to exist before the send so that it catches
    // it.
    HeldWrites writes;
    exchange().sendRouteToReceivers(0, {"EI0002"}, false);
    ASSERT_TRUE(waitFor([&] { return exchange().rowCount() == 1 && writes.count() == 1; }));
    // The folder's name is noted while the entry exists; once it is removed, the file is looked
    // for under this name.
    const QStringList folders = spool.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(folders.size(), 1);

    h.showPage("common/qml/Routes/RoutesTransferPage.qml");
    h.click("removeTransfer0");
    EXPECT_EQ(exchange().rowCount(), 0);
    // Gives a premature removal the time to happen before the file is looked for.
    settle();
    EXPECT_TRUE(QFile::exists(spool.filePath(folders[0] + "/Corner.rtz"))) << "its write still reads it";

    writes.release();
    EXPECT_TRUE(waitFor([&] { return spool.isEmpty(); })) << "nothing else will ever remove it";
}

// Received files lie directly in their spool. The start removes the one without an entry and keeps
// the one that is listed.
TEST_F(RouteExchange, AReceivedFileGoesWithItsEntryAndOneOfNoEntryAtTheNextStart)
{
    const QDir spool(support::systemPath("/opt/qorvanta/ordane/var/spool/receivedRoutes"));
    peerSends(*cornerRoute(), "Corner");
    EXPECT_EQ(sentenceAtPeer().intendedAppStatus, 'P');
    h.stop();
    writeFile(spool.filePath("Left.rtz"), "route");
    h.start();
    enableRouteExchange(h);
    settle();
    EXPECT_EQ(spool.entryList(QDir::Files), QStringList{"Corner.rtz"});

    h.showPage("common/qml/Routes/RoutesTransferPage.qml");
    h.click("removeTransfer0");
    EXPECT_EQ(exchange().rowCount(), 0);
    EXPECT_TRUE(spool.isEmpty());
}

// Without a readable list it cannot be told which files are still wanted, so the cleanup at the
// start must leave both spools untouched.
TEST_F(RouteExchange, ASpoolIsLeftAsItIsWhileItsListCannotBeRead)
{
    const QString lists = h.home() + "/config/routes_plugin/";
    const std::pair<const char *, std::function<void(const QString &)>> cases[] = {
        {"missing", [](const QString &list) { QFile::remove(list); }},
        {"empty", [](const QString &list) { writeFile(list, ""); }},
        {"damaged", [](const QString &list) { writeFile(list, "[{\"RouteName\": "); }},
        {"no list", [](const QString &list) { writeFile(list, "{}"); }},
        {"a folder in its place", [](const QString &list) { QDir().mkpath(list); }},
        {"unreadable",
         [](const QString &list) {
             // An empty list is valid and would let the file below be removed, so it is the
             // missing permission alone that protects it in this case.
             writeFile(list, "[]");
             QFile::setPermissions(list, {});
         }},
    };
    const QString received = support::systemPath("/opt/qorvanta/ordane/var/spool/receivedRoutes/Left.rtz");
    for (const auto &[name, spoil] : cases) {
        h.stop();
        const Entry sent = sentEntry("Left", "x", 3);
        writeFile(received, "route");
        for (const char *list : {"sentRoutes.json", "receivedRoutes.json"}) {
            // Clears what the case before left, such as the folder in the list's place, which
            // could not be written as a file.
            support::removeTree(lists + list);
            spoil(lists + list);
        }
        {
            // A privileged user can read a file whatever its permissions say, so the start happens
            // without that privilege.
            const WithoutPermissionOverride asAnyone;
            h.start();
            enableRouteExchange(h);
            settle();
        }
        EXPECT_EQ(readFile(sent.PathToFile), "route") << name;
        EXPECT_EQ(readFile(received), "route") << name;
        // Gives the owner access again, so that the next case does not begin with the locked file.
        for (const char *list : {"sentRoutes.json", "receivedRoutes.json"})
            QFile::setPermissions(lists + list, QFile::ReadOwner | QFile::WriteOwner);
    }
}

TEST_F(RouteExchange, AnArrivalNeverTakesTheFileOfAListThatCannotBeRead)
{
    // The route waits for the operator in a list that is damaged now, and may be mended.
    const QDir spool(support::systemPath("/opt/qorvanta/ordane/var/spool/receivedRoutes"));
    const QString list = h.home() + "/config/routes_plugin/receivedRoutes.json";
    h.stop();
    // Has the very name that the coming arrival would take for its own file.
    writeFile(spool.filePath("Corner.rtz"), "waiting");
    writeFile(list, "[{\"RouteName\": \"Corner\", ");
    h.start();
    enableRouteExchange(h);
    EXPECT_TRUE(h.shows("receivedRoutes.json cannot be read"));

    peerSends(*cornerRoute(), "Corner");
    EXPECT_EQ(sentenceAtPeer().intendedAppStatus, 'P');
    // The damaged list adds no entry, so row 0 is the new arrival and can be removed below by its
    // button.
    ASSERT_EQ(exchange().rowCount(), 1);
    EXPECT_EQ(readFile(spool.filePath("Corner.rtz")), "waiting");
    h.showPage("common/qml/Routes/RoutesTransferPage.qml");
    h.click("removeTransfer0");
    EXPECT_EQ(spool.entryList(QDir::Files), QStringList{"Corner.rtz"}) << "the new arrival's own file went";
    EXPECT_EQ(readFile(spool.filePath("Corner.rtz")), "waiting");
}

TEST(RouteExchangeRecord, KeepsLargeNumbersAndRefusesDamagedEntries)
{
    Entry entry;
    entry.RouteName = "Маршрут";
    // Too large for 32 bits, which end at 4'294'967'295, so a field narrowed on the way to JSON
    // and back would come out different.
    entry.TimeSent = entry.MessageId = 5'000'000'000;
    QJsonObject object = rtstructToJson(entry);
    Entry read;
    ASSERT_TRUE(jsonToRTStruct(object, read));
    EXPECT_EQ(read, entry);

    object["TransferStatus"] = 6;
    EXPECT_FALSE(jsonToRTStruct(object, read));
    // A valid status again, so that the missing key is the one reason for the refusal below.
    object["TransferStatus"] = 0;
    object.remove("IsZipped");
    EXPECT_FALSE(jsonToRTStruct(object, read));
}

} // namespace
} // namespace test
