/*
 * Checks what the application sends to the transponder, the watch alarm and the voyage recorder.
 * Outputs are added as sensors whose address is a temporary folder, so sentences collect in one
 * file there and pictures and lists arrive as files of their own. Tests move the application's
 * clock to reach the sending times, then wait for the results, since writing goes on in the
 * background.
 */
#include "ownship/output/DataServer.h"
#include "Bridge.h"
#include "host/sensors/SensorManager.h"
#include "platform/support/Clock.h"
#include "platform/support/SystemPaths.h"

#include <QDir>
#include <QSemaphore>
#include <QThreadPool>

namespace bridge {
namespace {

using seacommon::nmea::finishSentence;
using testing::AnyOf;
using testing::MatchesRegex;

class DataOutput : public Bridge
{
protected:
    static DataServer &server() { return *app().GetDataServer(); }
    static QDir localFolder() { return support::systemPath("/opt/qorvanta/ordane/var/screenshots"); }

    // An empty output address makes a device that can be heard but not written to. Writable
    // outputs share one folder, so sentences for different devices end up in the same file in
    // order of arrival.
    void addOutput(SensorType type, const std::string &id, bool writable = true)
    {
        const auto sensors = h.service<host::SensorManager>();
        sensors->addSensor({{type, id, id}, "", writable ? "folder:" + m_received.path().toStdString() : ""});
        sensors->open();
    }

    /// Waits until that many sentences have arrived, and gives all.
    std::vector<std::string> sentences(int count) const
    {
        const auto content = [this] { return test::readFile(m_received.filePath("sentences.nmea")); };
        EXPECT_TRUE(test::waitFor([&] { return content().count('\n') >= count; }));
        std::vector<std::string> lines;
        // The last line break is cut off first, or the split would yield an empty extra line. Each
        // line then gets its break back to match a finished sentence.
        for (const QByteArray &line : content().chopped(1).split('\n'))
            lines.push_back(line.toStdString() + '\n');
        return lines;
    }

    // Waits for at least that many files and returns all that match, sorted by name, so a caller
    // that needs an exact number must check the size itself.
    QStringList files(const QString &pattern, int count) const
    {
        const auto list = [&] { return QDir(m_received.path()).entryList({pattern}); };
        EXPECT_TRUE(test::waitFor([&] { return list().size() >= count; }));
        return list();
    }

