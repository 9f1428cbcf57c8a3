#include "host/sensors/Sentence.h"
#include "host/sensors/SentenceBacklog.h"
#include "host/sensors/ports/ReplayPort.h"
#include "platform/framework/StoreWrites.h"
#include "platform/nmea/NmeaSentences.h"
#include "sensors/SensorRig.h"

#include <QElapsedTimer>
#include <QThread>

#include <QDir>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>

namespace test {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

/// Calls `send` with a fix until the ship is there.
bool moves(SensorRig &rig, double latitude, const std::function<void(const QByteArray &)> &send)
{
    return waitFor([&] {
        send(QByteArray::fromStdString(fixAt(latitude, 0)));
        return std::ranges::count(rig.take<GnssLatLon>(), latitude, &GnssLatLon::latitude) > 0;
    });
}

template <class Payload>
Payload awaitEvent(SensorRig &rig, Events id)
{
    std::vector<Payload> payloads;
    EXPECT_TRUE(waitFor([&] { return !(payloads = rig.events.take<Payload>(id)).empty(); }));
    return payloads.at(0);
}

TEST(Ports, UdpTakesSplitAndUnterminatedSentencesAndItsTimeIsLive)
{
    const quint16 port = test::freeUdpPort();
    SensorRig rig({QString("udp:%1").arg(port)});
    QUdpSocket socket;
    const auto send = [&](const QByteArray &bytes) { socket.writeDatagram(bytes, QHostAddress::LocalHost, port); };

    EXPECT_TRUE(moves(rig, 1, [&](const QByteArray &fix) { send(fix.trimmed()); }));
    EXPECT_TRUE(moves(rig, 2, [&](const QByteArray &fix) {
        send(fix.left(20));
        send(fix.mid(20));
    }));

    for (const auto &[prefix, isLive] : {std::pair("", true), {"1452468552.938 ", false}}) {
        send(prefix + QByteArray("$GPZDA,130711,01,06,2011,01,00*49\r\n"));
        std::vector<GnssDatetime> times;
        ASSERT_TRUE(waitFor([&] { return !(times = rig.take<GnssDatetime>()).empty(); }));
        EXPECT_EQ(times[0].isLive, isLive);
    }
}

TEST(Ports, TcpConnectsAgainAfterTheServerHangsUp)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    SensorRig rig({QString("tcp:127.0.0.1:%1").arg(server.serverPort())});
    for (const double latitude : {1, 2}) {
        ASSERT_TRUE(waitFor([&] { return server.hasPendingConnections(); }));
        QTcpSocket *client = server.nextPendingConnection();
        EXPECT_TRUE(moves(rig, latitude, [&](const QByteArray &fix) { client->write(fix); }));
        client->abort();
    }
}

TEST(Ports, ASerialDeviceMayBePluggedInLateAndAgain)
{
    const QTemporaryDir devices;
    const QString device = devices.filePath("ttyGPS");
    SensorRig rig({"serial:" + device + ":4800"});
    for (const double latitude : {1, 2}) {
        const int descriptor = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        QFile terminal;
        ASSERT_TRUE(terminal.open(descriptor, QFile::WriteOnly | QFile::Unbuffered, QFile::AutoCloseHandle));
        ASSERT_EQ(unlockpt(descriptor), 0);
        ASSERT_TRUE(QFile::link(ptsname(descriptor), device));
        EXPECT_TRUE(moves(rig, latitude, [&](const QByteArray &fix) { terminal.write(fix); }));
        QFile::remove(device);
    }
}

