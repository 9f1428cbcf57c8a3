/*
 * Builds the list of updates applied or offered to a chart cell, with the features each one
 * touches. readUpdateHistory walks the base file and then its updates, and for each update
 * changesIn turns the records into feature changes, FeatureFinder fetches a matching feature for
 * name and geometry, and describe puts both in the result. Topology carries what the files read so
 * far say about which features stand on which vectors, so each file must be learned after its own
 * changes are listed and before the next file is read.
 */
#include "host/engine/chart/UpdateHistory.h"

#include "host/engine/chart/FileIdentity.h"
#include "host/engine/chart/Iso8211.h"
#include "host/engine/chart/S57Dictionary.h"

#include <QDateTime>
#include <QFileInfo>
#include <QtEndian>

#include <map>
#include <set>

namespace host {

namespace {

// The binary fields of S-57. A record's name is its kind (one byte) and its id (four).
constexpr size_t kNameSize = 5;
// Offsets follow from the widths before them: in FRID the name takes 5 bytes, PRIM and GRUP one
// each, so OBJL starts at 7; OBJL and RVER take two each, so RUIN is at 11. In VRID the name and a
// two-byte RVER put RUIN at 7.
constexpr size_t kFeatureClassPosition = 7;
constexpr size_t kFeatureInstructionPosition = 11;
constexpr size_t kVectorInstructionPosition = 7;
// A pointer is the five-byte name plus its one-byte qualifiers: three in FSPT, four in VRPT.
constexpr size_t kFeaturePointerSize = 8;
constexpr size_t kVectorPointerSize = 9;
constexpr char kInsert = 1;
constexpr char kDelete = 2;
constexpr char kModify = 3;

// One feature touched by an update. Those kept in Topology still hold the operation of the record
// they were learned from, which changesIn overwrites.
struct Change {
    int recordId = 0;
    ObjectClass objectClass = ObjectClass::Unknown;
    std::string operation = {};
};

/// Nothing for a record that is no feature.
std::optional<Change> changeOf(const iso8211::Record &record)
{
    const std::string_view id = record.field("FRID");
    // The instruction is the last byte read, so a field that reaches it also holds the id and
    // class.
    if (id.size() <= kFeatureInstructionPosition)
        return {};
    Change change{qFromLittleEndian<qint32>(id.data() + 1),
                  ObjectClass(qFromLittleEndian<quint16>(id.data() + kFeatureClassPosition))};
    const auto has = [&record](std::string_view tag) { return !record.field(tag).empty(); };
    const char instruction = id[kFeatureInstructionPosition];
    // The order decides: a modification with both ATTF and FSPC counts as MODIFY, and only one
    // whose sole change among those tested is FSPC counts as MOVE.
    if (instruction == kInsert)
        change.operation = "INSERT";
    else if (instruction == kDelete)
        change.operation = "DELETE";
    else if (has("ATTF") || has("NATF") || has("FFPC"))
        change.operation = "MODIFY";
    else
        change.operation = has("FSPC") ? "MOVE" : "NOP";
    return change;
}

/// Which features stand on which nodes and edges: an update may move a feature without naming it.
class Topology
{
public:
    // Adds to what earlier files taught. A feature is filed under each vector it points to, and an
    // edge under each node it points to, so lookups run from the geometry back to its users.
    void learn(const std::vector<iso8211::Record> &records)
    {
        for (const iso8211::Record &record : records) {
            if (const std::optional<Change> feature = changeOf(record)) {
                for (const std::string &vector : pointersOf(record, "FSPT", kFeaturePointerSize))
                    m_features[vector].push_back(*feature);
            }
            for (const std::string &node : pointersOf(record, "VRPT", kVectorPointerSize))
                m_edges[node].emplace_back(record.field("VRID").substr(0, kNameSize));
        }
    }

    // Goes one step up: a node gives the features on it and those on edges that use it. A feature
    // may appear more than once; changesIn drops the repeats.
    std::vector<Change> featuresOn(const std::string &vector)
    {
        std::vector<Change> features = m_features[vector];
        for (const std::string &edge : m_edges[vector])
            features.insert(features.end(), m_features[edge].begin(), m_features[edge].end());
        return features;
    }

private:
    static std::vector<std::string> pointersOf(const iso8211::Record &record, std::string_view tag, size_t size)
    {
        std::vector<std::string> names;
        // Stops at a remainder shorter than one pointer, such as the field terminator: 17 bytes of
        // FSPT give two names and leave one byte.
        for (std::string_view rest = record.field(tag); rest.size() >= size; rest.remove_prefix(size))
            names.emplace_back(rest.substr(0, kNameSize));
        return names;
    }

    std::map<std::string, std::vector<Change>> m_features;
    std::map<std::string, std::vector<std::string>> m_edges;
};

// Needs a topology that has not yet learned these records. Each feature is listed once, by record
// id, and the first entry wins.
std::vector<Change> changesIn(const std::vector<iso8211::Record> &records, Topology &topology)
{
    std::vector<Change> changes;
    std::set<int> listed;
    const auto add = [&](const Change &change) {
        if (listed.insert(change.recordId).second)
            changes.push_back(change);
    };
    // Features with a record of their own go first, so what the update says of them outranks what
    // is inferred from their geometry below.
    for (const iso8211::Record &record : records) {
        if (const std::optional<Change> change = changeOf(record))
            add(*change);
    }
    for (const iso8211::Record &record : records) {
        const std::string_view id = record.field("VRID");
        if (id.size() <= kVectorInstructionPosition || id[kVectorInstructionPosition] != kModify)
            continue;
        const bool reshaped = !record.field("SGCC").empty() || !record.field("SG2D").empty();
        for (Change change : topology.featuresOn(std::string(id.substr(0, kNameSize)))) {
            // New coordinates move a feature, but for soundings they count as a modification, as
            // does a vector change without SGCC or SG2D.
            change.operation = reshaped && change.objectClass != ObjectClass::SOUNDG ? "MOVE" : "MODIFY";
            add(change);
        }
    }
    return changes;
}

/// Finds the objects of updates in as few states of the cell as will do, since each state costs a reading.
class FeatureFinder
{
public:
    FeatureFinder(const ChartSnapshot &charts, const CellRecord &record) : m_charts(charts), m_record(record) {}

