// Stores' databases that cannot be opened as they are: held by another program, as a copying tool or a second program
// may hold one while the window runs, or with a folder in their place.

#include "host/sensors/SensorManager.h"
#include "host/stores/Sqlite.h"
#include "host/stores/logbook/LogbookRecorder.h"
#include "platform/logbook/ILogBook.h"
#include "platform/markers/IMarkersDatabase.h"
#include "shell/MessagesModel.h"
#include "support/Harness.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

using namespace qorvanta::ecs;
using host::LogbookRecorder;
using qorvanta::ecs::gui::MessagesModel;

TEST(HeldStores, AreOpenedAgainOnceLetGoWithoutStallingTheWindow)
{
    test::Harness h;
    h.stop();
    auto holder = std::make_unique<host::Sqlite>(h.home() + "/data/markers.db");
    ASSERT_TRUE(holder->execute("PRAGMA locking_mode = EXCLUSIVE"));
    ASSERT_TRUE(holder->execute("BEGIN EXCLUSIVE"));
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
        holders.push_back(std::make_unique<host::Sqlite>(folder.filePath(name)));
        ASSERT_TRUE(holders.back()->execute("PRAGMA locking_mode = EXCLUSIVE"));
        ASSERT_TRUE(holders.back()->execute("BEGIN EXCLUSIVE"));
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