// A flood while the GUI thread is busy elsewhere: the test sends and takes nothing until it has finished.
TEST(Flood, OverUdpOnlyTheNewestFixesGetThroughAndTheDropIsReported)
{
    constexpr int kFloodFixes = 20'000;
    const quint16 port = test::freeUdpPort();
    SensorRig rig({QString("udp:%1").arg(port)});
    std::atomic<int> logged = 0;
    rig.manager->setRawDataObserver([&](const SensorConfig &, bool, const SensorData &) { ++logged; });
    QUdpSocket socket;
    const auto send = [&](const QByteArray &bytes) { socket.writeDatagram(bytes, QHostAddress::LocalHost, port); };
    ASSERT_TRUE(moves(rig, 1, send));
    rig.events.take<SensorTrouble>(Events::SensorTroubleAdded);
    logged = 0;

    for (int i = 0; i < kFloodFixes; ++i)
        send(QByteArray::fromStdString(fixAt(10 + i * 1e-4, 0)));
    std::vector<GnssLatLon> fixes;
    ASSERT_TRUE(waitFor([&] {
        send(QByteArray::fromStdString(fixAt(20, 0)));
        std::ranges::move(rig.take<GnssLatLon>(), std::back_inserter(fixes));
        return !fixes.empty() && fixes.back().latitude == 20;
    }));

    EXPECT_LT(fixes.size(), kFloodFixes / 20) << "the GUI thread has to take every fix";
    EXPECT_LT(logged, kFloodFixes / 20) << "the raw-sentence log keeps every fix";
    EXPECT_THAT(rig.events.take<SensorTrouble>(Events::SensorTroubleAdded),
                testing::Contains(
                    SensorTrouble{"GPS1", SensorTrouble::Kind::UnreliableSentence, SensorDatatype::Unknown, "GLL"}));

    // The window says so in a message of its own, until the source has sent no more than can be taken for a while.
    const std::string source = QString("udp:%1").arg(port).toStdString();
    const auto takeNotices = [&] {
        auto notices = rig.events.take<StoreWrites>(Events::StoreWrites);
        std::erase_if(notices, [](const StoreWrites &writes) { return !writes.isStandalone; });
        return notices;
    };
    support::Clock::advance(1000);
    auto notices = takeNotices();
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_EQ(notices[0].error, source + ": sentences dropped: the source sends faster than they can be taken");
    support::Clock::advance(5000);
    EXPECT_THAT(takeNotices(), testing::IsEmpty());
    support::Clock::advance(6000);
    notices = takeNotices();
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_EQ(notices[0].error, "");
    EXPECT_EQ(notices[0].source, "sensors " + source);
}

/// Writes the messages again and again straight to a descriptor that takes what it can, until it has taken nothing for
/// half a second or has taken `mostBytes`; gives how much it took.
qint64 writeUntilRefused(int descriptor, const QByteArray &messages, qint64 mostBytes)
{
    qint64 accepted = 0;
    QElapsedTimer refused;
    while (accepted < mostBytes && !(refused.isValid() && refused.hasExpired(500))) {
        const qint64 offset = accepted % messages.size();
        const auto written = ::write(descriptor, messages.constData() + offset, std::size_t(messages.size() - offset));
        if (written > 0) {
            accepted += written;
            refused.invalidate();
        } else if (!refused.isValid()) {
            refused.start();
        } else {
            QThread::msleep(1);
        }
    }
    return accepted;
}

/// A stream port that the GUI thread does not empty makes its sender wait, and loses nothing of what it held back.
void expectHeldBackAndWhole(SensorRig &rig, int descriptor, const std::function<void(const QByteArray &)> &send)
{
    const QByteArray first = "!AIVDM,2,1,1,A,55?MbV02;H;s<HtKR20EHE:0@T4@Dn2222222216L961O5Gf0NSQEp6ClRp8,0*1C\r\n";
    const QByteArray second = "!AIVDM,2,2,1,A,88888888880,2*25\r\n";
    const QByteArray messages = (first + second).repeated(500);
    ASSERT_TRUE(moves(rig, 1, send));
    rig.take<AisTargetSentence>();

    const qint64 accepted = writeUntilRefused(descriptor, messages, 20'000'000);
    EXPECT_LT(accepted, 2'000'000) << "the port reads on, however many sentences wait for the GUI thread";

    const int sentences = int(accepted / messages.size() * 1000);
    const std::string firstText = first.trimmed().toStdString();
    int received = 0;
    std::string last;
    ASSERT_TRUE(waitFor([&] {
        for (const auto &target : rig.take<AisTargetSentence>()) {
            EXPECT_NE(target.sentence == firstText, last == firstText) << received;
            last = target.sentence;
            ++received;
        }
        return received >= sentences;
    }));
    EXPECT_TRUE(moves(rig, 2, send)) << "the port reads again";
}

