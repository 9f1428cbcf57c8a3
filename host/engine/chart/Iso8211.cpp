#include "host/engine/chart/Iso8211.h"

#include <charconv>

namespace host::iso8211 {

namespace {

constexpr size_t kLeaderSize = 24;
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

/// Takes one record off the front. Its length comes from its directory, as the leader gives 0 for a long one.
std::optional<Record> takeRecord(std::string_view &bytes)
{
    if (bytes.size() < kLeaderSize)
        return {};
    const size_t fieldArea = numberAt(bytes, kFieldAreaPosition, kFieldAreaDigits).value_or(0);
    const size_t lengthSize = numberAt(bytes, kLengthSizePosition, 1).value_or(0);
    const size_t offsetSize = numberAt(bytes, kOffsetSizePosition, 1).value_or(0);
    const size_t tagSize = numberAt(bytes, kTagSizePosition, 1).value_or(0);
    if (fieldArea <= kLeaderSize || fieldArea > bytes.size() || !lengthSize || !offsetSize || !tagSize)
        return {};

    Record record;
    size_t end = fieldArea;
    const size_t entrySize = tagSize + lengthSize + offsetSize;
    record.fields.reserve((fieldArea - kLeaderSize) / entrySize);
    for (size_t entry = kLeaderSize; entry + entrySize < fieldArea; entry += entrySize) {
        const auto length = numberAt(bytes, entry + tagSize, lengthSize);
        const auto offset = numberAt(bytes, entry + tagSize + lengthSize, offsetSize);
        if (!length || !offset || fieldArea + *offset + *length > bytes.size())
            return {};
        record.fields.push_back({bytes.substr(entry, tagSize), bytes.substr(fieldArea + *offset, *length)});
        end = std::max(end, fieldArea + *offset + *length);
    }
    bytes.remove_prefix(end);
    return record;
}

} // namespace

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
