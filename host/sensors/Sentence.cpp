/*
 * Turns raw bytes into lines, and lines into sentences whose fields are read as text, numbers,
 * positions or times. A line passes from the splitter to the parser, which finds the sentence,
 * cuts its fields and judges its checksum; a field is converted only when a caller asks for it.
 * The sentence, its fields and the text before it are views into the caller's line, so nothing is
 * copied. The time stamp and the TAG values are searched for in that preceding text anew on each
 * call.
 */
#include "host/sensors/Sentence.h"

#include "platform/nmea/NmeaDataBase.h"
#include "platform/sensors/SensorTypes.h"

#include <QDateTime>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace host {

using qorvanta::sensors::kMissing;

namespace {

/// The start delimiter, the talker, the formatter and a comma.
constexpr std::size_t kAddressLength = 7;

std::string_view trimmed(std::string_view text)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool isStartDelimiter(char c)
{
    return c == '$' || c == '!';
}

// Expects five capitals or digits between the delimiter and a comma, as in "$GPGGA,". A leading
// 'P' marks a proprietary sentence, which has no talker, and is refused. The size is tested first
// because the other tests index into the text.
bool hasAddress(std::string_view text)
{
    const auto isAddressCharacter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
    return text.size() >= kAddressLength && text[1] != 'P' && text[kAddressLength - 1] == ',' &&
           std::ranges::all_of(text.substr(1, kAddressLength - 2), isAddressCharacter);
}

// Both characters must be hexadecimal digits: "4" fails on its length and "4G" because the
// conversion stops before the end.
bool checksumMatches(std::string_view body, std::string_view digits)
{
    std::uint8_t expected = 0;
    const char *end = digits.data() + digits.size();
    return digits.size() == 2 && std::from_chars(digits.data(), end, expected, 16).ptr == end &&
           expected == seacommon::nmea::checksum(body);
}

double parseNumber(std::string_view text)
{
    // std::from_chars accepts a minus sign but no plus sign.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    // Stays as it is when the conversion fails, so empty text ends up as kMissing although nothing
    // is left unread.
    double value = kMissing;
    const char *end = text.data() + text.size();
    const bool isWhole = std::from_chars(text.data(), end, value, std::chars_format::fixed).ptr == end;
    return isWhole && std::isfinite(value) ? value : kMissing;
}

/// Recorders write Unix time in seconds or in milliseconds.
std::optional<std::int64_t> unixTimeMs(std::string_view text)
{
    // Numbers below this count as seconds, others as milliseconds: 1700000000 and 1700000000000
    // give the same instant.
    constexpr double kLargestSeconds = 1e11;
    const double time = parseNumber(text);
    // Negated as a whole so that NaN, for which both comparisons are false, is refused before the
    // rounding.
    if (!(time > 0 && time < kLargestSeconds * 1000))
        return std::nullopt;
    return std::llround(time < kLargestSeconds ? time * 1000 : time);
}

} // namespace