TEST(Flood, OverTcpTheSenderIsHeldBackAndNothingIsLost)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    SensorRig rig({QString("tcp:127.0.0.1:%1").arg(server.serverPort())});
    ASSERT_TRUE(waitFor([&] { return server.hasPendingConnections(); }));
    QTcpSocket *client = server.nextPendingConnection();
    const int descriptor = int(client->socketDescriptor());
    const int sendBufferBytes = 32 * 1024;
    setsockopt(descriptor, SOL_SOCKET, SO_SNDBUF, &sendBufferBytes, sizeof sendBufferBytes);
    expectHeldBackAndWhole(rig, descriptor, [&](const QByteArray &fix) {
        client->write(fix);
        client->waitForBytesWritten();
    });
}

TEST(Flood, OverASerialLineTheSenderIsHeldBackAndNothingIsLost)
{
    const QTemporaryDir devices;
    const QString device = devices.filePath("ttyAIS");
    const int descriptor = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_EQ(unlockpt(descriptor), 0);
    ASSERT_TRUE(QFile::link(ptsname(descriptor), device));
    SensorRig rig({"serial:" + device + ":38400"});
    // A fix that finds the line full is cut or refused, and the next one comes.
    expectHeldBackAndWhole(rig, descriptor, [&](const QByteArray &fix) {
        [[maybe_unused]] const auto written = ::write(descriptor, fix.constData(), std::size_t(fix.size()));
    });
    close(descriptor);
}

/// A flood on one port leaves the others their turn: the ports share a thread.
TEST(Flood, OverUdpLeavesTheOtherPortsTheirTurn)
{
    const quint16 floodedPort = test::freeUdpPort();
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    SensorRig rig({QString("udp:%1").arg(floodedPort), QString("tcp:127.0.0.1:%1").arg(server.serverPort())});
    ASSERT_TRUE(waitFor([&] { return server.hasPendingConnections(); }));
    QTcpSocket *client = server.nextPendingConnection();

    const std::string heading = finishSentence("$HEHDT,90.0,T");
    const auto flooding = [&](const std::stop_token &stop) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(floodedPort);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!stop.stop_requested() && std::chrono::steady_clock::now() < end)
            sendto(socket, heading.data(), heading.size(), 0, reinterpret_cast<sockaddr *>(&address), sizeof address);
        close(socket);
    };
    // More senders than the port can read.
    std::vector<std::jthread> senders;
    for (int i = 0; i < 4; ++i)
        senders.emplace_back(flooding);
    ASSERT_TRUE(waitFor([&] { return !rig.take<CompassHeading>().empty(); }));

    QElapsedTimer sinceFix;
    sinceFix.start();
    EXPECT_TRUE(moves(rig, 1, [&](const QByteArray &fix) {
        client->write(fix);
        client->waitForBytesWritten();
    }));
    EXPECT_LT(sinceFix.elapsed(), 2000);
}

