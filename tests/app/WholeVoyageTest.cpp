// One voyage from an empty home, worked through the window and sailed on sentences from a real port.

#include "host/demo/charts/s57/ExchangeSet.h"
#include "host/demo/voyage/AisStation.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/alerts/IAlertsManager.h"
#include "platform/nmea/NmeaDataBase.h"
#include "platform/support/Clock.h"
#include "support/ChartView.h"
#include "support/Dialogs.h"

#include <QUdpSocket>

using namespace qorvanta;
using namespace testing;
using ecs::app;

namespace {

constexpr double kSpeedKn = 6;
constexpr double kChartScale = 50'000;

// The route runs north through deep water. A shoal lies half a mile to the east of it.
const QGeoCoordinate kDeparture(50.02, -20);
const QGeoCoordinate kArrival(50.06, -20);
// The shoal spans latitudes 50.03 to 50.05, so due east of this point lies the middle of its
// western edge, about 930 metres away.
const QGeoCoordinate kHalfway(50.04, -20);

// One sea area 20 to 30 metres deep, with a shoal of 0 to 1 metre inside it. S-57 depth areas may
// not overlap, hence the sea area is also given the outline of the shoal.
host::demo::CellBuilder chartWithShoal()
{
    using host::demo::box;
    const host::demo::Path sea = box(49.9, -20.2, 50.2, -19.8);
    const host::demo::Path shoal = box(50.03, -19.987, 50.05, -19.97);
    host::demo::CellBuilder cell({.name = "AA5SHOAL"});
    cell.coverage(sea);
    cell.area("DEPARE", sea, {{"DRVAL1", 20}, {"DRVAL2", 30}}, {shoal});
    cell.area("DEPARE", shoal, {{"DRVAL1", 0}, {"DRVAL2", 1}});
    return cell;
}

/// The alerts whose condition holds, or only those of them that nobody has acknowledged.
QStringList activeAlerts(bool unacknowledgedOnly = false)
{
    QStringList texts;
    for (const bam::AlertPtr &alert : app().getAlertsManager()->getAlerts(nullptr)) {
        // Cautions are left out in both forms. An acknowledged alert stays in the full list for as
        // long as its condition holds, and drops out of the unacknowledged one.
        if (alert->isActive() && alert->getPriority() != bam::AlertPriority::Caution &&
            !(unacknowledgedOnly && alert->isAcknowledged()))
            texts << QString::fromStdWString(alert->getMessage());
    }
    return texts;
}

class WholeVoyage : public Test
{
protected:
    // The harness is built unstarted because the program needs the port on its command line, and
    // the licence dialog has to be kept before the start.
    WholeVoyage()
    {
        h.keepLicenseDialog();
        h.start({"--nmea", QStringLiteral("udp:%1").arg(port)});
    }

    void send(const std::string &sentence)
    {
        // NMEA sentences end in CR LF. Each one travels in a datagram of its own.
        socket.writeDatagram(QByteArray::fromStdString(sentence + "\r\n"), QHostAddress::LocalHost, port);
    }

    /// Sends a fix until it has arrived, since a datagram may be lost, and lets a second pass.
    void sail(const QGeoCoordinate &position, double course)
    {
        using namespace seacommon::nmea;
        const std::string heading = formatNumber(course, 1);
        const auto arrived = [&] { return app().GetOwnShip()->position().distanceTo(position) < 1; };
        // Up to 30 attempts of one second each. Sending comes before the first check, so even a
        // position the ship already holds is sent once.
        for (int attempt = 0; attempt < 30; ++attempt) {
            // The heading goes out ahead of the position, because the loop stops on the position
            // alone.
            send(finishSentence("$HEHDT," + heading + ",T"));
            send(finishSentence("$GPRMC,120000,A," + formatPosition(position.latitude(), position.longitude()) + ',' +
                                formatNumber(kSpeedKn, 1) + ',' + heading + ",010626,,,A"));
            if (test::waitFor(arrived, 1000))
                break;
        }
        // A failure here returns from sail() only. The test body notices it through
        // ASSERT_NO_FATAL_FAILURE around the calling step.
        ASSERT_TRUE(arrived());
        h.advance(1000);
    }

