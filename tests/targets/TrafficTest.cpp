/*
 * Feeds hand-made, flooded and recorded AIS and radar sentences to the target lists and checks
 * which targets they hold and what they say of them. The fixture puts own ship at a fixed
 * position, going east at 10 knots, and most expected figures follow from that. Stations go in as
 * sentences through the same call that takes recorded traffic, so decoding is tested along with
 * the lists. Time passes only where a test advances the support clock, apart from the flood test,
 * which measures real time.
 */
#include "Stations.h"

#include "host/engine/ownship/OwnShipManager.h"
#include "host/engine/targets/Traffic.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

using namespace test;
using namespace testing;
using A = TargetAttribute;
using Kind = AisStation::Kind;

namespace {

// Each row can be worked out with own ship held still and its velocity taken from the target's.
// Crossing astern, for one: the target is 2 miles east and moves by (-10, -10) knots, so t =
// 20/200 h = 6 minutes. By then it has come to (1, -1), which is the square root of 2 miles away.
TEST(Encounter, MatchesHandWorkedCases)
{
    const double none = qQNaN();
    // Own ship heads north at 10 knots.
    const struct {
        const char *name;
        // A negative tcpaMinutes means that the closest point is past: the diverging target is
        // already 1 mile south and draws away at 20 knots, so it was abeam 3 minutes ago. NaN
        // stands for no answer. Without relative motion the CPA is still known, as the present
        // distance, but there is no time for it.
        double bearing, distanceNm, course, speedKn, ageS, cpaNm, tcpaMinutes;
    } cases[] = {
        {"crossing, to collide", 45, std::sqrt(2.0), 270, 10, 0, 0, 6},
        {"crossing astern", 90, 2, 270, 10, 0, std::sqrt(2.0), 6},
        {"overtaking half a mile off", 150, 1, 0, 15, 0, 0.5, 10.392},
        {"diverging", 135, std::sqrt(2.0), 180, 10, 0, 1, -3},
        {"head on, reported three minutes ago", 0, 4, 180, 10, 180, 0, 10.5},
        {"at anchor, without a course", 30, 2, none, 0, 0, 1, 10.392},
        {"keeping station", 90, 1, 0, 10, 0, 1, none},
        {"speed unknown", 90, 1, 0, none, 0, none, none},
    };
    for (const auto &c : cases) {
        // The age moves the target along its course before the encounter is worked out. Head on,
        // 180 s at 10 knots shorten 4 miles to 3.5, and closing at 20 knots takes 10.5 minutes.
        const host::Encounter encounter = host::encounterOf(
            {kOwnPosition, 0, 10, 350}, {offOwnShip(c.bearing, c.distanceNm), c.course, c.speedKn}, c.ageS);
        // An ordinary comparison fails when both sides are NaN, which is the right answer in some
        // rows.
        EXPECT_THAT(encounter.cpaNm, NanSensitiveDoubleNear(c.cpaNm, 0.001)) << c.name;
        EXPECT_THAT(encounter.tcpaMinutes, NanSensitiveDoubleNear(c.tcpaMinutes, 0.001)) << c.name;
        // Own ship's course is 0 but its heading is 350, so relative bearings must come from the
        // heading: 45 - 350 + 360 = 55. A calculation from the course would give 45.
        EXPECT_NEAR(encounter.relativeBearing, c.bearing + 10, 0.001) << c.name;
    }
}

// The order of the members matters: the traffic is built on the main ship of `ships`, and the two
// references point into the traffic. The constructor's body runs last, so the ship gets its
// position and motion after the traffic already knows it.
class Traffic : public Test
{
protected:
    Traffic()
    {
        const auto ship = ships.getOwnShip(IOwnShipManager::kMainShip).lock();
        ship->setPosition(kOwnPosition);
        ship->setAttribute(VesselAttributeCode::CourseOverGround, 90);
        ship->setAttribute(VesselAttributeCode::Heading, 90);
        ship->setAttribute(VesselAttributeCode::SpeedOverGround, 10);
    }

    void hear(const AisStation &station) { ais.addSentences(sentencesOf(station)); }

