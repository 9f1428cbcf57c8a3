/*
 * Collects chart objects into issues, the base file first and then one per update, for the encoder
 * to turn into files. New objects and revisions go into the newest issue, under ids that hold
 * across issues. A revision does not edit the earlier record but adds another with the same id and
 * the next version. So a change needs an update begun first, and a lookup runs from the newest
 * record backwards.
 */
#include "host/demo/charts/s57/CellBuilder.h"

#include "host/demo/charts/s57/CellEncoder.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <stdexcept>

namespace host::demo {

// The corners go round the ring, without repeating the first at the end.
Path box(double south, double west, double north, double east)
{
    return {{south, west}, {north, west}, {north, east}, {south, east}};
}

Attribute::Attribute(std::string name, std::string text) : acronym(std::move(name)), value(std::move(text)) {}

Attribute::Attribute(std::string name, int number) : Attribute(std::move(name), std::to_string(number)) {}

Attribute::Attribute(std::string name, double number) : acronym(std::move(name))
{
    constexpr int kSignificantDigits = 10;
    char text[32];
    // The general format drops trailing zeros: 9.5 gives "9.5", 64.0 gives "64", and 0.1 + 0.2
    // gives "0.3". to_chars ignores the locale, so the decimal sign stays a point. Ten digits with
    // sign and exponent fit well within 32 characters.
    value.assign(text, std::to_chars(text, std::end(text), number, std::chars_format::general, kSignificantDigits).ptr);
}

// The list starts with the base issue, so front() and back() are valid from the beginning.
CellBuilder::CellBuilder(CellHeader header) : m_header(std::move(header)), m_issues{{m_header.issueDate}} {}

CellBuilder::FeatureId CellBuilder::point(const std::string &objectClass, LatLon position, Attributes attributes)
{
    return add({.objectClass = objectClass, .attributes = std::move(attributes), .paths = {Path{position}}});
}

CellBuilder::FeatureId CellBuilder::line(const std::string &objectClass, Path path, Attributes attributes)
{
    return add({.objectClass = objectClass,
                .primitive = Primitive::Line,
                .attributes = std::move(attributes),
                .paths = {std::move(path)}});
}

CellBuilder::FeatureId CellBuilder::area(const std::string &objectClass, Path outline, Attributes attributes,
                                         std::vector<Path> holes)
{
    // The outline has to come first: within `paths`, position alone tells it from the holes.
    holes.insert(holes.begin(), std::move(outline));
    return add({.objectClass = objectClass,
                .primitive = Primitive::Area,
                .attributes = std::move(attributes),
                .paths = std::move(holes)});
}

CellBuilder::FeatureId CellBuilder::soundings(std::vector<Sounding> soundings, Attributes attributes)
{
    return add({.objectClass = "SOUNDG", .attributes = std::move(attributes), .soundings = std::move(soundings)});
}

CellBuilder::FeatureId CellBuilder::coverage(Path outline)
{
    return area("M_COVR", std::move(outline), {{"CATCOV", 1}});
}

void CellBuilder::attach(FeatureId master, FeatureId slave)
{
    latest(master).slaves.push_back(slave);
}

void CellBuilder::textFile(std::string name, std::string text)
{
    m_textFiles.push_back({std::move(name), std::move(text)});
}

void CellBuilder::beginUpdate(std::string issueDate)
{
    m_issues.push_back({std::move(issueDate)});
}

void CellBuilder::modify(FeatureId feature, Attributes attributes)
{
    revise(feature, Instruction::Modify, std::move(attributes));
}

void CellBuilder::remove(FeatureId feature)
{
    revise(feature, Instruction::Delete, {});
}

std::pair<LatLon, LatLon> CellBuilder::extent() const
{
    // The limits start inverted, so the first position replaces both; with no positions they are
    // returned as they are, north-east below south-west.
    LatLon low{90, 180};
    LatLon high{-90, -180};
    const auto include = [&](LatLon position) {
        low = {std::min(low.latitude, position.latitude), std::min(low.longitude, position.longitude)};
        high = {std::max(high.latitude, position.latitude), std::max(high.longitude, position.longitude)};
    };
    for (const Feature &feature : m_issues.front().features) {
        for (const Path &path : feature.paths)
            std::ranges::for_each(path, include);
        std::ranges::for_each(feature.soundings, include, &Sounding::position);
    }
    return {low, high};
}

std::vector<CellFile> CellBuilder::files() const
{
    std::vector<CellFile> result = encodeCell(m_header, m_issues);
    result.insert(result.end(), m_textFiles.begin(), m_textFiles.end());
    return result;
}

std::filesystem::path CellBuilder::write(const std::filesystem::path &folder) const
{
    const std::vector<CellFile> all = files();
    for (const CellFile &file : all)
        writeFile(folder / file.name, file.bytes);
    // Relies on files() putting the base file first.
    return folder / all.front().name;
}

CellBuilder::FeatureId CellBuilder::add(Feature feature)
{
    // Ids start at 1 and are not reused, even after a removal.
    feature.id = ++m_lastId;
    m_issues.back().features.push_back(std::move(feature));
    return m_lastId;
}

CellBuilder::Feature &CellBuilder::latest(FeatureId id)
{
    // Searching backwards finds the last revision: after an insert and one change, the record with
    // version 2. The reference lasts only until another record is added to that issue.
    for (auto issue = m_issues.rbegin(); issue != m_issues.rend(); ++issue) {
        const auto found = std::find_if(issue->features.rbegin(), issue->features.rend(),
                                        [id](const Feature &feature) { return feature.id == id; });
        if (found != issue->features.rend())
            return *found;
    }
    throw std::invalid_argument("no feature " + std::to_string(id));
}

void CellBuilder::revise(FeatureId id, Instruction instruction, Attributes attributes)
{
    if (m_issues.size() == 1)
        throw std::logic_error("only an update can change a feature");
    const Feature &before = latest(id);
    // `before` may lie in this same vector, but the new record is built in full, with its own
    // copies, before push_back can move the old ones. It carries no paths, soundings or slaves. A
    // removal after one change gets version 3.
    m_issues.back().features.push_back({.id = id,
                                        .objectClass = before.objectClass,
                                        .primitive = before.primitive,
                                        .attributes = std::move(attributes),
                                        .instruction = instruction,
                                        .version = before.version + 1});
}

void writeFile(const std::filesystem::path &path, const std::string &bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing first brings errors into this test that buffered output would otherwise hide until
    // the file closes.
    if (!(file << bytes).flush())
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace host::demo
