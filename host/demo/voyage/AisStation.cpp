/*
 * Encodes simulated AIS stations as NMEA sentences. AisStation picks the message for its kind; a
 * report function packs the fields bit by bit, helped by functions for the parts that messages
 * share, and sentencesOf splits the payload into sentences. The bits carry no labels, so the order
 * and width of each call are the message format itself.
 */
#include "host/demo/voyage/AisStation.h"

#include "platform/nmea/AisBitWriter.h"
#include "platform/nmea/NmeaDataBase.h"

#include <algorithm>
#include <cmath>

namespace host::demo {

using seacommon::nmea::AisBitWriter;

namespace {

constexpr int kGps = 1;
constexpr int kSurveyed = 7;
constexpr int kAircraftAltitudeM = 300;
// With 60 characters, a sentence such as !AIVDM,2,1,1,A,...,0*hh and its line end comes to 82
// characters, the NMEA 0183 limit.
constexpr std::size_t kPayloadPerSentence = 60;

AisBitWriter header(int type, const AisStation &station)
{
    AisBitWriter bits;
    bits.number(type, 6).number(0, 2).number(station.mmsi, 30);
    return bits;
}

void addPosition(AisBitWriter &bits, const SimulatedVessel &vessel)
{
    // A unit is 1/10,000 of a minute, so 10.5 degrees becomes 6,300,000. Longitude goes first and
    // has one bit more, as it reaches 180 degrees instead of 90.
    constexpr double kUnitsPerDegree = 600'000;
    bits.number(true, 1)
        .number(std::llround(vessel.position().longitude() * kUnitsPerDegree), 28)
        .number(std::llround(vessel.position().latitude() * kUnitsPerDegree), 27);
}

void addMotion(AisBitWriter &bits, const SimulatedVessel &vessel, const QDateTime &utc)
{
    bits.number(std::lround(vessel.speedKn() * 10), 10);
    addPosition(bits, vessel);
    // The remainder is taken after rounding: 359.97 degrees rounds to 3600 tenths and has to
    // become 0. The same course, in whole degrees, also serves as the heading.
    bits.number(std::lround(vessel.course() * 10) % 3600, 12)
        .number(std::lround(vessel.course()) % 360, 9)
        .number(utc.time().second(), 6);
}

void addDimensions(AisBitWriter &bits, const AisMessage::Dimensions &size)
{
    // The widths limit the values to 511 m for bow and stern and 63 m for the sides.
    bits.number(size.toBowM, 9).number(size.toSternM, 9).number(size.toPortM, 6).number(size.toStarboardM, 6);
}

void addMonthToMinute(AisBitWriter &bits, const QDateTime &utc)
{
    bits.number(utc.date().month(), 4).number(utc.date().day(), 5);
    bits.number(utc.time().hour(), 5).number(utc.time().minute(), 6);
}

AisBitWriter classAReport(const AisStation &station, const QDateTime &utc)
{
    const double turn = station.vessel.rateOfTurn();
    AisBitWriter bits = header(1, station);
    bits.number(station.navigationalStatus, 4);
    // AIS sends the root of the turn rate, with the sign put back afterwards: 10 degrees a minute
    // gives 15 and -10 gives -15. The cap at 126 takes effect from about 709 degrees a minute.
    bits.number(std::lround(std::copysign(std::min(4.733 * std::sqrt(std::abs(turn)), 126.0), turn)), 8);
    addMotion(bits, station.vessel, utc);
    // The trailing zeros bring the message to its full 168 bits.
    return bits.number(0, 25);
}

AisBitWriter classBReport(const AisStation &station, const QDateTime &utc)
{
    AisBitWriter bits = header(18, station);
    addMotion(bits.number(0, 8), station.vessel, utc);
    return bits.number(0, 29);
}

AisBitWriter baseStationReport(const AisStation &station, const QDateTime &utc)
{
    AisBitWriter bits = header(4, station);
    // The year is written while the argument is evaluated, so it precedes the month. The seconds
    // precede the position in the same way.
    addMonthToMinute(bits.number(utc.date().year(), 14), utc);
    addPosition(bits.number(utc.time().second(), 6), station.vessel);
    return bits.number(kSurveyed, 4).number(0, 30);
}

AisBitWriter aircraftReport(const AisStation &station, const QDateTime &utc)
{
    AisBitWriter bits = header(9, station);
    // Speed is in whole knots here, unlike in addMotion: in tenths, 10 bits would end at 102.3
    // knots.
    bits.number(kAircraftAltitudeM, 12).number(std::lround(station.vessel.speedKn()), 10);
    addPosition(bits, station.vessel);
    return bits.number(std::lround(station.vessel.course() * 10) % 3600, 12)
        .number(utc.time().second(), 6)
        .number(0, 34);
}

AisBitWriter aidReport(const AisStation &station, const QDateTime &utc)
{
    AisBitWriter bits = header(21, station);
    addPosition(bits.number(station.type, 5).text(station.name, 20), station.vessel);
    addDimensions(bits, station.dimensions);
    bits.number(kSurveyed, 4).number(utc.time().second(), 6).number(0, 10);
    // This one bit is what distinguishes a virtual aid from a real one in the message.
    return bits.number(station.kind == AisStation::Kind::VirtualAid, 1).number(0, 2);
}

AisBitWriter voyageReport(const AisStation &station, const QDateTime &utc)
{
    // Adding the hour to a full date and time carries over midnight: 23:40 gives 00:00 on the next
    // day, and 12:00 gives 13:00.
    const QDateTime nextFullHour = QDateTime(utc.date(), QTime(utc.time().hour(), 0), Qt::UTC).addSecs(3600);
    AisBitWriter bits = header(5, station);
    bits.number(0, 32).text(station.callSign, 7).text(station.name, 20).number(station.type, 8);
    addDimensions(bits, station.dimensions);
    addMonthToMinute(bits.number(kGps, 4), nextFullHour);
    return bits.number(std::lround(station.draughtM * 10), 8).text(station.destination, 20).number(0, 2);
}

// Class B static data takes two messages of type 24, told apart by the 2-bit part number after the
// header: 0 with the name, 1 with type, call sign and dimensions.
std::vector<AisBitWriter> classBStaticReports(const AisStation &station)
{
    AisBitWriter partB = header(24, station);
    addDimensions(partB.number(1, 2).number(station.type, 8).number(0, 42).text(station.callSign, 7),
                  station.dimensions);
    return {header(24, station).number(0, 2).text(station.name, 20), partB.number(0, 6)};
}

std::vector<std::string> sentencesOf(const AisStation &station, const std::vector<AisBitWriter> &messages)
{
    std::vector<std::string> sentences;
    for (const AisBitWriter &bits : messages) {
        const std::string payload = bits.payload();
        // Rounds up: the 424 bits of a voyage report make 71 characters of 6 bits, hence two
        // sentences with 60 and 11.
        const std::size_t count = (payload.size() + kPayloadPerSentence - 1) / kPayloadPerSentence;
        for (std::size_t part = 1; part <= count; ++part) {
            // The sequence number appears only when a message spans several sentences, and the
            // fill bits are reported on the last one, where the padding is.
            const QString text = QString::asprintf(
                "!AI%s,%zu,%zu,%s,A,%s,%d", station.isOwnShip ? "VDO" : "VDM", count, part, count > 1 ? "1" : "",
                payload.substr((part - 1) * kPayloadPerSentence, kPayloadPerSentence).c_str(),
                part == count ? bits.fillBits() : 0);
            sentences.push_back(seacommon::nmea::finishSentence(text.toStdString()));
        }
    }
    return sentences;
}

} // namespace

std::vector<std::string> AisStation::positionReport(const QDateTime &utc) const
{
    switch (kind) {
    case Kind::ClassA: return sentencesOf(*this, {classAReport(*this, utc)});
    case Kind::ClassB: return sentencesOf(*this, {classBReport(*this, utc)});
    case Kind::BaseStation: return sentencesOf(*this, {baseStationReport(*this, utc)});
    case Kind::RescueAircraft: return sentencesOf(*this, {aircraftReport(*this, utc)});
    case Kind::Aid:
    case Kind::VirtualAid: return sentencesOf(*this, {aidReport(*this, utc)});
    }
    // Each kind returns from the switch, so a new kind needs its own case before it may get here.
    Q_UNREACHABLE();
}

std::vector<std::string> AisStation::staticReport(const QDateTime &utc) const
{
    if (kind == Kind::ClassA)
        return sentencesOf(*this, {voyageReport(*this, utc)});
    // Kinds other than the two vessel classes yield no sentences; aids already send name and
    // dimensions with their position.
    return kind == Kind::ClassB ? sentencesOf(*this, classBStaticReports(*this)) : std::vector<std::string>();
}

} // namespace host::demo
