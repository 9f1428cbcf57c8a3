// How long the window stands still while big files come in.

#include "Benchmark.h"
#include "Frames.h"
#include "chartdata/SACertsModel.h"
#include "chartdata/SencWidgetModel.h"
#include "host/demo/DemoHarbour.h"
#include "host/engine/senc/S63.h"
#include "platform/support/Clock.h"
#include "routes/editing/RoutesEditModel.h"
#include "routes/exchange/RouteTransferModel.h"
#include "routes/list/RoutesListModel.h"
#include "sensors/SensorRig.h"
#include "support/RouteExchange.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtEndian>
#include <QtMath>

#include <cmath>
#include <ctime>

namespace {

using qorvanta::ecs::gui::RoutesEditModel;
using qorvanta::ecs::gui::RoutesListModel;
using qorvanta::ecs::gui::RouteTransferModel;
using qorvanta::ecs::gui::SencWidgetModel;
using qorvanta::sensors::MEIProperty;
using qorvanta::sensors::SensorBinaryDataEvent;
using qorvanta::sensors::SensorWriteStatus;
using qorvanta::sensors::WriteOption;

constexpr int kPermits = 200'000;
constexpr int kWaypoints = 100'000;
constexpr double kPauseUnitMs = 100;
const QByteArray kHardwareId = "B2C3D";
const QString kRouteName = QStringLiteral("Survey");
const QString kLongestName = QStringLiteral("Longest");
const QString kReceivedName = QStringLiteral("Received");

/// The longest time between two turns of the GUI thread's event loop, while it exists.
class PauseProbe
{
public:
    PauseProbe()
    {
        constexpr int kTickMs = 2;
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.start(kTickMs);
        m_clock.start();
    }

    /// Of all steps.
    double longestMs() const { return m_longestNs / 1e6; }

    /// Ends a step, and shows on the error stream how long it paused, so that one can see which step it was, and how
    /// much of that pause the thread was working rather than waiting (for a lock, or for a processor).
    void report(const char *step)
    {
        tick();
        std::fprintf(stderr, "gui_stall: %-30s longest pause %7.1f ms, working %7.1f ms\n", step, m_stepLongestNs / 1e6,
                     m_stepLongestWorkNs / 1e6);
        m_longestNs = std::max(m_longestNs, m_stepLongestNs);
        m_stepLongestNs = m_stepLongestWorkNs = 0;
    }

private:
    static qint64 workedNs()
    {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return time.tv_sec * 1'000'000'000LL + time.tv_nsec;
    }

    void tick()
    {
        const qint64 nowNs = m_clock.nsecsElapsed(), workNs = workedNs();
        if (nowNs - m_lastNs > m_stepLongestNs) {
            m_stepLongestNs = nowNs - m_lastNs;
            m_stepLongestWorkNs = workNs - m_lastWorkNs;
        }
        m_lastNs = nowNs;
        m_lastWorkNs = workNs;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastNs = 0;
    qint64 m_lastWorkNs = workedNs();
    qint64 m_longestNs = 0;
    qint64 m_stepLongestNs = 0;
    qint64 m_stepLongestWorkNs = 0;
};

QByteArray sealed(const QByteArray &data)
{
    const int padding = 8 - data.size() % 8;
    return host::s63::blowfish(host::s63::Direction::Encrypt, kHardwareId + kHardwareId.left(1),
                               data + QByteArray(padding, char(padding)))
        .toHex()
        .toUpper();
}

/// A supplier's file with one permit for each of that many cells.
QByteArray permitFile(int permits)
{
    QByteArray file = ":DATE 20260101 00:00\r\n:VERSION 2\r\n:ENC\r\n";
    const QByteArray keys = sealed("first") + sealed("other");
    for (int cell = 0; cell < permits; ++cell) {
        const QByteArray head = "ZZ" + QByteArray::number(cell).rightJustified(6, '0') + "20901231" + keys;
        QByteArray checksum(4, 0);
        qToBigEndian(host::s63::crc32Of(head), checksum.data());
        file += head + sealed(checksum) + ",0,1,ZZ,\r\n";
    }
    return file;
}

/// A survey off the demo coast: rows of two hundred waypoints, each row back the other way, with turns and limits.
QByteArray routeFile(int waypoints, const QString &name)
{
    constexpr int kPerRow = 200;
    constexpr double kAlongDeg = 0.05 / 60;
    constexpr double kRowDeg = 0.01 / 60;
    const host::demo::DemoWaypoint start = host::demo::demoRoute().front();
    const double alongLongitudeDeg = kAlongDeg / std::cos(qDegreesToRadians(start.latitude));
    QByteArray file = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<route xmlns=\"http://www.cirm.org/RTZ/1/1\" version=\"1.1\">\n"
                      "<routeInfo routeName=\"" +
                      name.toUtf8() +
                      "\"/>\n<waypoints>\n"
                      "<defaultWaypoint radius=\"0.02\"><leg starboardXTD=\"0.01\" portsideXTD=\"0.01\" "
                      "geometryType=\"Loxodrome\"/></defaultWaypoint>\n";
    for (int i = 0; i < waypoints; ++i) {
        const int row = i / kPerRow;
        const int column = row % 2 ? kPerRow - 1 - i % kPerRow : i % kPerRow;
        const double latitude = start.latitude - row * kRowDeg - (i % 2) * kRowDeg / 5;
        const double longitude = start.longitude + column * alongLongitudeDeg;
        file += QStringLiteral("<waypoint id=\"%1\"><position lat=\"%2\" lon=\"%3\"/></waypoint>\n")
                    .arg(i + 1)
                    .arg(latitude, 0, 'f', 7)
                    .arg(longitude, 0, 'f', 7)
                    .toLatin1();
    }
    return file + "</waypoints>\n</route>\n";
}

void waitUntil(const std::function<bool()> &condition, const char *what)
{
    constexpr int kPatienceMs = 300'000;
    if (!test::waitFor(condition, kPatienceMs))
        throw std::runtime_error(std::string("never ") + what);
}

/// Another station of the bridge, which sends this one a route as a file and an RRT sentence. Its ports write on a
/// thread of their own.
class Peer
{
public:
    static constexpr char kOwnSfi[] = "EI0001";
    static constexpr char kPeerSfi[] = "EI0002";

