#include "host/engine/chart/UpdateCheck.h"

#include "host/engine/chart/Iso8211.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory_resource>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace host {

namespace {

using iso8211::FieldDescription;
using iso8211::Record;

enum RecordName { FeatureRecord = 100, IsolatedNode = 110, ConnectedNode = 120, Edge = 130, Face = 140 };
enum Instruction { Insert = 1, Delete = 2, Modify = 3 };
constexpr char kDeletedValue = 0x7f;
constexpr size_t kLabelSize = 2;
/// GDAL changes lists of pointers to other features as if each were of this size, with an empty comment.
constexpr size_t kPlainFeaturePointer = 10;

/// A record as GDAL finds it: feature records in one index, vector records in one for each kind.
using Key = qint64;

Key keyOf(int recordName, quint32 recordId)
{
    return (Key(recordName) << 32) | recordId;
}

/// The fields that updates change, and those that name them.
enum Slot { FSPT, VRPT, SG2D, SG3D, FFPT, ATTF, FRID, VRID, FSPC, VRPC, SGCC, FFPC, kSlotCount };

/// How S-57 lays each out, as GDAL counts on when it applies updates.
struct Layout {
    const char *tag;
    const char *names;
    std::array<const char *, 7> formats;
    /// Of one instance; 0 when it ends in a text of its own length, after `head` bytes of fixed size.
    size_t width;
    size_t head = 0;
};

const Layout kLayouts[kSlotCount] = {
    {"FSPT", "NAME!ORNT!USAG!MASK", {"B(40)", "b11", "b11", "b11"}, 8},
    {"VRPT", "NAME!ORNT!USAG!TOPI!MASK", {"B(40)", "b11", "b11", "b11", "b11"}, 9},
    {"SG2D", "YCOO!XCOO", {"b24", "b24"}, 8},
    {"SG3D", "YCOO!XCOO!VE3D", {"b24", "b24", "b24"}, 12},
    {"FFPT", "LNAM!RIND!COMT", {"B(64)", "b11", "A"}, 0, 9},
    {"ATTF", "ATTL!ATVL", {"b12", "A"}, 0, 2},
    {"FRID", "RCNM!RCID!PRIM!GRUP!OBJL!RVER!RUIN", {"b11", "b14", "b11", "b11", "b12", "b12", "b11"}, 12},
    {"VRID", "RCNM!RCID!RVER!RUIN", {"b11", "b14", "b12", "b11"}, 8},
    {"FSPC", "FSUI!FSIX!NSPT", {"b11", "b12", "b12"}, 5},
    {"VRPC", "VPUI!VPIX!NVPT", {"b11", "b12", "b12"}, 5},
    {"SGCC", "CCUI!CCIX!CCNC", {"b11", "b12", "b12"}, 5},
    {"FFPC", "FFUI!FFIX!NFPT", {"b11", "b12", "b12"}, 5},
};

bool isRepeating(Slot slot)
{
    return slot <= ATTF;
}

bool sameLetters(std::string_view a, std::string_view b)
{
    // Tags are in ASCII, whatever the locale says of other bytes.
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
    return std::ranges::equal(a, b, [&upper](char x, char y) { return upper(x) == upper(y); });
}

std::optional<Slot> slotOf(std::string_view tag)
{
    // Nearly every record of a cell is of one of these, in capitals.
    if (tag == "FRID")
        return FRID;
    if (tag == "VRID")
        return VRID;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (sameLetters(tag, kLayouts[slot].tag))
            return Slot(slot);
    }
    return {};
}

bool operator==(const FieldDescription &a, const FieldDescription &b)
{
    return a.structure == b.structure && a.repeating == b.repeating && a.names == b.names && a.formats == b.formats;
}

