/*
 * Builds the text of outgoing NMEA sentences and converts single values to and from field text.
 * `compose` joins the delimiter, the talker, the formatter and the fields, and `finishSentence`
 * then adds the checksum and the line end. Fields are joined as they come, so callers pass free
 * text through `escapeText` first; a raw comma would start another field.
 */
#include "platform/nmea/NmeaDataBase.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace seacommon::nmea {

namespace {

// The caret is reserved too: a literal one is sent as "^5E", so `unescapeText` can tell it from
// the start of an escape.
constexpr std::string_view kReserved = "$!*,\\^~";
constexpr std::size_t kTalkerLength = 2;

void appendHex(std::string &text, std::uint8_t byte)
{
    constexpr char kDigits[] = "0123456789ABCDEF";
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0F];
}

bool continuesCharacter(char byte)
{
    // In UTF-8 the second and later bytes of a character have 10 as their top bits.
    return (static_cast<std::uint8_t>(byte) & 0xC0) == 0x80;
}

std::string formatCoordinate(double degrees, int degreeDigits, char hemisphere)
{
    constexpr long long kUnitsPerMinute = 100'000;
    // Rounding before the split lets a carry reach the degrees: 59.99999999 gives "6000.00000" and
    // not "5960.00000".
    const long long units = std::llround(std::abs(degrees) * 60 * kUnitsPerMinute);
    const long long minutes = units / kUnitsPerMinute;
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%0*lld%02lld.%05lld,%c", degreeDigits, minutes / 60, minutes % 60,
                  units % kUnitsPerMinute, hemisphere);
    return text.data();
}

} // namespace

std::uint8_t checksum(std::string_view body)
{
    std::uint8_t sum = 0;
    for (const char c : body)
        sum ^= static_cast<std::uint8_t>(c);
    return sum;
}

std::string finishSentence(std::string text)
{
    // The checksum leaves out the start delimiter. `substr(1)` would throw on an empty text.
    const std::uint8_t sum = text.empty() ? 0 : checksum(std::string_view(text).substr(1));
    text += '*';
    appendHex(text, sum);
    return text + "\r\n";
}

std::string escapeText(std::string_view text, std::size_t maxLength)
{
    std::string escaped;
    std::size_t characterStart = 0;
    for (const char &c : text) {
        if (!continuesCharacter(c))
            characterStart = escaped.size();
        // Receivers trim the blanks around a field.
        const bool isOuterBlank = c == ' ' && (&c == &text.front() || &c == &text.back());
        // The two bounds shut out bytes above 0x7E whether `char` is signed or not.
        if (c >= ' ' && c < '\x7F' && kReserved.find(c) == std::string_view::npos && !isOuterBlank) {
            escaped += c;
        } else {
            escaped += '^';
            appendHex(escaped, static_cast<std::uint8_t>(c));
        }
        if (escaped.size() > maxLength) {
            // Drops the whole character that did not fit: "é" needs the six places of "^C3^A9", so
            // with a limit of 5 nothing of it remains.
            escaped.resize(characterStart);
            break;
        }
    }
    return escaped;
}

std::string unescapeText(std::string_view text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint8_t byte = 0;
        const char *digits = text.data() + i + 1;
        // Both digits must be hexadecimal; "^4G" or a caret at the end is copied unchanged.
        if (text[i] == '^' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

std::string formatNumber(double value, int decimals)
{
    std::array<char, 32> digits{};
    const auto [end, error] = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed, decimals);
    // A number too long for the buffer also gives an empty string.
    return std::isfinite(value) && error == std::errc() ? std::string(digits.begin(), end) : std::string();
}

std::string formatPosition(double latitude, double longitude)
{
    // Zero counts as north and east. -5.5 and 10.25 give "0530.00000,S,01015.00000,E".
    return formatCoordinate(latitude, 2, latitude < 0 ? 'S' : 'N') + ',' +
           formatCoordinate(longitude, 3, longitude < 0 ? 'W' : 'E');
}

std::string NmeaDataBase::compose(std::string_view formatter, const std::vector<std::string> &fields) const
{
    // The operator chooses the talker, so only letters and digits of it are trusted.
    std::string text = prefix.starts_with('!') ? "!" : "$";
    for (const char c : prefix) {
        // `text` already holds the delimiter, so this stops after two talker characters: "$GPXY"
        // gives "$GP".
        if (std::isalnum(static_cast<unsigned char>(c)) && text.size() <= kTalkerLength)
            text += c;
    }
    text += formatter;
    for (const std::string &field : fields)
        text += ',' + field;
    return finishSentence(std::move(text));
}

} // namespace seacommon::nmea