    /// A few fixes ten metres apart.
    void sailFrom(const QGeoCoordinate &start, double course)
    {
        // The fixes lie 10, 20 and 30 metres from the start, which itself is not sent. Steps
        // longer than the one metre tolerance of sail() make each fix prove its own arrival.
        for (int step = 1; step <= 3; ++step)
            sail(start.atDistanceAndAzimuth(10 * step, course), course);
    }

    void open(const QString &panel)
    {
        if (!h.isShown("mainMenu"))
            h.click("buttonMenu");
        h.click("menu" + panel);
    }

    // Draught and clearance make 2.8 metres, more than the shoal has and far less than the 20
    // metres around it. The message about the uninitialised ship has to be gone once all pages are
    // filled in.
    void enterVessel()
    {
        h.click("licenseAccept");
        ASSERT_TRUE(test::waitFor([&] { return !h.isShown("licenseDialog"); }));
        EXPECT_TRUE(h.shows("Ownship is not initialized"));
        open("Settings");
        ASSERT_TRUE(test::waitFor([&] { return !h.isShown("leftLayout"); }));
        h.click("settingsNodeVesselDimensions");
        h.enter("draught/spinInput", "1.8");
        h.enter("clearance/spinInput", "1");
        openSettingsPage("ChartsPortrayal");
        h.click("confirmWaterLevel");
        openSettingsPage("Targets");
        h.click("showAis");
        h.click("buttonClose");
        EXPECT_FALSE(h.shows("not initialized"));
    }

    void openSettingsPage(const QString &node)
    {
        // The nodes are reached from the top of the settings, so any open page is left first,
        // however deep it is.
        while (h.isShown("settingsBack"))
            h.click("settingsBack");
        h.click("settingsNode" + node);
    }

    void installChart()
    {
        host::demo::writeExchangeSet((medium + "/ENC_ROOT").toStdString(), {chartWithShoal()});
        open("SencWidget");
        h.click("installChart");
        // With no match, value(0) gives an empty string, where indexing the list would be
        // undefined.
        h.clickText(h.texts("sencHits").filter("ENC_ROOT").value(0));
        h.click("sencInstall");
        h.type("Own");
        test::confirm(h, "datasetNameDialog");
        EXPECT_TRUE(h.shows("The installation was successful."));
        h.click("buttonClose");
    }

    // Needs the installed chart and an empty route list, since the new route is then picked as row
    // 0.
    void drawAndActivateRoute()
    {
        sail(kDeparture, 0);
        open("Routes");
        h.click("routeAdd");
        h.click("createWaypoint");
        const test::ChartView chart(h);
        // Both ends must be on the screen to be clicked. The route is about 4.4 kilometres long,
        // which at 1:50,000 is 9 centimetres, and centring on its middle leaves half of that on
        // either side.
        chart.show(kHalfway, kChartScale);
        h.click(chart.pointOf(kDeparture));
        h.click(chart.pointOf(kArrival));
        h.click("basementTab");
        h.enter("routeName", "Northward");
        h.click("saveRoute");

        sailFrom(kDeparture, 0);
        h.click("routeRow0");
        h.click("routeActivate");
        EXPECT_TRUE(h.isShown("voyageWidget"));
    }

    void meetAnotherVessel()
    {
        host::demo::AisStation other{.mmsi = 235012345, .name = "GREY SEAL"};
        other.vessel.moveTo({50.05, -20.03});
        // Steering west from a place already west of the route opens the distance.
        other.vessel.steer(270, 8);
        // The name travels in the static report and the position in the other, so both are needed
        // to find GREY SEAL by a click. A report may take several sentences.
        for (const auto &report :
             {other.positionReport(support::Clock::nowUtc()), other.staticReport(support::Clock::nowUtc())})
            std::ranges::for_each(report, [this](const std::string &sentence) { send(sentence); });
        sailFrom(kHalfway, 0);

        const test::ChartView chart(h);
        chart.show(kHalfway, kChartScale);
        h.click(chart.pointOf(other.vessel.position()));
        h.click("leftTab");
        h.advance(1000);
        EXPECT_TRUE(test::waitFor([&] { return h.shows("GREY SEAL"); }));
    }