    /// The sensor setup of a station that exchanges routes through this folder.
    static QByteArray setupOf(const QString &sfi, const QString &folder)
    {
        return QString(R"({"sfi": "%1", "sensors": [{"id": "Routes", "type": "route", "source": "exchange:%2"}]})")
            .arg(sfi, folder)
            .toUtf8();
    }

    explicit Peer(const QString &folder) : m_rig({}, setupOf(kPeerSfi, folder)) {}

    /// Writes the route file ahead of the time that is measured.
    void prepare(const QByteArray &file, const QString &name) { test::writeFile(pathOf(name), file); }

    void send(const QString &name)
    {
        const std::vector<std::string> toUs{kOwnSfi};
        m_rig.events.take<SensorWriteStatus>(Events::SensorWriteStatus);
        m_rig.manager->writeData("Routes", pathOf(name).toStdString(),
                                 {{WriteOption::IsFile, true},
                                  {WriteOption::Destinations, toUs},
                                  {WriteOption::ContentType, std::string("application/xml")}});
        std::vector<SensorWriteStatus> written;
        waitUntil([&] { return !(written = m_rig.events.take<SensorWriteStatus>(Events::SensorWriteStatus)).empty(); },
                  "sent the route file");
        const auto block = getMEIProperty<std::uint32_t>(written.back().meiProperties, MEIProperty::BlockId);
        seacommon::nmea::data::NmeaRRT information;
        information.prefix = "$EI";
        information.routeName = name.toStdString();
        information.routeVersion = "0";
        m_rig.manager->writeData(
            "Routes", information.serialize(),
            {{WriteOption::Destinations, toUs}, {WriteOption::BlockReference, "N" + std::to_string(block)}});
    }

    /// Until a route file from this station has come.
    void awaitFile()
    {
        waitUntil([&] { return !m_rig.events.take<SensorBinaryDataEvent>(Events::SensorBinaryData).empty(); },
                  "sent the route to the other station");
    }

private:
    QString pathOf(const QString &name) const { return m_rig.folder.filePath(name + ".rtz"); }

    test::SensorRig m_rig;
};

int rowNamed(const RoutesListModel &list, const QString &name)
{
    for (int row = 0; row < list.rowCount(); ++row) {
        if (list.data(list.index(row, 0), RoutesListModel::NameRole) == name)
            return row;
    }
    return -1;
}

} // namespace

HALCYRA_BENCHMARK_ROUNDS(gui_stall, 1, 5, Median)
{
    const int permits = bench::isQuick() ? 2'000 : kPermits;
    // Even the quick run takes a route longer than the editor allows, since the editor's refusal is part of the story.
    const int waypoints = bench::isQuick() ? RoutesEditModel::kMostWaypoints + 1 : kWaypoints;
    test::Harness harness{test::Harness::NotStarted()};
    const QString stick = harness.addMedium();
    test::writeFile(harness.home() + "/config/host.json", R"({"s63HardwareId": ")" + kHardwareId + "\"}");
    test::writeFile(stick + "/PERMIT.TXT", permitFile(permits));
    test::writeFile(stick + "/survey-source.rtz", routeFile(waypoints, kRouteName));
    const QTemporaryDir bridge;
    test::writeFile(harness.home() + "/config/sensors.json", Peer::setupOf(Peer::kOwnSfi, bridge.path()));
    Peer peer(bridge.path());
    peer.prepare(routeFile(waypoints, kReceivedName), kReceivedName);
    harness.start({"--demo"});
    test::enableRouteExchange(harness);
    bench::waitForChart(harness);
    const QPoint centre = test::Harness::centerOf(harness.item("main"));
    const auto dragChart = [&] {
        for (const QPoint step : {QPoint(120, 40), QPoint(-240, -80), QPoint(120, 40)})
            harness.drag(centre, centre + step);
    };