std::optional<std::int64_t> parseInteger(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::optional<Sentence> Sentence::parse(std::string_view line)
{
    // A start delimiter always begins a new sentence: one that stands before it on the line was cut off.
    const auto delimiter = std::find_if(line.rbegin(), line.rend(), isStartDelimiter);
    if (delimiter == line.rend())
        return std::nullopt;
    // A reverse iterator's distance to rend() is its index plus one: for '$' at index 2 it is 3,
    // hence the subtraction.
    const std::size_t start = line.rend() - delimiter - 1;

    Sentence sentence;
    sentence.m_prefix = line.substr(0, start);
    sentence.m_text = trimmed(line.substr(start));
    const std::string_view body = sentence.m_text.substr(0, sentence.m_text.find('*'));
    if (!hasAddress(body) || !sentence.split(body.substr(kAddressLength)))
        return std::nullopt;

    if (body.size() < sentence.m_text.size()) {
        // Shore stations append fields of their own after the checksum.
        const std::string_view digits = sentence.m_text.substr(body.size() + 1, 2);
        sentence.m_text = sentence.m_text.substr(0, body.size() + 1 + digits.size());
        // The checksum leaves out the start delimiter. A mismatch still yields a sentence, marked
        // Bad, so callers have to look at checksum().
        sentence.m_checksum = checksumMatches(body.substr(1), digits) ? Checksum::Good : Checksum::Bad;
    } else if (!sentence.m_prefix.empty() && !sentence.m_prefix.ends_with('\\') && !sentence.timeStampMs()) {
        return std::nullopt; // found amid noise, and nothing vouches for it
    }
    return sentence;
}

bool Sentence::split(std::string_view fields)
{
    std::size_t start = 0;
    // Runs one step past the end so that the last field is stored too: "A,,B" gives three fields,
    // and empty text gives one empty field.
    for (std::size_t i = 0; i <= fields.size(); ++i) {
        if (i == fields.size() || fields[i] == ',') {
            if (m_fieldCount == kMaxFields)
                return false;
            m_fields[m_fieldCount++] = fields.substr(start, i - start);
            start = i + 1;
        } else if (fields[i] < ' ' || fields[i] > '~') {
            // A single control or non-ASCII character makes parse() refuse the whole sentence.
            return false;
        }
    }
    return true;
}

std::string_view Sentence::tagSource() const
{
    return tagValue('s');
}

std::string_view Sentence::tagGroup() const
{
    return tagValue('g');
}

std::string_view Sentence::tagValue(char code) const
{
    const std::size_t tagBlock = m_prefix.find('\\');
    if (tagBlock == std::string_view::npos)
        return {};
    // The field may open the block or follow a comma. In "\g:1-2-8055,s:rx*1A\" the code 's' is
    // found by ",s:", and its value "rx" ends at the asterisk.
    for (const char separator : {'\\', ','}) {
        const char marker[] = {separator, code, ':'};
        if (const std::size_t at = m_prefix.find(std::string_view(marker, 3), tagBlock); at != std::string_view::npos) {
            const std::string_view value = m_prefix.substr(at + 3);
            return value.substr(0, value.find_first_of(",*\\"));
        }
    }
    return {};
}

std::optional<std::int64_t> Sentence::timeStampMs() const
{
    // Without a backslash this is npos, and the searches from there find nothing.
    const std::size_t tagBlock = m_prefix.find('\\');
    for (const std::string_view marker : {"\\c:", ",c:"}) {
        if (const std::size_t at = m_prefix.find(marker, tagBlock); at != std::string_view::npos) {
            const std::string_view value = m_prefix.substr(at + marker.size());
            // A time in the TAG block is final: if it can't be read, the text before the block is
            // not tried.
            return unixTimeMs(value.substr(0, value.find_first_of(",*\\")));
        }
    }

    const std::string_view stamp = trimmed(m_prefix.substr(0, m_prefix.find_first_of("\\,;")));
    if (stamp.empty())
        return std::nullopt;
    if (const auto time = unixTimeMs(stamp))
        return time;
    // Qt reads an ISO date without an offset as local time.
    const auto time = QDateTime::fromString(QString::fromLatin1(stamp.data(), int(stamp.size())), Qt::ISODateWithMs);
    return time.isValid() ? std::optional<std::int64_t>(time.toMSecsSinceEpoch()) : std::nullopt;
}

std::string_view Sentence::field(int index) const
{
    return index >= 1 && index <= m_fieldCount ? trimmed(m_fields[index - 1]) : std::string_view("");
}

char Sentence::letter(int index) const
{
    const std::string_view text = field(index);
    return text.size() == 1 ? text.front() : '\0';
}

double Sentence::number(int index) const
{
    return parseNumber(field(index));
}

std::optional<std::int64_t> Sentence::integer(int index) const
{
    return parseInteger(field(index));
}

// For 4807.038 and 'N' the minutes are 7.038 and the degrees 48 + 7.038 / 60 = 48.1173; 'S' would
// negate them. A missing number is NaN and fails the range test, and any other hemisphere letter
// gives kMissing.
double Sentence::coordinate(int index, char positive, char negative, double limit) const
{
    const double packed = number(index);
    const double minutes = std::fmod(packed, 100);
    const double degrees = (packed - minutes) / 100 + minutes / 60;
    const char hemisphere = letter(index + 1);
    if (!(packed >= 0 && minutes < 60 && degrees <= limit) || (hemisphere != positive && hemisphere != negative))
        return kMissing;
    return hemisphere == positive ? degrees : -degrees;
}

double Sentence::latitude(int index) const
{
    return coordinate(index, 'N', 'S', 90);
}

double Sentence::longitude(int index) const
{
    return coordinate(index, 'E', 'W', 180);
}

std::optional<int> Sentence::timeOfDayMs(int index) const
{
    const double packed = number(index);
    // Leading zeros are required, as "93519" could not be told from a cut-off time.
    if (field(index).size() < 6 || !(packed >= 0 && packed < 240000))
        return std::nullopt;
    const int hours = int(packed) / 10000;
    const int minutes = int(packed) / 100 % 100;
    const double seconds = std::fmod(packed, 100);
    // Second 60 is let through for leap seconds, so 235960 gives 86400000, a full day.
    if (minutes > 59 || seconds >= 61)
        return std::nullopt;
    // 123519.5 gives (12 * 60 + 35) * 60000 + 19500 = 45319500.
    return (hours * 60 + minutes) * 60'000 + int(std::lround(seconds * 1000));
}

// The view given to onLine may lie in m_line, which is cleared right after the call, so a callback
// must copy what it keeps.
void LineSplitter::append(std::string_view bytes, const std::function<void(std::string_view)> &onLine)
{
    while (!bytes.empty()) {
        const std::size_t end = bytes.find_first_of("\r\n");
        const std::string_view piece = bytes.substr(0, end);
        // Counts what earlier calls left: 1000 bytes kept and 30 new ones exceed the limit. The
        // flag then holds until the line ends, so the tail isn't taken for a line of its own.
        const bool isOverlong = m_isOverlong || m_line.size() + piece.size() > kMaxLineLength;
        if (end == std::string_view::npos) {
            // The rest of the line comes with the next bytes.
            if (!isOverlong)
                m_line.append(piece);
            m_isOverlong = isOverlong;
            return;
        }
        // A line that came whole in these bytes is passed on as it lies in them.
        if (!isOverlong && m_line.empty() && !piece.empty())
            onLine(piece);
        else if (!isOverlong && !piece.empty())
            onLine(m_line.append(piece));
        else if (!isOverlong && !m_line.empty())
            onLine(m_line);
        m_line.clear();
        m_isOverlong = false;
        // Either character ends a line, so "\r\n" leaves an empty piece between them, which is not
        // passed on.
        bytes.remove_prefix(end + 1);
    }
}

} // namespace host
