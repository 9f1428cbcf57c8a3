#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace host::demo {

struct LatLon {
    double latitude = 0;
    double longitude = 0;
};

/// A line, or a ring in either direction, closed or not.
using Path = std::vector<LatLon>;

Path box(double south, double west, double north, double east);

struct Sounding {
    LatLon position;
    double depthM = 0;
};

/// An S-57 attribute by acronym. A list is a text such as "3,1"; an empty text means "unknown".
struct Attribute {
    Attribute(std::string name, std::string text);
    Attribute(std::string name, double number);
    Attribute(std::string name, int number);

    std::string acronym;
    std::string value;
};
using Attributes = std::vector<Attribute>;

struct CellHeader {
    std::string name = "AA5TEST1"; ///< Its third character is the navigational purpose.
    int scale = 10000;
    int edition = 1;
    std::string issueDate = "20260101";
    std::string title = {};
};

struct CellFile {
    std::string name;
    std::string bytes;
};

/// Builds a real S-57 cell, its updates and its text files:
///
///     CellBuilder cell({.name = "AA5SHOAL", .scale = 12000});
///     cell.coverage(box(10, 20, 10.1, 20.1));
///     cell.area("DEPARE", box(10, 20, 10.1, 20.1), {{"DRVAL1", 10}, {"DRVAL2", 20}});
///     cell.point("WRECKS", {10.05, 20.05}, {{"VALSOU", 2.5}, {"OBJNAM", "Petrel"}});
///     const std::filesystem::path baseFile = cell.write(folder);
///
/// Classes and attributes go by acronym, or by decimal code when the dictionary lacks them.
/// Failures, an unknown acronym among them, throw.
class CellBuilder
{
public:
    using FeatureId = unsigned;

    explicit CellBuilder(CellHeader header = {});

    FeatureId point(const std::string &objectClass, LatLon position, Attributes attributes = {});
    FeatureId line(const std::string &objectClass, Path path, Attributes attributes = {});
    FeatureId area(const std::string &objectClass, Path outline, Attributes attributes = {},
                   std::vector<Path> holes = {});
    FeatureId soundings(std::vector<Sounding> soundings, Attributes attributes = {});
    /// The area in which the cell has data.
    FeatureId coverage(Path outline);
    /// Makes a light or topmark the slave of its structure; both belong to the same file.
    void attach(FeatureId master, FeatureId slave);
    void textFile(std::string name, std::string text);

    /// Whatever is added, changed or removed from here on goes into the next update file.
    void beginUpdate(std::string issueDate);
    void modify(FeatureId feature, Attributes attributes);
    void remove(FeatureId feature);

    const CellHeader &header() const { return m_header; }
    /// The south-west and north-east corners of everything in the cell.
    std::pair<LatLon, LatLon> extent() const;
    /// The base file, the updates in order, then the text files.
    std::vector<CellFile> files() const;
    /// Writes the files into `folder`, and returns the path of the base file.
    std::filesystem::path write(const std::filesystem::path &folder) const;

    enum class Primitive { Point = 1, Line = 2, Area = 3 };
    enum class Instruction { Insert = 1, Delete = 2, Modify = 3 };

    struct Feature {
        FeatureId id = 0;
        std::string objectClass;
        Primitive primitive = Primitive::Point;
        Attributes attributes = {};
        std::vector<Path> paths = {};
        std::vector<Sounding> soundings = {};
        std::vector<FeatureId> slaves = {};
        Instruction instruction = Instruction::Insert;
        unsigned version = 1;
    };

    /// The base file or one update.
    struct Issue {
        std::string date;
        std::vector<Feature> features = {};
    };

private:
    FeatureId add(Feature feature);
    Feature &latest(FeatureId id);
    void revise(FeatureId id, Instruction instruction, Attributes attributes);

    CellHeader m_header;
    std::vector<Issue> m_issues;
    std::vector<CellFile> m_textFiles;
    FeatureId m_lastId = 0;
};

/// Creates the file's folder if need be; throws when it cannot be written.
void writeFile(const std::filesystem::path &path, const std::string &bytes);

} // namespace host::demo
