// The harness's way into the sensors.

#include "host/demo/DemoVoyage.h"
#include "host/sensors/SensorManager.h"
#include "platform/nmea/NmeaDataBase.h"
#include "support/Harness.h"

namespace test {

// The `course` and text arguments arrive as a test wrote them; splitting skips empty lines, and
// trimming drops the indentation and line ends that multi-line literals bring.
void Harness::feed(const QString &sentences, int source)
{
    const auto sensors = service<host::SensorManager>();
    const auto nameOf = [](int number) { return "feed " + std::to_string(number); };
    // Lower numbers are added first, so a first call with source 2 adds "feed 1" and then "feed
    // 2", even if source 1 never sends.
    for (int number = 1; number <= source; ++number)
        sensors->addSource(nameOf(number), kFeedTimeoutMs);
    sensors->open();

    for (const QString &line : sentences.split('\n', Qt::SkipEmptyParts)) {
        const std::string text = line.trimmed().toStdString();
        // A line with '*' goes in as written, so a test can also send a wrong checksum.
        sensors->receive(nameOf(source), line.contains('*') ? text : seacommon::nmea::finishSentence(text));
    }
    settle();
}

void Harness::feedFix(const QGeoCoordinate &position, double course, double speedKn)
{
    const std::string fields = seacommon::nmea::formatPosition(position.latitude(), position.longitude());
    // The one `course` serves as heading and as course over ground: 90 at 12 knots gives
    // "$HEHDT,90.00,T" and an RMC ending in "12.00,90.00,,,,D". Neither line has a '*', so `feed`
    // finishes both.
    feed(QString::asprintf("$HEHDT,%.2f,T\n$GPRMC,,A,%s,%.2f,%.2f,,,,D", course, fields.c_str(), speedKn, course));
}

host::demo::Simulator &Harness::simulator() const
{
    const auto voyage = service<host::demo::DemoVoyage>();
    if (!voyage || !voyage->simulator())
        throw std::runtime_error("the simulator runs only with --demo");
    return *voyage->simulator();
}

} // namespace test
