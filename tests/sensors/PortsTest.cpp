#include "host/sensors/Sentence.h"
#include "host/sensors/SentenceBacklog.h"
#include "host/sensors/ports/Port.h"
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

#include <atomic>
#include <bitset>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <netinet/in.h>
#include <set>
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

/// The notices that the window shows of its own, since the last call.
std::vector<StoreWrites> takeNotices(SensorRig &rig)
{
    auto notices = rig.events.take<StoreWrites>(Events::StoreWrites);
    std::erase_if(notices, [](const StoreWrites &writes) { return !writes.isStandalone; });
    return notices;
}

/// What the raw-sentence log sees, in order.
class SentenceLog
{
public:
    explicit SentenceLog(SensorRig &rig)
    {
        rig.manager->setRawDataObserver([this](const SensorConfig &, bool, const SensorData &data, bool) {
            const std::lock_guard lock(m_mutex);
            m_sentences.push_back(data.sentence);
        });
    }

    Texts take()
    {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_sentences, {});
    }

private:
    std::mutex m_mutex;
    Texts m_sentences;
};

/// The sentence with its checksum, without a line end.
std::string sentenceOf(const std::string &text)
{
    const std::string sentence = finishSentence(text);
    return sentence.substr(0, sentence.find_first_of("\r\n"));
}

/// A report of class A of the station with that MMSI, which says nothing else; the salt tells two of them apart.
std::string reportOf(std::uint32_t mmsi, int salt = 0, int type = 1)
{
    const std::string bits = std::bitset<6>(std::size_t(type)).to_string() + "00" + std::bitset<30>(mmsi).to_string() +
                             std::bitset<12>(std::size_t(salt)).to_string() + std::string(120, '0');
    std::string payload;
    for (std::size_t at = 0; at + 6 <= bits.size(); at += 6) {
        const auto value = char(std::stoi(bits.substr(at, 6), nullptr, 2));
        payload += char(value < 40 ? value + 48 : value + 56);
    }
    return sentenceOf("!AIVDM,1,1,,A," + payload + ",0");
}

/// A distress call of the station with that MMSI, and the expansion that gives its position's fractions of a minute.
std::pair<std::string, std::string> distressCallOf(std::uint32_t mmsi)
{
    const std::string address = std::to_string(mmsi) + "0";
    return {sentenceOf("$CDDSC,12," + address + ",12,06,00,1423108312,2019,,,S,E"),
            sentenceOf("$CDDSE,1,1,A," + address + ",00,45894494")};
}

const std::string kStaticFirst = "!AIVDM,2,1,1,A,55?MbV02;H;s<HtKR20EHE:0@T4@Dn2222222216L961O5Gf0NSQEp6ClRp8,0*1C";
const std::string kStaticSecond = "!AIVDM,2,2,1,A,88888888880,2*25";

// A flood while the GUI thread is busy elsewhere: the test sends and takes nothing until it has finished.
TEST(Flood, OverUdpTheNewestFixGetsThroughAndTheDropIsNotTheSensorsFault)
{
    constexpr int kFloodFixes = 10'000;
    const quint16 port = test::freeUdpPort();
    SensorRig rig({QString("udp:%1").arg(port)});
    SentenceLog log(rig);
    QUdpSocket socket;
    const auto send = [&](const std::string &text) {
        socket.writeDatagram(QByteArray::fromStdString(text), QHostAddress::LocalHost, port);
    };
    ASSERT_TRUE(moves(rig, 1, [&](const QByteArray &fix) { send(fix.toStdString()); }));
    rig.events.take<SensorTrouble>(Events::SensorTroubleAdded);

    // Messages that each tell something of their own, between two bursts of fixes, all arrive whole.
    const Texts ownMessages = {kStaticFirst, kStaticSecond, "$CDDSC,20,3381581370,00,21,26,1423108312,1902,,,B,E*7B",
                               "!AIVDM,1,1,,A,75RTgt0PAso;90TKcjM8h6g208CQ,0*4C"};
    for (int burst = 0; burst < 2; ++burst) {
        // At a pace that the port keeps up with, however little the system holds for it, as what the system drops is
        // lost; nothing takes them meanwhile.
        for (int i = 0; i < kFloodFixes; ++i) {
            send(fixAt(10 + i * 1e-4, 0));
            if (i % 200 == 199)
                QThread::msleep(20);
        }
        QThread::msleep(100);
        if (burst == 0)
            std::ranges::for_each(ownMessages, send);
    }
    std::vector<GnssLatLon> fixes;
    ASSERT_TRUE(waitFor([&] {
        send(fixAt(20, 0));
        std::ranges::move(rig.take<GnssLatLon>(), std::back_inserter(fixes));
        return !fixes.empty() && fixes.back().latitude == 20;
    }));
    EXPECT_LE(fixes.size(), host::SentenceBacklog::kCapacity + 1) << "what waits for the window is bounded";
    Texts logged = log.take();
    std::erase_if(logged, [&](const std::string &text) { return !std::ranges::count(ownMessages, text); });
    EXPECT_EQ(logged, ownMessages);

    EXPECT_THAT(
        rig.events.take<SensorTrouble>(Events::SensorTroubleAdded),
        testing::Not(testing::Contains(testing::Field(&SensorTrouble::kind, SensorTrouble::Kind::UnreliableSentence))));
    // The window says so in a message of its own, until the source has sent no more than can be taken for a while.
    const std::string source = QString("udp:%1").arg(port).toStdString();
    support::Clock::advance(1000);
    auto notices = takeNotices(rig);
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_EQ(notices[0].error, source + ": sentences dropped: they came faster than the window can take them, and "
                                         "the newest of each kind was kept");
    support::Clock::advance(5000);
    EXPECT_THAT(takeNotices(rig), testing::IsEmpty());
    support::Clock::advance(6000);
    notices = takeNotices(rig);
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_EQ(notices[0].error, "");
    EXPECT_EQ(notices[0].source, "sensors " + source);
}

// A multiplexer sends a second's sentences at once: the system keeps them for the port until it is read.
TEST(Flood, OverUdpABurstOfMessagesArrivesWhole)
{
    if (test::kIsSanitized)
        GTEST_SKIP() << "whether a port keeps up in real time says nothing under the sanitizers";
    constexpr int kMessages = 3000;
    std::ifstream limit("/proc/sys/net/core/rmem_max");
    int mostBytes = 0;
    if (!(limit >> mostBytes) || mostBytes < 1024 * 1024)
        GTEST_SKIP() << "the system grants no receive buffer that holds a burst";
    const quint16 port = test::freeUdpPort();
    SensorRig rig({QString("udp:%1").arg(port)});
    SentenceLog log(rig);
    QUdpSocket socket;
    ASSERT_TRUE(
        moves(rig, 1, [&](const QByteArray &fix) { socket.writeDatagram(fix, QHostAddress::LocalHost, port); }));

    // Acknowledgements, each of its own.
    std::vector<std::string> messages;
    const std::string digits = "0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVW";
    for (int i = 0; i < kMessages; ++i) {
        std::string payload = "75RTgt0PAso;90TKcjM8h6g208CQ";
        for (std::size_t at = 12, rest = std::size_t(i); at >= 10; --at, rest /= 40)
            payload[at] = digits[rest % 40];
        messages.push_back(finishSentence("!AIVDM,1,1,,A," + payload + ",0"));
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int sender = ::socket(AF_INET, SOCK_DGRAM, 0);
    log.take();
    for (const std::string &message : messages)
        sendto(sender, message.data(), message.size(), 0, reinterpret_cast<sockaddr *>(&address), sizeof address);
    close(sender);

    std::size_t arrived = 0;
    EXPECT_TRUE(waitFor([&] { return (arrived += log.take().size()) >= std::size_t(kMessages); }, 5000))
        << arrived << " arrived";
}

/// Sends each datagram to the port on this machine at once, as fast as the system takes them; gives how long it took.
qint64 sendBurst(quint16 port, const Texts &datagrams)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int sender = ::socket(AF_INET, SOCK_DGRAM, 0);
    QElapsedTimer elapsed;
    elapsed.start();
    for (const std::string &datagram : datagrams)
        sendto(sender, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr *>(&address), sizeof address);
    const qint64 tookMs = elapsed.elapsed();
    close(sender);
    return tookMs;
}

