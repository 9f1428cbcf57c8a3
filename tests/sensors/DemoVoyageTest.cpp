/*
 * Runs the demo voyage and first starts of the application and checks what a user would meet. The
 * first tests step the simulator alone on a sensor rig, comparing its own state with the data that
 * comes out of the rig. The later ones start a whole harness with command-line options and look at
 * its alerts, settings, sensors and logbook. Settings files and recordings are compared on disk,
 * to show what the application writes and what it must leave alone.
 */
#include "host/demo/DemoHarbour.h"
#include "host/demo/charts/Landscape.h"
#include "host/demo/voyage/Simulator.h"
#include "host/stores/logbook/LogbookStore.h"
#include "ownship/output/DataServer.h"
#include "ownship/sensors/ConfiguredSensors.h"
#include "platform/alerts/IAlertsManager.h"
#include "sensors/SensorRig.h"
#include "support/Harness.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace test {
namespace {

using namespace host::demo;

// Gives the distance to the nearest leg of the fairway, not to the nearest waypoint, so a ship
// midway along a long leg still counts as on it. With fewer than two points there is no leg and
// the result stays 1e9.
double distanceOffRouteM(const QGeoCoordinate &position)
{
    double nearest = 1e9;
    for (std::size_t leg = 1; leg < fairway().size(); ++leg) {
        nearest = std::min(nearest, distanceToSegment(placeOf(position.latitude(), position.longitude()),
                                                      fairway()[leg - 1].place, fairway()[leg].place));
    }
    return nearest;
}

TEST(DemoVoyage, ReachesTheHarbourAndEveryoneStaysAfloatAndClear)
{
    SensorRig rig;
    Simulator simulator(*rig.manager);
    std::map<std::string, double> leastClearanceM, leastDistanceM;
    for (int second = 0; second < 3600; ++second) {
        simulator.step();
        const auto fix = rig.last<GnssLatLon>();
        const QGeoCoordinate position(fix.latitude, fix.longitude);
        ASSERT_LT(distanceOffRouteM(position), 30) << second;
        for (const AisStation &station : simulator.traffic()) {
            // Only class A and class B stations are held to the depth and distance limits; other
            // kinds get no entry in either map.
            if (station.kind != AisStation::Kind::ClassA && station.kind != AisStation::Kind::ClassB)
                continue;
            const QGeoCoordinate there = station.vessel.position();
            const auto keepLeast = [&](auto &least, double value) {
                // The first second must assign instead of compare: operator[] creates a missing
                // entry as 0, and the minimum would then stay at 0 or below.
                least[station.name] = second ? std::min(least[station.name], value) : value;
            };
            // Clearance is the charted depth at the vessel's place less its draught, so 1.5 m
            // means water left under the keel.
            keepLeast(leastClearanceM, demoDepthM(there.latitude(), there.longitude()) - station.draughtM);
            keepLeast(leastDistanceM, position.distanceTo(there));
        }
    }
    using namespace testing;
    EXPECT_THAT(leastClearanceM, Each(Pair(_, Gt(1.5))));
    EXPECT_THAT(leastDistanceM, Each(Pair(_, Gt(300))));
    EXPECT_LT(simulator.ownShip().position().distanceTo({demoRoute().back().latitude, demoRoute().back().longitude}),
              5);
    EXPECT_EQ(simulator.ownShip().speedKn(), 0);
    EXPECT_THAT(rig.events.take<SensorTrouble>(Events::SensorTroubleAdded), IsEmpty());
}

TEST(DemoVoyage, ItsTrafficDecodesAtOnce)
{
    SensorRig rig;
    Simulator simulator(*rig.manager);
    simulator.step();
    host::AisDecoder decoder;
    // Position and name may come in different messages, so both are gathered under the station's
    // MMSI. A station never heard yields an invalid coordinate and fails the check below.
    std::map<std::uint32_t, std::pair<QGeoCoordinate, std::string>> heard;
    for (const AisTargetSentence &record : rig.take<AisTargetSentence>()) {
        const auto message = decoder.decode(record.sentence);
        if (message && message->position)
            heard[message->mmsi].first = {message->position->latitude, message->position->longitude};
        if (message && message->name)
            heard[message->mmsi].second = *message->name;
    }
    for (const AisStation &station : simulator.traffic()) {
        ASSERT_TRUE(heard[station.mmsi].first.isValid()) << station.mmsi;
        // AIS carries positions in steps of 1/10,000 minute, under 0.2 m of latitude, so rounding
        // alone stays well within a metre.
        EXPECT_LT(heard[station.mmsi].first.distanceTo(station.vessel.position()), 1) << station.mmsi;
        EXPECT_EQ(heard[station.mmsi].second, station.name);
    }
}

TEST(DemoVoyage, RaisesNoAlarmOnItsWayIn)
{
    using namespace qorvanta::bam;
    Harness harness({"--demo"});
    // The voyage counts as over when the ship has stopped, so the loop relies on the simulator
    // bringing her to rest at the end of the route.
    while (harness.simulator().ownShip().speedKn() > 0)
        harness.advance(30'000);
    for (const std::any &payload : harness.events(Events::AlertChanged)) {
        const AlertPtr alert = std::any_cast<AlertEventInfo>(payload).alert;
        ASSERT_EQ(alert->getPriority(), AlertPriority::Caution) << alert->getKey()->getName();
    }
}

TEST(DemoVoyage, SeedsOnlyKnownSettingsOnceAndYieldsToARealSensor)
{
    Harness harness({"--demo"});
    const auto objectIn = [](const QString &path) { return QJsonDocument::fromJson(readFile(path)).object(); };
    for (const char *name : {"ecs", "vessel", "chart", "echo", "common_data", "groundingCheck", "targets"}) {
        const QString file = name + QString(".json");
        // The names that may be seeded are those of both default folders together. A seeded name
        // found in neither, such as a misspelt one, fails the subset check.
        const QStringList known =
            objectIn(":/common/defaults_settings/" + file).keys() + objectIn(":/Brix/defaults_settings/" + file).keys();
        // A store that has been saved since holds only the defaults that it uses.
        const QStringList seeded = objectIn(harness.settingsDir() + file).keys();
        EXPECT_THAT(seeded, testing::AllOf(testing::Not(testing::IsEmpty()), testing::IsSubsetOf(known))) << name;
    }

    const auto positionSource = [&] {
        return harness.service<host::SensorManager>()->getActiveSensor(SensorType::Position, SensorDatatype::LatLon);
    };
    EXPECT_EQ(positionSource(), "SIM GPS");
    // One fix from another source is enough to take the position over from the simulated receiver,
    // without a restart.
    harness.feedFix({48.6, -16.4});
    EXPECT_EQ(positionSource(), "GPS1");

    harness.stop();
    // The file is changed between stop() and start(), while no application runs that could
    // overwrite it. The second demo start must find the name already set and leave it.
    const QString path = harness.settingsDir() + "vessel.json";
    writeFile(path, readFile(path).replace("HALCYON DAYS", "MY OWN BOAT"));
    harness.start({"--demo"});
    EXPECT_EQ(objectIn(path)["SHIP_NAME"].toString(), "MY OWN BOAT");
}

TEST(FirstStart, OnABoatsStreamTheChartFollowsTheVessel)
{
    Harness harness({"--nmea", "tcp:127.0.0.1:1"});
    EXPECT_TRUE(harness.evaluate("Settings.ECS.getSetting(EcsSettings.OWNSHIP_TRACKING_ENABLED)").toBool());
}

TEST(FirstStart, AReplayedRecordingIsOnlyReadAndItsDamagedSentencesAreNotLogged)
{
    const QTemporaryDir folder;
    const QString recording = folder.filePath("harbour.nmea");
    // Four sentences: an AIS report, a sound fix, one whose checksum does not match, and one
    // without a checksum. Only the third must stay out of the log.
    const QByteArray content = "!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A\r\n"
                               "$GPGGA,120000.00,3242.0000,N,11713.0000,W,1,09,0.9,10.0,M,-33.0,M,,*63\r\n"
                               "$GPGGA,120001.00,3242.0010,N,11713.0000,W,1,09,0.9,10.0,M,-33.0,M,,*00\r\n"
                               "$GPGGA,120002.00,3242.0020,N,11713.0000,W,1,09,0.9,10.0,M,-33.0,M,,\r\n";
    writeFile(recording, content);
    Harness harness({"--nmea", "file:" + recording});
    const auto sensors = qorvanta::ecs::app().getSensorManager();
    // The AIS sensor appears only once the recording is being played, so the check for outputs has
    // to wait for it; before that, an empty list would prove nothing.
    ASSERT_TRUE(
        waitFor([&] { return !qorvanta::ecs::activeSensors(*sensors, qorvanta::sensors::SensorType::Ais).empty(); }));
    EXPECT_TRUE(qorvanta::ecs::activeOutputs(*sensors, qorvanta::sensors::SensorType::Ais).empty());

    // Output to AIS is switched on here, so the unchanged file at the end shows that nothing was
    // written back to the source it is read from.
    EXPECT_TRUE(qorvanta::ecs::app().GetDataServer()->sendDataToAis());
    harness.advance(302'000);
    EXPECT_FALSE(harness.logContains("written error"));
    EXPECT_EQ(readFile(recording), content);

    std::vector<LogRecordRawSensorData> logged;
    auto &logbook = static_cast<host::LogbookStore &>(*qorvanta::ecs::app().getLogBook());
    // Three records are the four sentences less the damaged one. The log is asked again until they
    // are there, as they need not have been stored yet.
    ASSERT_TRUE(waitFor([&] { return logbook.getRawSensorData(0, UINT64_MAX, 0, logged) && logged.size() >= 3; }));
    std::vector<std::string> contents;
    for (const LogRecordRawSensorData &record : logged)
        contents.push_back(QByteArray::fromStdString(record.content).trimmed().toStdString());
    // Splitting at the carriage return leaves a line feed at the front of each later piece, which
    // trimming removes. Piece 1 is the sound fix and piece 3 the one without a checksum.
    EXPECT_THAT(contents, testing::Contains(content.split('\r').at(1).trimmed().toStdString()));
    EXPECT_THAT(contents, testing::Contains(content.split('\r').at(3).trimmed().toStdString()))
        << "a sentence without a checksum is no damaged one";
    EXPECT_THAT(contents, testing::Not(testing::Contains(testing::HasSubstr("*00"))));
}

} // namespace
} // namespace test