    // Leaves the route by 430 metres with the bow towards the shoal, which is then still some 500
    // metres off. The contour alert therefore has to come from looking ahead, not from being
    // there.
    void strayTowardsTheShoal()
    {
        sailFrom(kHalfway.atDistanceAndAzimuth(400, 90), 90);
        EXPECT_THAT(activeAlerts(), IsSupersetOf({"XTD Limit error", "Crossing safety contour"}));
        // The limit keeps an alert that cannot be acknowledged from looping forever; the check
        // below then fails.
        for (int click = 0; click < 10 && !activeAlerts(true).isEmpty(); ++click)
            h.click("alertAck");
        EXPECT_THAT(activeAlerts(true), IsEmpty());
        // Acknowledging silences an alert but must not clear it while the ship is still off the
        // route and heading for the shoal.
        EXPECT_THAT(activeAlerts(), IsSupersetOf({"XTD Limit error", "Crossing safety contour"}));

        sailFrom(kHalfway, 0);
        EXPECT_THAT(activeAlerts(), Not(Contains("Crossing safety contour")));
    }

    void exportLogbook()
    {
        open("Logbook");
        h.click("logbookShare/shareToggle");
        // The share menu fades in, and a click before it is fully opaque might miss.
        ASSERT_TRUE(test::waitFor([&] { return h.item("shareUsb").opacity() == 1; }));
        h.click("shareUsb");
        h.click("logbookExport");
        test::confirm(h, "exportDialog");
        EXPECT_TRUE(test::waitFor([&] { return h.shows("Export completed successfully."); }));
        const QFileInfoList tracks = QDir(medium + "/vimera_export").entryInfoList({"track*.txt"});
        ASSERT_EQ(tracks.size(), 1);
        // All fixes of the voyage lie between 50 and 51 degrees north, so a track with positions
        // in it contains this number.
        EXPECT_THAT(test::readFile(tracks.first().filePath()).toStdString(), HasSubstr("50"));
    }

    // The order of these members matters: the constructor body uses the port and the harness, and
    // the medium is made by the harness, so it has to come after it.
    const quint16 port = test::freeUdpPort();
    QUdpSocket socket;
    test::Harness h{test::Harness::NotStarted{}};
    const QString medium = h.addMedium();
};

} // namespace

// The steps build on one another, so a fatal failure in one ends the test instead of confusing the
// next.
TEST_F(WholeVoyage, GoesFromAnEmptyHomeToAnExportedLogbook)
{
    ASSERT_NO_FATAL_FAILURE(enterVessel());
    ASSERT_NO_FATAL_FAILURE(installChart());
    ASSERT_NO_FATAL_FAILURE(drawAndActivateRoute());
    ASSERT_NO_FATAL_FAILURE(meetAnotherVessel());
    // Asked before the ship strays, to show that the alert comes from straying and not from
    // sailing the route.
    EXPECT_THAT(activeAlerts(), Not(Contains("Crossing safety contour")));
    ASSERT_NO_FATAL_FAILURE(strayTowardsTheShoal());

    h.click("buttonMOB");
    EXPECT_THAT(activeAlerts(), Contains("Person overboard"));

    // The route is not activated again and the button is not pressed again: the voyage and the
    // alert must both come back from what the home folder kept.
    h.restart();
    if (h.isShown("licenseDialog"))
        h.click("licenseAccept");
    // A point on the route, 200 metres past its middle, so the voyage resumes where it would have
    // gone on.
    sailFrom(kHalfway.atDistanceAndAzimuth(200, 0), 0);
    EXPECT_TRUE(test::waitFor([&] { return h.isShown("voyageWidget"); }));
    EXPECT_THAT(activeAlerts(), Contains("Person overboard"));
    exportLogbook();
}
