#include "host/engine/chart/Iso8211.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace host::iso8211 {

namespace {

constexpr size_t kLeaderSize = 24;
constexpr size_t kRecordLengthDigits = 5;
/// A longer record gives 0 as its length.
constexpr size_t kLongestStatedLength = 99999;
constexpr size_t kFieldAreaPosition = 12;
constexpr size_t kFieldAreaDigits = 5;
constexpr size_t kLengthSizePosition = 20;
constexpr size_t kOffsetSizePosition = 21;
constexpr size_t kTagSizePosition = 23;

std::optional<size_t> numberAt(std::string_view text, size_t position, size_t digits)
{
    text = text.substr(position, digits);
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// The sizes that a record's leader gives; nothing when they cannot be right.
struct Leader {
    size_t fieldArea, lengthSize, offsetSize, tagSize;

    size_t entrySize() const { return tagSize + lengthSize + offsetSize; }
};

std::optional<Leader> leaderOf(std::string_view bytes)
{
    if (bytes.size() < kLeaderSize)
        return {};
    const Leader leader{numberAt(bytes, kFieldAreaPosition, kFieldAreaDigits).value_or(0),
                        numberAt(bytes, kLengthSizePosition, 1).value_or(0),
                        numberAt(bytes, kOffsetSizePosition, 1).value_or(0),
                        numberAt(bytes, kTagSizePosition, 1).value_or(0)};
    if (leader.fieldArea <= kLeaderSize || leader.fieldArea > bytes.size() || !leader.lengthSize ||
        !leader.offsetSize || !leader.tagSize)
        return {};
    return leader;
}

/// Takes one record off the front. Its length comes from its directory, as the leader gives 0 for a long one.
std::optional<Record> takeRecord(std::string_view &bytes)
{
    const std::optional<Leader> leader = leaderOf(bytes);
    if (!leader)
        return {};

    Record record;
    size_t end = leader->fieldArea;
    const size_t entrySize = leader->entrySize();
    // Other readers count the entries up to the first that starts with a terminator, and take the record to be as long
    // as its leader says, reading on to a terminator: each way must give what the directory gives.
    if ((leader->fieldArea - kLeaderSize - 1) % entrySize != 0 || bytes[leader->fieldArea - 1] != kFieldTerminator)
        return {};
    record.fields.reserve((leader->fieldArea - kLeaderSize) / entrySize);
    for (size_t entry = kLeaderSize; entry + entrySize < leader->fieldArea; entry += entrySize) {
        const auto length = numberAt(bytes, entry + leader->tagSize, leader->lengthSize);
        const auto offset = numberAt(bytes, entry + leader->tagSize + leader->lengthSize, leader->offsetSize);
        if (bytes[entry] == kFieldTerminator || !length || !offset ||
            leader->fieldArea + *offset + *length > bytes.size())
            return {};
        record.fields.push_back(
            {bytes.substr(entry, leader->tagSize), bytes.substr(leader->fieldArea + *offset, *length)});
        end = std::max(end, leader->fieldArea + *offset + *length);
    }
    const std::optional<size_t> declared = numberAt(bytes, 0, kRecordLengthDigits);
    // A field of national text in two-byte characters ends with a two-byte terminator; only a stated length tells
    // where such a record ends.
    const bool endsWide = declared == end && bytes[end - 2] == kFieldTerminator && bytes[end - 1] == '\0';
    if (!declared || (*declared != end && (*declared != 0 || end <= kLongestStatedLength)) ||
        (bytes[end - 1] != kFieldTerminator && !endsWide))
        return {};
    bytes.remove_prefix(end);
    return record;
}

bool sameLetters(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return std::toupper(uchar(x)) == std::toupper(uchar(y)); });
}

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

/// Takes the text up to the next terminator of either kind off the front.
std::string_view takeUnit(std::string_view &data)
{
    const size_t end = std::min(data.find_first_of("\x1e\x1f"), data.size());
    const std::string_view unit = data.substr(0, end);
    data.remove_prefix(std::min(end + 1, data.size()));
    return unit;
}

std::vector<std::string_view> splitAt(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        parts.push_back(text.substr(0, end));
    parts.push_back(text);
    return parts;
}

