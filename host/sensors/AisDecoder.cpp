/*
 * Turns VDM and VDO lines into AisMessage values. A line is filtered by checksum and formatter and
 * its numbering checked; a one-part payload is decoded at once, while the parts of a longer
 * message gather in the decoder until the last one arrives. The payload is then unpacked into
 * bits, its type looked up in a table, and the reader in that row fills the fields from fixed bit
 * offsets. Parts must come in order, and a count of sentences, not a clock, ages those that wait.
 */
#include "host/sensors/AisDecoder.h"

#include "host/sensors/AisPayload.h"
#include "host/sensors/Sentence.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace host {

using namespace ais;

namespace {

constexpr int kMaxParts = 9;
/// Sequence ids are soon used again; after this many sentences a part must belong to another message.
constexpr std::uint64_t kLongestGapBetweenParts = 50;
// Raw positions count ten-thousandths of a minute, 60 × 10,000 to the degree; the long-range type
// counts tenths of a minute, 60 × 10.
constexpr double kFineUnitsPerDegree = 600'000;
constexpr double kCoarseUnitsPerDegree = 600;

void setPosition(AisMessage &message, double latitude, double longitude)
{
    // Set even when the coordinates are refused, so that an empty position reads as "now unknown"
    // and not as "not mentioned". A raw latitude of 54,600,000 is 91 degrees, the "not available"
    // mark, and fails the range check.
    message.isPositionReport = true;
    if (std::abs(latitude) <= 90 && std::abs(longitude) <= 180)
        message.position = AisMessage::Position{latitude, longitude};
}

/// The accuracy flag, longitude and latitude, which most types have in a row.
void readPosition(const Bits &bits, int start, AisMessage &message)
{
    message.isAccurate = bits.flag(start);
    // Longitude comes first on the wire, but setPosition() takes latitude first, hence the crossed
    // offsets.
    setPosition(message, bits.signedNumber(start + 29, 27) / kFineUnitsPerDegree,
                bits.signedNumber(start + 1, 28) / kFineUnitsPerDegree);
}

/// Speed, position, course and heading, in the order of classes A and B.
void readMotion(const Bits &bits, int start, AisMessage &message)
{
    message.sogKn = bits.measure(start, 10, 1023, 10);
    // The offsets are relative: class A starts at bit 50, which puts the position at 60, the
    // course at 116 and the heading at 128. Class B starts four bits earlier.
    readPosition(bits, start + 10, message);
    message.cog = bits.measure(start + 66, 12, 3600, 10);
    message.heading = bits.measure(start + 78, 9, 360);
}

AisMessage::Dimensions readDimensions(const Bits &bits, int start)
{
    return {bits.number(start, 9), bits.number(start + 9, 9), bits.number(start + 18, 6), bits.number(start + 24, 6)};
}

AisMessage::Time readMonthToMinute(const Bits &bits, int start)
{
    // Takes 20 bits. Year and second are not among them and keep their defaults, so a caller that
    // has them must fill them in afterwards.
    return {.month = bits.number(start, 4),
            .day = bits.number(start + 4, 5),
            .hour = bits.number(start + 9, 5),
            .minute = bits.number(start + 14, 6)};
}

void readClassA(const Bits &bits, AisMessage &message)
{
    constexpr double kTurnScale = 4.733;
    constexpr int kLargestMeasuredTurn = 126;

    message.navigationalStatus = bits.number(38, 4);
    // The wire value is 4.733 times the square root of the rate, so it is squared back, with abs()
    // keeping the sign: -20 gives -400 / 22.4, about -17.9 degrees a minute. The values ±127 and
    // -128 carry no measured rate and leave the field empty.
    if (const int turn = bits.signedNumber(42, 8); std::abs(turn) <= kLargestMeasuredTurn)
        message.rateOfTurn = turn * std::abs(turn) / (kTurnScale * kTurnScale);
    readMotion(bits, 50, message);
    message.raim = bits.flag(148);
}

void readBaseStation(const Bits &bits, AisMessage &message)
{
    message.utc = readMonthToMinute(bits, 52);
    // The assignment above must come first, since it gives the optional the value that these two
    // lines write into.
    message.utc->year = bits.number(38, 14);
    message.utc->second = bits.number(72, 6);
    readPosition(bits, 78, message);
    message.fixingDevice = bits.number(134, 4);
    message.raim = bits.flag(148);
}

void readVoyage(const Bits &bits, AisMessage &message)
{
    // Zero means "not available" here and for the draught, so both stay empty rather than report
    // 0.
    if (const int imo = bits.number(40, 30))
        message.imo = imo;
    message.callSign = bits.text(70, 7);
    message.name = bits.text(112, 20);
    message.shipType = bits.number(232, 8);
    message.dimensions = readDimensions(bits, 240);
    message.fixingDevice = bits.number(270, 4);
    message.eta = readMonthToMinute(bits, 274);
    if (const int decimetres = bits.number(294, 8))
        message.draughtM = decimetres / 10.0;
    // The field ends at bit 422, yet 420 bits are accepted: text() stops before a character that
    // is not wholly there, so such a message loses only the 20th character.
    message.destination = bits.text(302, 20);
}

void readAircraft(const Bits &bits, AisMessage &message)
{
    if (const auto altitude = bits.measure(38, 12, 4095))
        message.altitudeM = int(*altitude);
    // Whole knots, unlike the tenths of readMotion(), as aircraft are faster.
    message.sogKn = bits.measure(50, 10, 1023);
    readPosition(bits, 60, message);
    message.cog = bits.measure(116, 12, 3600, 10);
    message.isAltitudeBarometric = bits.flag(134);
    message.raim = bits.flag(147);
}

void readAddressedText(const Bits &bits, AisMessage &message)
{
    // A message of just the least 72 bits gives an empty string, not an empty optional.
    message.safetyText = bits.text(72, 156);
}

void readSafetyText(const Bits &bits, AisMessage &message)
{
    message.safetyText = bits.text(40, 161);
}

void readClassB(const Bits &bits, AisMessage &message)
{
    readMotion(bits, 46, message);
    message.raim = bits.flag(147);
}

void readExtendedClassB(const Bits &bits, AisMessage &message)
{
    readMotion(bits, 46, message);
    message.name = bits.text(143, 20);
    message.shipType = bits.number(263, 8);
    message.dimensions = readDimensions(bits, 271);
    message.fixingDevice = bits.number(301, 4);
    message.raim = bits.flag(305);
}

void readAidToNavigation(const Bits &bits, AisMessage &message)
{
    message.aidType = bits.number(38, 5);
    const std::string name = bits.paddedText(43, 20);
    // The extension is read only when all 20 characters of the name are in use. The untrimmed text
    // is needed for that: a space in 20th place would otherwise be cut, which would hide the
    // extension or run two words together.
    message.name = Bits::trimmedRight(name.size() == 20 ? name + bits.paddedText(272, 14) : name);
    readPosition(bits, 163, message);
    message.dimensions = readDimensions(bits, 219);
    message.fixingDevice = bits.number(249, 4);
    message.isOffPosition = bits.flag(259);
    message.aidStatus = bits.number(260, 8);
    message.raim = bits.flag(268);
    message.isVirtualAid = bits.flag(269);
}

void readStaticData(const Bits &bits, AisMessage &message)
{
    // The name and the other static data come in two separate messages, and nothing here joins
    // them. A part number of 2 or 3 gives a message with no more than its type and MMSI.
    const int part = bits.number(38, 2);
    if (part == 0) {
        // Part 0 ends at bit 160, which is the least size in kLayouts; part 1 needs 162 for its
        // dimensions and so has its own check.
        message.name = bits.text(40, 20);
    } else if (part == 1 && bits.size() >= 162) {
        message.shipType = bits.number(40, 8);
        message.callSign = bits.text(90, 7);
        // A ship's boat gives its mother ship's MMSI in place of its dimensions.
        const bool isAuxiliaryCraft = message.mmsi / 10'000'000 == 98;
        if (!isAuxiliaryCraft)
            message.dimensions = readDimensions(bits, 132);
    }
}

void readLongRange(const Bits &bits, AisMessage &message)
{
    message.isAccurate = bits.flag(38);
    message.raim = bits.flag(39);
    message.navigationalStatus = bits.number(40, 4);
    // The coarse fields still have room for the "not available" marks: a latitude of 54,600 is 91
    // degrees and is refused like its fine counterpart.
    setPosition(message, bits.signedNumber(62, 17) / kCoarseUnitsPerDegree,
                bits.signedNumber(44, 18) / kCoarseUnitsPerDegree);
    message.sogKn = bits.measure(79, 6, 63);
    message.cog = bits.measure(85, 9, 360);
}

// Ties a message type to its reader. Since bits beyond the end read as 0, leastBits is what keeps
// a cut message from reporting zeros as measurements, such as a position at 0, 0.
struct MessageLayout {
    int type;
    int leastBits;
    void (*read)(const Bits &, AisMessage &);
};

// Many transponders send type 5 a few bits short.
constexpr MessageLayout kLayouts[] = {
    {1, 163, readClassA},      {2, 163, readClassA},    {3, 163, readClassA},          {4, 168, readBaseStation},
    {5, 420, readVoyage},      {9, 168, readAircraft},  {11, 168, readBaseStation},    {12, 72, readAddressedText},
    {14, 40, readSafetyText},  {18, 168, readClassB},   {19, 312, readExtendedClassB}, {21, 272, readAidToNavigation},
    {24, 160, readStaticData}, {27, 96, readLongRange},
};

std::optional<AisMessage> decodePayload(std::string_view payload, int fillBits, bool isOwnShip)
{
    std::optional<AisMessage> message;
    Bits bits;
    if (!bits.load(payload, fillBits))
        return message;
    // An empty payload reads as type 0, which has no row, so it is turned away here before any
    // reader runs.
    const auto *layout = std::ranges::find(kLayouts, bits.number(0, 6), &MessageLayout::type);
    if (layout == std::end(kLayouts) || bits.size() < layout->leastBits)
        return message;

    message.emplace();
    message->type = layout->type;
    message->mmsi = bits.number(8, 30);
    message->isOwnShip = isOwnShip;
    layout->read(bits, *message);
    return message;
}

} // namespace