    PauseProbe probe;

    // As the operator does it, from the charts panel.
    harness.evaluate("sdkView.showBasementWidget('SencWidget')");
    test::settle();
    probe.report("charts panel opened");
    harness.click("installPermit");
    harness.clickText(QStringLiteral("stick › PERMIT.TXT"));
    probe.report("permit file chosen");
    harness.click("sencInstall");
    const auto *certificates = harness.model<SencWidgetModel>().GetSACertsModel();
    waitUntil([&] { return certificates->permitsInstalledList().size() == permits; }, "installed the permits");
    test::settle();
    probe.report("permits installed");
    harness.showPage("common/qml/Settings/OrdaneSettingsPages/Certificates.qml");
    probe.report("permits listed");
    harness.closePage();
    harness.click("sencBack");
    harness.evaluate("sdkView.hideBasementWidget()");
    dragChart();
    probe.report("chart dragged");

    auto &list = harness.model<RoutesListModel>();
    harness.evaluate("sdkView.openRightWidget('Routes', true)");
    list.btnScanRoutesClicked();
    waitUntil([&] { return !list.importRoutePathes().isEmpty(); }, "found the route file");
    list.btnImportRouteClicked(0);
    waitUntil([&] { return rowNamed(list, kRouteName) >= 0; }, "imported the route");
    test::settle();
    probe.report("route imported");
    list.btnShowRouteClicked(rowNamed(list, kRouteName));
    bench::waitForChart(harness);
    dragChart();
    bench::waitForChart(harness);
    probe.report("route drawn and dragged");

    list.setRouteEtd(rowNamed(list, kRouteName), support::Clock::now().toSecsSinceEpoch());
    test::settle();
    probe.report("departure time saved");
    list.btnScanMedia();
    list.btnExportRouteClicked(0, rowNamed(list, kRouteName));
    test::settle();
    probe.report("route exported");

    // The editor takes no route so long, but one as long as it takes must not hold the window up either.
    auto &editor = harness.model<RoutesEditModel>();
    list.btnEditRouteClicked(rowNamed(list, kRouteName));
    test::settle();
    if (editor.rowCount() > 0)
        throw std::runtime_error("the editor took a route longer than it allows");
    test::writeFile(stick + "/longest-source.rtz",
                    routeFile(std::min(waypoints, RoutesEditModel::kMostWaypoints - 1), kLongestName));
    list.btnScanRoutesClicked();
    waitUntil([&] { return list.importRoutePathes().size() == 3; }, "found the second route file");
    list.btnImportRouteClicked(list.importRoutePathes().indexOf(QRegularExpression(".*/longest-source.rtz")));
    waitUntil([&] { return rowNamed(list, kLongestName) >= 0; }, "imported the second route");
    list.btnShowRouteClicked(rowNamed(list, kLongestName));
    bench::waitForChart(harness);
    probe.report("longest editable route shown");
    list.btnEditRouteClicked(rowNamed(list, kLongestName));
    waitUntil([&] { return editor.rowCount() > 0; }, "opened the route");
    test::settle();
    probe.report("longest editable route opened");
    const Waypoint last = editor.editableRoute()->waypoints.back();
    editor.insertWaypoint(editor.rowCount(), last.coordinate.atDistanceAndAzimuth(50, 90));
    test::settle();
    editor.btnSaveEditRouteClicked();
    waitUntil([&] { return editor.rowCount() == 0; }, "saved the route");
    test::settle();
    probe.report("longest editable route saved");

    // A route of as many waypoints from another station of the bridge, which the operator accepts.
    auto &exchange = harness.model<RouteTransferModel>();
    peer.send(kReceivedName);
    waitUntil([&] { return exchange.isWaitingReceivedRoute(); }, "received the route");
    test::settle();
    probe.report("received route arrived");
    harness.showPage("common/qml/Routes/RoutesTransferPage.qml");
    probe.report("received routes listed");
    harness.click(test::Harness::centerOf(harness.item("removeTransfer0")) - QPoint(100, 0));
    harness.click("receiveRoute");
    waitUntil([&] { return rowNamed(list, kReceivedName) >= 0 && !exchange.isImporting(); }, "imported the route");
    test::settle();
    probe.report("received route imported");
    harness.closePage();

    // And the long route goes to the other station.
    exchange.sendRouteToReceivers(rowNamed(list, kRouteName), {Peer::kPeerSfi}, false);
    peer.awaitFile();
    test::settle();
    probe.report("route sent");
    return {probe.longestMs(), kPauseUnitMs, "ms"};
}