/// The names that an array descriptor such as "*YCOO!XCOO" lists; a star only marks a repeating group.
std::vector<std::string_view> namesIn(std::string_view descriptor)
{
    if (descriptor.starts_with('*'))
        descriptor.remove_prefix(1);
    std::vector<std::string_view> names;
    for (const std::string_view part : splitAt(descriptor, '!')) {
        if (const std::string_view name = trimmed(part); !name.empty())
            names.push_back(name);
    }
    return names;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

/// A letter, letters or digits, and perhaps a width in brackets: "b12", "A", "A(8)".
bool isPlainFormat(std::string_view format)
{
    const size_t bracket = std::min(format.find('('), format.size());
    const std::string_view kind = format.substr(0, bracket);
    const std::string_view width = format.substr(bracket);
    const bool plainKind = !kind.empty() && isLetter(kind.front()) &&
                           std::ranges::all_of(kind, [](char c) { return isLetter(c) || isDigit(c); });
    const bool plainWidth = width.empty() || (width.size() > 2 && width.back() == ')' &&
                                              std::ranges::all_of(width.substr(1, width.size() - 2), isDigit));
    return plainKind && plainWidth;
}

/// Spells out format controls such as "(b11,2b12,A(8))": a count before an item repeats it.
std::optional<std::vector<std::string_view>> formatsIn(std::string_view controls)
{
    constexpr size_t kCountDigits = 3;
    constexpr int kLongestRepeat = 100;
    if (controls.size() < 2 || controls.front() != '(' || controls.back() != ')')
        return {};

    std::vector<std::string_view> formats;
    for (const std::string_view item : splitAt(controls.substr(1, controls.size() - 2), ',')) {
        const size_t digits = std::min(item.find_first_not_of("0123456789"), item.size());
        int count = 1;
        if (digits > kCountDigits)
            return {};
        if (digits > 0)
            std::from_chars(item.data(), item.data() + digits, count);
        const std::string_view format = item.substr(digits);
        if (count > kLongestRepeat || (!format.empty() && !isPlainFormat(format)))
            return {};
        formats.insert(formats.end(), format.empty() ? 0 : count, format);
    }
    return formats;
}

} // namespace

std::optional<std::vector<FieldDescription>> describeFields(const QByteArray &file, std::string_view tag)
{
    constexpr size_t kControlLengthPosition = 10;
    constexpr size_t kControlLengthDigits = 2;
    std::string_view bytes(file.constData(), file.size());
    const std::optional<Leader> leader = leaderOf(bytes);
    const size_t controlLength = numberAt(bytes, kControlLengthPosition, kControlLengthDigits).value_or(0);
    // Without its terminator right after the last entry, readers can disagree on how many entries there are.
    if (!leader || !controlLength || (leader->fieldArea - kLeaderSize - 1) % leader->entrySize() != 0 ||
        bytes[leader->fieldArea - 1] != kFieldTerminator)
        return {};
    const std::optional<Record> descriptive = takeRecord(bytes);
    if (!descriptive)
        return {};

    std::vector<FieldDescription> descriptions;
    for (const Field &field : descriptive->fields) {
        if (!sameLetters(field.tag, tag))
            continue;
        if (field.data.size() < controlLength)
            return {};
        std::string_view data = field.data.substr(controlLength);
        takeUnit(data); // the field's name
        FieldDescription &description = descriptions.emplace_back();
        description.structure = field.data.front();
        const std::string_view descriptor = takeUnit(data);
        description.repeating = descriptor.starts_with('*');
        description.names = namesIn(descriptor);
        const auto formats = formatsIn(takeUnit(data));
        if (!formats)
            return {};
        description.formats = *formats;
    }
    return descriptions;
}

std::string_view Record::field(std::string_view tag) const
{
    for (const Field &candidate : fields) {
        if (candidate.tag == tag)
            return candidate.data;
    }
    return {};
}

std::optional<std::vector<Record>> readRecords(const QByteArray &file)
{
    std::string_view bytes(file.constData(), file.size());
    if (!takeRecord(bytes))
        return {};

    std::vector<Record> records;
    while (!bytes.empty()) {
        std::optional<Record> record = takeRecord(bytes);
        if (!record)
            return {};
        records.push_back(std::move(*record));
    }
    return records;
}

} // namespace host::iso8211
