// Stores' databases that cannot be opened as they are: held by another program, as a copying tool or a second program
// may hold one while the window runs, or with a folder in their place.

#include "chart/markers/MarkersModel.h"
#include "host/sensors/SensorManager.h"
#include "host/stores/Sqlite.h"
#include "host/stores/logbook/LogbookRecorder.h"
#include "platform/logbook/ILogBook.h"
#include "platform/markers/IMarkersDatabase.h"
#include "platform/routes/IRoutesDatabase.h"
#include "platform/support/Clock.h"
#include "routes/Routes.h"
#include "shell/MessagesModel.h"
#include "support/Harness.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThreadPool>
#include <QTimer>

using namespace qorvanta::ecs;
using host::LogbookRecorder;
using qorvanta::ecs::gui::MessagesModel;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

namespace {

/// Another program's connection that keeps the file to itself until it is let go.
std::unique_ptr<host::Sqlite> hold(const QString &path)
{
    auto holder = std::make_unique<host::Sqlite>(path);
    EXPECT_TRUE(holder->execute("PRAGMA locking_mode = EXCLUSIVE"));
    EXPECT_TRUE(holder->execute("BEGIN EXCLUSIVE"));
    return holder;
}

const char *const kDatabases[] = {"/data/markers.db", "/data/routes.sqlite", "/data/logbook.db",
                                  "/data/charts/catalogue.db"};

std::vector<std::wstring> uidsOf(const std::vector<RouteSP> &routes)
{
    std::vector<std::wstring> uids;
    for (const RouteSP &route : routes)
        uids.push_back(route->uid);
    return uids;
}

} // namespace

TEST(HeldStores, AreOpenedAgainOnceLetGoWithoutStallingTheWindow)
{
    test::Harness h;
    h.stop();
    auto holder = hold(h.home() + "/data/markers.db");
    h.start();

    // The longest pause of the GUI thread while the stores are tried again and the window is used.
    QElapsedTimer sinceTick;
    qint64 longestPauseMs = 0;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] { longestPauseMs = std::max(longestPauseMs, sinceTick.restart()); });
    sinceTick.start();
    ticks.start(10);
    const Marker marker{1, {54.5, 10.25}};
    for (int i = 0; i < 3; ++i) {
        h.advance(2000);
        EXPECT_FALSE(app().getMarkersDatabase()->insertMarker(marker));
    }
    ticks.stop();
    EXPECT_LT(longestPauseMs, 500);
    EXPECT_TRUE(h.shows("Markers cannot be saved: database is locked"));

    holder.reset();
    h.advance(2000);
    EXPECT_TRUE(app().getMarkersDatabase()->insertMarker(marker));
    h.advance(1000);
    EXPECT_FALSE(h.shows("Markers cannot be saved"));
}