    // The result points into a cell held by m_states, so it is valid only while this finder lives.
    // Null when no state tried holds the record id.
    const Feature *find(const Change &change, int updateNumber)
    {
        // A feature deleted by update 4 is last present after update 3; one that it inserts or
        // modifies is there after 4 itself.
        const int existedAfter = change.operation == "DELETE" ? updateNumber - 1 : updateNumber;
        // The current and base states come first because they serve every update; the third may
        // cost a reading for this one alone.
        for (const int state : {m_record.info.updateNumber, m_record.info.baseUpdateNumber, existedAfter}) {
            // A state that gave no cell is remembered as well, so it is not tried again.
            if (!m_states.contains(state))
                m_states[state] = cellAfterUpdate(m_charts, m_record, state);
            if (!m_states[state])
                continue;
            const std::vector<Feature> &features = m_states[state]->features();
            if (const auto found = std::ranges::find(features, change.recordId, &Feature::recordId);
                found != features.end())
                return &*found;
        }
        return nullptr;
    }

private:
    const ChartSnapshot &m_charts;
    const CellRecord &m_record;
    std::map<int, CellPtr> m_states;
};

UpdateRecordInfo describe(const Change &change, const Feature *feature, const DatasetUpdateInfo &update)
{
    UpdateRecordInfo record{change.operation,
                            update.updateNumber,
                            update.date,
                            S57Dictionary::instance().className(change.objectClass),
                            {}};
    // Without a feature the entry still tells the operation and class, with no geometry.
    if (!feature)
        return record;
    if (!feature->name().isEmpty())
        record.objectName += QStringLiteral(" (%1)").arg(feature->name());
    // Points are stored as (longitude, latitude) and given here latitude first, with all parts run
    // together in one list.
    for (const QPolygonF &part : feature->parts) {
        for (const QPointF &point : part)
            record.geometry.emplace_back(point.y(), point.x());
    }
    return record;
}

DatasetUpdateInfo describe(const FileIdentity &file, const CellRecord &cell)
{
    DatasetUpdateInfo update;
    update.updateNumber = file.updateNumber;
    update.edition = file.edition;
    update.date = file.issueDate.startOfDay().toMSecsSinceEpoch();
    update.information = file.comment;
    update.canceled = file.edition == 0;
    // A cancellation, marked by edition 0, counts as rejected unless the cell is withdrawn; any
    // other update does when its number is beyond the cell's, as 5 is for a cell at 3.
    update.rejected = update.canceled ? !cell.state.withdrawn : file.updateNumber > cell.info.updateNumber;
    return update;
}

} // namespace

std::optional<std::vector<DatasetUpdateInfo>> readUpdateHistory(const ChartSnapshot &charts, const CellRecord &record)
{
    const FileReader read = charts.fileReader();
    std::vector<DatasetUpdateInfo> history;
    Topology topology;
    FeatureFinder finder(charts, record);
    for (const QString &path : QStringList(record.source.path) + updateFilesOf(record.source.path)) {
        const bool isBase = path == record.source.path;
        // Updates up to the base's own number are already contained in it.
        if (!isBase && QFileInfo(path).suffix().toInt() <= record.info.baseUpdateNumber)
            continue;
        QString error;
        const std::optional<QByteArray> bytes = read(record.source, path, error);
        const std::optional<FileIdentity> identity = bytes ? identify(*bytes) : std::nullopt;
        if (!identity && isBase)
            return {};
        // A file under an update's name that is no update of the cell is named to the operator, and is no part of
        // its history.
        const bool isOfEdition = identity && (identity->edition == record.info.edition || identity->edition == 0);
        // An unidentified file fails isOfEdition first, so identity is not dereferenced here when
        // empty.
        if (!isBase && (!isOfEdition || identity->updateNumber != QFileInfo(path).suffix().toInt() ||
                        !nameMismatchOf(*identity, path).isEmpty()))
            continue;

        const std::vector<iso8211::Record> records = *iso8211::readRecords(*bytes);
        if (!isBase) {
            DatasetUpdateInfo &update = history.emplace_back(describe(*identity, record));
            for (const Change &change : changesIn(records, topology))
                update.records.push_back(describe(change, finder.find(change, identity->updateNumber), update));
        }
        topology.learn(records);
    }
    return history;
}

CellPtr cellAfterUpdate(const ChartSnapshot &charts, const CellRecord &record, int updateNumber)
{
    if (updateNumber == record.info.updateNumber)
        return charts.load(record);
    // Works on a copy, so the record's own source keeps its last update.
    CellSource source = record.source;
    source.lastUpdate = updateNumber;
    return charts.read(source).cell;
}

} // namespace host
