/*
 * Turns the fields of each sentence class into finished text. VSD, SSD, EVE and RRT hand `compose`
 * one list of fields, in which the position alone tells a receiver what a value means. ABM and BBM
 * go through `composeParts`, which packs the text into six-bit characters and spreads the payload
 * over as many sentences as it needs.
 */
#include "platform/nmea/NmeaSentences.h"

#include "platform/nmea/AisBitWriter.h"

#include <QDateTime>

#include <algorithm>
#include <atomic>

namespace seacommon::nmea::data {

namespace {

constexpr std::size_t kAisNameLength = 20;
constexpr std::size_t kCallSignLength = 7;
constexpr double kMaxDraughtM = 25.5;
constexpr int kMaxPersons = 8191;
constexpr int kMaxLengthwiseM = 511;
constexpr int kMaxAthwartM = 63;
constexpr std::size_t kMaxAisTextLength = 150;
constexpr std::size_t kPayloadPerSentence = 48;
/// Stations pair an answer with its route by the whole name, so it may exceed the usual sentence length. This
/// holds the longest file name with every byte escaped.
constexpr std::size_t kRouteNameLength = 3 * 255;

std::string wholeNumber(std::optional<int> value, int maximum)
{
    // An unset value gives an empty field, which differs from "0". Others are forced into range:
    // 9000 persons are sent as 8191.
    return value ? std::to_string(std::clamp(*value, 0, maximum)) : std::string();
}

std::string padded(std::uint32_t value, int width)
{
    // Pads but does not cut: 7 at width 2 gives "07", 123 stays "123".
    return QString::number(value).rightJustified(width, '0').toStdString();
}

template <typename Letter>
std::string letter(Letter value)
{
    const char c = static_cast<char>(value);
    // Zero stands for unset. A reserved letter would need three places as an escape, so the limit
    // of 1 leaves the field empty.
    return c ? escapeText({&c, 1}, 1) : std::string();
}

} // namespace

std::string NmeaVSD::serialize() const
{
    // An unset draught is NaN, which fails both comparisons in `std::clamp`, passes through and
    // becomes an empty field. A draught of 30 is sent as 25.5.
    return compose("VSD", {wholeNumber(shipType, 255), formatNumber(std::clamp(draughtM, 0.0, kMaxDraughtM), 1),
                           wholeNumber(personsOnBoard, kMaxPersons), escapeText(destination, kAisNameLength),
                           escapeText(etaTime, 9), padded(etaDay, 2), padded(etaMonth, 2),
                           wholeNumber(navigationalStatus, 15), wholeNumber(regionalFlags, 15)});
}

std::string NmeaSSD::serialize() const
{
    return compose("SSD", {escapeText(callSign, kCallSignLength), escapeText(shipName, kAisNameLength),
                           wholeNumber(distanceA, kMaxLengthwiseM), wholeNumber(distanceB, kMaxLengthwiseM),
                           wholeNumber(distanceC, kMaxAthwartM), wholeNumber(distanceD, kMaxAthwartM), letter(dteFlag),
                           escapeText(sourceIdentifier, 2)});
}

void NmeaEVE::setTime(std::chrono::system_clock::time_point time)
{
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch());
    // Cutting the last digit leaves hundredths, not rounded: 12:34:56.789 becomes "123456.78".
    m_time =
        QDateTime::fromMSecsSinceEpoch(sinceEpoch.count(), Qt::UTC).toString("hhmmss.zzz").chopped(1).toStdString();
}

std::string NmeaEVE::serialize() const
{
    // The time field is empty until `setTime` has been called.
    return compose("EVE", {m_time, escapeText(tagCode, 15), escapeText(description, 40)});
}

NmeaAisText::NmeaAisText(int sequenceCount, int defaultMessageId) : messageId(defaultMessageId)
{
    // One counter serves both addressed and broadcast texts, so the numbers within one kind can
    // skip. It is atomic because texts may be created on several threads.
    static std::atomic<unsigned> counter;
    sequenceId = static_cast<std::uint8_t>(counter++ % sequenceCount);
}

std::string NmeaAisText::composeParts(std::string_view formatter, const std::vector<std::string> &address,
                                      bool wantsAcknowledgement) const
{
    if (text.empty())
        return {};

    AisBitWriter bits;
    // The header of these two takes 10 + 6 + 1 + 11 = 28 bits; in other messages the text starts
    // at the first bit.
    const bool isBinaryMessage = messageId == 6 || messageId == 8;
    if (isBinaryMessage) {
        // The international application "text using six-bit ASCII": area code 1, function 0.
        bits.number(1, 10).number(0, 6).number(wantsAcknowledgement, 1).number(sequenceId, 11);
    }
    bits.text(text, std::min(text.size(), kMaxAisTextLength));

    const std::string payload = bits.payload();
    // Rounds up. 100 characters in message 8 make 628 bits, 105 payload characters and three
    // sentences, the last with 2 fill bits.
    const std::size_t count = (payload.size() + kPayloadPerSentence - 1) / kPayloadPerSentence;
    std::string sentences;
    for (std::size_t part = 1; part <= count; ++part) {
        // The parts share the sequence number, by which a receiver joins them.
        std::vector<std::string> fields{std::to_string(count), std::to_string(part), std::to_string(sequenceId)};
        fields.insert(fields.end(), address.begin(), address.end());
        fields.push_back(std::to_string(static_cast<int>(channel)));
        fields.push_back(padded(messageId, 2));
        fields.push_back(payload.substr((part - 1) * kPayloadPerSentence, kPayloadPerSentence));
        // Earlier parts hold 48 full characters, so only the last can have fill bits.
        fields.push_back(std::to_string(part == count ? bits.fillBits() : 0));
        sentences += compose(formatter, fields);
    }
    return sentences;
}

NmeaABM::NmeaABM() : NmeaAisText(4, 6) {}

std::string NmeaABM::serialize() const
{
    return composeParts("ABM", {padded(destinationMmsi, 9)}, acknowledgeRequired);
}

NmeaBBM::NmeaBBM() : NmeaAisText(10, 8) {}

std::string NmeaBBM::serialize() const
{
    // Without an address the channel follows directly after the sequence number.
    return composeParts("BBM", {}, false);
}

std::string NmeaRRT::serialize() const
{
    // The limits count places after escaping: of a version made of ten commas, six are kept, as 18
    // places.
    return compose("RRT", {letter(routeStatus), escapeText(routeName, kRouteNameLength), escapeText(routeVersion, 20),
                           escapeText(waypoint, 10), letter(transferStatus), letter(intendedAppStatus)});
}

} // namespace seacommon::nmea::data
