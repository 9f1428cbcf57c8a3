#include "fuzz/HarbourCell.h"
#include "host/engine/chart/CellReader.h"
#include "host/engine/chart/Iso8211.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtEndian>

using namespace host;

namespace {

constexpr char kInsert = 1, kModify = 3;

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

/// Reads a base file with updates beside it, named as the base is.
CellReading readWith(const QByteArray &base, const QString &name, const QByteArrayList &updates)
{
    const QTemporaryDir folder;
    test::writeFile(folder.filePath(name + ".000"), base);
    for (int i = 0; i < updates.size(); ++i)
        test::writeFile(folder.filePath(QStringLiteral("%1.%2").arg(name).arg(i + 1, 3, 10, QChar('0'))), updates[i]);
    return readCell({folder.filePath(name + ".000")});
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

// Each of these made GDAL read or write out of bounds as it applied the update to the harbour cell.
TEST(UpdateCheck, RefusesWhatTheFuzzerFound)
{
    const QDir found(test::sourcePath("tests/engine/damaged-updates"));
    const QStringList files = found.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString &file : files) {
        SCOPED_TRACE(qPrintable(file));
        const CellReading reading = readWith(harbourFile(0), "AA5HARBR", {test::readFile(found.filePath(file))});
        EXPECT_FALSE(reading.cell);
        EXPECT_THAT(reading.error.toStdString(), testing::StartsWith("AA5HARBR.001 is "));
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
}