TEST(Flood, ASentenceMakesOnlyOneOfItsOwnKindNeedless)
{
    const auto kind = [](const std::string &line) {
        const auto sentence = host::Sentence::parse(line);
        const bool isAis = line.starts_with('!');
        return host::sentenceKind(*sentence, isAis ? SensorDatatype::AisTarget : SensorDatatype::LatLon);
    };
    const std::string classA = "!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A";
    EXPECT_EQ(kind(classA), kind("!AIVDM,1,1,,B,35RTgt0PAso;90TKcjM8h6g208CQ,0*00"));
    EXPECT_NE(kind(classA), kind("!AIVDM,1,1,,A,15RTgu0PAso;90TKcjM8h6g208CQ,0*00")) << "another station";
    EXPECT_NE(kind(classA), kind("!AIVDM,1,1,,A,55RTgt0PAso;90TKcjM8h6g208CQ,0*00")) << "another purpose";
    EXPECT_NE(kind("!AIVDM,1,1,,A,H5RTgt0PAso;90TKcjM8h6g208CQ,0*00"),
              kind("!AIVDM,1,1,,A,H5RTgt4PAso;90TKcjM8h6g208CQ,0*00"))
        << "the two halves of a static report";
    for (const std::string &alone :
         {"!AIVDM,2,1,1,A,55?MbV02;H;s<HtKR20EHE:0@T4@Dn22222222,0*00", "!AIVDM,1,1,,A,1,0*00"})
        EXPECT_EQ(kind(alone), "") << alone;
    EXPECT_EQ(kind("$GPGLL,0100.00,N,00000.00,E,120000,A,A*00"), "GPGLL");

    // Each of these says what the other does not.
    const std::pair<std::string, std::string> kOthers[] = {
        {"$WIMWV,45.0,R,10.0,N,A*00", "$WIMWV,50.0,T,8.0,N,A*00"},
        {"\\s:GPS01*00\\$GPGLL,0100.00,N,00000.00,E,120000,A,A*00",
         "\\s:GPS02*00\\$GPGLL,0100.00,N,00000.00,E,120000,A,A*00"},
    };
    for (const auto &[one, other] : kOthers)
        EXPECT_NE(kind(one), kind(other)) << one;
    // A safety text, a binary message, an acknowledgement: a later one of the same station never replaces them.
    for (const std::string &message :
         {"!AIVDM,1,1,,A,>5RTgt0PAso;90TKcjM8h6g208CQ,0*00", "!AIVDM,1,1,,A,85RTgt0PAso;90TKcjM8h6g208CQ,0*00",
          "!AIVDM,1,1,,A,<5RTgt0PAso;90TKcjM8h6g208CQ,0*00", "!AIVDM,1,1,,A,75RTgt0PAso;90TKcjM8h6g208CQ,0*00",
          "!AIVDM,1,1,,A,65RTgt0PAso;90TKcjM8h6g208CQ,0*00"})
        EXPECT_EQ(kind(message), "") << message;
    EXPECT_NE(kind("!AIVDM,1,1,,A,45RTgt0PAso;90TKcjM8h6g208CQ,0*00"), "") << "a base station's report";
    const auto track = host::Sentence::parse("$RATTM,02,1.43,170.5,T,0.16,264.4,T,1.42,36.9,N,,T,,,M*2A");
    EXPECT_EQ(host::sentenceKind(*track, SensorDatatype::ArpaTtm), "") << "each target's message tells its own";
}

// However full the backlog, no part of a message of several is taken without the parts before it.
TEST(Flood, AMessageOfSeveralPartsGoesWhole)
{
    const auto entry = [](const std::string &line) {
        const auto sentence = host::Sentence::parse(line);
        return host::SentenceBacklog::Entry{.part = host::sentencePart(*sentence), .formatter = line};
    };
    const std::string first = "!AIVDM,2,1,3,A,55?MbV02;H;s<HtKR20EHE:0@T4@Dn2222222216L961O5Gf0NSQEp6ClRp8,0*00";
    const std::string second = "!AIVDM,2,2,3,A,88888888880,2*00";
    const std::string other = "!AIVDM,2,2,3,A,00000000000,2*00"; // the second part of another station's message
    const std::string single = "!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A";

    host::SentenceBacklog backlog;
    backlog.add(entry(first));
    for (std::size_t i = 1; i < host::SentenceBacklog::kCapacity; ++i)
        backlog.add(entry(single));
    backlog.add(entry(second)); // the first part gives way for it, and it goes too
    backlog.add(entry(other));
    std::vector<std::string> taken;
    for (const auto &waiting : backlog.take(host::SentenceBacklog::kCapacity))
        taken.push_back(waiting.formatter);
    EXPECT_EQ(std::ranges::count(taken, second), 0);
    EXPECT_EQ(std::ranges::count(taken, other), 0) << "no part comes alone";
    EXPECT_EQ(std::ranges::count(taken, single), int(host::SentenceBacklog::kCapacity) - 1);

    backlog.add(entry(first));
    backlog.add(entry(second));
    taken.clear();
    for (const auto &waiting : backlog.take(2))
        taken.push_back(waiting.formatter);
    EXPECT_THAT(taken, ElementsAre(first, second)) << "the next message of that number is whole";

    // Its first part gives way while the first part of the next message of that number waits.
    backlog.add(entry(first));
    for (std::size_t i = 1; i < host::SentenceBacklog::kCapacity - 1; ++i)
        backlog.add(entry(single));
    backlog.add(entry(first));
    backlog.add(entry(second));
    taken.clear();
    for (const auto &waiting : backlog.take(host::SentenceBacklog::kCapacity))
        taken.push_back(waiting.formatter);
    EXPECT_THAT(std::vector(taken.end() - 2, taken.end()), ElementsAre(first, second));
}