    host::OwnShipManager ships;
    host::Traffic traffic{ships.mainShip()};
    host::AisManager &ais = traffic.ais();
    host::ArpaManager &arpa = traffic.arpa();
};

// Silence is read at 55, 65 and 125 seconds: first the target is kept as it was, then it is marked
// lost, and at last it is taken from the list.
TEST_F(Traffic, ASilentVesselIsLostAndThenForgotten)
{
    hear(placed({Kind::ClassA, 200000001}, 0, 2, 180, 12));
    ITargetSP target;
    ASSERT_TRUE(ais.getTarget(200000001, target));
    support::Clock::advance(55'000);
    // The fallback is the opposite of what is expected, here and below, so a missing attribute
    // fails the test and does not pass for an answer.
    EXPECT_FALSE(target->attributeOr(A::IsLost, true));
    support::Clock::advance(10'000);
    EXPECT_TRUE(target->attributeOr(A::IsLost, false));
    // Here the fallback is the expected result: a lost target has no CPA attribute at all, for its
    // motion is no longer known.
    EXPECT_EQ(target->attributeOr(A::AisCpa, -1.0), -1.0);
    support::Clock::advance(60'000);
    EXPECT_FALSE(ais.getTarget(200000001, target));
}

TEST_F(Traffic, VesselsWakeByRangeAndByDanger)
{
    ais.setProperty(AisProperties::AutoActivation, true);
    ais.setProperty(AisProperties::CpaLimit, 0.2);
    ais.setProperty(AisProperties::TcpaLimit, 600);
    hear(placed({Kind::ClassA, 1}, 270, 0.5));
    hear(placed({Kind::ClassA, 2}, 270, 1.5));
    // This one is 2 miles ahead and comes straight at own ship, so they close at 20 knots and meet
    // in 6 minutes with a CPA of 0. It wakes by danger, the first by its range of half a mile, and
    // the second by neither.
    hear(placed({Kind::ClassB, 3}, 90, 2, 270, 10));
    const auto active = [&] {
        std::vector<quint64> ids;
        for (const host::TargetState &state : ais.states()) {
            if (state.isActive)
                ids.push_back(state.id);
        }
        return ids;
    };
    EXPECT_THAT(active(), ElementsAre(1, 3));
    // Putting all to sleep holds for the near vessel, but the dangerous one is awake again at the
    // next look.
    ais.deactivateAllTargets();
    EXPECT_THAT(active(), ElementsAre(3));
    ais.setTargetActive(2, true);
    // Without CPA and TCPA there is no danger to keep the third awake, while the second stays as
    // the operator set it.
    ais.setProperty(AisProperties::DontCalculateCpaTcpa, true);
    EXPECT_THAT(active(), ElementsAre(2));
}

TEST_F(Traffic, AFullListKeepsTheNearestAndNeverOwnShip)
{
    ais.setProperty(AisProperties::MaxTargets, 2);
    // The station is first heard as a stranger at distance 0. Once it reports as own ship it must
    // leave the list, or as the nearest of all it would hold one of the two places for good.
    AisStation own = placed({Kind::ClassA, 9}, 0, 0);
    hear(own);
    own.isOwnShip = true;
    hear(own);
    // The stations at 5 and 9 miles fill the list, the one at 3 pushes out the one at 9, and the
    // one at 7 is farther than both that are left and does not get in.
    for (const auto &[mmsi, distanceNm] : {std::pair{1u, 5.0}, {2u, 9.0}, {3u, 3.0}, {4u, 7.0}})
        hear(placed({Kind::ClassA, mmsi}, 0, distanceNm));
    EXPECT_THAT(ais.states(), ElementsAre(Field(&host::TargetState::id, 1), Field(&host::TargetState::id, 3)));
}

TEST_F(Traffic, AStationThatGivesWayWhileTheListIsWalkedLeavesItsPlaceFree)
{
    // A flood's station read while the second's assessment walks the list makes another give way meanwhile; the walk
    // must not keep the one that went in the count, or the list holds fewer than it may.
    ais.setProperty(AisProperties::MaxTargets, 2);
    hear(placed({Kind::ClassA, 1}, 0, 3, 180, 12));
    hear(placed({Kind::ClassA, 2}, 0, 9));
    ais.changeAll([&](const host::TargetState &state) {
        if (state.id == 1)
            hear(placed({Kind::ClassA, 3}, 0, 5));
    });
    ASSERT_THAT(ais.states(), ElementsAre(Field(&host::TargetState::id, 1), Field(&host::TargetState::id, 3)));
    // The first falls silent and is forgotten, while the other goes on.
    for (int step = 0; step < 6; ++step) {
        // Station 3 is heard every 30 seconds, well before it would count as lost, while station 1
        // stays silent for 180 seconds in all.
        hear(placed({Kind::ClassA, 3}, 0, 5));
        support::Clock::advance(30'000);
    }
    ASSERT_THAT(ais.states(), ElementsAre(Field(&host::TargetState::id, 3)));
    // At 10 miles this station is farther than the one that is left, so it gets in only if the
    // list knows that it has a free place. With a stale count it would be turned away.
    hear(placed({Kind::ClassA, 4}, 0, 10));
    EXPECT_THAT(ais.states(), ElementsAre(Field(&host::TargetState::id, 3), Field(&host::TargetState::id, 4)));
}

TEST_F(Traffic, OfTheStationsWithoutAPositionTheLongestSilentGivesWayARescueTransmitterLast)
{
    ais.setProperty(AisProperties::MaxTargets, 2);
    const auto waiting = [this] {
        std::vector<ITargetSP> targets;
        ais.getUnplacedTargets(targets);
        std::vector<quint64> ids;
        for (const ITargetSP &target : targets)
            ids.push_back(target->attributeOr(A::Mmsi, 0));
        return ids;
    };
    const auto sart = [this](std::uint32_t mmsi) {
        ais.addSentences({safetyMessage(mmsi, "SART ACTIVE")});
        // The second between calls gives each transmitter its own time of last report, by which
        // the longest silent is found.
        support::Clock::advance(1000);
    };
    ais.addSentences(AisStation{Kind::ClassA, 211000001}.staticReport(support::Clock::nowUtc()));
    sart(970000001);
    sart(970000002);
    EXPECT_THAT(waiting(), ElementsAre(970000001, 970000002)) << "the vessel first";
    // Hearing the first again makes the second the longest silent, so the second makes room for
    // the third.
    sart(970000001);
    sart(970000003);
    EXPECT_THAT(waiting(), ElementsAre(970000001, 970000003));
    // This vessel is the last heard of all and is still the one to go: the kind of station is
    // weighed before the silence.
    ais.addSentences(AisStation{Kind::ClassA, 211000002}.staticReport(support::Clock::nowUtc()));
    EXPECT_THAT(waiting(), ElementsAre(970000001, 970000003)) << "a vessel before any rescue transmitter";
}

TEST_F(Traffic, AStationOfAFloodCostsAsLittleWhenTheListIsFullOfThousands)
{
    // Each new station at a full list makes another give way; finding which must not walk through all the others, or
    // a flood from made-up MMSIs at a rate a network sends stalls the reading of every sentence behind it.
    const struct {
        const char *what;
        std::function<std::vector<std::string>(std::uint32_t)> station;
    } floods[] = {
        {"rescue transmitters heard before their position",
         [](std::uint32_t n) { return std::vector{safetyMessage(970000000 + n, "SART ACTIVE")}; }},
        {"vessels",
         [](std::uint32_t n) {
             return sentencesOf(placed({Kind::ClassA, 200000000 + n}, n % 360, 2));
         }},
    };
    constexpr int kSmall = 100, kLarge = 5000, kFlood = 1000;
    for (const auto &[what, station] : floods) {
        // `station` is captured by name because C++17 does not let a lambda capture a structured
        // binding by reference.
        const auto microsecondsPerStation = [&, station = station](int capacity) {
            host::Traffic fresh{ships.mainShip()};
            fresh.ais().setProperty(AisProperties::MaxTargets, capacity);
            std::uint32_t n = 0;
            // The list is filled before any timing, so every timed station meets a full one. `n`
            // runs on through all rounds, which keeps each MMSI new.
            while (n < std::uint32_t(capacity))
                fresh.ais().addSentences(station(n++));
            // The quickest of a few floods, so that another program that takes the processor a while does not count.
            double quickest = qInf();
            for (int round = 0; round < 3; ++round) {
                std::vector<std::vector<std::string>> flood;
                // The sentences are made ahead of the timer, so that encoding them does not count.
                while (flood.size() < kFlood)
                    flood.push_back(station(n++));
                QElapsedTimer timer;
                timer.start();
                for (const auto &sentences : flood)
                    fresh.ais().addSentences(sentences);
                quickest = std::min(quickest, timer.nsecsElapsed() / 1000.0 / kFlood);
            }
            return quickest;
        };
        const double small = microsecondsPerStation(kSmall), large = microsecondsPerStation(kLarge);
        // The large list is 50 times the small one. A search through all targets would grow about
        // as much, while a factor of 4 leaves room for deeper lookups and slower memory.
        EXPECT_LT(large, 4 * small) << what << ": " << small << " us with " << kSmall << ", " << large << " us with "
                                    << kLarge;
    }
}

TEST_F(Traffic, RadarSentencesPlaceNameAndLoseTargets)
{
    // Abeam to port at 3.704 km, with the relative motion of something that lies still.
    arpa.addSentences("one", {"$RATTM,07,3.704,270.0,R,18.52,270.0,R,,,K,,T,,,A", "$RATLB,07,BUOY"});
    // The number 07 comes from another source here and is a target of its own. Track 08 has
    // neither distance nor bearing, so it makes no target and the list holds two.
    arpa.addSentences("two", {"$RATLL,07,5003.000,N,00500.000,W,FERRY,120000,Q,", "$RATTM,08,,,T,,,T,,,N,,T,,,A"});
    const auto targets = arpa.states();
    ASSERT_THAT(targets, SizeIs(2));
    // The bearing counts from the heading: 270 + 90 is north, and 3.704 km are 2 miles. The motion
    // is relative to own ship: 18.52 km/h towards 270 is 10 knots, which own ship's 10 knots
    // towards 90 cancel.
    EXPECT_LT(targets[0].motion.position.distanceTo(offOwnShip(0, 2)), 1);
    EXPECT_NEAR(targets[0].motion.sogKn, 0, 0.01);
    EXPECT_NEAR(targets[0].attribute(A::ArpaCpa).toDouble(), 2, 0.01);
    EXPECT_EQ(targets[0].title(), "BUOY");
    EXPECT_EQ(targets[1].motion.position, QGeoCoordinate(50.05, -5));
    EXPECT_EQ(targets[1].attribute(A::TrackingStatus), uint(TrackingStatus::Query));

    EXPECT_TRUE(arpa.dropTarget("two", 7));
    for (int second = 0; second < 20; ++second) {
        // The radar goes on reporting the track as lost. These reports mark the target at once,
        // but they must neither keep it alive nor bring it back after it is dropped.
        arpa.addSentences("one", {"$RATTM,07,,,T,,,T,,,N,,L,,,A"});
        if (second == 0)
            EXPECT_TRUE(arpa.states().at(0).isLost);
        support::Clock::advance(1000);
    }
    EXPECT_THAT(arpa.states(), IsEmpty());
}

TEST_F(Traffic, AnEchoIsPairedWithTheVesselThatMovesLikeIt)
{
    arpa.setProperty(ARPAProperties::AssociationEnabled, true);
    hear(placed({Kind::ClassA, 1}, 0, 2, 180, 12));
    hear(placed({Kind::ClassA, 2}, 0, 2.03, 90, 8));
    // The echo lies exactly on the first vessel and about 56 m from the second, but its course of
    // 92 and speed of 8.3 knots fit only the second. Motion therefore has to outweigh the small
    // difference in position.
    arpa.updateTarget("radar", {1, offOwnShip(0, 2), 92, 8.3, TrackingStatus::Tracking});
    support::Clock::advance(1000);
    EXPECT_THAT(ais.states(), ElementsAre(Field(&host::TargetState::isAssociated, false),
                                          Field(&host::TargetState::isAssociated, true)));
    EXPECT_TRUE(arpa.states().at(0).isAssociated);
}

TEST_F(Traffic, RecordedTrafficEndsWhereGpsdecodePutsIt)
{
    REQUIRE_DATA("nmea/ais/southern-california.ais");
    QByteArray sentences;
    for (const QByteArray &line : readFile(dataPath("nmea/ais/southern-california.ais")).split('\n')) {
        ais.addSentences({line.toStdString()});
        // Whatever stands before the exclamation mark is cut off for the reference decoder, while
        // our own list gets the line as recorded.
        sentences += line.mid(line.indexOf('!')) + '\n';
    }
    QProcess reference;
    // With this option the two parts of a type 24 message come out separately, so a name counts
    // even when its other part is missing.
    reference.start("gpsdecode", {"--split24"});
    reference.write(sentences);
    // gpsdecode reads to the end of its input, so without this it would not finish.
    reference.closeWriteChannel();
    if (!reference.waitForFinished())
        GTEST_SKIP() << "gpsdecode is absent";

    std::map<quint64, QGeoCoordinate> positions;
    std::map<quint64, QString> names;
    for (const QByteArray &line : reference.readAllStandardOutput().split('\n')) {
        const QJsonObject message = QJsonDocument::fromJson(line).object();
        // The fallbacks lie outside the valid ranges, so a message without a position gives an
        // invalid coordinate and is passed over.
        const QGeoCoordinate position(message["lat"].toDouble(91), message["lon"].toDouble(181));
        // These are the message types by which a station reports its own position. Later messages
        // overwrite earlier ones, which leaves the last position of each station.
        if (position.isValid() && QList{1, 2, 3, 4, 9, 18, 19, 21, 27}.contains(message["type"].toInt()))
            positions[message["mmsi"].toInt()] = position;
        if (!message["shipname"].toString().isEmpty())
            names[message["mmsi"].toInt()] = message["shipname"].toString().trimmed();
    }
    positions.erase(0);
    // Guards against a loop below that passes because it has next to nothing to compare.
    ASSERT_GT(positions.size(), 200u);
    for (const auto &[mmsi, expected] : positions) {
        ITargetSP target;
        QGeoCoordinate position;
        ASSERT_TRUE(ais.getTarget(mmsi, target) && target->getPosition(position)) << mmsi;
        EXPECT_LT(position.distanceTo(expected), 1) << mmsi;
        if (names.contains(mmsi))
            EXPECT_EQ(target->attributeOr(A::Name, QString()), names[mmsi]);
    }
}

} // namespace
