#pragma once

#include <QByteArray>

#include <optional>
#include <string_view>
#include <vector>

/// The record structure of ISO 8211 files, the envelope of S-57. What a field holds is the caller's to decode.
namespace host::iso8211 {

constexpr char kUnitTerminator = 0x1f;
constexpr char kFieldTerminator = 0x1e;

struct Field {
    std::string_view tag;
    std::string_view data; ///< with its terminator
};

struct Record {
    std::vector<Field> fields;

    /// The first field with a tag; empty without one.
    std::string_view field(std::string_view tag) const;
};

/// What the descriptive record says of one field: the names of its subfields and their formats, which pair up in order.
struct FieldDescription {
    char structure = 0;     ///< the first of the field controls: '0' elementary, '1' one of each, '2' an array
    bool repeating = false; ///< the subfields repeat, as a star before their names says
    std::vector<std::string_view> names;
    std::vector<std::string_view> formats; ///< with repeats spelled out: "2b11" gives "b11" twice
};

/// The descriptions of the fields tagged `tag` in any letter case, as S-57 readers look fields up. Nothing when the
/// descriptive record is damaged, or when one of these descriptions words its formats in a way that readers could take
/// apart differently: with spaces, nested groups or vast repeats.
std::optional<std::vector<FieldDescription>> describeFields(const QByteArray &file, std::string_view tag);

/// The records that follow the descriptive one, as views into `file`. Nothing when the file is cut short or its
/// directories do not fit.
std::optional<std::vector<Record>> readRecords(const QByteArray &file);

} // namespace host::iso8211