    QTemporaryDir m_received;
};

TEST_F(DataOutput, TheTransponderGetsTheVesselsDataOnRequestAndEveryFiveMinutes)
{
    // With no transponder fitted there is nothing to write, and that does not count as a failure.
    EXPECT_TRUE(server().sendDataToAis());
    h.showPage(kSettingsPages + "AISOwnShip.qml");
    const auto canSend = [this] { return h.item("sendDataToAis").property("enabled").toBool(); };
    EXPECT_FALSE(canSend()) << "the page offers to send where nothing would be sent";
    addOutput(SensorType::Ais, "AIS");
    EXPECT_TRUE(test::waitFor(canSend));
    const std::pair<VesselSettings::Key, QVariant> vessel[] = {
        {VesselSettings::CALL_SIGN, "UBCD"},
        {VesselSettings::SHIP_NAME, "TERN"},
        {VesselSettings::SHIP_TYPE, 52},
        {VesselSettings::PEOPLE_ON_BOARD, 3},
        {VesselSettings::VESSEL_CCRP_A, 12.2},
        {VesselSettings::VESSEL_DRAUGHT_CURRENT, 3.5},
        {VesselSettings::BARGE_DRAUGHT_CURRENT, 4.1},
    };
    for (const auto &[key, value] : vessel)
        settings::set(key, value);

    EXPECT_TRUE(server().sendDataToAis());
    // The draught is the ship's own 3.5, as no barge is set yet, and the 12.2 m to the bow goes
    // out rounded up to 13.
    EXPECT_THAT(sentences(2), ElementsAre(finishSentence("$ECVSD,52,3.5,3,,,00,00,15,0"),
                                          finishSentence("$ECSSD,UBCD,TERN,13,10,3,3,1,EC")));

    settings::set(VesselSettings::BARGE_IS_EXIST, true);
    server().setTalker("EI");
    // 302 seconds is just past the five minutes, so a second pair of sentences follows the first.
    // Index 2 is the first of that pair, now with the barge's deeper 4.1 and the new talker.
    h.advance(302000);
    EXPECT_EQ(sentences(4).at(2), finishSentence("$EIVSD,52,4.1,3,,,00,00,15,0"));

    addOutput(SensorType::Ais, "RECEIVER", false);
    EXPECT_TRUE(server().sendDataToAis()) << "a receiver that can only be heard was written to";
    EXPECT_FALSE(h.logContains("written error to RECEIVER"));
}

TEST_F(DataOutput, TheTransponderGetsTheDestinationAndArrivalOfTheMonitoredRoute)
{
    // The demo needs a fresh start: the harness is stopped before its settings are wiped, so
    // nothing from the first run remains.
    h.stop();
    QDir(h.settingsDir()).removeRecursively();
    h.start({"--demo"});
    addOutput(SensorType::Ais, "AIS");
    h.advance(5000);
    h.showPage(kSettingsPages + "AISOwnShip.qml");
    h.click("sendDataToAis");

    const QStringList voyage = QString::fromStdString(sentences(2).front()).split(',');
    EXPECT_EQ(voyage.value(4), "Harbour");
    // The sentence gives a time of day without a date, so an arrival after midnight comes out
    // negative. From 23:50 to 00:25 is -84300 seconds, and adding a day makes it 2100. The
    // expected run is 3.8 / 6.5 of an hour, about 2105 seconds.
    const int secondsToGo = support::Clock::nowUtc().time().secsTo(QTime::fromString(voyage.value(5), "hhmmss.00"));
    EXPECT_NEAR((secondsToGo + 86400) % 86400, 3.8 / 6.5 * 3600, 300) << "3.8 NM at 6.5 kn";
}

TEST_F(DataOutput, TheWatchAlarmHearsOfTheOperatorAtMostEveryFifteenSeconds)
{
    addOutput(SensorType::Bnwas, "BNWAS");
    addOutput(SensorType::Bam, "BAM");
    h.advance(60000);
    // The second movement follows at once and must not be reported. The key press comes 16 seconds
    // later, past the limit, and must be. The sentence routed in between is passed on unchanged.
    h.hover({300, 300});
    h.hover({310, 310});
    h.route(Events(12), std::string("$ECHBT\r\n"));
    h.advance(16000);
    h.pressKey(Qt::Key_Shift);

    const auto report = MatchesRegex(R"(\$ECEVE,[0-9.]+,ECDIS,OPERATOR ACTION\*..\s+)");
    EXPECT_THAT(sentences(3), ElementsAre(report, "$ECHBT\r\n", report));
}

TEST_F(DataOutput, AChartListThatCouldNotBeWrittenIsSentAtTheNextSlot)
{
    const QString folder = localFolder().path();
    localFolder().removeRecursively();
    // A plain file at the folder's path keeps the folder from being made, so writing the list
    // fails until the file is removed.
    test::writeFile(folder, "a file in the folder's way");
    addOutput(SensorType::Vdr, "VDR");
    h.advance(16000);
    EXPECT_TRUE(h.logContains("failed to write the charts-used file"));

    QFile::remove(folder);
    h.advance(1000);
    EXPECT_EQ(files("*.txt", 1).size(), 1);
}

TEST_F(DataOutput, APictureStillBeingWrittenHoldsItsSlot)
{
    addOutput(SensorType::Vdr, "VDR");
    h.advance(1000);
    files("*.png", 1);
    // Counted after the first picture has arrived, so the difference below covers just the slots
    // that pass while the workers are held.
    const qsizetype slotsBefore = h.log().filter("VDR sent").size();

    // Every worker is kept busy, so the next slot's picture waits to be written while the seconds go by.
    QThreadPool &workers = *QThreadPool::globalInstance();
    QSemaphore held;
    QSemaphore running;
    for (int i = 0; i < workers.maxThreadCount(); ++i) {
        workers.start(QRunnable::create([&] {
            running.release();
            held.tryAcquire(1, 60000);
        }));
    }
    // The clock may move only once all workers are known to be busy, or a free one could write the
    // picture straight away.
    ASSERT_TRUE(running.tryAcquire(workers.maxThreadCount(), 10000));
    // 20 seconds is longer than the 15 between slots, so a slot falls due while the earlier
    // picture is still waiting. It must not be sent on its own.
    support::Clock::advance(20000);
    held.release(workers.maxThreadCount());
    test::settle();

    const QStringList names = files("*.png", 2);
    EXPECT_EQ(h.log().filter("VDR sent").size() - slotsBefore, 1);
    // A chart list and its picture share a name apart from the ending, so a list without its
    // picture would show here.
    for (const QString &list : files("*.txt", 1))
        EXPECT_THAT(names, Contains(list.chopped(4) + ".png")) << qPrintable(list);
}

TEST_F(DataOutput, TheRecorderGetsTheScreenAtItsSlotsAndNoFilesPileUp)
{
    settings::set(settings::SensorSettings::VDR_IMAGE_FORMAT, 2);
    test::writeFile(localFolder().filePath("mark.png"), "an event mark's picture");
    h.advance(3000);
    support::Clock::setNow(QDateTime({2024, 3, 7}, {12, 0, 0}, Qt::UTC));
    addOutput(SensorType::Vdr, "VDR");

    // The first image is taken at once, since the clock was set back. Time passes only as fast as images arrive.
    int images = 0;
    // From 12:00:00 the steps lead to seconds 1, 8, 23, 38 and so on. Waiting for each header
    // before the next step matters, because a picture still being written would hold up the
    // following slot.
    for (const int seconds : {1, 7, 15, 15, 15, 15, 15, 15, 15}) {
        h.advance(seconds * 1000);
        files("*.bmp.header", ++images);
    }
    const QStringList names = files("*.bmp", images);
    // The first picture is left out, as it was taken off the slots. The others may carry the
    // slot's second or the one after: 23 % 15 = 8.
    for (const QString &name : names.mid(1))
        EXPECT_THAT(QTime::fromString(name.section(',', 1, 1), "hhmmss").second() % 15, AnyOf(8, 9))
            << qPrintable(name);
    EXPECT_EQ(QImage(m_received.filePath(names.last())).size(), h.window()->size());
    EXPECT_TRUE(test::readFile(m_received.filePath(names.last() + ".header")).endsWith("Active: yes\r\n"));
    const QStringList chartLists = files("*.txt", 1);
    ASSERT_EQ(chartLists.size(), 1);
    EXPECT_TRUE(test::readFile(m_received.filePath(chartLists[0])).startsWith("identifier=VDRI\r\n"));
    // The one file beyond the limit is the event mark's picture, which the clearing must leave
    // alone.
    EXPECT_EQ(localFolder().entryList(QDir::Files).size(), int(DataServer::kMaxPendingTransfers) + 1);

    // A real status from this run is turned into a failure, so the alert is raised for the
    // recorder actually in use.
    auto status = std::any_cast<SensorWriteStatus>(h.events(Events::SensorWriteStatus).back());
    status.success = false;
    h.route(Events::SensorWriteStatus, status);
    EXPECT_TRUE(isRaised("lostVDR", 3002));

    const QDir local = localFolder();
    h.stop();
    EXPECT_THAT(local.entryList(QDir::Files), ElementsAre("mark.png"));
}

} // namespace
} // namespace bridge
