#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Writing of ISO/IEC 8211 files, the container of S-57 cells and catalogues.
namespace host::demo::iso8211 {

/// One field of a record, built subfield by subfield. Binary numbers are little-endian.
struct Field {
    explicit Field(std::string fieldTag);

    Field &u8(std::uint32_t value) { return binary(value, 1); }
    Field &u16(std::uint32_t value) { return binary(value, 2); }
    Field &u32(std::uint32_t value) { return binary(value, 4); }
    /// Text of any length, which ends with a terminator.
    Field &text(std::string_view value);
    /// Text whose length the field's format gives.
    Field &fixed(std::string_view value);

    std::string tag;
    std::string bytes;

private:
    Field &binary(std::uint32_t value, int size);
};

struct FieldDefinition {
    const char *tag;
    const char *parent; ///< Empty for the record identifier.
    const char *controls;
    const char *name;
    const char *subfields;
    const char *format;
};

/// The record that opens a file and describes its fields.
std::string descriptiveRecord(std::span<const FieldDefinition> definitions);

/// Throws std::length_error for a record of 100,000 bytes or more.
std::string dataRecord(const std::vector<Field> &fields);

/// `value` in decimal, with zeros before it up to `width`.
std::string padded(std::size_t value, std::size_t width);

} // namespace host::demo::iso8211