std::optional<AisMessage> AisDecoder::decode(std::string_view line)
{
    const auto sentence = Sentence::parse(line);
    if (!sentence || sentence->checksum() == Sentence::Checksum::Bad)
        return std::nullopt;
    // A VDO sentence describes the own ship, a VDM sentence another station.
    const bool isOwnShip = sentence->formatter() == "VDO";
    if (!isOwnShip && sentence->formatter() != "VDM")
        return std::nullopt;
    // Serves as the clock by which assemble() drops stale parts, so it must advance before that
    // call. Refused lines do not count.
    ++m_sentenceCount;

    const std::int64_t partCount = sentence->integer(PartCount).value_or(0);
    const std::int64_t part = sentence->integer(Part).value_or(0);
    const std::int64_t fillBits = sentence->integer(FillBits).value_or(0);
    // A missing part number or count became 0 above and fails here, while missing fill bits pass
    // as none. Six fill bits or more would be a whole character.
    if (part < 1 || part > partCount || partCount > kMaxParts || fillBits < 0 || fillBits >= kCharacterBits)
        return std::nullopt;

    if (partCount == 1)
        return decodePayload(sentence->field(Payload), int(fillBits), isOwnShip);
    const auto payload = assemble(*sentence, part, partCount);
    // Only the last part's fill bits matter, and the sentence at hand is that part whenever
    // assemble() gives a payload.
    return payload ? decodePayload(*payload, int(fillBits), isOwnShip) : std::nullopt;
}

