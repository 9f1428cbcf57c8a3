/*
 * Translates a charted feature into the names, values, units and file paths that an object
 * inspector shows. describeFeature describes the feature and then each of its slaves in the same
 * way, while describeAlone does the work for one feature and its attributes. Texts come from the
 * shared S57Dictionary, and files that attributes name are looked up in the cell's folder.
 */
#include "host/engine/scene/PickReport.h"

#include "host/engine/chart/ChartObject.h"
#include "host/engine/chart/S57Dictionary.h"

#include <QDir>

namespace host {

namespace {

AttributeKind kindOf(AttributeCode code)
{
    // The codes listed here need more than a line of text to show. Others, including codes added
    // later, fall through to Plain.
    switch (code) {
    case AttributeCode::TXTDSC:
    case AttributeCode::NTXTDS: return AttributeKind::TextFile;
    case AttributeCode::PICREP: return AttributeKind::Picture;
    case AttributeCode::TS_TSP: return AttributeKind::TidalStreamPanel;
    default: return AttributeKind::Plain;
    }
}

std::pair<UnitCategory, UnitCode> unitOf(AttributeCode code)
{
    using Unit = S57Dictionary::Unit;
    // Depths and heights have categories of their own although their unit is the metre, like that
    // of other lengths, so a reader of the result can tell the three apart. An attribute without a
    // unit ends up as Fixed with None.
    switch (S57Dictionary::unit(code)) {
    case Unit::Depth: return {UnitCategory::Depth, UnitCode::Metre};
    case Unit::Height: return {UnitCategory::Height, UnitCode::Metre};
    case Unit::Metres: return {UnitCategory::Fixed, UnitCode::Metre};
    case Unit::NauticalMiles: return {UnitCategory::Fixed, UnitCode::NauticalMile};
    case Unit::Degrees: return {UnitCategory::Fixed, UnitCode::Degree};
    case Unit::Seconds: return {UnitCategory::Fixed, UnitCode::Second};
    case Unit::Knots: return {UnitCategory::Fixed, UnitCode::Knot};
    case Unit::None: break;
    }
    return {UnitCategory::Fixed, UnitCode::None};
}

/// What the dictionary does not know goes by its number.
std::wstring nameOr(const QString &name, int code)
{
    // With an empty name, code 42 becomes "#42", so the result is never blank.
    return (name.isEmpty() ? QStringLiteral("#%1").arg(code) : name).toStdWString();
}

ObjectInspectorFeatureAttribute describeAttribute(const Attribute &attribute, const QString &cellFolder)
{
    const S57Dictionary &dictionary = S57Dictionary::instance();
    ObjectInspectorFeatureAttribute described;
    described.name = nameOr(dictionary.attributeName(attribute.code), int(attribute.code));
    described.value = dictionary.valueText(attribute).toStdWString();
    described.kind = kindOf(attribute.code);
    std::tie(described.unitCategory, described.unitCode) = unitOf(attribute.code);

    if (described.kind == AttributeKind::TextFile || described.kind == AttributeKind::Picture) {
        described.filePath = cellFilePath(cellFolder, attribute.value.toString()).toStdWString();
        // A file that is not in the folder turns the attribute back into a plain one, which still
        // shows the file's name as its value. So a TextFile or Picture attribute has a path
        // whenever it leaves here.
        if (described.filePath.empty())
            described.kind = AttributeKind::Plain;
    }
    return described;
}

ObjectInspectorFeature describeAlone(const FeatureRef &feature, const QString &cellFolder)
{
    const S57Dictionary &dictionary = S57Dictionary::instance();
    ObjectInspectorFeature described;
    described.object = std::make_shared<ChartObject>(feature);
    described.name = nameOr(dictionary.className(feature->objectClass), int(feature->objectClass));
    described.alias = nameOr(dictionary.classAcronym(feature->objectClass), int(feature->objectClass));
    for (const Attribute &attribute : feature->attributes)
        described.attributes.push_back(describeAttribute(attribute, cellFolder));
    return described;
}

} // namespace

ObjectInspectorFeature describeFeature(const FeatureRef &feature, const QString &cellFolder)
{
    ObjectInspectorFeature described = describeAlone(feature, cellFolder);
    for (const FeatureRef &each : feature.slaves()) {
        ObjectInspectorFeature slave = describeAlone(each, cellFolder);
        // Slaves are grouped by alias, so several of one class share an entry in the order they
        // came. Their own slaves are not followed.
        described.slaves[slave.alias].push_back(slave);
    }
    return described;
}

QString cellFilePath(const QString &cellFolder, const QString &fileName)
{
    if (cellFolder.isEmpty())
        return {};
    // The name comes from the chart, so it is only ever compared with what the folder really holds.
    for (const QFileInfo &file : QDir(cellFolder).entryInfoList(QDir::Files | QDir::NoSymLinks)) {
        // An entry's name has no folder part, so a name such as "SUB/NOTE.TXT" matches nothing.
        // "note.txt" finds "NOTE.TXT", and the path returned has the spelling on disk.
        if (file.fileName().compare(fileName, Qt::CaseInsensitive) == 0)
            return file.absoluteFilePath();
    }
    return {};
}

} // namespace host
