/*
 * Finds the cells in a folder, checks their files against the checksums of the exchange set and
 * helps to tell what belongs to them. findCells walks the folder once, groups files by name and
 * attaches the checksums that readExchangeCatalogue gives, and damageOf later reads the files to
 * compare them. The fingerprint rests on file details alone, and the referenced files are matched
 * by name against folder listings. Nothing is kept between calls.
 */
#include "host/engine/chart/CellFolder.h"

#include "host/engine/chart/Iso8211.h"
#include "platform/support/AtomicFile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QSet>

#include <zlib.h>

namespace host {

namespace {

const QString kCatalogueName = QStringLiteral("CATALOG.031");

quint32 checksumOf(const QByteArray &bytes)
{
    return quint32(crc32_z(0, reinterpret_cast<const Bytef *>(bytes.constData()), bytes.size()));
}

/// Media may show names in either case, and catalogues write them as they please.
QString keyOf(const QString &path)
{
    return QDir::cleanPath(path).toUpper();
}

} // namespace

std::vector<FoundCell> findCells(const QString &path)
{
    // A single base file is taken without looking for a catalogue, so its checksums stay empty and
    // damageOf has nothing to compare.
    if (QFileInfo(path).isFile())
        return {{path, updateFilesOf(path)}};

    // Grouping by name alone brings a base and its updates together from different folders, and
    // the map hands the cells out in order of name.
    QMap<QString, QStringList> filesByCell;
    QMap<QString, quint32> statedChecksums; // by keyOf the path
    // The pattern also matches the catalogue, whose suffix is three digits. The walk may meet it
    // before or after the files it lists, so checksums are only matched once the walk is over.
    for (QDirIterator files(path, {"*.[0-9][0-9][0-9]"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString file = files.next();
        if (files.fileName().compare(kCatalogueName, Qt::CaseInsensitive) != 0) {
            filesByCell[files.fileInfo().completeBaseName()] << file;
            continue;
        }
        // A damaged catalogue counts as an empty one: its cells are still found, only without
        // checksums.
        for (const CatalogueEntry &entry : readExchangeCatalogue(file).value_or(std::vector<CatalogueEntry>())) {
            if (entry.checksum)
                statedChecksums[keyOf(files.fileInfo().path() + '/' + entry.path)] = *entry.checksum;
        }
    }

    std::vector<FoundCell> cells;
    for (QStringList &files : filesByCell) {
        files.sort();
        FoundCell cell;
        for (const QString &file : std::as_const(files)) {
            if (file.endsWith(".000"))
                cell.basePath = file;
            else
                cell.updatePaths << file;
        }
        for (const QString &file : std::as_const(files)) {
            if (const auto stated = statedChecksums.constFind(keyOf(file)); stated != statedChecksums.cend())
                cell.checksums.insert(file, *stated);
        }
        // Updates without a base file among the files found make no cell and are dropped.
        if (!cell.basePath.isEmpty())
            cells.push_back(std::move(cell));
    }
    return cells;
}

QString damageOf(const FoundCell &cell)
{
    // Files that no catalogue lists are not looked at, and the first mismatch ends the check.
    for (auto stated = cell.checksums.cbegin(); stated != cell.checksums.cend(); ++stated) {
        // A file that cannot be read at all is reported by the reading.
        const std::optional<QByteArray> bytes = support::readFile(stated.key());
        if (bytes && checksumOf(*bytes) != stated.value())
            return QStringLiteral("%1 is damaged: it differs from the catalogue of its exchange set.")
                .arg(QFileInfo(stated.key()).fileName());
    }
    return {};
}

std::optional<std::vector<CatalogueEntry>> readExchangeCatalogue(const QString &path)
{
    // The record name has a fixed width and no terminator, so it is cut off before the split.
    // Positions below count the pieces that remain.
    constexpr size_t kRecordNameLength = 12;
    enum Unit { File, Checksum = 7 };

    const QByteArray file = support::readFile(path).value_or(QByteArray());
    const auto records = iso8211::readRecords(file);
    if (!records)
        return {};
    std::vector<CatalogueEntry> entries;
    for (const iso8211::Record &record : *records) {
        const std::string_view field = record.field("CATD");
        const QByteArrayList units =
            QByteArray(field.data(), int(field.size())).mid(kRecordNameLength).split(iso8211::kUnitTerminator);
        // The checksum is piece 7, so 8 pieces are the least. One record with fewer gives up the
        // whole catalogue.
        if (units.size() <= Checksum)
            return {};
        CatalogueEntry &entry = entries.emplace_back();
        entry.path = QString::fromLatin1(units[File]).replace('\\', '/');
        if (!units[Checksum].trimmed().isEmpty())
            entry.checksum = units[Checksum].trimmed().toUInt(nullptr, 16);
    }
    return entries;
}

QString fingerprintOf(const QString &basePath, QStringList updatePaths)
{
    // Sorted and without duplicates, so that the order in which a caller lists the updates does
    // not change the result.
    updatePaths.sort();
    updatePaths.removeDuplicates();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString &path : updatePaths << basePath) {
        const QFileInfo file(path);
        const qint64 modifiedMs = file.lastModified().toMSecsSinceEpoch();
        // The name goes in last, as a later arg() would replace a "%1" inside it.
        hash.addData(QStringLiteral("%1 %2 %3;").arg(file.size()).arg(modifiedMs).arg(file.fileName()).toUtf8());
    }
    return QString::fromLatin1(hash.result().toHex());
}

ReferencedFiles referencedFiles(const Cell &cell, const QStringList &folders)
{
    QMap<QString, QString> names; // as the features write them, by the name in upper case
    for (const Feature &feature : cell.features()) {
        for (const AttributeCode code : {AttributeCode::TXTDSC, AttributeCode::NTXTDS, AttributeCode::PICREP}) {
            if (const QString name = feature.has(code) ? feature.text(code).trimmed() : QString(); !name.isEmpty())
                names.insert(name.toUpper(), name);
        }
    }

    // Names are matched against what is there, so that none can lead out of the folders.
    ReferencedFiles files;
    for (const QString &folder : folders) {
        for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files | QDir::NoSymLinks)) {
            // Removing a name once it is found keeps a file of that name in a later folder from
            // being listed too, and leaves the missing ones behind.
            if (names.remove(file.fileName().toUpper()) > 0)
                files.found << file.filePath();
        }
    }
    files.missing = names.values();
    return files;
}

} // namespace host
