#include "host/alerts/AlertService.h"
#include "host/alerts/AlertsManager.h"
#include "host/alerts/LostPositionAlert.h"
#include "host/sensors/SensorManager.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/alerts/AlertIds.h"
#include "platform/nmea/NmeaDataBase.h"
#include "platform/sensors/SensorEvents.h"
#include "platform/support/Clock.h"
#include "platform/support/Timer.h"
#include "support/EventRecorder.h"
#include "support/Harness.h"

namespace {

using namespace qorvanta;
using bam::AlertPriority;
using sensors::SensorDatatype;
using testing::Contains;
using testing::Not;

const QString kLost = "Position lost: no sensor gives a position";

/// The whole path: the sensors lose the fix, and the operator's alert list says so.
TEST(LostPosition, IsAWarningWhileNoSensorTakesOverAndIsRectifiedByAFix)
{
    test::Harness h;
    const QGeoCoordinate berth(59.5, 30.25);
    const auto alertOfLoss = [] {
        for (const auto &alert : ecs::app().getAlertsManager()->getAlerts(nullptr)) {
            if (alert->getMessage() == kLost.toStdWString())
                return alert;
        }
        return bam::AlertPtr();
    };
    h.feedFix(berth);
    h.feed("$GPGLL,5930.000,N,03015.000,E,,A,A", 2);
    h.advance(test::Harness::kFeedTimeoutMs / 2);
    h.feed("$GPGLL,5930.000,N,03015.000,E,,A,A", 2);
    h.advance(test::Harness::kFeedTimeoutMs / 2 + 2000);
    EXPECT_THAT(test::activeAlertMessages(), Not(Contains(kLost))) << "the second receiver took over";

    // Other sentences go on, and the receiver that speaks has no fix.
    for (int i = 0; i < 3; ++i) {
        h.feed("$HEHDT,10.0,T\n$GPGLL,,,,,,V,N");
        h.advance(test::Harness::kFeedTimeoutMs / 2);
    }
    ASSERT_THAT(test::activeAlertMessages(), Contains(kLost));
    EXPECT_EQ(alertOfLoss()->getPriority(), AlertPriority::Warning);

    h.feedFix(berth);
    EXPECT_THAT(test::activeAlertMessages(), Not(Contains(kLost)));
    EXPECT_EQ(alertOfLoss()->getState(), bam::AlertState::Rectified);
}

/// A receiver that stays silent at a start leaves only the position of the run before, which is lost once a receiver
/// that stops would have been missed; a home that never had a fix has none to lose.
TEST(LostPosition, AStartWithoutAFixLosesThePositionOfTheRunBefore)
{
    test::Harness h;
    constexpr qint64 kWaitMs = host::LostPositionAlert::kFirstFixWaitMs;
    h.advance(2 * kWaitMs);
    EXPECT_THAT(test::activeAlertMessages(), Not(Contains(kLost))) << "no position yet";

    const QGeoCoordinate berth(32.707, -117.2);
    h.feedFix(berth);
    h.advance(2000);
    h.restart();
    EXPECT_LT(ecs::app().GetOwnShip()->position().distanceTo(berth), 1) << "the last known position";
    h.advance(kWaitMs - 1000);
    EXPECT_THAT(test::activeAlertMessages(), Not(Contains(kLost)));
    EXPECT_TRUE(ecs::app().GetOwnShip()->position().isValid());
    h.advance(1000);
    EXPECT_THAT(test::activeAlertMessages(), Contains(kLost));
    EXPECT_TRUE(h.shows(kLost));
    EXPECT_FALSE(ecs::app().GetOwnShip()->position().isValid()) << "lost as the fix of a receiver that stops";

    h.feedFix(berth);
    EXPECT_THAT(test::activeAlertMessages(), Not(Contains(kLost)));
}

/// The first fix may be read in the same turn of the event loop in which the wait for it ends, so that its switch is
/// posted but not yet delivered when the time is up: the sensors know their source then, and the position is not lost.
TEST(LostPosition, AFirstFixReadJustAsTheWaitEndsIsNoLoss)
{
    test::Harness h;
    const QGeoCoordinate berth(32.707, -117.2);
    h.feedFix(berth);
    h.advance(2000);
    h.restart();
    const auto waits = h.service<host::AlertService>()->findChildren<support::Timer *>();
    ASSERT_EQ(waits.size(), 1);
    support::Timer *const wait = waits.front();
    h.advance(wait->remainingTime() - 1000);
    ASSERT_TRUE(wait->isActive());

    const auto sensors = h.service<host::SensorManager>();
    sensors->addSource("feed 1", test::Harness::kFeedTimeoutMs);
    sensors->open();
    const std::string fix = seacommon::nmea::formatPosition(berth.latitude(), berth.longitude());
    // The switch to the receiver is posted; the wait ends before it is delivered.
    sensors->receive("feed 1", seacommon::nmea::finishSentence("$GPRMC,,A," + fix + ",0.00,0.00,,,,D"));
    wait->fire();
    h.advance(1000);
    const auto messages = [] {
        QStringList all;
        for (const auto &alert : ecs::app().getAlertsManager()->getAlerts(nullptr))
            all << QString::fromStdWString(alert->getMessage());
        return all;
    };
    EXPECT_THAT(messages(), Not(Contains(kLost))) << "not even for a moment";
    EXPECT_TRUE(ecs::app().GetOwnShip()->position().isValid());
    EXPECT_EQ(sensors->getActiveSensor(sensors::SensorType::Position, SensorDatatype::LatLon), "GPS1");
}

/// What the sensors say, in turn, and whether the alert is active after each step.
TEST(LostPosition, FollowsTheSourceOfThePosition)
{
    using sensors::SensorTrouble;
    const auto switched = [](const std::string &from, const std::string &to) {
        return [=](host::LostPositionAlert &alert) {
            alert.onSwitched({sensors::SensorType::Position, SensorDatatype::LatLon, from, to});
        };
    };
    const auto lost = [](const std::string &sensor, bool isLost, SensorDatatype dataType = SensorDatatype::LatLon) {
        return [=](host::LostPositionAlert &alert) {
            alert.onTrouble({sensor, SensorTrouble::Kind::Lost, dataType, ""}, isLost);
        };
    };
    const auto startMissed = [](bool showsPosition) {
        return [=](host::LostPositionAlert &alert) { alert.onFirstFixMissed(showsPosition); };
    };
    using Step = std::function<void(host::LostPositionAlert &)>;
    const struct {
        const char *what;
        std::vector<Step> steps;
        std::vector<bool> isActive;
    } cases[] = {
        {"lost, then back",
         {switched("", "GPS1"), lost("GPS1", true), switched("GPS1", ""), switched("", "GPS1")},
         {false, false, true, false}},
        {"another takes over",
         {switched("", "GPS1"), lost("GPS1", true), switched("GPS1", "GPS2")},
         {false, false, false}},
        {"never heard since the start", {lost("GPS1", true), lost("GPS1", false)}, {true, false}},
        {"dead reckoning", {lost("GPS1", true), switched("", "DR"), switched("DR", "")}, {true, false, true}},
        {"no sensor, and dead reckoning ends", {switched("", "DR"), switched("DR", "")}, {false, true}},
        {"the run before's position, then a fix", {startMissed(true), switched("", "GPS1")}, {true, false}},
        {"no position at the start", {startMissed(false)}, {false}},
        {"a fix came in time", {switched("", "GPS1"), startMissed(true)}, {false, false}},
        {"a fix came and went in time",
         {switched("", "GPS1"), switched("GPS1", ""), startMissed(true)},
         {false, true, true}},
        {"other data",
         {lost("HDG1", true, SensorDatatype::Heading), lost("GPS1", true, SensorDatatype::CogSog)},
         {false, false}},
    };
    for (const auto &[what, steps, isActive] : cases) {
        SCOPED_TRACE(what);
        test::EventRecorder events;
        const auto manager = std::make_shared<host::AlertsManager>(events.dispatcher(), [](AlertPriority) {});
        host::LostPositionAlert alert(manager);
        std::vector<bool> wasActive;
        for (const Step &step : steps) {
            step(alert);
            wasActive.push_back(
                manager->getAlert(manager->createKey("", "lostPosition", bam::AlertId::LostCommunication)) != nullptr);
        }
        EXPECT_EQ(wasActive, isActive);
    }
}

} // namespace
