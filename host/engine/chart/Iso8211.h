#pragma once

#include <QByteArray>

#include <optional>
#include <string_view>
#include <vector>

/// The record structure of ISO 8211 files, the envelope of S-57. What a field holds is the caller's to decode.
namespace host::iso8211 {

constexpr char kUnitTerminator = 0x1f;

struct Field {
    std::string_view tag;
    std::string_view data; ///< with its terminator
};

struct Record {
    std::vector<Field> fields;

    /// The first field with a tag; empty without one.
    std::string_view field(std::string_view tag) const;
};

/// The records that follow the descriptive one, as views into `file`. Nothing when the file is cut short or its
/// directories do not fit.
std::optional<std::vector<Record>> readRecords(const QByteArray &file);

} // namespace host::iso8211