bool isAsLaidOut(const FieldDescription &description, Slot slot)
{
    const Layout &layout = kLayouts[slot];
    std::vector<std::string_view> names;
    for (std::string_view rest = layout.names; !rest.empty();) {
        const size_t end = std::min(rest.find('!'), rest.size());
        names.push_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    std::vector<std::string_view> formats;
    for (const char *format : layout.formats) {
        if (format)
            formats.emplace_back(format);
    }
    return description.structure == (isRepeating(slot) ? '2' : '1') && description.repeating == isRepeating(slot) &&
           description.names == names && description.formats == formats;
}

/// GDAL looks a record's fields up by their tags in any letter case, and takes the first.
std::string_view fieldOf(const Record &record, std::string_view tag)
{
    for (const iso8211::Field &field : record.fields) {
        if (sameLetters(field.tag, tag))
            return field.data;
    }
    return {};
}

bool hasField(const Record &record, std::string_view tag)
{
    return std::ranges::any_of(record.fields,
                               [tag](const iso8211::Field &field) { return sameLetters(field.tag, tag); });
}

/// What one field of a record holds, as far as updates go.
struct List {
    int count = 0;
    std::vector<Key> targets;    ///< of pointers to vector records
    std::vector<quint16> labels; ///< of attributes
    std::vector<bool> plain;     ///< of pointers to features: without a comment
};

/// The instances of a field, or nothing when they do not fill it exactly.
std::optional<List> listOf(std::string_view data, Slot slot)
{
    const Layout &layout = kLayouts[slot];
    if (data.empty() || data.back() != iso8211::kFieldTerminator)
        return {};
    data.remove_suffix(1);
    List list;
    if (layout.width == 0) {
        // Attributes and pointers to features: numbers, then a text up to its terminator.
        while (!data.empty()) {
            const size_t end = data.find(iso8211::kUnitTerminator, layout.head);
            if (data.size() <= layout.head || end == std::string_view::npos ||
                data.substr(0, end).find(iso8211::kFieldTerminator, layout.head) != std::string_view::npos)
                return {};
            if (slot == ATTF)
                list.labels.push_back(qFromLittleEndian<quint16>(data.data()));
            else
                list.plain.push_back(end + 1 == kPlainFeaturePointer);
            data.remove_prefix(end + 1);
            ++list.count;
        }
        return list;
    }
    if (data.size() % layout.width != 0)
        return {};
    list.count = int(data.size() / layout.width);
    for (int i = 0; i < list.count; ++i) {
        const char *instance = data.data() + i * layout.width;
        if (slot == FSPT || slot == VRPT)
            list.targets.push_back(keyOf(uchar(instance[0]), qFromLittleEndian<quint32>(instance + 1)));
    }
    return list;
}

/// The fields of a record that name it or say how to change another, as numbers.
struct Change {
    int what = 0;
    int index = 0;
    int count = 0;
};

std::optional<Change> instructionOf(std::string_view data, Slot slot)
{
    if (data.size() != kLayouts[slot].width + 1 || data.back() != iso8211::kFieldTerminator)
        return {};
    return Change{uchar(data[0]), qFromLittleEndian<quint16>(data.data() + 1),
                  qFromLittleEndian<quint16>(data.data() + 3)};
}

struct Identity {
    Key key;
    int version;
    int instruction;
};

/// The record's name, version and update instruction, from its second field as GDAL takes them.
std::optional<Identity> identityOf(const Record &record)
{
    if (record.fields.size() < 2)
        return {};
    const std::optional<Slot> slot = slotOf(record.fields[1].tag);
    if (slot != FRID && slot != VRID)
        return {};
    // The first of that tag, as GDAL looks it up again.
    const std::string_view data = fieldOf(record, kLayouts[*slot].tag);
    if (data.size() != kLayouts[*slot].width + 1 || data.back() != iso8211::kFieldTerminator)
        return {};
    const int recordName = uchar(data[0]);
    const quint32 recordId = qFromLittleEndian<quint32>(data.data() + 1);
    if (slot == FRID)
        return Identity{keyOf(FeatureRecord, recordId), qFromLittleEndian<quint16>(data.data() + 9), uchar(data[11])};
    return Identity{keyOf(recordName, recordId), qFromLittleEndian<quint16>(data.data() + 5), uchar(data[7])};
}

int recordNameOf(Key key)
{
    return int(key >> 32);
}

/// The kinds of record that S-57 gives a vector record, and so a pointer to one.
bool isVectorName(int recordName)
{
    return recordName == IsolatedNode || recordName == ConnectedNode || recordName == Edge || recordName == Face;
}

using Lists = std::vector<std::pair<Slot, std::optional<List>>>;

Lists listsOf(const Record &record)
{
    Lists lists;
    for (const Slot slot : {FSPT, VRPT, SG2D, SG3D, FFPT, ATTF}) {
        if (hasField(record, kLayouts[slot].tag))
            lists.emplace_back(slot, listOf(fieldOf(record, kLayouts[slot].tag), slot));
    }
    return lists;
}

/// A record of the cell: its version and the fields that updates change, each nothing when it does not fit. Those of
/// the base file are taken apart only once an update changes them, as most never are.
struct Entry {
    int version = 0;
    bool ambiguous = false;         ///< more than one record of this name, of which GDAL may change either
    const Record *source = nullptr; ///< in the base file, while its lists are not taken apart
    Lists taken;

    Lists &lists()
    {
        if (source)
            taken = listsOf(*std::exchange(source, nullptr));
        return taken;
    }

    std::optional<List> *find(Slot slot)
    {
        const auto at = std::ranges::find(lists(), slot, &std::pair<Slot, std::optional<List>>::first);
        return at == taken.end() ? nullptr : &at->second;
    }
};

/// The description of a field in a file: nothing when the file does not describe it, and an empty one when it
/// describes it more than once or so that it cannot be read.
std::optional<FieldDescription> describe(const QByteArray &file, std::string_view tag)
{
    const auto descriptions = iso8211::describeFields(file, tag);
    if (!descriptions || descriptions->size() > 1)
        return FieldDescription();
    return descriptions->empty() ? std::nullopt : std::optional(descriptions->front());
}

} // namespace