// A coast feed's burst, as its 10,000 datagrams at once: a few stations' reports again and again, and many stations
// that report once. The system holds the burst until the port has read it, so that each station arrives.
TEST(Flood, OverUdpACoastFeedsBurstLosesNoStation)
{
    if (test::kIsSanitized)
        GTEST_SKIP() << "whether a port keeps up in real time says nothing under the sanitizers";
    std::ifstream limit("/proc/sys/net/core/rmem_max");
    int mostBytes = 0;
    if (!(limit >> mostBytes) || mostBytes < 4 * 1024 * 1024)
        GTEST_SKIP() << "the system grants no receive buffer that holds such a burst";
    const quint16 port = test::freeUdpPort();
    SensorRig rig({QString("udp:%1").arg(port)});
    SentenceLog log(rig);
    QUdpSocket socket;
    ASSERT_TRUE(
        moves(rig, 1, [&](const QByteArray &fix) { socket.writeDatagram(fix, QHostAddress::LocalHost, port); }));
    rig.events.take<StoreWrites>(Events::StoreWrites);

    Texts burst;
    std::set<std::string> once;
    for (int i = 0; i < 10'000; ++i) {
        burst.push_back(i % 10 == 0 ? reportOf(300000000 + std::uint32_t(i)) : reportOf(200000000 + i % 50, i));
        if (i % 10 == 0)
            once.insert(burst.back());
    }
    log.take();
    const qint64 tookMs = sendBurst(port, burst);
    std::size_t arrived = 0;
    EXPECT_TRUE(waitFor(
        [&] {
            for (const std::string &sentence : log.take())
                arrived += once.erase(sentence);
            return once.empty();
        },
        10'000))
        << arrived << " of the stations that reported once arrived, of a burst sent in " << tookMs << " ms";
    support::Clock::advance(1000);
    const auto notices = takeNotices(rig);
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_THAT(notices[0].error, testing::EndsWith("the newest of each kind was kept"));
}

// What the system drops before the port reads it is counted: the ports' thread is busy sending a burst that the system
// cannot hold.
TEST(Ports, UdpCountsTheDatagramsThatTheSystemDroppedUnread)
{
    const quint16 port = test::freeUdpPort();
    std::size_t lines = 0;
    std::uint64_t unread = 0;
    QObject owner;
    host::Port::open(*host::PortAddress::parse(QString("udp:%1").arg(port)), {},
                     {.onLine = [&](std::string_view, const MEIProperties &) { return bool(++lines); },
                      .onFile = {},
                      .onStatus = [](const QString &problem) { EXPECT_EQ(problem, ""); },
                      .onUnread = [&](std::uint64_t count) { unread += count; }},
                     &owner, "udp");
    constexpr std::size_t kDatagrams = 2000;
    const std::string datagram = std::string(16'000, ' ') + "\n" + fixAt(1, 0) + "\r\n";
    sendBurst(port, Texts(kDatagrams, datagram));
    EXPECT_TRUE(waitFor([&] { return lines + unread >= kDatagrams; })) << lines << " read, " << unread << " dropped";
    EXPECT_EQ(lines + unread, kDatagrams);
    EXPECT_GT(unread, 0U);
}

// More than the port can read, from several senders at once: the window says that some were lost, not that the newest
// of each kind was kept.
TEST(Flood, OverUdpWhatTheSystemDroppedIsLost)
{
    if (test::kIsSanitized)
        GTEST_SKIP() << "whether a port keeps up in real time says nothing under the sanitizers";
    const quint16 port = test::freeUdpPort();
    SensorRig rig({QString("udp:%1").arg(port)});
    QUdpSocket socket;
    ASSERT_TRUE(
        moves(rig, 1, [&](const QByteArray &fix) { socket.writeDatagram(fix, QHostAddress::LocalHost, port); }));
    rig.events.take<StoreWrites>(Events::StoreWrites);

    // Each is as large as a datagram may be, and holds one fix.
    const Texts datagrams(4000, std::string(60'000, ' ') + "\n" + fixAt(2, 0) + "\r\n");
    {
        std::vector<std::jthread> senders;
        for (int i = 0; i < 4; ++i)
            senders.emplace_back([&] { sendBurst(port, datagrams); });
    }
    std::vector<StoreWrites> notices;
    EXPECT_TRUE(waitFor([&] {
        support::Clock::advance(1000);
        std::ranges::move(takeNotices(rig), std::back_inserter(notices));
        return !notices.empty() && notices.back().error.ends_with("some were lost that nothing newer replaced");
    })) << (notices.empty() ? "no notice" : notices.back().error);
    EXPECT_THAT(notices.back().error, testing::HasSubstr("faster than they could be read"))
        << "the system dropped them, not the window";
}

/// Writes the messages again and again straight to a descriptor that takes what it can, until it has taken
/// `mostBytes` or has taken nothing for half a second; gives how much it took.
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

/// A stream port reads on however many sentences wait for the GUI thread, and no part of a message comes alone.
void expectReadOnAndWhole(SensorRig &rig, int descriptor, const std::function<void(const QByteArray &)> &send)
{
    const QByteArray messages = QByteArray::fromStdString(kStaticFirst + "\r\n" + kStaticSecond + "\r\n").repeated(500);
    ASSERT_TRUE(moves(rig, 1, send));
    rig.take<AisTargetSentence>();

    constexpr qint64 kFloodBytes = 8'000'000;
    EXPECT_GE(writeUntilRefused(descriptor, messages, kFloodBytes), kFloodBytes) << "the port stopped reading";
    std::string last;
    EXPECT_TRUE(moves(rig, 2, send));
    for (const auto &target : rig.take<AisTargetSentence>()) {
        EXPECT_NE(target.sentence == kStaticFirst, last == kStaticFirst) << "a part came alone";
        last = target.sentence;
    }
    EXPECT_NE(last, kStaticFirst);
}

TEST(Flood, OverTcpThePortReadsOnAndMessagesStayWhole)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    SensorRig rig({QString("tcp:127.0.0.1:%1").arg(server.serverPort())});
    ASSERT_TRUE(waitFor([&] { return server.hasPendingConnections(); }));
    QTcpSocket *client = server.nextPendingConnection();
    expectReadOnAndWhole(rig, int(client->socketDescriptor()), [&](const QByteArray &fix) {
        client->write(fix);
        client->waitForBytesWritten();
    });
}

TEST(Flood, OverASerialLineThePortReadsOnAndMessagesStayWhole)
{
    const QTemporaryDir devices;
    const QString device = devices.filePath("ttyAIS");
    const int descriptor = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_EQ(unlockpt(descriptor), 0);
    ASSERT_TRUE(QFile::link(ptsname(descriptor), device));
    SensorRig rig({"serial:" + device + ":38400"});
    // A fix that finds the line full is cut or refused, and the next one comes.
    expectReadOnAndWhole(rig, descriptor, [&](const QByteArray &fix) {
        [[maybe_unused]] const auto written = ::write(descriptor, fix.constData(), std::size_t(fix.size()));
    });
    close(descriptor);
}

/// The port reads on while the window's thread decodes what it took, however long that holds the manager's lock.
TEST(Flood, OverTcpThePortReadsOnWhileTheWindowDecodes)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    SensorRig rig({QString("tcp:127.0.0.1:%1").arg(server.serverPort())});
    ASSERT_TRUE(waitFor([&] { return server.hasPendingConnections(); }));
    const int descriptor = int(server.nextPendingConnection()->socketDescriptor());
    std::atomic<bool> isHeld = false;
    rig.manager->setRawDataObserver([&](const SensorConfig &, bool, const SensorData &, bool) {
        if (!isHeld.exchange(true))
            std::this_thread::sleep_for(std::chrono::seconds(2));
    });

    const QByteArray messages = QByteArray::fromStdString(kStaticFirst + "\r\n" + kStaticSecond + "\r\n").repeated(500);
    constexpr qint64 kFloodBytes = 8'000'000;
    qint64 accepted = 0;
    {
        std::jthread source([&] {
            while (!isHeld)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            accepted = writeUntilRefused(descriptor, messages, kFloodBytes);
        });
        const std::string fix = fixAt(1, 0);
        ASSERT_EQ(::write(descriptor, fix.data(), fix.size()), qint64(fix.size()));
        ASSERT_TRUE(waitFor([&] { return isHeld.load(); }));
    }
    EXPECT_GE(accepted, kFloodBytes) << "the port waited for the window";
}

/// A multiplexer's stream: AIS as fast as the socket takes it, and the own ship's fix every 0.1 s, numbered by its
/// latitude.
TEST(Flood, OverTcpTheOwnShipsFixPassesTheOtherSentencesOfItsStream)
{
    if (test::kIsSanitized)
        GTEST_SKIP() << "whether a port keeps up in real time says nothing under the sanitizers";
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    SensorRig rig({QString("tcp:127.0.0.1:%1").arg(server.serverPort())});
    ASSERT_TRUE(waitFor([&] { return server.hasPendingConnections(); }));
    const int descriptor = int(server.nextPendingConnection()->socketDescriptor());

    constexpr int kFixes = 40;
    constexpr auto kFixInterval = std::chrono::milliseconds(100);
    QElapsedTimer sinceStart;
    sinceStart.start();
    std::jthread multiplexer([&] {
        const QByteArray ais = QByteArray::fromStdString(kStaticFirst + "\r\n" + kStaticSecond +
                                                         "\r\n!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A\r\n")
                                   .repeated(200);
        const auto writeAll = [&](const QByteArray &bytes) {
            for (qint64 at = 0; at < bytes.size();) {
                const auto written = ::write(descriptor, bytes.constData() + at, std::size_t(bytes.size() - at));
                at += written > 0 ? written : 0;
            }
        };
        for (int fix = 1; fix <= kFixes; ++fix) {
            writeAll(QByteArray::fromStdString(fixAt(fix, 0)));
            const auto due = std::chrono::steady_clock::now() + kFixInterval;
            while (std::chrono::steady_clock::now() < due)
                writeAll(ais);
        }
    });

    std::int64_t mostLateMs = 0;
    ASSERT_TRUE(waitFor(
        [&] {
            const auto fixes = rig.take<GnssLatLon>();
            for (const GnssLatLon &fix : fixes) {
                const std::int64_t sentMs = std::int64_t(fix.latitude - 1) * 100;
                mostLateMs = std::max<std::int64_t>(mostLateMs, sinceStart.elapsed() - sentMs);
            }
            return !fixes.empty() && fixes.back().latitude == kFixes;
        },
        20'000));
    EXPECT_LT(mostLateMs, 2000) << "the fix waited behind the sentences sent before it";
}

/// A multiplexer's stream: a coast feed's reports as fast as the socket takes them, and every 0.2 s a distress call
/// with its expansion, each of a station of its own. Each reaches the raw-sentence log, the first step to its alarm,
/// within a second.
TEST(Flood, OverTcpEveryDistressCallArrivesWithinASecond)
{
    if (test::kIsSanitized)
        GTEST_SKIP() << "whether a port keeps up in real time says nothing under the sanitizers";
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    SensorRig rig({QString("tcp:127.0.0.1:%1").arg(server.serverPort())});
    ASSERT_TRUE(waitFor([&] { return server.hasPendingConnections(); }));
    const int descriptor = int(server.nextPendingConnection()->socketDescriptor());

    std::mutex mutex;
    std::vector<std::pair<std::string, qint64>> alarms;
    QElapsedTimer sinceStart;
    sinceStart.start();
    rig.manager->setRawDataObserver([&](const SensorConfig &, bool, const SensorData &data, bool) {
        if (data.dataType() == SensorDatatype::Distress || data.dataType() == SensorDatatype::DistressAdditional) {
            const std::lock_guard lock(mutex);
            alarms.emplace_back(data.sentence, sinceStart.elapsed());
        }
    });

    constexpr int kCalls = 10;
    constexpr qint64 kCallIntervalMs = 200;
    Texts sent;
    std::vector<qint64> sentMs;
    std::jthread multiplexer([&] {
        QByteArray traffic;
        for (int i = 0; i < 2000; ++i) {
            const std::string report =
                i % 3 ? reportOf(200000000 + i % 400, i) : reportOf(338000000 + std::uint32_t(i), 0, 8);
            traffic += QByteArray::fromStdString(report + "\r\n");
        }
        const auto writeAll = [&](const QByteArray &bytes) {
            for (qint64 at = 0; at < bytes.size();) {
                const auto written = ::write(descriptor, bytes.constData() + at, std::size_t(bytes.size() - at));
                at += written > 0 ? written : 0;
            }
        };
        for (int call = 0; call <= kCalls; ++call) {
            const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(kCallIntervalMs);
            while (std::chrono::steady_clock::now() < due)
                writeAll(traffic);
            if (call == kCalls)
                break;
            const auto [distress, expansion] = distressCallOf(232000000 + std::uint32_t(call));
            sent.insert(sent.end(), {distress, expansion});
            sentMs.insert(sentMs.end(), 2, sinceStart.elapsed());
            writeAll(QByteArray::fromStdString(distress + "\r\n" + expansion + "\r\n"));
        }
    });
    ASSERT_TRUE(waitFor(
        [&] {
            const std::lock_guard lock(mutex);
            return alarms.size() >= 2 * kCalls;
        },
        10'000));
    multiplexer.join();
    const std::lock_guard lock(mutex);
    Texts arrived;
    for (std::size_t i = 0; i < alarms.size(); ++i) {
        arrived.push_back(alarms[i].first);
        if (i < sentMs.size())
            EXPECT_LT(alarms[i].second - sentMs[i], 1000) << alarms[i].first;
    }
    EXPECT_EQ(arrived, sent);
}

/// The real intake while the window is busy elsewhere: a port reads far more traffic than may wait, and among it, from
/// the first line on, distress calls with their expansions and the reports of an AIS-SART, a MOB device and an EPIRB.
/// The port itself finds which raise alarms: they all pass the traffic, in their order, while the traffic gives way.
TEST(Flood, OverTcpWhatRaisesAnAlarmPassesTrafficThatGivesWay)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    SensorRig rig({QString("tcp:127.0.0.1:%1").arg(server.serverPort())});
    SentenceLog log(rig);
    ASSERT_TRUE(waitFor([&] { return server.hasPendingConnections(); }));
    const int descriptor = int(server.nextPendingConnection()->socketDescriptor());

    Texts alarms;
    const auto alarmsOf = [&](std::uint32_t number) {
        const auto [call, expansion] = distressCallOf(232000000 + number);
        const Texts some = {call, expansion, reportOf(970000000 + number), reportOf(972000000 + number),
                            reportOf(974000000 + number, 0, 14)};
        alarms.insert(alarms.end(), some.begin(), some.end());
        return some;
    };
    // Neither a station's position report, nor a safety text of an ordinary station, nor a DSC position report raises
    // an alarm.
    const std::string dscReport = "$CDDSC,20,3381581370,00,21,26,1423108312,1902,,,B,E*7B";
    std::string stream;
    int traffic = 0;
    constexpr int kTraffic = 3 * int(host::SentenceBacklog::kCapacity);
    for (std::uint32_t burst = 0; burst < 3; ++burst) {
        for (const std::string &alarm : alarmsOf(burst))
            stream += alarm + "\r\n";
        for (int i = 0; i < kTraffic / 3; ++i, ++traffic) {
            const auto station = std::uint32_t(traffic);
            stream += (i % 3 == 0   ? reportOf(338000000 + station, 0, 8)
                       : i % 3 == 1 ? dscReport
                                    : reportOf(200000000 + station % 400, traffic)) +
                      "\r\n";
        }
    }
    for (std::size_t at = 0; at < stream.size();) {
        const auto written = ::write(descriptor, stream.data() + at, stream.size() - at);
        ASSERT_GT(written, 0);
        at += std::size_t(written);
    }
    // The port reads the rest of what the system holds for it, while the window still takes nothing; several times
    // slower under the sanitizers.
    QThread::msleep(test::kIsSanitized ? 4000 : 500);

    Texts logged;
    ASSERT_TRUE(waitFor([&] {
        std::ranges::move(log.take(), std::back_inserter(logged));
        return std::ranges::count_if(logged, [&](const std::string &line) {
                   return std::ranges::count(alarms, line);
               }) >= std::ssize(alarms);
    }));
    ASSERT_GE(logged.size(), alarms.size());
    // The radio's calls and the beacons' reports take turns, each kind in its own order, a call with its expansion.
    const auto byKind = [](const Texts &lines) {
        std::pair<Texts, Texts> kinds;
        for (const std::string &line : lines)
            (line.starts_with("$CD") ? kinds.first : kinds.second).push_back(line);
        return kinds;
    };
    EXPECT_EQ(byKind(Texts(logged.begin(), logged.begin() + std::ssize(alarms))), byKind(alarms))
        << "the alarms come first";
    EXPECT_LT(logged.size(), alarms.size() + kTraffic) << "and the traffic gave way";
}

/// Instruments that write each second's sentences at once, and a window that is busy for a moment.
TEST(Flood, OverTcpBurstsOfInstrumentsLoseNothing)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    SensorRig rig({QString("tcp:127.0.0.1:%1").arg(server.serverPort())});
    SentenceLog log(rig);
    ASSERT_TRUE(waitFor([&] { return server.hasPendingConnections(); }));
    QTcpSocket *client = server.nextPendingConnection();

    Texts second = {finishSentence("$GPRMC,120000,A,5000.000,N,00100.000,W,5.0,90.0,010626,,,A"),
                    finishSentence("$GPGGA,120000,5000.000,N,00100.000,W,1,08,0.9,10.0,M,47.0,M,,")};
    for (int i = 0; i < 10; ++i) {
        second.push_back(finishSentence("$HEHDT," + std::to_string(90 + i) + ".0,T"));
        second.push_back(finishSentence("$TIROT," + std::to_string(i) + ".0,A"));
    }
    for (int i = 0; i < 5; ++i)
        second.push_back(finishSentence("$WIMWV," + std::to_string(40 + i) + ".0,R,10.0,N,A"));
    second.push_back(finishSentence("$SDDBT,32.8,f,10.0,M,5.4,F"));
    second.push_back(finishSentence("$VWVHW,90.0,T,,M,5.0,N,9.3,K"));
    QByteArray bytes;
    for (const std::string &sentence : second)
        bytes += QByteArray::fromStdString(sentence + "\r\n");

    Texts logged;
    for (int burst = 1; burst <= 4; ++burst) {
        client->write(bytes);
        client->waitForBytesWritten();
        ASSERT_TRUE(waitFor([&] {
            std::ranges::move(log.take(), std::back_inserter(logged));
            return logged.size() == second.size() * burst;
        })) << burst;
    }
    // Three seconds come while the window is busy.
    for (int burst = 0; burst < 3; ++burst) {
        client->write(bytes);
        client->waitForBytesWritten();
        QThread::msleep(700);
    }
    ASSERT_TRUE(waitFor([&] {
        std::ranges::move(log.take(), std::back_inserter(logged));
        return logged.size() >= second.size() * 7;
    }));
    EXPECT_EQ(logged.size(), second.size() * 7);
    support::Clock::advance(1000);
    EXPECT_THAT(takeNotices(rig), testing::IsEmpty());
    EXPECT_THAT(rig.events.take<SensorTrouble>(Events::SensorTroubleAdded), testing::IsEmpty());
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
        const bool isAis = line.find("!AIVDM") != std::string::npos;
        return host::sentenceKind(*sentence, isAis ? SensorDatatype::AisTarget : SensorDatatype::LatLon);
    };
    const std::string classA = "!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A";
    EXPECT_EQ(kind(classA), kind("!AIVDM,1,1,,B,35RTgt0PAso;90TKcjM8h6g208CQ,0*00"));
    EXPECT_NE(kind(classA), kind("!AIVDM,1,1,,A,15RTgu0PAso;90TKcjM8h6g208CQ,0*00")) << "another station";
    EXPECT_NE(kind(classA), kind("!AIVDM,1,1,,A,55RTgt0PAso;90TKcjM8h6g208CQ,0*00")) << "another purpose";
    EXPECT_NE(kind("!AIVDM,1,1,,A,H5RTgt0PAso;90TKcjM8h6g208CQ,0*00"),
              kind("!AIVDM,1,1,,A,H5RTgt4PAso;90TKcjM8h6g208CQ,0*00"))
        << "the two halves of a static report";
    EXPECT_NE(kind(kStaticFirst), "") << "the first part names the station of a message of several";
    EXPECT_EQ(kind(kStaticFirst), kind("!AIVDM,2,1,5,B,55?MbV02;H;s<HtKR20EHE:0@T4@Dn22222222,0*00"));
    for (const std::string &alone : {kStaticSecond, std::string("!AIVDM,1,1,,A,1,0*00")})
        EXPECT_EQ(kind(alone), "") << alone;
    EXPECT_EQ(kind("$GPGLL,0100.00,N,00000.00,E,120000,A,A*00"), "GPGLL");

    // Each of these says what the other does not.
    const std::pair<std::string, std::string> kOthers[] = {
        {"$WIMWV,45.0,R,10.0,N,A*00", "$WIMWV,50.0,T,8.0,N,A*00"},
        {"\\s:GPS01*00\\$GPGLL,0100.00,N,00000.00,E,120000,A,A*00",
         "\\s:GPS02*00\\$GPGLL,0100.00,N,00000.00,E,120000,A,A*00"},
        {"\\s:AIS01*00\\!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A",
         "\\s:AIS02*00\\!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A"},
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

/// The data type that the manager finds for the sentence, among those that these tests send.
SensorDatatype typeOf(const host::Sentence &sentence)
{
    if (sentence.formatter() == "VDM")
        return SensorDatatype::AisTarget;
    if (sentence.formatter() == "DSC")
        return SensorDatatype::Distress;
    return sentence.formatter() == "DSE" ? SensorDatatype::DistressAdditional : SensorDatatype::LatLon;
}

/// An entry as the manager makes it, named by its sentence.
host::SentenceBacklog::Entry entryOf(const std::string &line)
{
    const auto sentence = host::Sentence::parse(line);
    const SensorDatatype type = typeOf(*sentence);
    return {.kind = host::sentenceKind(*sentence, type),
            .isOwnShip = host::isOwnShipMeasurement(type),
            .isAlarm = host::raisesAlarm(*sentence, type),
            .isAis = type == SensorDatatype::AisTarget,
            .part = host::sentencePart(*sentence),
            .line = line};
}

Texts taken(host::SentenceBacklog &backlog, std::size_t most, std::int64_t nowMs)
{
    Texts lines;
    for (const auto &entry : backlog.take(most, nowMs))
        lines.push_back(entry.line);
    return lines;
}

const std::string kAck = "!AIVDM,1,1,,A,75RTgt0PAso;90TKcjM8h6g208CQ,0*00";

/// A class A position report of the station with that number.
std::string positionOf(int station)
{
    std::string payload = "15RTgt0PAso;90TKcjM8h6g208CQ";
    for (std::size_t at = 5; at >= 3; --at, station /= 40) // within the station's number
        payload[at] = char('0' + station % 40);
    return "!AIVDM,1,1,,A," + payload + ",0*00";
}

TEST(Flood, WhatRaisesAnAlarmAndWhatGoesWithAnExpansion)
{
    const auto raises = [](const std::string &line) {
        const auto sentence = host::Sentence::parse(line);
        return host::raisesAlarm(*sentence, typeOf(*sentence));
    };
    const auto [call, expansion] = distressCallOf(338040079);
    const std::pair<std::string, bool> kCases[] = {
        {call, true},
        {expansion, true},
        {reportOf(970012345), true},
        {reportOf(972012345), true},
        {reportOf(974012345), true},
        {reportOf(974012345, 0, 14), true}, // the safety text of an AIS-SART
        {reportOf(971012345), false},
        {reportOf(338040079), false},
        {"$CDDSC,20,3381581370,00,21,26,1423108312,1902,,,B,E*7B", false}, // a position report
        {fixAt(1, 0), false},
    };
    for (const auto &[line, isAlarm] : kCases)
        EXPECT_EQ(raises(line), isAlarm) << line;

    // A call waits for its expansion, and the two are taken together, however often the call was sent before.
    host::SentenceBacklog backlog;
    backlog.add(entryOf(call), 0);
    EXPECT_THAT(taken(backlog, 1, 10), testing::IsEmpty());
    backlog.add(entryOf(expansion), 10);
    EXPECT_THAT(taken(backlog, 1, 10), ElementsAre(call, expansion));
    const std::string lone = "$CDDSC,12,3381581370,12,06,00,1423108312,0236,3381581370,,S,*20";
    backlog.add(entryOf(lone), 0);
    EXPECT_THAT(taken(backlog, 1, 0), ElementsAre(lone)) << "a call without expansion goes at once";
}

// Coast feeds name a group's source and time on its first part only, and two receivers behind one multiplexer number
// their messages each on its own: the parts of one message are those that its source numbers as one.
TEST(Flood, PartsAreOneMessageAsTheirSourceNumbersThem)
{
    const std::string first = "!AIVDM,2,1,6,A,53@o0E000001Q0CG37U8u<Tp4q@D00000000000018330400000000000000,0*63";
    const std::string second = "!AIVDM,2,2,6,A,00000000008,2*2A";
    const auto [call, expansion] = distressCallOf(338040079);
    const struct {
        const char *name;
        Texts lines;
        std::vector<Texts> messages;
    } kCases[] = {
        {"a TAG group names its source on its first part only",
         {"\\g:1-2-8055,s:99,c:1567685556*00\\" + first, "\\g:2-2-8055*00\\" + second},
         {{"\\g:1-2-8055,s:99,c:1567685556*00\\" + first, "\\g:2-2-8055*00\\" + second}}},
        {"a call and its expansion in one TAG group",
         {"\\g:1-2-17*00\\" + call, "\\g:2-2-17*00\\" + expansion},
         {{"\\g:1-2-17*00\\" + call, "\\g:2-2-17*00\\" + expansion}}},
        {"a call and its expansion from two TAG sources of one port",
         {"\\s:radA*00\\" + call, "\\s:radB*00\\" + expansion},
         {{"\\s:radA*00\\" + call, "\\s:radB*00\\" + expansion}}},
        {"two receivers, each numbering its own",
         {"\\s:r1*00\\" + first, "\\s:r2*00\\" + first, "\\s:r2*00\\" + second, "\\s:r1*00\\" + second},
         {{"\\s:r2*00\\" + first, "\\s:r2*00\\" + second}, {"\\s:r1*00\\" + first, "\\s:r1*00\\" + second}}},
    };
    for (const auto &[name, lines, messages] : kCases) {
        SCOPED_TRACE(name);
        host::SentenceBacklog backlog;
        for (const std::string &line : lines)
            backlog.add(entryOf(line), 0);
        // Nothing waits for a rest that has come.
        Texts all;
        for (Texts some; !(some = taken(backlog, 1, 0)).empty();)
            all.push_back(testing::PrintToString(some));
        Texts expected;
        for (const Texts &message : messages)
            expected.push_back(testing::PrintToString(message));
        std::ranges::sort(all);
        std::ranges::sort(expected);
        EXPECT_EQ(all, expected);
        EXPECT_EQ(backlog.size(), 0U);
    }
}

TEST(Flood, AMessageOfSeveralPartsIsTakenAndGivesWayWhole)
{
    host::SentenceBacklog backlog;
    backlog.add(entryOf(kStaticFirst), 0);
    backlog.add(entryOf(kStaticSecond), 0);
    EXPECT_THAT(taken(backlog, 1, 0), ElementsAre(kStaticFirst, kStaticSecond));

    // Its rest is awaited a moment, which the own ship's fix does not wait for, then it goes as far as it came.
    backlog.add(entryOf(kStaticFirst), 0);
    EXPECT_THAT(taken(backlog, 1, 10), testing::IsEmpty());
    backlog.add(entryOf(fixAt(1, 0)), 10);
    EXPECT_THAT(taken(backlog, 10, 10), ElementsAre(fixAt(1, 0)));
    backlog.add(entryOf(kStaticSecond), 10);
    EXPECT_THAT(taken(backlog, 1, 10), ElementsAre(kStaticFirst, kStaticSecond));
    backlog.add(entryOf(kStaticFirst), 0);
    EXPECT_THAT(taken(backlog, 1, host::SentenceBacklog::kBehindMs), ElementsAre(kStaticFirst));

    // Past the capacity, a message that tells something of its own gives way whole, and its rest after it.
    const std::string binary = "!AIVDM,2,1,7,B,85RTgt0PAso;90TKcjM8h6g208CQ,0*00";
    const std::string binaryRest = "!AIVDM,2,2,7,B,0000,0*00";
    backlog.add(entryOf(binary), 0);
    for (int station = 1; station < int(host::SentenceBacklog::kCapacity); ++station)
        backlog.add(entryOf(positionOf(station)), 0);
    backlog.add(entryOf(positionOf(0)), 0);
    backlog.add(entryOf(binaryRest), 0);
    const Texts all = taken(backlog, host::SentenceBacklog::kCapacity * 2, 0);
    EXPECT_EQ(all.size(), host::SentenceBacklog::kCapacity);
    EXPECT_EQ(std::ranges::count(all, binary) + std::ranges::count(all, binaryRest), 0);

    // The rest goes too when it comes after the window has made room, and the next message of that number is whole.
    const std::string third = "!AIVDM,3,1,8,B,85RTgt0PAso;90TKcjM8h6g208CQ,0*00";
    const Texts thirdRest = {"!AIVDM,3,2,8,B,0000,0*00", "!AIVDM,3,3,8,B,1111,0*00"};
    backlog.add(entryOf(third), 0);
    for (int station = 1; station <= int(host::SentenceBacklog::kCapacity); ++station)
        backlog.add(entryOf(positionOf(station)), 0);
    EXPECT_EQ(taken(backlog, host::SentenceBacklog::kCapacity * 2, 0).size(), host::SentenceBacklog::kCapacity);
    backlog.takeHasLost();
    for (const std::string &rest : thirdRest)
        backlog.add(entryOf(rest), 0);
    EXPECT_THAT(taken(backlog, 10, host::SentenceBacklog::kBehindMs), testing::IsEmpty());
    EXPECT_TRUE(backlog.takeHasLost());
    backlog.add(entryOf(binary), 0);
    backlog.add(entryOf(binaryRest), 0);
    EXPECT_THAT(taken(backlog, 10, 0), ElementsAre(binary, binaryRest));
}

// A coast feed repeats its stations and its other messages as fast as the socket takes them, far more than waits for
// the window, which takes its share every 20 ms; among them come distress calls with their expansions and an
// AIS-SART's reports.
TEST(Flood, AnAlarmNeverGivesWayAndPassesTheTraffic)
{
    constexpr std::int64_t kTakeIntervalMs = 20;
    constexpr int kStations = 400;
    host::SentenceBacklog backlog;
    Texts sent, arrived;
    std::map<std::string, std::int64_t> sentMs;
    std::int64_t mostLateMs = 0;
    const auto take = [&](std::int64_t nowMs) {
        for (const auto &entry : backlog.take(host::SentenceBacklog::kTakenAtOnce, nowMs)) {
            if (const auto at = sentMs.find(entry.line); at != sentMs.end()) {
                arrived.push_back(entry.line);
                mostLateMs = std::max(mostLateMs, nowMs - at->second);
            }
        }
    };
    const auto send = [&](const std::string &alarm, std::int64_t nowMs) {
        sent.push_back(alarm);
        sentMs.emplace(alarm, nowMs);
        backlog.add(entryOf(alarm), nowMs);
    };
    int next = 0;
    std::size_t mostWaiting = 0;
    for (std::int64_t nowMs = 0; nowMs < 10'000; nowMs += kTakeIntervalMs) {
        for (int i = 0; i < 1000; ++i, ++next) {
            // Safety texts and binary messages each tell something of their own, and none replaces another.
            const bool isOwnMessage = next % 3 == 0;
            backlog.add(entryOf(isOwnMessage ? reportOf(338000000 + std::uint32_t(next), 0, 8)
                                             : positionOf(1 + next % kStations)),
                        nowMs);
            if (i == 500 && nowMs % 200 == 0) {
                const auto [call, expansion] = distressCallOf(232000000 + std::uint32_t(nowMs));
                send(call, nowMs);
                send(expansion, nowMs);
                send(reportOf(970000000 + std::uint32_t(nowMs)), nowMs);
            }
        }
        mostWaiting = std::max(mostWaiting, backlog.size());
        take(nowMs);
    }
    for (std::int64_t nowMs = 10'000; backlog.size() > 0; nowMs += kTakeIntervalMs)
        take(nowMs);
    EXPECT_EQ(arrived, sent) << "every alarm arrives, a call with its expansion, in their order";
    EXPECT_LT(mostLateMs, 1000);
    EXPECT_LE(mostWaiting, host::SentenceBacklog::kCapacity);
}

// Nothing but alarms, more than can wait: what a newer one makes needless goes first, then the oldest, a call with
// its expansion.
TEST(Flood, AFloodOfAlarmsStaysBoundAndGivesWayWhole)
{
    constexpr auto kCapacity = int(host::SentenceBacklog::kCapacity);
    const auto addCall = [](host::SentenceBacklog &backlog, int number) {
        const auto [call, expansion] = distressCallOf(232000000 + std::uint32_t(number));
        backlog.add(entryOf(call), 0);
        backlog.add(entryOf(expansion), 0);
    };
    // An AIS-SART's report that its next one makes needless goes before the oldest call.
    host::SentenceBacklog backlog;
    const std::string oldSart = reportOf(970000001, 1);
    const std::string newSart = reportOf(970000001, 2);
    int next = 0;
    for (; next < 1000; ++next)
        addCall(backlog, next);
    backlog.add(entryOf(oldSart), 0);
    while (backlog.size() < host::SentenceBacklog::kCapacity - 1)
        addCall(backlog, next++);
    backlog.add(entryOf(newSart), 0);
    addCall(backlog, next++);
    Texts all = taken(backlog, kCapacity * 2, 0);
    EXPECT_EQ(std::ranges::count(all, oldSart), 0);
    EXPECT_EQ(std::ranges::count(all, newSart), 1);
    EXPECT_EQ(all.front(), distressCallOf(232000001).first) << "only the oldest call went";

    // Nothing but calls, far more than wait: the oldest go, each with its expansion.
    for (next = 0; next < kCapacity * 3; ++next) {
        addCall(backlog, next);
        EXPECT_LE(backlog.size(), host::SentenceBacklog::kCapacity);
    }
    all = taken(backlog, kCapacity * 2, 0);
    ASSERT_EQ(all.size(), host::SentenceBacklog::kCapacity);
    for (std::size_t at = 0; at + 1 < all.size(); at += 2) {
        const auto [call, expansion] = distressCallOf(232000000 + std::uint32_t(next - kCapacity / 2 + int(at / 2)));
        EXPECT_EQ(all[at], call);
        EXPECT_EQ(all[at + 1], expansion);
    }
    EXPECT_TRUE(backlog.takeHasLost());
}

// Reports of AIS-SARTs that are all different stations, and expansions without their calls, faster than the window
// takes them, as anyone with a transmitter can send: the own ship's fix still comes through at once.
TEST(Flood, AFloodOfAlarmsKeepsNoFixFromTheWindow)
{
    constexpr std::int64_t kTakeIntervalMs = 20;
    host::SentenceBacklog backlog;
    std::int64_t lastFixMs = 0, mostLateMs = 0;
    int fixes = 0;
    std::uint32_t next = 0;
    for (std::int64_t nowMs = 0; nowMs < 10'000; nowMs += kTakeIntervalMs) {
        for (int i = 0; i < 200; ++i, ++next) {
            const std::string address = std::to_string(232000000 + next) + "0";
            backlog.add(
                entryOf(next % 2 ? reportOf(970000000 + next) : sentenceOf("$CDDSE,1,1,A," + address + ",00,45894494")),
                nowMs);
        }
        if (nowMs % 1000 == 0) {
            lastFixMs = nowMs;
            backlog.add(entryOf(fixAt(1 + double(nowMs) * 1e-6, 0)), nowMs);
        }
        for (const auto &entry : backlog.take(host::SentenceBacklog::kTakenAtOnce, nowMs)) {
            if (entry.line.starts_with("$GPGLL")) {
                ++fixes;
                mostLateMs = std::max(mostLateMs, nowMs - lastFixMs);
            }
        }
        EXPECT_LE(backlog.size(), host::SentenceBacklog::kCapacity + host::SentenceBacklog::kTakenAtOnce);
    }
    EXPECT_EQ(fixes, 10);
    EXPECT_LE(mostLateMs, kTakeIntervalMs);
}

// An expansion raises nothing without its call: a flood of them, faster than the window takes them, keeps no distress
// call back, while the late expansion of a call that went alone still never gives way.
TEST(Flood, ExpansionsWithoutTheirCallsGiveWayToDistressCalls)
{
    constexpr std::int64_t kTakeIntervalMs = 20;
    const auto loneExpansion = [](std::uint32_t number) {
        return sentenceOf("$CDDSE,1,1,A," + std::to_string(211000000 + number) + "0,00,45894494");
    };
    host::SentenceBacklog backlog;
    Texts sent, arrived;
    std::uint32_t next = 0;
    for (std::int64_t nowMs = 0; nowMs < 4000; nowMs += kTakeIntervalMs) {
        for (int i = 0; i < 200; ++i)
            backlog.add(entryOf(loneExpansion(next++)), nowMs);
        if (nowMs % 400 == 0) {
            const auto [call, expansion] = distressCallOf(232000000 + std::uint32_t(nowMs));
            for (const std::string &line : {call, expansion}) {
                sent.push_back(line);
                backlog.add(entryOf(line), nowMs);
            }
        }
        for (const auto &entry : backlog.take(host::SentenceBacklog::kTakenAtOnce, nowMs)) {
            if (entry.line.find(",232") != std::string::npos)
                arrived.push_back(entry.line);
        }
    }
    EXPECT_EQ(arrived, sent);

    const auto [call, expansion] = distressCallOf(338040079);
    host::SentenceBacklog late;
    late.add(entryOf(call), 0);
    EXPECT_THAT(taken(late, 1, host::SentenceBacklog::kBehindMs), ElementsAre(call));
    late.add(entryOf(expansion), host::SentenceBacklog::kBehindMs);
    for (std::uint32_t i = 0; i < host::SentenceBacklog::kCapacity; ++i)
        late.add(entryOf(loneExpansion(i)), host::SentenceBacklog::kBehindMs);
    EXPECT_THAT(taken(late, 1, host::SentenceBacklog::kBehindMs), ElementsAre(expansion));

    // Calls that went alone before it, more than are remembered, and more after it, whatever their stations: the
    // expansion of a call that went alone a moment ago still never gives way.
    const auto loneCall = [](std::uint32_t number) { return distressCallOf(338000000 + number).first; };
    const auto takeAlone = [](host::SentenceBacklog &backlog, std::int64_t &nowMs) {
        nowMs += host::SentenceBacklog::kBehindMs;
        return taken(backlog, host::SentenceBacklog::kCapacity, nowMs);
    };
    host::SentenceBacklog flooded;
    std::int64_t nowMs = 0;
    for (std::uint32_t i = 0; i < host::SentenceBacklog::kCapacity; ++i)
        flooded.add(entryOf(loneCall(i)), nowMs);
    takeAlone(flooded, nowMs);
    const auto [realCall, realExpansion] = distressCallOf(219000000);
    flooded.add(entryOf(realCall), nowMs);
    EXPECT_THAT(takeAlone(flooded, nowMs), ElementsAre(realCall));
    for (std::uint32_t i = 0; i < 100; ++i)
        flooded.add(entryOf(loneCall(host::SentenceBacklog::kCapacity + i)), nowMs);
    takeAlone(flooded, nowMs);
    flooded.add(entryOf(realExpansion), nowMs);
    for (std::uint32_t i = 0; i < host::SentenceBacklog::kCapacity; ++i)
        flooded.add(entryOf(loneExpansion(i)), nowMs);
    EXPECT_THAT(taken(flooded, 1, nowMs), ElementsAre(realExpansion));
}

// Reports of AIS-SARTs that are all different stations, faster than the window takes them, as anyone with a
// transmitter can send: a distress call among them still raises its alarm within a second.
TEST(Flood, DistressCallsPassAFloodOfBeaconReports)
{
    constexpr std::int64_t kTakeIntervalMs = 20;
    host::SentenceBacklog backlog;
    std::map<std::string, std::int64_t> sentMs;
    std::int64_t mostLateMs = 0;
    int arrived = 0, calls = 0;
    std::uint32_t next = 0;
    for (std::int64_t nowMs = 0; nowMs < 10'000; nowMs += kTakeIntervalMs) {
        for (int i = 0; i < 200; ++i)
            backlog.add(entryOf(reportOf(970000000 + next++)), nowMs);
        if (nowMs % 400 == 0) {
            const auto [call, expansion] = distressCallOf(232000000 + std::uint32_t(nowMs));
            sentMs[call] = nowMs;
            backlog.add(entryOf(call), nowMs);
            backlog.add(entryOf(expansion), nowMs);
            ++calls;
        }
        for (const auto &entry : backlog.take(host::SentenceBacklog::kTakenAtOnce, nowMs)) {
            if (const auto sent = sentMs.find(entry.line); sent != sentMs.end()) {
                ++arrived;
                mostLateMs = std::max(mostLateMs, nowMs - sent->second);
            }
        }
        EXPECT_LE(backlog.size(), host::SentenceBacklog::kCapacity + host::SentenceBacklog::kTakenAtOnce);
    }
    EXPECT_EQ(arrived, calls);
    EXPECT_LE(mostLateMs, 1000);
}

TEST(Flood, WhatANewerSentenceMakesNeedlessGivesWayFirstAndAStationsOnlyReportLast)
{
    constexpr auto kCapacity = int(host::SentenceBacklog::kCapacity);
    host::SentenceBacklog backlog;
    backlog.add(entryOf(kStaticFirst), 0);
    backlog.add(entryOf(kStaticSecond), 0);
    backlog.add(entryOf(kAck), 0);
    backlog.add(entryOf(positionOf(1)), 0);
    for (int i = 0; i < kCapacity; ++i)
        backlog.add(entryOf(fixAt(i * 1e-4, 0)), 0);
    for (int station = 2; station <= kCapacity - 4; ++station)
        backlog.add(entryOf(positionOf(station)), 0);
    Texts all = taken(backlog, kCapacity * 2, 0);
    EXPECT_THAT(std::vector(all.begin(), all.begin() + 4),
                ElementsAre(kStaticFirst, kStaticSecond, kAck, positionOf(1)));
    EXPECT_EQ(std::ranges::count_if(all, [](const std::string &line) { return line.starts_with("$GPGLL"); }), 1)
        << "only the newest fix is left";
    EXPECT_TRUE(backlog.takeHasDropped());
    EXPECT_FALSE(backlog.takeHasLost()) << "all that gave way was replaced";

    // Once none is needless, what tells something of its own goes before a station's only report.
    backlog.add(entryOf(positionOf(1)), 0);
    backlog.add(entryOf(kAck), 0);
    for (int station = 2; station <= kCapacity; ++station)
        backlog.add(entryOf(positionOf(station)), 0);
    all = taken(backlog, kCapacity * 2, 0);
    EXPECT_EQ(all.size(), std::size_t(kCapacity));
    EXPECT_EQ(all.front(), positionOf(1));
    EXPECT_EQ(std::ranges::count(all, kAck), 0);
    EXPECT_TRUE(backlog.takeHasLost());
}

TEST(Flood, OnlyWhenTheWindowFallsBehindDoesTheNewestOfAKindTakeThePlaceOfTheWaitingOne)
{
    const auto fill = [](host::SentenceBacklog &backlog, std::int64_t nowMs) {
        for (int station = 1; station <= int(host::SentenceBacklog::kMostWaiting); ++station)
            backlog.add(entryOf(positionOf(station)), 0);
        backlog.add(entryOf(fixAt(1, 0)), 0);
        backlog.add(entryOf(fixAt(2, 0)), nowMs);
        backlog.add(entryOf(positionOf(1)), nowMs);
    };
    host::SentenceBacklog stalled;
    fill(stalled, host::SentenceBacklog::kBehindMs - 1);
    EXPECT_EQ(stalled.size(), host::SentenceBacklog::kMostWaiting + 3) << "nothing is thinned before";

    host::SentenceBacklog behind;
    fill(behind, host::SentenceBacklog::kBehindMs);
    EXPECT_EQ(behind.size(), host::SentenceBacklog::kMostWaiting + 1);
    EXPECT_TRUE(behind.isBehind(host::SentenceBacklog::kBehindMs));
    const Texts first = taken(behind, 2, host::SentenceBacklog::kBehindMs);
    EXPECT_THAT(first, ElementsAre(fixAt(2, 0), positionOf(1)))
        << "the own ship's newest fix passes the rest, and a station's newest report takes the place of its last";

    // A station may send a report of one purpose in one part or in several.
    host::SentenceBacklog mixed;
    for (int station = 1; station <= int(host::SentenceBacklog::kMostWaiting); ++station)
        mixed.add(entryOf(positionOf(station)), 0);
    mixed.add(entryOf(kStaticFirst), 1);
    mixed.add(entryOf(kStaticSecond), 1);
    const std::string whole =
        "!AIVDM,1,1,,A,55?MbV02;H;s<HtKR20EHE:0@T4@Dn2222222216L961O5Gf0NSQEp6ClRp888888888880,2*00";
    mixed.add(entryOf(whole), host::SentenceBacklog::kBehindMs);
    const Texts all = taken(mixed, host::SentenceBacklog::kCapacity, host::SentenceBacklog::kBehindMs);
    EXPECT_EQ(all.back(), whole);
    EXPECT_EQ(mixed.size(), 0U);

    // A recording loses nothing, however long it waits: its port is held back.
    host::SentenceBacklog recording(true);
    while (!recording.isFull())
        recording.add(entryOf(fixAt(1, 0)), 0);
    EXPECT_EQ(recording.size(), host::SentenceBacklog::kFull);
    EXPECT_EQ(taken(recording, host::SentenceBacklog::kFull, 60'000).size(), host::SentenceBacklog::kFull);
}

/// How long a step takes, many times over, on a backlog that holds so many reports of as many stations.
template <class Step>
std::int64_t timed(int stations, Step step)
{
    host::SentenceBacklog backlog;
    for (int station = 1; station <= stations; ++station)
        backlog.add(entryOf(positionOf(station)), 0);
    QElapsedTimer elapsed;
    elapsed.start();
    for (int i = 0; i < 20'000; ++i)
        step(backlog, i);
    return elapsed.nsecsElapsed();
}

// What gives way in a full backlog, and what passes the rest, is found at once, however many wait: the port reads on
// as fast as before, and the window takes as fast.
TEST(Flood, AFullBacklogFindsWhatGivesWayAndWhatPassesWithoutSearchingIt)
{
    constexpr auto kCapacity = int(host::SentenceBacklog::kCapacity);
    const host::SentenceBacklog::Entry report = entryOf(positionOf(1));
    const std::int64_t needless =
        timed(kCapacity, [&](host::SentenceBacklog &backlog, int) { backlog.add(report, 0); });
    const std::int64_t oldest =
        timed(kCapacity, [](host::SentenceBacklog &backlog, int i) { backlog.add(entryOf(positionOf(i + 5000)), 0); });
    EXPECT_LT(needless, oldest * 4) << "each report that a newer one makes needless is searched for";

    const host::SentenceBacklog::Entry fix = entryOf(fixAt(1, 0));
    const auto passes = [&](host::SentenceBacklog &backlog, int) {
        backlog.add(fix, 0);
        EXPECT_EQ(backlog.take(1, 0).size(), 1U);
    };
    EXPECT_LT(timed(kCapacity, passes), timed(128, passes) * 4) << "the own ship's reading is searched for";
}

// The window takes a burst of targets over a few takes: the own ship's readings that come meanwhile do not wait for
// them, and nothing is thinned.
TEST(Flood, TheOwnShipsReadingsPassTheTargetsWhileMoreWaitThanAreTakenAtOnce)
{
    constexpr std::size_t kAtOnce = host::SentenceBacklog::kTakenAtOnce;
    host::SentenceBacklog backlog;
    for (int station = 1; station <= int(kAtOnce) * 4; ++station)
        backlog.add(entryOf(positionOf(station)), 0);
    backlog.add(entryOf(fixAt(1, 0)), 1);
    backlog.add(entryOf(fixAt(2, 0)), 2);
    ASSERT_FALSE(backlog.isBehind(20));

    const Texts first = taken(backlog, kAtOnce, 20);
    ASSERT_EQ(first.size(), kAtOnce);
    EXPECT_THAT(std::vector(first.begin(), first.begin() + 3), ElementsAre(fixAt(1, 0), fixAt(2, 0), positionOf(1)));
    const Texts rest = taken(backlog, kAtOnce * 4, 40);
    EXPECT_EQ(rest.size(), kAtOnce * 3 + 2) << "nothing is thinned";
    EXPECT_EQ(rest.back(), positionOf(int(kAtOnce) * 4));

    // Only what is taken at once keeps its order.
    backlog.add(entryOf(positionOf(1)), 0);
    backlog.add(entryOf(fixAt(3, 0)), 0);
    EXPECT_THAT(taken(backlog, kAtOnce, 20), ElementsAre(positionOf(1), fixAt(3, 0)));
}

/// What no sensor takes costs its stream nothing, not even a place among the sentences that wait for the window: those
/// of a sensor that the operator switched off, and those of a source that lists no sensors of its own.
TEST(Flood, WhatNoSensorTakesMakesNoOtherSentenceGiveWay)
{
    const struct {
        const char *name;
        bool isListing;
        const char *sensors;
    } cases[] = {
        {"switched off", true, R"([{"id": "AIS", "type": "ais", "source": "%1", "active": false}])"},
        {"never set up", false, R"([{"id": "VHF", "type": "radio", "source": "%1"}])"},
    };
    for (const auto &[name, isListing, sensors] : cases) {
        SCOPED_TRACE(name);
        QTcpServer server;
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        const QString source = QString("tcp:127.0.0.1:%1").arg(server.serverPort());
        SensorRig rig(isListing ? QStringList{source} : QStringList{},
                      QString(R"({"sensors": %1})").arg(QString(sensors).arg(source)));
        SentenceLog log(rig);
        ASSERT_TRUE(waitFor([&] { return server.hasPendingConnections(); }));
        const int descriptor = int(server.nextPendingConnection()->socketDescriptor());

        // A distress call, then the reports of more stations than wait for the window, all while it is busy.
        const std::string call = "$CDDSC,20,3381581370,00,21,26,1423108312,1902,,,B,E*7B";
        QByteArray bytes = QByteArray::fromStdString(call + "\r\n");
        for (int station = 1; station <= int(host::SentenceBacklog::kCapacity) * 2; ++station) {
            const std::string report = positionOf(station);
            bytes += QByteArray::fromStdString(finishSentence(report.substr(0, report.size() - 3)) + "\r\n");
        }
        ASSERT_EQ(writeUntilRefused(descriptor, bytes, bytes.size()), bytes.size());
        QThread::msleep(200);

        Texts logged;
        EXPECT_TRUE(waitFor([&] {
            std::ranges::move(log.take(), std::back_inserter(logged));
            return std::ranges::count(logged, call) > 0;
        })) << "the call gave way";
        EXPECT_TRUE(rig.take<AisTargetSentence>().empty());
        support::Clock::advance(1000);
        EXPECT_THAT(takeNotices(rig), testing::IsEmpty());
    }
}

/// What no sensor takes still teaches the decoder what the others need: a compass's heading becomes true with the
/// variation that a receiver on its port gives, though that receiver is switched off or was never set up.
TEST(Flood, WhatNoSensorTakesStillGivesTheVariation)
{
    for (const char *position : {R"(, {"id": "GPS", "type": "position", "source": "%1", "active": false})", ""}) {
        SCOPED_TRACE(*position ? "switched off" : "never set up");
        QTcpServer server;
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        const QString source = QString("tcp:127.0.0.1:%1").arg(server.serverPort());
        SensorRig rig({}, QString(R"({"sensors": [{"id": "HDG", "type": "heading", "source": "%1"}%2]})")
                              .arg(source, QString(position).replace("%1", source)));
        ASSERT_TRUE(waitFor([&] { return server.hasPendingConnections(); }));
        const int descriptor = int(server.nextPendingConnection()->socketDescriptor());

        const QByteArray bytes =
            QByteArray::fromStdString(finishSentence("$GPRMC,123519,A,4807.038,N,01131.000,E,1,2,230394,5.0,W,A") +
                                      "\r\n" + finishSentence("$HCHDG,3.0,1.0,W,,") + "\r\n");
        ASSERT_EQ(writeUntilRefused(descriptor, bytes, bytes.size()), bytes.size());

        std::vector<CompassHeading> headings;
        ASSERT_TRUE(waitFor([&] {
            std::ranges::move(rig.take<CompassHeading>(), std::back_inserter(headings));
            return !headings.empty();
        }));
        EXPECT_FALSE(headings.front().isMagnetic);
        EXPECT_DOUBLE_EQ(headings.front().heading, 357);
    }
}

// A damaged sentence is no newer reading: however far behind the window is, it takes the place of none.
TEST(Flood, ADamagedSentenceTakesThePlaceOfNoSoundOne)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    SensorRig rig({QString("tcp:127.0.0.1:%1").arg(server.serverPort())});
    ASSERT_TRUE(waitFor([&] { return server.hasPendingConnections(); }));
    const int descriptor = int(server.nextPendingConnection()->socketDescriptor());

    // The window is busy while more than it takes in a while wait behind the fix, and then a damaged one comes.
    QByteArray bytes = QByteArray::fromStdString(fixAt(50.25, 0) + "\r\n");
    for (int station = 1; station <= int(host::SentenceBacklog::kMostWaiting) + 100; ++station) {
        const std::string report = positionOf(station);
        bytes += QByteArray::fromStdString(finishSentence(report.substr(0, report.size() - 3)) + "\r\n");
    }
    ASSERT_EQ(writeUntilRefused(descriptor, bytes, bytes.size()), bytes.size());
    QThread::msleep(host::SentenceBacklog::kBehindMs + 100);
    std::string damaged = fixAt(50.5, 0);
    damaged[7] = '6';
    bytes = QByteArray::fromStdString(damaged + "\r\n");
    ASSERT_EQ(writeUntilRefused(descriptor, bytes, bytes.size()), bytes.size());
    QThread::msleep(100);

    std::vector<std::pair<double, bool>> positions;
    EXPECT_TRUE(waitFor(
        [&] {
            for (const GnssLatLon &position : rig.take<GnssLatLon>())
                positions.emplace_back(position.latitude, position.isChecksumValid);
            return positions.size() >= 2;
        },
        5000));
    EXPECT_THAT(positions, ElementsAre(std::pair(50.25, true), std::pair(60.5, false)));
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
