/*
 * Builds ISO 8211 records as strings. Callers fill Field objects, and both the descriptive record
 * and the data records pass through record(), which adds the leader, directory and terminators.
 */
#include "host/demo/charts/s57/Iso8211Writer.h"

#include <stdexcept>

namespace host::demo::iso8211 {
namespace {

constexpr char kUnitTerminator = '\x1f';
constexpr char kFieldTerminator = '\x1e';
constexpr std::size_t kLeaderSize = 24;
constexpr std::size_t kNumberWidth = 5;
constexpr std::size_t kLongestRecord = 99999;
/// The widths of a directory entry's length, position and tag.
constexpr char kEntryMap[] = "5504";

// For fields 0001 with 2 bytes and VRID with 8, the directory holds 0001 00003 00000 and VRID
// 00009 00003, without the spaces: tag, length with terminator, position in the area. The area
// starts at 24 + 28 + 1 = 53, and the record is 65 bytes long.
std::string record(const std::vector<Field> &fields, const char *kind, const char *characterSet)
{
    std::string directory;
    std::string area;
    for (const Field &field : fields) {
        directory += field.tag + padded(field.bytes.size() + 1, kNumberWidth) + padded(area.size(), kNumberWidth);
        area += field.bytes + kFieldTerminator;
    }
    directory += kFieldTerminator;

    const std::size_t areaStart = kLeaderSize + directory.size();
    if (areaStart + area.size() > kLongestRecord)
        throw std::length_error("ISO 8211 record too long");
    // These parts before the directory must fill kLeaderSize: 5 + 7 + 5 + 3 + 4 = 24, so `kind`
    // needs 7 characters and `characterSet` 3.
    return padded(areaStart + area.size(), kNumberWidth) + kind + padded(areaStart, kNumberWidth) + characterSet +
           kEntryMap + directory + area;
}

} // namespace

Field::Field(std::string fieldTag) : tag(std::move(fieldTag)) {}

Field &Field::text(std::string_view value)
{
    bytes.append(value).push_back(kUnitTerminator);
    return *this;
}

Field &Field::fixed(std::string_view value)
{
    bytes.append(value);
    return *this;
}

Field &Field::binary(std::uint32_t value, int size)
{
    // The lowest byte goes first: 258 in two bytes is 02 01. Higher bits that do not fit are
    // dropped.
    for (int byte = 0; byte < size; ++byte)
        bytes.push_back(char(value >> (8 * byte)));
    return *this;
}

std::string descriptiveRecord(std::span<const FieldDefinition> definitions)
{
    std::vector<Field> fields{Field("0000").text("0000;&   ")};
    for (const FieldDefinition &definition : definitions) {
        // The first field gathers parent and tag pairs, such as 0001DSID, which spell out the tree
        // of fields.
        if (*definition.parent)
            fields.front().fixed(definition.parent).fixed(definition.tag);
        fields.push_back(Field(definition.tag)
                             .fixed(definition.controls)
                             .text(definition.name)
                             .text(definition.subfields)
                             .fixed(definition.format));
    }
    return record(fields, "3LE1 09", " ! ");
}

std::string dataRecord(const std::vector<Field> &fields)
{
    return record(fields, " D     ", "   ");
}

std::string padded(std::size_t value, std::size_t width)
{
    const std::string digits = std::to_string(value);
    // A number longer than the width is not cut, so the caller must keep it in range.
    return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

} // namespace host::demo::iso8211