struct UpdateCheck::State {
    QByteArray base;
    std::vector<Record> baseRecords;
    /// The tens of thousands of entries of a dense cell come and go at once, with the check.
    std::pmr::monotonic_buffer_resource memory;
    std::pmr::unordered_map<Key, Entry> records{&memory};
    std::array<bool, kSlotCount> baseLaidOut{};
    std::map<std::string, std::optional<FieldDescription>> baseDescriptions;
    /// How many vector records of each record id the cell holds, of any kind.
    std::pmr::unordered_map<quint32, int> vectorIds{&memory};
    QString fault;

    void countVector(Key key, int change)
    {
        if (recordNameOf(key) != FeatureRecord)
            vectorIds[quint32(key)] += change;
    }

    /// GDAL finds the record that a pointer names by its id, in the index of the kind that the geometry calls for; one
    /// that gives no kind of vector record still leads to whatever vector record has that id.
    bool leadsSomewhere(Key key) const
    {
        if (records.contains(key))
            return true;
        const auto found = vectorIds.find(quint32(key));
        return !isVectorName(recordNameOf(key)) && found != vectorIds.end() && found->second > 0;
    }

    const std::optional<FieldDescription> &baseDescription(std::string_view tag)
    {
        std::string upper(tag);
        std::ranges::transform(upper, upper.begin(), [](char c) { return char(std::toupper(uchar(c))); });
        const auto found = baseDescriptions.find(upper);
        if (found != baseDescriptions.end())
            return found->second;
        return baseDescriptions[upper] = describe(base, upper);
    }
};

UpdateCheck::UpdateCheck(const QByteArray &base, std::optional<std::vector<iso8211::Record>> records)
    : m_state(std::make_unique<State>())
{
    State &state = *m_state;
    state.base = base;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const std::optional<FieldDescription> &description = state.baseDescription(kLayouts[slot].tag);
        state.baseLaidOut[slot] = description && isAsLaidOut(*description, Slot(slot));
    }
    if (!records)
        records = iso8211::readRecords(base);
    if (!records || !state.baseLaidOut[FRID] || !state.baseLaidOut[VRID])
        return;
    state.baseRecords = std::move(*records);
    state.records.reserve(state.baseRecords.size());
    for (const Record &record : state.baseRecords) {
        const std::optional<Identity> identity = identityOf(record);
        if (!identity)
            continue;
        const auto [at, isNew] = state.records.try_emplace(identity->key, Entry{identity->version, false, &record, {}});
        at->second.ambiguous |= !isNew;
        state.countVector(identity->key, 1);
    }
}

UpdateCheck::~UpdateCheck() = default;

QStringList UpdateCheck::takeWarnings()
{
    return std::exchange(m_warnings, {});
}

