/*
 * Writes the files of all cells to disk and builds the catalogue that describes them. Each file is
 * written and then gets a catalogue record with its path, kind and checksum; the catalogue itself
 * is written last, when its text is complete.
 */
#include "host/demo/charts/s57/ExchangeSet.h"

#include "host/demo/charts/s57/Iso8211Writer.h"

#include <zlib.h>

#include <cstdio>

namespace host::demo {
namespace {

constexpr char kCatalogueName[] = "CATALOG.031";

constexpr iso8211::FieldDefinition kFields[] = {
    {"0001", "", "0100;&   ", "ISO/IEC 8211 Record Identifier", "", "(I(5))"},
    {"CATD", "0001", "1600;&   ", "Catalogue Directory Field",
     "RCNM!RCID!FILE!LFIL!VOLM!IMPL!SLAT!WLON!NLAT!ELON!CRCS!COMT", "(A(2),I(10),3A,A(3),4R,2A)"},
};

struct Entry {
    std::string path;
    std::string implementation;
    std::string checksum = {};
    const CellBuilder *cell = nullptr; ///< Set for chart files, which have a title and an extent.
};

std::string checksumOf(const std::string &bytes)
{
    // An unsigned long can have 64 bits, hence room for 16 hex digits and the terminator, although
    // a CRC-32 fills only 8.
    char text[17];
    std::snprintf(text, sizeof text, "%08lX", crc32_z(0, reinterpret_cast<const Bytef *>(bytes.data()), bytes.size()));
    return text;
}

std::string catalogueRecord(std::size_t number, const Entry &entry)
{
    iso8211::Field field("CATD");
    field.fixed("CD").fixed(iso8211::padded(number, 10)).text(entry.path);
    field.text(entry.cell ? entry.cell->header().title : "").text("V01X01").fixed(entry.implementation);
    // The order of latitudes and longitudes below follows SLAT!WLON!NLAT!ELON. Without a cell the
    // default pair merely gives the names a type, and the four texts stay blank.
    const auto [low, high] = entry.cell ? entry.cell->extent() : std::pair<LatLon, LatLon>();
    for (const double degrees : {low.latitude, low.longitude, high.latitude, high.longitude})
        field.text(entry.cell ? Attribute("", degrees).value : "");
    field.text(entry.checksum).text("");
    return iso8211::dataRecord({iso8211::Field("0001").fixed(iso8211::padded(number, 5)), field});
}

} // namespace

void writeExchangeSet(const std::filesystem::path &encRoot, const std::vector<CellBuilder> &cells)
{
    std::size_t number = 1;
    // Record 1 lists the catalogue itself, without a checksum, as its content is not yet complete.
    std::string catalogue = iso8211::descriptiveRecord(kFields) + catalogueRecord(number, {kCatalogueName, "ASC"});
    for (const CellBuilder &cell : cells) {
        for (const CellFile &file : cell.files()) {
            writeFile(encRoot / cell.header().name / file.name, file.bytes);
            // Chart files end in their update number, such as .000 or .001. Other files give their
            // last three characters as the implementation, so a name ending in .TXT yields "TXT".
            const bool isChart = std::isdigit(static_cast<unsigned char>(file.name.back()));
            catalogue += catalogueRecord(++number, {cell.header().name + '\\' + file.name,
                                                    isChart ? "BIN" : file.name.substr(file.name.size() - 3),
                                                    checksumOf(file.bytes), isChart ? &cell : nullptr});
        }
    }
    writeFile(encRoot / kCatalogueName, catalogue);
}

} // namespace host::demo