std::optional<std::string> AisDecoder::assemble(const Sentence &sentence, std::int64_t part, std::int64_t partCount)
{
    // An entry last seen at sentence 100 survives sentence 150 and goes at 151.
    std::erase_if(m_unfinished, [this](const auto &entry) {
        return m_sentenceCount - entry.second.lastSeen > kLongestGapBetweenParts;
    });

    const std::string key = messageKey(sentence);
    // Creates the entry if there is none, with nextPart 0. As part is at least 1, a later part
    // without its beginning fails the test below and the new entry is erased again.
    Unfinished &message = m_unfinished[key];
    if (part == 1) {
        // A first part starts afresh, whatever an earlier message left under this key.
        message.payload.clear();
    } else if (part != message.nextPart) {
        // A gap or a repeated part discards the whole message: after parts 1, 2, 2 of three, part
        // 3 finds nothing to complete.
        m_unfinished.erase(key);
        return std::nullopt;
    }
    message.payload += sentence.field(Payload);
    message.nextPart = part + 1;
    message.lastSeen = m_sentenceCount;
    if (part < partCount)
        return std::nullopt;
    // Takes the entry out of the map along with its payload, so the sequence id is free for the
    // next message.
    return std::move(m_unfinished.extract(key).mapped().payload);
}

} // namespace host