QString UpdateCheck::faultOf(const QByteArray &update)
{
    State &state = *m_state;
    if (!state.fault.isEmpty())
        return state.fault;
    const auto records = iso8211::readRecords(update);
    if (!records)
        return state.fault = QStringLiteral("its records do not fit together");

    // The fields of the update must be laid out as S-57 has them, for GDAL reads them by their names; and those of a
    // record that it inserts also as the base file has them, for GDAL reads that record with the base's layouts.
    std::array<std::optional<bool>, kSlotCount> laidOut;
    const auto isLaidOut = [&](Slot slot) {
        if (!laidOut[slot]) {
            const std::optional<FieldDescription> description = describe(update, kLayouts[slot].tag);
            laidOut[slot] = description && isAsLaidOut(*description, slot);
        }
        return *laidOut[slot];
    };
    const auto fail = [&state](const QString &reason) {
        state.fault = reason;
        return reason;
    };
    const auto warn = [this](const QString &warning) {
        if (!m_warnings.contains(warning))
            m_warnings << warning;
    };

    std::vector<Key> set;                ///< what the pointers that the update gives lead to
    std::unordered_set<quint32> deleted; ///< record ids
    for (const Record &record : *records) {
        if (record.fields.size() < 2 ||
            (!sameLetters(record.fields[1].tag, "FRID") && !sameLetters(record.fields[1].tag, "VRID")))
            continue; // GDAL passes over all but feature and vector records
        const Slot keySlot = sameLetters(record.fields[1].tag, "FRID") ? FRID : VRID;
        const std::optional<Identity> identity = identityOf(record);
        if (!identity)
            return fail(QStringLiteral("a %1 field does not fit its record").arg(kLayouts[keySlot].tag));
        const int recordName = uchar(fieldOf(record, kLayouts[keySlot].tag).front());
        if (keySlot == FRID ? recordName != FeatureRecord : !isVectorName(recordName))
            return fail(QStringLiteral("it names a record of a kind that S-57 does not have"));
        for (const iso8211::Field &field : record.fields) {
            if (const std::optional<Slot> slot = slotOf(field.tag); slot && !isLaidOut(*slot))
                return fail(QStringLiteral("its %1 fields are not laid out as S-57 has them").arg(kLayouts[*slot].tag));
        }

        const auto found = state.records.find(identity->key);
        Entry *target = found == state.records.end() ? nullptr : &found->second;
        if (target && target->ambiguous)
            return fail(QStringLiteral("it changes a record that the cell holds twice"));
        if (identity->instruction == Insert) {
            if (target)
                return fail(QStringLiteral("it inserts a record that the cell holds already"));
            for (const iso8211::Field &field : record.fields) {
                const std::optional<FieldDescription> &base = state.baseDescription(field.tag);
                if (!base || base->structure == 0 ||
                    !(*base == describe(update, field.tag).value_or(FieldDescription())))
                    return fail(QStringLiteral("it inserts a record with a %1 field that the cell does not lay out so")
                                    .arg(QString::fromLatin1(field.tag.data(), int(field.tag.size()))));
            }
            Entry entry{identity->version, false, nullptr, listsOf(record)};
            if (std::ranges::any_of(entry.taken, [](const auto &list) { return !list.second; }))
                return fail(QStringLiteral("it inserts a record whose fields do not fit"));
            state.records.emplace(identity->key, std::move(entry));
            state.countVector(identity->key, 1);
            for (const auto &[slot, list] : state.records.at(identity->key).taken) {
                if (slot == FSPT || slot == VRPT)
                    set.insert(set.end(), list->targets.begin(), list->targets.end());
            }
            deleted.erase(quint32(identity->key));
            continue;
        }
        if (identity->instruction != Delete && identity->instruction != Modify)
            return fail(QStringLiteral("it gives an update instruction that S-57 does not have"));
        if (!target)
            return fail(QStringLiteral("it changes a record that the cell does not hold"));
        if (identity->version != target->version + 1)
            return fail(QStringLiteral("it changes a record of another version"));
        if (identity->instruction == Delete) {
            state.records.erase(found);
            state.countVector(identity->key, -1);
            deleted.insert(quint32(identity->key));
            continue;
        }

        // Each list of pointers or coordinates, with the field that says where and how to change it.
        const std::pair<Slot, Slot> kChanges[] = {{FSPC, FSPT}, {VRPC, VRPT}, {SGCC, SG2D}, {FFPC, FFPT}};
        for (auto [control, listSlot] : kChanges) {
            if (!hasField(record, kLayouts[control].tag))
                continue;
            const std::optional<Change> change = instructionOf(fieldOf(record, kLayouts[control].tag), control);
            if (!change)
                return fail(QStringLiteral("a %1 field does not fit its record").arg(kLayouts[control].tag));
            if (listSlot == SG2D && !target->find(SG2D) && target->find(SG3D))
                listSlot = SG3D;
            std::optional<List> *list = target->find(listSlot);
            // GDAL makes the list of coordinates or of feature pointers for an insertion, in the base's layout.
            if (!list && change->what == Insert && (listSlot == SG2D || listSlot == FFPT) &&
                state.baseLaidOut[listSlot])
                list = &target->lists().emplace_back(listSlot, List()).second;
            const std::optional<List> given = hasField(record, kLayouts[listSlot].tag)
                                                  ? listOf(fieldOf(record, kLayouts[listSlot].tag), listSlot)
                                                  : std::nullopt;
            const bool givesAll = given && given->count == change->count;
            const int first = change->index - 1;
            const bool fits = list && *list && state.baseLaidOut[listSlot] && change->index >= 1 &&
                              change->count >= 1 &&
                              (change->what == Insert ? first <= (*list)->count && givesAll
                               : change->what == Delete
                                   ? first + change->count <= (*list)->count
                                   : change->what == Modify && first + change->count <= (*list)->count && givesAll);
            if (!fits)
                return fail(QStringLiteral("its %1 field changes %2 entries that are not there")
                                .arg(kLayouts[control].tag, kLayouts[listSlot].tag));
            List &entries = **list;
            if (listSlot == FFPT) {
                // GDAL takes ten bytes a pointer from what the update gives, and where it inserts, from the list up
                // to that place too: a comment there leaves the relations between features wrong, though in bounds.
                const auto upTo = entries.plain.begin() + std::min(first + 1, entries.count);
                if ((change->what != Delete && !std::ranges::all_of(given->plain, std::identity())) ||
                    (change->what == Insert && !std::all_of(entries.plain.begin(), upTo, std::identity())))
                    warn(QStringLiteral("it changes pointers to other features that carry comments, which may leave "
                                        "the relations between features wrong"));
                if (change->what != Insert)
                    entries.plain.erase(entries.plain.begin() + first, entries.plain.begin() + first + change->count);
                if (change->what != Delete)
                    entries.plain.insert(entries.plain.begin() + first, given->plain.begin(), given->plain.end());
            }
            const bool named = listSlot == FSPT || listSlot == VRPT;
            if (change->what != Insert && named)
                entries.targets.erase(entries.targets.begin() + first, entries.targets.begin() + first + change->count);
            if (change->what != Delete && named) {
                entries.targets.insert(entries.targets.begin() + first, given->targets.begin(), given->targets.end());
                set.insert(set.end(), given->targets.begin(), given->targets.end());
            }
            entries.count += change->what == Insert ? change->count : change->what == Delete ? -change->count : 0;
        }
        if (hasField(record, "ATTF")) {
            std::optional<List> *list = target->find(ATTF);
            if (!list && state.baseLaidOut[ATTF])
                list = &target->lists().emplace_back(ATTF, List()).second;
            const std::string_view data = fieldOf(record, "ATTF");
            const std::optional<List> given = listOf(data, ATTF);
            if (!list || !*list || !given)
                return fail(QStringLiteral("its ATTF field does not fit"));
            std::vector<quint16> &labels = (*list)->labels;
            // A value that is one mark deletes the attribute; GDAL changes the last of a label, or adds one.
            std::string_view rest = data;
            for (const quint16 label : given->labels) {
                const bool deletes = rest.size() > kLabelSize && rest[kLabelSize] == kDeletedValue;
                rest.remove_prefix(rest.find(iso8211::kUnitTerminator, kLabelSize) + 1);
                const auto last = std::ranges::find(labels.rbegin(), labels.rend(), label);
                if (last != labels.rend() && deletes)
                    labels.erase(std::next(last).base());
                else if (last == labels.rend() && !deletes)
                    labels.push_back(label);
            }
            (*list)->count = int(labels.size());
        }
        target->version = identity->version;
    }

    // No pointer that the update sets may name a kind of record that S-57 does not have, though GDAL may find a record
    // by its id alone, nor lead to a record that is not there. One that it strands by deleting what it led to is
    // S-57's fault too, but GDAL reads the record that held it without what it lost, as it should be read.
    const auto leadsTo = [](Entry &entry, const auto &isAmiss) {
        return std::ranges::any_of(entry.lists(), [&isAmiss](const auto &list) {
            return (list.first == FSPT || list.first == VRPT) && list.second &&
                   std::ranges::any_of(list.second->targets, isAmiss);
        });
    };
    if (const auto odd = std::ranges::find_if(set, [](Key key) { return !isVectorName(recordNameOf(key)); });
        odd != set.end())
        return fail(
            QStringLiteral("it points to a record of kind %1, which S-57 does not have").arg(recordNameOf(*odd)));
    const auto isMissing = [&state](Key key) { return !state.leadsSomewhere(key); };
    if (std::ranges::any_of(set, isMissing))
        return fail(QStringLiteral("it leaves a pointer to a record that is not there"));
    const auto isStranded = [&](Key key) { return deleted.contains(quint32(key)) && isMissing(key); };
    if (!deleted.empty() &&
        std::ranges::any_of(state.records, [&](auto &record) { return leadsTo(record.second, isStranded); }))
        warn(QStringLiteral("it deletes a record that another still points to, which is read without it"));
    return {};
}

} // namespace host