TEST(Replay, KeepsTheRecordingsPace)
{
    const auto delays = [](const Texts &lines) {
        host::ReplayPace pace;
        std::vector<std::int64_t> delays;
        for (const std::string &line : lines)
            delays.push_back(pace.delayMs(line));
        return delays;
    };
    const std::string hdt = "$HEHDT,1.0,T";
    EXPECT_THAT(delays({hdt, "# comment", hdt}), ElementsAre(20, 0, 20));
    EXPECT_THAT(
        delays({"1452468552.938 " + hdt, "1452468553.188 " + hdt, "1452468553.000 " + hdt, "1452469999 " + hdt}),
        ElementsAre(0, 250, 0, 5000));
    EXPECT_THAT(delays({"2014-08-01T00:00:00.285000Z " + hdt, "2014-08-01T00:00:00.402000Z " + hdt}),
                ElementsAre(0, 117));
    EXPECT_THAT(delays({"\\s:r,c:1418169601*00\\" + hdt, "\\c:1418169603*00\\" + hdt}), ElementsAre(0, 2000));
    EXPECT_THAT(delays({"$GPZDA,235958,", hdt, "$GPZDA,235959,", "$GPZDA,000000,", "$GPZDA,000001,"}),
                ElementsAre(0, 0, 1000, 0, 1000));
}

TEST(Replay, PlaysToTheLastLineAndItsTimeIsNotLive)
{
    const QTemporaryDir folder;
    writeFile(folder.filePath("log"), QByteArray(3000, 'x') + "\r\n\r\n$GPZDA,130711,01,06,2011,01,00*49");
    SensorRig rig({"file:" + folder.filePath("log")});
    const auto event = awaitEvent<SensorDataEvent>(rig, Events::SensorData);
    EXPECT_FALSE(dynamic_cast<GnssDatetime &>(*event.data).isLive);
}

TEST(Outputs, SentencesAndFilesArriveAndReportLater)
{
    QUdpSocket equipment;
    ASSERT_TRUE(equipment.bind(QHostAddress(QHostAddress::LocalHost)));
    QTemporaryDir recorder;
    SensorRig rig({"a"}, QString(R"({"sensors": [{"id": "Watch", "type": "bnwas", "output": "udp:127.0.0.1:%1"},
                                                 {"id": "VDR", "type": "vdr", "output": "folder:%2"}]})")
                             .arg(equipment.localPort())
                             .arg(recorder.path()));
    const std::string picture = rig.folder.filePath("shot.png").toStdString();
    writeFile(picture.c_str(), "picture");
    const WriteOptions asFile{{WriteOption::IsFile, true}, {WriteOption::HeaderLines, Texts{"VDRI/1.0\r\n"}}};
    const auto succeeds = [&](std::uint64_t id) {
        const auto status = awaitEvent<SensorWriteStatus>(rig, Events::SensorWriteStatus);
        EXPECT_TRUE(id != 0 && status.messageId == id);
        return status.success;
    };

    EXPECT_TRUE(succeeds(rig.manager->writeData("Watch", "$ECEVE,\r\n")));
    ASSERT_TRUE(waitFor([&] { return equipment.hasPendingDatagrams(); }));
    EXPECT_EQ(equipment.receiveDatagram().data(), "$ECEVE,\r\n");

    EXPECT_TRUE(succeeds(rig.manager->writeData("VDR", picture, asFile)));
    EXPECT_EQ(readFile(recorder.filePath("shot.png")), "picture");
    EXPECT_EQ(readFile(recorder.filePath("shot.png.header")), "VDRI/1.0\r\n");
    recorder.remove();
    EXPECT_FALSE(succeeds(rig.manager->writeData("VDR", picture, asFile)));

    rig.feed("!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A");
    EXPECT_EQ(rig.manager->writeData("AIS1", "$ECSSD,\r\n"), 0);
    EXPECT_EQ(rig.manager->writeData("nobody", "$ECSSD,\r\n"), 0);
    EXPECT_EQ(rig.manager->writeData("Watch", picture, asFile), 0);
    EXPECT_EQ(rig.manager->writeData("VDR", picture + ".missing", asFile), 0);
}