// While the logbook waits for its holder, what waits for it is bounded, and the window says what gave way. Each write
// waits a while for the holder, so the test waits for the window rather than for the work to end.
TEST(HeldStores, ALogbookThatCannotBeWrittenLetsTheOldestSentencesGoAndSaysHowManyWereLost)
{
    test::Harness h;
    h.feed("$GPGLL,5430.0000,N,01015.0000,E,000000,A,A");
    h.advance(1000);
    host::Sqlite holder(h.home() + "/data/logbook.db");
    ASSERT_TRUE(holder.execute("BEGIN IMMEDIATE"));
    const auto sensors = h.service<host::SensorManager>();
    // A distress call gives way to none of the traffic that follows it.
    const std::string call = "$CDDSC,12,2734567800,12,06,00,1423108312,2019,,,S,E";
    sensors->receive("feed 1", call);
    sensors->receive("feed 1", "$CDDSE,1,1,A,2734567800,00,45894494");
    for (int fix = 1; fix <= 25'000; ++fix)
        sensors->receive("feed 1",
                         QString::asprintf("$GPGLL,5430.%04d,N,01015.0000,E,000000,A,A", fix % 10'000).toStdString());
    EXPECT_TRUE(test::waitFor([&] {
        return h.shows("The logbook's writes are held up: 5000 raw sentences were left out so far, the oldest first.");
    })) << h.model<MessagesModel>().permanentMessagesList().join("|").toStdString();

    ASSERT_TRUE(holder.execute("ROLLBACK"));
    EXPECT_TRUE(test::waitFor(
        [&] { return h.shows("The logbook is written again. Of what waited for it, 5000 raw sentences were lost."); }));
    std::vector<LogRecordRawSensorData> written;
    ASSERT_TRUE(app().getLogBook()->getRawSensorData(0, UINT64_MAX, 0, written));
    EXPECT_EQ(written.size(), 3 + LogbookRecorder::kHeldSentences);
    EXPECT_EQ(std::ranges::count_if(written, [&](const auto &record) { return record.content.starts_with(call); }), 1);
    h.advance(62'000);
    EXPECT_FALSE(h.shows("The logbook is written again"));
}

TEST(HeldStores, AFolderInTheirPlaceIsNamedAndKept)
{
    test::Harness h;
    h.stop();
    const QString markers = h.home() + "/data/markers.db";
    QFile::remove(markers);
    ASSERT_TRUE(QDir().mkpath(markers + "/inside"));
    h.start();
    h.advance(3000);
    EXPECT_TRUE(h.shows("Markers cannot be saved: a folder is in the place of " + markers));
    h.stop();
    EXPECT_TRUE(QFileInfo(markers + "/inside").isDir());
}

// Each one held waits for its holder a while as it is tried again: the program does not wait for them all as it ends.
TEST(HeldStores, AreNotWaitedForOneAfterAnotherAsTheProgramEnds)
{
    const QTemporaryDir folder;
    std::vector<std::unique_ptr<host::Sqlite>> holders;
    std::vector<std::unique_ptr<host::Sqlite>> stores;
    for (const char *name : {"one.db", "two.db"}) {
        holders.push_back(hold(folder.filePath(name)));
        stores.push_back(std::make_unique<host::Sqlite>(folder.filePath(name), [](host::Sqlite &database) {
            return database.execute("CREATE TABLE IF NOT EXISTS items (number INTEGER PRIMARY KEY)");
        }));
        ASSERT_FALSE(stores.back()->isOpen());
    }
    std::stop_source ending;
    ending.request_stop();
    QElapsedTimer tried;
    tried.start();
    host::Sqlite::reopenWaiting(ending.get_token());
    EXPECT_LT(tried.elapsed(), 1000);
}

// The start itself does not wait for a file that another program holds: each is tried again in the background.
TEST(HeldStores, KeepTheStartFromWaitingForThem)
{
    test::Harness h;
    h.stop();
    QElapsedTimer took;
    took.start();
    h.start();
    const qint64 plainMs = took.elapsed();
    h.stop();

    std::vector<std::unique_ptr<host::Sqlite>> holders;
    for (const char *database : kDatabases)
        holders.push_back(hold(h.home() + database));
    took.restart();
    h.start();
    EXPECT_LT(took.elapsed() - plainMs, 1000);
    h.advance(1500);
    EXPECT_TRUE(h.shows("Markers cannot be saved: database is locked"));
    EXPECT_TRUE(h.shows("Routes cannot be saved: database is locked"));
    EXPECT_TRUE(h.shows("catalogue.db cannot be read (database is locked)"));

    // Each is taken once it is let go, the catalogue too.
    holders.clear();
    for (int second = 0; second < 4; ++second)
        h.advance(1000);
    EXPECT_FALSE(h.shows("cannot be read"));
    EXPECT_FALSE(h.shows("cannot be saved"));
    EXPECT_FALSE(h.shows("cannot be written"));

    // An ordinary start reads what the files hold, with no wait.
    h.stop();
    h.start();
    EXPECT_TRUE(app().getMarkersDatabase()->insertMarker({1, {54.5, 10.25}}));
    EXPECT_FALSE(h.shows("cannot be saved"));
}

// What a file held at the start holds is shown once it is let go, next to what was done meanwhile, and only once.
TEST(HeldStores, ShowWhatTheyHoldOnceLetGo)
{
    test::Harness h;
    Route stored;
    stored.uid = L"stored";
    stored.name = L"Stored";
    stored.waypoints.resize(2);
    ASSERT_TRUE(app().getRoutesDatabaseManager()->routesDatabase().lock()->addRoute(stored));
    ASSERT_TRUE(app().getMarkersDatabase()->insertMarker({2, {54.5, 10.25}}));
    h.stop();
    auto markers = hold(h.home() + "/data/markers.db");
    auto routes = hold(h.home() + "/data/routes.sqlite");
    h.start();
    auto &model = h.model<gui::MarkersModel>();
    ASSERT_THAT(model.rows(), IsEmpty());
    ASSERT_THAT(app().GetRoutes()->getRoutes(), IsEmpty());
    // Meanwhile nothing can be kept, and nothing is shown as kept.
    model.createMarker({55, 11});
    EXPECT_THAT(model.rows(), IsEmpty());

    markers.reset();
    routes.reset();
    // A try of the stores may still be waiting for a file as it is let go: the next one takes it.
    for (int i = 0; i < 5 && (model.rows().empty() || app().GetRoutes()->getRoutes().empty()); ++i)
        h.advance(2000);
    EXPECT_THAT(model.rows(), ElementsAre(Field(&Marker::index, 2)));
    EXPECT_THAT(uidsOf(app().GetRoutes()->getRoutes()), ElementsAre(L"stored"));

    // Now a marker placed is kept beside it, and a later report of the store adds nothing twice.
    model.createMarker({55, 11});
    EXPECT_THAT(model.rows(), ElementsAre(Field(&Marker::index, 1), Field(&Marker::index, 2)));
    for (const char *error : {"disk I/O error", ""}) {
        h.post(Events::StoreWrites, StoreWrites{DataStore::Markers, error});
        h.post(Events::StoreWrites, StoreWrites{DataStore::Routes, error});
        h.advance(2000);
    }
    EXPECT_THAT(model.rows(), ElementsAre(Field(&Marker::index, 1), Field(&Marker::index, 2)));
    EXPECT_THAT(uidsOf(app().GetRoutes()->getRoutes()), ElementsAre(L"stored"));
    h.restart();
    EXPECT_THAT(h.model<gui::MarkersModel>().rows(), ElementsAre(Field(&Marker::index, 1), Field(&Marker::index, 2)));
}

// A route deleted while the routes are read again, once their file can be written again, is not listed again.
TEST(HeldStores, ListNoRouteAgainThatWasDeletedWhileTheyWereReadAgain)
{
    test::Harness h;
    Routes &routes = *app().GetRoutes();
    for (const wchar_t *uid : {L"kept", L"deleted"}) {
        auto route = std::make_shared<Route>();
        route->uid = uid;
        route->name = uid;
        route->waypoints.resize(2);
        ASSERT_TRUE(routes.addRoute(route));
    }
    h.post(Events::StoreWrites, StoreWrites{DataStore::Routes, "disk I/O error"});
    h.advance(2000);
    h.post(Events::StoreWrites, StoreWrites{DataStore::Routes, ""});
    // Read in the background; one is deleted before what was read is listed.
    support::Clock::advance(1000);
    QThreadPool::globalInstance()->waitForDone(5000);
    ASSERT_TRUE(routes.deleteRoute("deleted"));
    test::settle();
    EXPECT_THAT(uidsOf(routes.getRoutes()), ElementsAre(L"kept"));
}
