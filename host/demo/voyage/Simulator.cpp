/*
 * Plays the instruments of own ship and the AIS receiver. A step moves all vessels, turns their
 * state into NMEA sentences and passes these to the sensor manager, line by line, under one source
 * name. The timer drives the steps once started, and step() can also be called directly. A running
 * count of steps drives the changes of the wind and the turns in which the stations report.
 */
#include "host/demo/voyage/Simulator.h"

#include "host/demo/DemoHarbour.h"
#include "host/sensors/Angles.h"
#include "host/sensors/SensorManager.h"
#include "platform/nmea/NmeaDataBase.h"
#include "platform/sensors/SensorTypes.h"
#include "platform/support/Clock.h"

#include <algorithm>
#include <cmath>

namespace host::demo {

using qorvanta::sensors::SensorType;
using Sentences = std::vector<std::string>;

namespace {

constexpr char kSource[] = "simulator";
constexpr unsigned kPriority = 99;
// Both the timer's period and the time a step lets pass, so the voyage runs in real time. The
// count of steps is a count of seconds just as long as this is 1000.
constexpr int kStepMs = 1000;
// Counted in steps. The twelve stations of the demo, own ship included, thus give four position
// reports a second after the first.
constexpr std::size_t kAisPositionIntervalS = 3;
constexpr std::size_t kAisStaticIntervalS = 30;

constexpr std::pair<SensorType, const char *> kSensors[] = {
    {SensorType::Position, "SIM GPS"}, {SensorType::Heading, "SIM HDG"},  {SensorType::EchoSounder, kEchoSounderId},
    {SensorType::SpeedLog, "SIM LOG"}, {SensorType::Weather, "SIM WIND"}, {SensorType::Ais, "SIM AIS"},
};

// The values go through C variable arguments, unchecked against the format: %s needs a char
// pointer and %.1f a double. Callers therefore pass data(), not the string object.
template <typename... Values>
std::string sentence(const char *format, Values... values)
{
    return seacommon::nmea::finishSentence(QString::asprintf(format, values...).toStdString());
}

Sentences gnssSentences(const SimulatedVessel &ship, const QDateTime &utc)
{
    // Held in a variable, like the position, because the formats below read it through a bare
    // pointer.
    const QByteArray time = utc.toString("hhmmss").toLatin1();
    const std::string position =
        seacommon::nmea::formatPosition(ship.position().latitude(), ship.position().longitude());
    return {sentence("$GPDTM,%s,,0.0,N,0.0,E,0.0,%s", "W84", "W84"),
            sentence("$GPGGA,%s,%s,2,11,0.8,3.0,M,58.0,M,,", time.data(), position.data()),
            sentence("$GPVTG,%.1f,T,,M,%.1f,N,,K,D", ship.course(), ship.speedKn()),
            sentence("$GPZDA,%s,%s,00,00", time.data(), utc.toString("dd,MM,yyyy").toLatin1().data()),
            sentence("$GPGST,%s,1.6,1.4,1.1,20.0,1.3,1.2,2.4", time.data())};
}

Sentences echoSentences(const SimulatedVessel &ship)
{
    const double depthM = demoDepthM(ship.position().latitude(), ship.position().longitude());
    // A charted depth of 5 m gives 5 + 0.5 - 0.6 = 4.9 m below the transducer. Where the ground
    // rises above it the result is held at 0, as a sounder gives no negative depth.
    const double belowTransducerM = std::max(0.0, depthM + kWaterLevelM - kTransducerDepthM);
    return {sentence("$SDDPT,%.1f,%.1f,100", belowTransducerM, kTransducerDepthM),
            sentence("$SDDBT,,f,%.1f,M,,F", belowTransducerM), sentence("$SDMTW,%.1f,C", 13.5)};
}

/// A moderate south-westerly that veers, backs and gusts a little, as felt on board.
Sentences windSentences(const SimulatedVessel &ship, double second)
{
    // Swings between 229 and 241 degrees; the speed below stays between 10.9 and 15.1 knots. Both
    // depend on the second alone, so a voyage always meets the same wind.
    const double from = 235 + 6 * std::sin(second / 47);
    const double speedKn = 13 + 1.5 * std::sin(second / 19) + 0.6 * std::sin(second / 5);
    // Both parts are taken as where the air comes from, relative to the bow; own speed adds a wind
    // from dead ahead. At 6 knots, a true wind of 13 knots is felt as 19 from ahead and as 7 from
    // astern.
    const auto apparent =
        angles::Velocity::towards(from - ship.course(), speedKn) + angles::Velocity{ship.speedKn(), 0};
    return {sentence("$WIMWV,%.1f,R,%.1f,N,A", apparent.course(), apparent.speed()),
            sentence("$WIMWD,%.1f,T,,M,%.1f,N,,M", from, speedKn)};
}

} // namespace

Simulator::Simulator(SensorManager &sensors) : m_sensors(sensors)
{
    for (const auto &[type, id] : kSensors)
        sensors.addSensor({.config = {.type = type, .id = id, .name = id, .priority = kPriority}, .source = kSource});
    // The timer is a member and goes with the simulator, so the captured pointer does not outlive
    // its object.
    QObject::connect(&m_timer, &support::Timer::timeout, [this] { step(); });
}

void Simulator::start()
{
    // The first sentences go out at once instead of after the first period. After a stop() the
    // voyage goes on from where it was, as nothing is reset here.
    step();
    m_timer.start(kStepMs);
}

void Simulator::step()
{
    // All vessels move before any sentence is made, so that the sentences of a step describe the
    // same moment; the time is likewise read once.
    m_ownShip.vessel.step(kStepMs / 1000.0);
    for (AisStation &station : m_traffic)
        station.vessel.step(kStepMs / 1000.0);

    const SimulatedVessel &ship = m_ownShip.vessel;
    const QDateTime utc = support::Clock::nowUtc();
    send({sentence("$HEHDT,%.1f,T", ship.course()), sentence("$HEROT,%.1f,A", ship.rateOfTurn())});
    send({sentence("$VWVHW,%.1f,T,,M,%.1f,N,,K", ship.course(), ship.speedKn())});
    send(gnssSentences(ship, utc));
    send(echoSentences(ship));
    send(windSentences(ship, double(m_second)));
    send(aisSentences(utc));
    // Counted last, as the AIS reports must see a zero in the first step.
    ++m_second;
}

Sentences Simulator::aisSentences(const QDateTime &utc) const
{
    Sentences sentences;
    // Own ship has the slot of the current second and the stations after it the following ones. In
    // second 4 own ship has slot 4 and the first two of the traffic 5 and 6, so that of these
    // three the last reports its position.
    std::size_t slot = m_second;
    const auto report = [&](const AisStation &station) {
        // Everyone speaks in the first second, so that the picture is whole at once; then they take turns.
        if (m_second == 0 || slot % kAisPositionIntervalS == 0)
            std::ranges::move(station.positionReport(utc), std::back_inserter(sentences));
        if (m_second == 0 || slot % kAisStaticIntervalS == 0)
            std::ranges::move(station.staticReport(utc), std::back_inserter(sentences));
        ++slot;
    };
    report(m_ownShip);
    // The algorithm takes a copy of the lambda, but slot is captured by reference, so the count
    // runs on from own ship.
    std::ranges::for_each(m_traffic, report);
    return sentences;
}

void Simulator::send(const Sentences &sentences)
{
    for (const std::string &line : sentences)
        m_sensors.receive(kSource, line);
}

} // namespace host::demo