TEST(RouteSensor, CarriesAFileAndItsSentenceToTheOtherStation)
{
    const QTemporaryDir bridge;
    const QString setup = R"({"sfi": "%1", "sensors": [{"id": "Routes", "type": "route", "source": "exchange:%2"}]})";
    SensorRig sender({}, setup.arg("EI0001", bridge.path())), receiver({}, setup.arg("EI0002", bridge.path()));
    awaitEvent<std::string>(receiver, Events::PortConnectionStatus);
    const QString route = sender.folder.filePath("Route.rtzp");
    writeFile(route, QByteArray("PK\0\xff", 4));
    const auto sendFile = [&](const std::string &sfi) {
        sender.manager->writeData("Routes", route.toStdString(),
                                  {{WriteOption::IsFile, true},
                                   {WriteOption::Destinations, Texts{sfi}},
                                   {WriteOption::ContentType, std::string("application/zip")}});
        return awaitEvent<SensorWriteStatus>(sender, Events::SensorWriteStatus);
    };
    EXPECT_FALSE(sendFile("EI0009").success);
    EXPECT_FALSE(sendFile("EI0002/..").success);

    const auto blockId = getMEIProperty<std::uint32_t>(sendFile("EI0002").meiProperties, MEIProperty::BlockId);
    const auto file = *awaitEvent<SensorBinaryDataEvent>(receiver, Events::SensorBinaryData).data;
    EXPECT_EQ(readFile(file.path.c_str()), readFile(route));
    EXPECT_EQ(getMEIProperty<std::uint32_t>(file.meiProperties, MEIProperty::BlockId), blockId);
    EXPECT_EQ(getMEIProperty<std::string>(file.meiProperties, MEIProperty::ContentType), "application/zip");
    EXPECT_EQ(getMEIProperty<std::string>(file.meiProperties, MEIProperty::SourceSfi), "EI0001");

    seacommon::nmea::data::NmeaRRT report;
    report.prefix = "$EI";
    report.routeName = " Из Санкт-Петербурга, через Кронштадт*, в Выборг! ";
    report.intendedAppStatus = seacommon::nmea::data::NmeaRRT::IntendedAppStatus::Pending;
    sender.manager->writeData(
        "Routes", report.serialize(),
        {{WriteOption::Destinations, Texts{"EI0002"}}, {WriteOption::BlockReference, std::string("N7")}});
    const auto event = awaitEvent<SensorDataEvent>(receiver, Events::SensorData);
    const auto &received = dynamic_cast<RouteSentenceRRT &>(*event.data);
    EXPECT_EQ(received.routeName, report.routeName);
    EXPECT_EQ(received.intendedAppStatus, 'P');
    EXPECT_EQ(getMEIProperty<std::string>(received.meiProperties, MEIProperty::BlockReference), "N7");
    EXPECT_EQ(getMEIProperty<std::string>(received.meiProperties, MEIProperty::SourceSfi), "EI0001");
}

} // namespace
} // namespace test
