#include "host/engine/chart/UpdateCheck.h"
#include "fuzz/HarbourCell.h"
#include "host/demo/charts/s57/Iso8211Writer.h"
#include "host/engine/chart/CellReader.h"
#include "host/engine/chart/Iso8211.h"
#include "host/engine/chart/S57Dictionary.h"
#include "support/TestSupport.h"

#include <ogrsf_frmts.h>

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QtEndian>

using namespace host;

namespace {

constexpr char kInsert = 1, kDelete = 2, kModify = 3;

/// The harbour cell of the fuzzers: its base and its update, which inserts, modifies and deletes a feature.
const std::vector<demo::CellFile> &harbourFiles()
{
    static const std::vector<demo::CellFile> files = fuzz::harbourCell().files();
    return files;
}

QByteArray harbourFile(size_t index)
{
    return QByteArray::fromStdString(harbourFiles()[index].bytes);
}

/// Writes a base file with updates beside it, named as the base is, and gives the base's path.
QString writeCell(const QTemporaryDir &folder, const QByteArray &base, const QString &name,
                  const QByteArrayList &updates)
{
    test::writeFile(folder.filePath(name + ".000"), base);
    for (int i = 0; i < updates.size(); ++i)
        test::writeFile(folder.filePath(QStringLiteral("%1.%2").arg(name).arg(i + 1, 3, 10, QChar('0'))), updates[i]);
    return folder.filePath(name + ".000");
}

CellReading readWith(const QByteArray &base, const QString &name, const QByteArrayList &updates)
{
    const QTemporaryDir folder;
    return readCell({writeCell(folder, base, name, updates)});
}

/// Each feature record as a line: its record id, class, object id and the texts that it has a value for.
using Records = std::map<int, QString>;

QString recordLine(int objectClass, quint64 objectId, std::set<int> attributes)
{
    QString line = QStringLiteral("class %1 object %2 attributes").arg(objectClass).arg(objectId, 0, 16);
    for (const int attribute : attributes)
        line += ' ' + QString::number(attribute);
    return line;
}

/// What GDAL makes of a cell with its updates applied.
Records gdalRecords(const QString &basePath)
{
    RegisterOGRS57();
    const char *const options[] = {"UPDATES=APPLY", "LNAM_REFS=ON", nullptr};
    const GDALDatasetUniquePtr dataset(
        GDALDataset::Open(qUtf8Printable(basePath), GDAL_OF_VECTOR | GDAL_OF_READONLY, nullptr, options));
    Records records;
    if (!dataset)
        return records;
    for (OGRLayer *layer : dataset->GetLayers()) {
        if (EQUAL(layer->GetName(), "DSID"))
            continue;
        for (const OGRFeatureUniquePtr &feature : layer) {
            std::set<int> attributes;
            for (int field = 0; field < feature->GetFieldCount(); ++field) {
                const auto code = S57Dictionary::instance().attributeOf(feature->GetFieldDefnRef(field)->GetNameRef());
                if (code && feature->GetFieldDefnRef(field)->GetType() == OFTString &&
                    feature->IsFieldSetAndNotNull(field) && *feature->GetFieldAsString(field))
                    attributes.insert(int(*code));
            }
            records[feature->GetFieldAsInteger("RCID")] =
                recordLine(feature->GetFieldAsInteger("OBJL"),
                           std::strtoull(feature->GetFieldAsString("LNAM"), nullptr, 16), attributes);
        }
    }
    return records;
}

/// What the program makes of it; the soundings of one record are one again.
Records programRecords(const CellPtr &cell)
{
    std::map<int, const Feature *> first;
    for (const Feature &feature : cell->features())
        first.try_emplace(feature.recordId, &feature);
    Records records;
    for (const auto &[recordId, feature] : first) {
        std::set<int> attributes;
        for (const Attribute &attribute : feature->attributes) {
            if (attribute.value.type() == QVariant::String && !attribute.value.toString().isEmpty())
                attributes.insert(int(attribute.code));
        }
        records[recordId] = recordLine(int(feature->objectClass), feature->objectId, attributes);
    }
    return records;
}

/// Reads the cell both ways, and expects the same records of each and the warnings given.
void expectAsGdalReads(const QString &basePath, const QStringList &warnings = {})
{
    const Records gdal = gdalRecords(basePath);
    ASSERT_FALSE(gdal.empty()) << "GDAL reads the cell";
    const CellReading reading = readCell({basePath});
    ASSERT_TRUE(reading.cell) << qPrintable(reading.error);
    EXPECT_EQ(programRecords(reading.cell), gdal);
    EXPECT_EQ(reading.warnings, warnings);
}

using demo::iso8211::Field;
using Fields = std::vector<Field>;

/// A file taken apart into the fields of its records, to be changed and put together again with `assembled`.
struct Parts {
    QByteArray descriptive;
    std::vector<Fields> records;
};

Parts partsOf(const QByteArray &file)
{
    Parts parts{file.left(file.left(5).toInt()), {}};
    const std::vector<iso8211::Record> records = iso8211::readRecords(file).value();
    for (const iso8211::Record &record : records) {
        Fields &fields = parts.records.emplace_back();
        for (const iso8211::Field &field : record.fields) {
            fields.emplace_back(std::string(field.tag));
            fields.back().bytes = std::string(field.data.substr(0, field.data.size() - 1));
        }
    }
    return parts;
}

QByteArray assembled(const Parts &parts)
{
    std::string bytes = parts.descriptive.toStdString();
    for (const Fields &fields : parts.records)
        bytes += demo::iso8211::dataRecord(fields);
    return QByteArray::fromStdString(bytes);
}

Field *fieldIn(Fields &fields, const char *tag)
{
    const auto at = std::ranges::find(fields, tag, &Field::tag);
    return at == fields.end() ? nullptr : &*at;
}

/// The feature record of an update instruction.
Fields &featureOf(Parts &parts, char instruction)
{
    for (Fields &fields : parts.records) {
        if (const Field *id = fieldIn(fields, "FRID"); id && id->bytes[11] == instruction)
            return fields;
    }
    throw std::logic_error("no such feature record");
}

/// Puts a field among the others in the order S-57 gives them.
void addField(Fields &fields, Field field)
{
    constexpr std::string_view kOrder[] = {"0001", "FRID", "FOID", "ATTF", "NATF", "FFPC", "FFPT", "FSPC", "FSPT"};
    const auto rank = [&](const std::string &tag) { return std::ranges::find(kOrder, tag) - std::begin(kOrder); };
    fields.insert(std::ranges::find_if(fields, [&](const Field &f) { return rank(f.tag) > rank(field.tag); }),
                  std::move(field));
}

/// The long name of a feature record, as a pointer to it gives it.
std::string longNameOf(Fields &fields)
{
    return fieldIn(fields, "FOID")->bytes;
}

/// Where in a file the first field with that tag begins, of the first record that the condition picks.
qsizetype fieldAt(const QByteArray &file, const char *tag, const std::function<bool(const iso8211::Record &)> &picks)
{
    const std::vector<iso8211::Record> records = iso8211::readRecords(file).value();
    for (const iso8211::Record &record : records) {
        if (picks(record) && !record.field(tag).empty())
            return record.field(tag).data() - file.constData();
    }
    ADD_FAILURE() << "no " << tag << " field";
    return 0;
}

/// Picks the feature records of one update instruction.
auto featuresOf(char instruction)
{
    return [instruction](const iso8211::Record &record) {
        const std::string_view id = record.field("FRID");
        return id.size() > 11 && id[11] == instruction;
    };
}

QByteArray withBytes(QByteArray file, qsizetype at, const QByteArray &bytes)
{
    return file.replace(at, bytes.size(), bytes);
}

QByteArray littleEndian(quint32 value, int size)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes.left(size);
}

} // namespace

// What GDAL would trust of an update, each made wrong in place, so that every length stays as it was. GDAL read past
// the attributes of the first; the others are refused before GDAL sees them, so that they cannot leave a wrong chart.
TEST(UpdateCheck, RefusesUpdatesThatDoNotFitTheCell)
{
    const QByteArray base = harbourFile(0);
    const QByteArray update = harbourFile(1);
    ASSERT_TRUE(readWith(base, "AA5HARBR", {update}).cell) << "the sound update is applied";

    const qsizetype modifiedId = fieldAt(update, "FRID", featuresOf(kModify));
    const qsizetype insertedId = fieldAt(update, "FRID", featuresOf(kInsert));
    const qsizetype attributes = fieldAt(update, "ATTF", featuresOf(kModify));
    const qsizetype pointers = fieldAt(update, "FSPT", featuresOf(kInsert));
    const quint32 modifiedRecord = qFromLittleEndian<quint32>(update.constData() + modifiedId + 1);
    const struct {
        const char *change;
        QByteArray update;
        const char *error;
    } cases[] = {
        {"an attribute without its end", withBytes(update, update.indexOf('\x1f', attributes), "X"),
         "AA5HARBR.001 is damaged: its ATTF field does not fit."},
        {"a record that is not there", withBytes(update, modifiedId + 1, littleEndian(999'999, 4)),
         "AA5HARBR.001 is damaged: it changes a record that the cell does not hold."},
        {"a version skipped", withBytes(update, modifiedId + 9, littleEndian(3, 2)),
         "AA5HARBR.001 is damaged: it changes a record of another version."},
        {"an instruction unknown", withBytes(update, modifiedId + 11, "\x07"),
         "AA5HARBR.001 is damaged: it gives an update instruction that S-57 does not have."},
        {"a record inserted twice", withBytes(update, insertedId + 1, littleEndian(modifiedRecord, 4)),
         "AA5HARBR.001 is damaged: it inserts a record that the cell holds already."},
        {"a pointer to no edge", withBytes(update, pointers + 1, littleEndian(999'999, 4)),
         "AA5HARBR.001 is damaged: it leaves a pointer to a record that is not there."},
        {"a record longer than its leader says", withBytes(update, update.left(5).toInt(), "9"),
         "AA5HARBR.001 is cut short, damaged or not an S-57 file."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change);
        const CellReading reading = readWith(base, "AA5HARBR", {c.update});
        EXPECT_FALSE(reading.cell);
        EXPECT_EQ(reading.error, c.error);
    }
}

// S-57 gives each of these a place of its own, and GDAL applies them: none may cost the update.
TEST(UpdateCheck, AppliesWhatTheStandardAllows)
{
    constexpr quint16 kInformation = 102, kObjectName = 116, kNationalName = 301;
    constexpr char kPeer = 3, kPoint = 1;
    constexpr uchar kConnectedNode = 120;
    const auto attribute = [](quint16 label, std::string_view value) {
        return std::string(Field("").u16(label).bytes) + std::string(value) + '\x1f';
    };
    const struct {
        const char *option;
        std::function<void(Parts &update)> change;
        QStringList warnings = {};
    } cases[] = {
        {"a pointer to another feature, with a comment",
         [](Parts &update) {
             const std::string wreck = longNameOf(featureOf(update, kModify));
             addField(featureOf(update, kInsert), Field("FFPT").fixed(wreck).u8(kPeer).text("Relation"));
         }},
        {"pointers to other features, the first with a comment",
         [](Parts &update) {
             const std::string wreck = longNameOf(featureOf(update, kModify));
             addField(featureOf(update, kInsert),
                      Field("FFPT").fixed(wreck).u8(kPeer).text("Relation").fixed(wreck).u8(kPeer).text(""));
         }},
        {"an attribute whose value is not known",
         [&](Parts &update) { fieldIn(featureOf(update, kModify), "ATTF")->bytes += attribute(kInformation, ""); }},
        {"a national attribute",
         [&](Parts &update) {
             addField(featureOf(update, kInsert), Field("NATF").fixed(attribute(kNationalName, "Petrel Grund")));
         }},
        {"an attribute of many words",
         [&](Parts &update) {
             fieldIn(featureOf(update, kInsert), "ATTF")->bytes +=
                 attribute(kInformation, std::string(4000, 'x')) + attribute(kObjectName, "Long Shoal");
         }},
        // Neither is allowed, but GDAL reads the cell without what is missing, as it has to be read.
        {"a feature record too few in the count of the data set",
         [](Parts &) {},
         {"AA5HARBR.000 holds 12 feature records where it counts 13: it may be cut short."}},
        {"a node deleted that a buoy still stands on",
         [](Parts &update) {
             Parts base = partsOf(harbourFile(0));
             for (Fields &fields : base.records) {
                 const Field *id = fieldIn(fields, "FRID");
                 if (id && qFromLittleEndian<quint16>(id->bytes.data() + 7) == quint16(ObjectClass::BOYLAT)) {
                     const std::string &node = fieldIn(fields, "FSPT")->bytes;
                     update.records.push_back({Field("0001").u16(update.records.size()),
                                               Field("VRID").fixed(node.substr(0, 5)).u16(2).u8(kDelete)});
                 }
             }
         },
         {"AA5HARBR.001 is applied, though it deletes a record that another still points to, which is read without "
          "it."}},
        {"a rock on a corner of the obstruction, which is a connected node",
         [](Parts &update) {
             const auto corner = std::ranges::find_if(update.records, [](Fields &fields) {
                 const Field *id = fieldIn(fields, "VRID");
                 return id && uchar(id->bytes[0]) == kConnectedNode;
             });
             ASSERT_NE(corner, update.records.end());
             Fields rock = featureOf(update, kInsert);
             std::string &id = fieldIn(rock, "FRID")->bytes;
             qToLittleEndian(quint32(9999), id.data() + 1);
             id[5] = kPoint;
             qToLittleEndian(quint16(ObjectClass::UWTROC), id.data() + 7);
             qToLittleEndian(quint32(9999), fieldIn(rock, "FOID")->bytes.data() + 2);
             *fieldIn(rock, "FSPT") =
                 Field("FSPT").fixed(fieldIn(*corner, "VRID")->bytes.substr(0, 5)).u8(255).u8(255).u8(255);
             update.records.push_back(std::move(rock));
         }},
        {"a feature before the edges and nodes that it points to",
         [](Parts &update) {
             // After the record that describes the data set.
             std::stable_partition(update.records.begin() + 1, update.records.end(),
                                   [](Fields &fields) { return fieldIn(fields, "FRID"); });
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option);
        Parts update = partsOf(harbourFile(1));
        c.change(update);
        QByteArray base = harbourFile(0);
        if (c.warnings.value(0).startsWith("AA5HARBR.000")) {
            Parts counted = partsOf(base);
            std::string &structure = fieldIn(counted.records.front(), "DSSI")->bytes;
            constexpr int kGeoCount = 11;
            qToLittleEndian(qFromLittleEndian<quint32>(structure.data() + kGeoCount) + 1, structure.data() + kGeoCount);
            base = assembled(counted);
        }
        const QTemporaryDir folder;
        expectAsGdalReads(writeCell(folder, base, "AA5HARBR", {assembled(update)}), c.warnings);
    }
}

// National texts may be in two-byte characters, whose terminators are two bytes too: a record that ends with such a
// field ends in a zero.
TEST(UpdateCheck, AppliesNationalTextsInTwoByteCharacters)
{
    constexpr quint16 kNationalName = 301;
    Parts update = partsOf(harbourFile(1));
    const auto wreck = std::ranges::find_if(update.records, [](Fields &fields) {
        const Field *id = fieldIn(fields, "FRID");
        return id && id->bytes[11] == kModify;
    });
    ASSERT_NE(wreck, update.records.end());
    ASSERT_FALSE(fieldIn(*wreck, "FSPT")) << "the national text is the record's last field";
    // "Ab", then the two-byte unit terminator and the first byte of the field's, to which the writer adds the second.
    addField(*wreck, Field("NATF").u16(kNationalName).fixed(std::string("A\0b\0\x1f\0\x1e", 7)));
    std::rotate(wreck, wreck + 1, update.records.end());
    QByteArray bytes = assembled(update);
    bytes.back() = '\0';
    const QTemporaryDir folder;
    expectAsGdalReads(writeCell(folder, harbourFile(0), "AA5HARBR", {bytes}));
}

// Every cell of the real-world data, with all its updates, and the same with a comment where one may stand.
TEST(UpdateCheck, AppliesTheUpdatesOfRealCellsAsGdalDoes)
{
    REQUIRE_DATA("enc");
    QStringList bases;
    for (QDirIterator files(test::dataPath("enc"), {"*.000"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();)
        bases << files.next();
    bases.sort();
    ASSERT_FALSE(bases.isEmpty());
    // What their producers did wrong on purpose, which GDAL reads past.
    const std::map<QString, QStringList> warnings = {
        {"AA400004", {"AA400004.000 holds 39 feature records where it counts 40: it may be cut short."}},
        {"AA500006",
         {"AA500006.001 is applied, though it deletes a record that another still points to, which is read without it.",
          "AA500006.002 is applied, though it deletes a record that another still points to, which is read without "
          "it."}},
    };
    for (const QString &base : bases) {
        // Its first update calls itself the second, which is the installation's to tell; the other's is refused.
        if (base.endsWith("AA500010.000") || base.endsWith("AA500015.000"))
            continue;
        SCOPED_TRACE(qPrintable(base));
        const auto warning = warnings.find(QFileInfo(base).baseName());
        expectAsGdalReads(base, warning == warnings.end() ? QStringList() : warning->second);
    }

    // Two pointers of its update give a kind of record that S-57 does not have, which GDAL reads past by the record id
    // alone: the update is refused, and the cell is what GDAL makes of its base alone.
    REQUIRE_DATA("enc/s58-validation/AA500015");
    const QString refused = test::dataPath("enc/s58-validation/AA500015/ENC_ROOT/AA500015.000");
    EXPECT_EQ(readCell({refused}).error,
              "AA500015.001 is damaged: it points to a record of kind 255, which S-57 does not have.");
    const CellReading atBase = readCellToLastGoodUpdate({refused});
    ASSERT_TRUE(atBase.cell);
    EXPECT_EQ(atBase.cell->info().updateNumber, 0);
    ASSERT_EQ(atBase.unapplied.size(), 1u);
    EXPECT_EQ(atBase.unapplied[0].fileName, "AA500015.001");
    {
        const QTemporaryDir alone;
        const QString base = writeCell(alone, test::readFile(refused), "AA500015", {});
        expectAsGdalReads(base);
        EXPECT_EQ(programRecords(atBase.cell), gdalRecords(base));
    }

    REQUIRE_DATA("enc/us-west-coast/ENC_ROOT/US1WC01M");
    const QDir cell(test::dataPath("enc/us-west-coast/ENC_ROOT/US1WC01M"));
    QByteArrayList updates;
    for (int number = 1; number <= 12; ++number)
        updates << test::readFile(cell.filePath(QStringLiteral("US1WC01M.%1").arg(number, 3, 10, QChar('0'))));
    Parts fourth = partsOf(updates[3]);
    bool commented = false;
    for (Fields &fields : fourth.records) {
        if (Field *pointers = fieldIn(fields, "FFPT"); pointers && !commented) {
            pointers->bytes.insert(9, "Relation");
            commented = true;
        }
    }
    ASSERT_TRUE(commented);
    updates[3] = assembled(fourth);
    const QByteArray base = test::readFile(cell.filePath("US1WC01M.000"));
    {
        const QTemporaryDir folder;
        SCOPED_TRACE("US1WC01M with a comment in update 4");
        expectAsGdalReads(writeCell(folder, base, "US1WC01M", updates));
    }

    // GDAL inserts ten bytes a pointer, and so takes a comment apart: that is applied, but said.
    Parts eighth = partsOf(updates[7]);
    for (Fields &fields : eighth.records) {
        if (Field *change = fieldIn(fields, "FFPC")) {
            change->bytes = Field("").u8(kInsert).u16(1).u16(1).bytes;
            addField(fields, Field("FFPT").fixed(longNameOf(fields)).u8(2).text("Relation"));
        }
    }
    updates[7] = assembled(eighth);
    const QTemporaryDir folder;
    SCOPED_TRACE("US1WC01M with a comment inserted in update 8");
    expectAsGdalReads(writeCell(folder, base, "US1WC01M", updates),
                      {"US1WC01M.008 is applied, though it changes pointers to other features that carry comments, "
                       "which may leave the relations between features wrong."});
}

// What S-57 does not allow, each as one change to the harbour cell, with what the check says of it.
TEST(UpdateCheck, RefusesWhatTheStandardDoesNotAllow)
{
    const auto descriptionChanged = [](const char *from, const char *to) {
        return [=](Parts &, Parts &update) { update.descriptive.replace(from, to); };
    };
    const struct {
        const char *change;
        std::function<void(Parts &base, Parts &update)> make;
        const char *error;
    } cases[] = {
        {"pointers of another width", descriptionChanged("(B(40),3b11)", "(B(40),3b12)"),
         "its FSPT fields are not laid out as S-57 has them"},
        {"a record identifier of another layout",
         descriptionChanged("(b11,b14,2b11,2b12,b11)", "(b11,b14,2b11,2b12,b12)"),
         "its FRID fields are not laid out as S-57 has them"},
        {"a record identifier cut short",
         [](Parts &, Parts &update) { fieldIn(featureOf(update, kModify), "FRID")->bytes.pop_back(); },
         "a FRID field does not fit its record"},
        {"a vector record of a kind that S-57 does not have",
         [](Parts &, Parts &update) {
             constexpr char kNoKind = char(150);
             for (Fields &fields : update.records) {
                 if (Field *id = fieldIn(fields, "VRID")) {
                     id->bytes[0] = kNoKind;
                     return;
                 }
             }
         },
         "it names a record of a kind that S-57 does not have"},
        {"a feature record of a kind that S-57 does not have",
         [](Parts &, Parts &update) { fieldIn(featureOf(update, kModify), "FRID")->bytes[0] = char(99); },
         "it names a record of a kind that S-57 does not have"},
        {"a record that the cell holds twice",
         [](Parts &base, Parts &update) {
             const std::string wreck = fieldIn(featureOf(update, kModify), "FRID")->bytes.substr(1, 4);
             for (Fields fields : std::vector(base.records)) {
                 if (const Field *id = fieldIn(fields, "FRID"); id && id->bytes.substr(1, 4) == wreck)
                     base.records.push_back(fields);
             }
         },
         "it changes a record that the cell holds twice"},
        {"an object identifier laid out otherwise than in the base",
         descriptionChanged("(b12,b14,b12)", "(b12,b14,b11)"),
         "it inserts a record with a FOID field that the cell does not lay out so"},
        // GDAL would find what they point to by its record id alone.
        {"a feature's pointer to an edge of a kind that S-57 does not have",
         [](Parts &, Parts &update) { fieldIn(featureOf(update, kInsert), "FSPT")->bytes[0] = char(255); },
         "it points to a record of kind 255, which S-57 does not have"},
        {"an edge's pointer to a node of a kind that S-57 does not have",
         [](Parts &, Parts &update) {
             const auto edge =
                 std::ranges::find_if(update.records, [](Fields &fields) { return fieldIn(fields, "VRPT"); });
             ASSERT_NE(edge, update.records.end());
             fieldIn(*edge, "VRPT")->bytes[0] = char(255);
         },
         "it points to a record of kind 255, which S-57 does not have"},
        {"pointers that do not fill their field",
         [](Parts &, Parts &update) { fieldIn(featureOf(update, kInsert), "FSPT")->bytes += 'x'; },
         "it inserts a record whose fields do not fit"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change);
        Parts base = partsOf(harbourFile(0));
        Parts update = partsOf(harbourFile(1));
        c.make(base, update);
        const CellReading reading = readWith(assembled(base), "AA5HARBR", {assembled(update)});
        EXPECT_FALSE(reading.cell);
        EXPECT_EQ(reading.error, QStringLiteral("AA5HARBR.001 is damaged: %1.").arg(c.error));
    }
    EXPECT_EQ(UpdateCheck(harbourFile(0)).faultOf("not an update"), "its records do not fit together");
}

// Each of these made GDAL read or write out of bounds as it applied the update to the harbour cell: the first as the
// fuzzer found it, the second with its records made whole around the same attribute, so that only the check can tell.
TEST(UpdateCheck, RefusesWhatTheFuzzerFound)
{
    const QDir found(test::sourcePath("tests/engine/damaged-updates"));
    Parts whole = partsOf(harbourFile(1));
    Fields &wreck = featureOf(whole, kModify);
    fieldIn(wreck, "ATTF")->bytes = Field("").u16(116).fixed("Petre").bytes + std::string(1, '\0');
    // Not the last field, so that the record still ends as records do.
    std::ranges::rotate(wreck.begin() + 2, wreck.begin() + 3, wreck.end());
    const std::pair<QByteArray, const char *> cases[] = {
        {test::readFile(found.filePath("attributes-past-their-field.001")),
         "AA5HARBR.001 is cut short, damaged or not an S-57 file."},
        {assembled(whole), "AA5HARBR.001 is damaged: its ATTF field does not fit."},
    };
    for (const auto &[update, error] : cases) {
        SCOPED_TRACE(error);
        const CellReading reading = readWith(harbourFile(0), "AA5HARBR", {update});
        EXPECT_FALSE(reading.cell);
        EXPECT_EQ(reading.error, error);
    }
}

// Where a real update changes lists of pointers and coordinates, GDAL takes the place and the count as they stand: one
// before the first entry has it read before the field, one past the last has it leave the cell half changed.
TEST(UpdateCheck, RefusesChangesOfListsOutsideTheirEntries)
{
    REQUIRE_DATA("enc/us-west-coast/ENC_ROOT/US1WC01M");
    const QDir cell(test::dataPath("enc/us-west-coast/ENC_ROOT/US1WC01M"));
    QByteArrayList updates;
    for (int number = 1; number <= 8; ++number)
        updates << test::readFile(cell.filePath(QStringLiteral("US1WC01M.%1").arg(number, 3, 10, QChar('0'))));
    const auto firstWith = [](const char *tag) {
        return [tag](const iso8211::Record &record) { return !record.field(tag).empty(); };
    };
    const struct {
        const char *change;
        int update;
        const char *control;
        QByteArray instruction; ///< what to do, at which entry, to how many
        const char *error;
    } cases[] = {
        {"feature pointers inserted before the first", 1, "FSPC", QByteArray("\x01\x00\x00\x01\x00", 5),
         "US1WC01M.001 is damaged: its FSPC field changes FSPT entries that are not there."},
        {"node pointers inserted before the first", 6, "VRPC", QByteArray("\x01\x00\x00\x01\x00", 5),
         "US1WC01M.006 is damaged: its VRPC field changes VRPT entries that are not there."},
        {"coordinates deleted past the last", 6, "SGCC", QByteArray("\x02\x41\x02\xff\xff", 5),
         "US1WC01M.006 is damaged: its SGCC field changes SG2D entries that are not there."},
        {"feature pointers deleted before the first", 8, "FFPC", QByteArray("\x02\x00\x00\x01\x00", 5),
         "US1WC01M.008 is damaged: its FFPC field changes FFPT entries that are not there."},
    };
    const QByteArray base = test::readFile(cell.filePath("US1WC01M.000"));
    ASSERT_TRUE(readWith(base, "US1WC01M", updates).cell);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change);
        QByteArrayList changed = updates.mid(0, c.update);
        changed.last() =
            withBytes(changed.last(), fieldAt(changed.last(), c.control, firstWith(c.control)), c.instruction);
        const CellReading reading = readWith(base, "US1WC01M", changed);
        EXPECT_FALSE(reading.cell);
        EXPECT_EQ(reading.error, c.error);
    }

    // An instruction that is too short to say how many.
    Parts first = partsOf(updates[0]);
    const auto control = std::ranges::find_if(first.records, [](Fields &fields) { return fieldIn(fields, "FSPC"); });
    ASSERT_NE(control, first.records.end());
    fieldIn(*control, "FSPC")->bytes.pop_back();
    EXPECT_EQ(readWith(base, "US1WC01M", {assembled(first)}).error,
              "US1WC01M.001 is damaged: a FSPC field does not fit its record.");
}
