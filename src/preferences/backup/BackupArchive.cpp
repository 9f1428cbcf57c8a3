/*
 * Streams folders into a gzipped tar and unpacks such a tar again, with one SHA-256 running over
 * the names and contents of the files. Writing hashes each entry as it goes out and ends with the
 * digest as an entry of its own. Unpacking reads the archive twice: first the headers, to compare
 * what they declare with the room on the disk, then the data, which is hashed in the same order
 * until the digest entry settles the result. Both directions must therefore feed the hash alike:
 * the name, then the data.
 */
#include "preferences/backup/BackupArchive.h"

#include "platform/support/AtomicFile.h"
#include "platform/support/DiskUse.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QObject>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>

namespace qorvanta::backup {
namespace {

using Archive = std::unique_ptr<archive, decltype(&archive_free)>;

// Has no slash, while writeTar puts a slash after the folder name of every data entry, so a file
// from a folder does not clash with it.
constexpr const char *kChecksumEntry = "checksum";
// 65536 bytes. The hex digest has 64 characters, so unpackArchive gets it whole from a single
// readBlock.
constexpr int kBlockBytes = 1 << 16;
constexpr int kFileMode = 0644;

// The size stands in the tar header ahead of the data, so it must be known before the first block
// is written.
bool writeHeader(archive *tar, const QByteArray &name, qint64 size)
{
    const std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(), archive_entry_free);
    archive_entry_set_pathname(entry.get(), name);
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_perm(entry.get(), kFileMode);
    archive_entry_set_size(entry.get(), size);
    // A warning from libarchive counts as a failure too.
    return archive_write_header(tar, entry.get()) == ARCHIVE_OK;
}

bool writeData(archive *tar, const QByteArray &data)
{
    // libarchive takes no more than the header announced. A file that has grown since then makes
    // the count fall short, and the backup fails.
    return archive_write_data(tar, data.constData(), data.size()) == data.size();
}

bool addFile(archive *tar, const QString &path, const QString &name, QCryptographicHash &checksum)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !writeHeader(tar, name.toUtf8(), file.size()))
        return false;
    // The name is hashed as well, so that a renamed entry changes the digest.
    checksum.addData(name.toUtf8());
    while (!file.atEnd()) {
        const QByteArray block = file.read(kBlockBytes);
        checksum.addData(block);
        // A failed read gives an empty block while the file is not at its end, so without this
        // test the loop could go on forever.
        if (block.isEmpty() || !writeData(tar, block))
            return false;
    }
    return true;
}

bool writeTar(int descriptor, const std::vector<Folder> &folders, const std::stop_token &stop)
{
    const Archive tar(archive_write_new(), archive_free);
    archive_write_set_format_gnutar(tar.get());
    archive_write_add_filter_gzip(tar.get());
    if (archive_write_open_fd(tar.get(), descriptor) != ARCHIVE_OK)
        return false;

    QCryptographicHash checksum(QCryptographicHash::Sha256);
    // The name in the archive is the folder's name and the rest of the path: with name "charts"
    // and path "/d/charts", "/d/charts/a/b.dat" becomes "charts/a/b.dat". The folder's path must
    // not end in a slash, or the name would lose the separator that isFileInside looks for.
    // Folders without files leave no entry.
    for (const Folder &folder : folders) {
        for (QDirIterator file(folder.path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             file.hasNext();) {
            const QString path = file.next();
            if (support::isUnfinishedWrite(path))
                continue;
            if (stop.stop_requested() ||
                !addFile(tar.get(), path, folder.name + path.mid(folder.path.size()), checksum))
                return false;
        }
    }
    const QByteArray sum = checksum.result().toHex();
    // Closing writes out what is still buffered and the end of the archive, so a full medium may
    // show only here. The deleter would close it too, but its result is lost.
    return writeHeader(tar.get(), kChecksumEntry, sum.size()) && writeData(tar.get(), sum) &&
           archive_write_close(tar.get()) == ARCHIVE_OK;
}

/// Empty at the end of the entry; nothing when the archive is damaged.
std::optional<QByteArray> readBlock(archive *tar)
{
    QByteArray block(kBlockBytes, Qt::Uninitialized);
    const la_ssize_t size = archive_read_data(tar, block.data(), block.size());
    return size < 0 ? std::nullopt : std::optional(block.left(static_cast<int>(size)));
}

bool isFileInside(archive_entry *entry, const QString &name, const QStringList &folderNames)
{
    // The slash keeps "charts2/x" from passing for a file of "charts".
    const auto holdsIt = [&name](const QString &folder) { return name.startsWith(folder + '/'); };
    // libarchive can report a hard link as a regular file, hence the separate test. Only a whole
    // ".." part is refused: "charts/../x" fails, "charts/a..b" passes.
    return archive_entry_filetype(entry) == AE_IFREG && !archive_entry_hardlink(entry) &&
           !name.split('/').contains("..") && std::any_of(folderNames.begin(), folderNames.end(), holdsIt);
}

QString damaged()
{
    return QObject::tr("The backup is damaged or incomplete.");
}

/// With what the backup takes and the room it has, says how much more it needs.
QString noRoom(const support::DiskRoom &need = {}, const support::DiskRoom &room = {})
{
    constexpr qint64 kMegabyte = 1 << 20;
    QString text = QObject::tr("There is not enough free space to restore the backup.");
    // Rounded up, so that a shortage of one byte reads as 1 MB and not 0. With 10000000 bytes
    // needed and 8000000 free, 2000000 are short and the text says 2 MB. Called without arguments,
    // neither this nor the next condition holds and the general sentence stands alone.
    if (need.bytes > room.bytes)
        text += ' ' + QObject::tr("Free at least %1 MB more on this workstation's disk and try again.")
                          .arg((need.bytes - std::max<qint64>(0, room.bytes) + kMegabyte - 1) / kMegabyte);
    if (need.entries > room.entries)
        text += ' ' + QObject::tr("It holds %1 files and folders: remove at least %2 files or folders from this "
                                  "workstation's disk and try again.")
                          .arg(need.entries)
                          .arg(need.entries - std::max<qint64>(0, room.entries));
    return text;
}

Archive openArchive(const QString &path)
{
    Archive tar(archive_read_new(), archive_free);
    archive_read_support_format_tar(tar.get());
    archive_read_support_filter_gzip(tar.get());
    // The deleter is a plain function pointer and has to be passed even with a null archive; it is
    // not called for null.
    if (archive_read_open_filename(tar.get(), QFile::encodeName(path), kBlockBytes) != ARCHIVE_OK)
        return {nullptr, archive_free};
    return tar;
}

// Used by both passes, so that the declared and the running totals are reckoned alike. Folder
// entries matter only to the first pass, because unpackArchive refuses them before it counts.
void count(support::DiskUse &use, archive_entry *entry)
{
    const QString name = QString::fromUtf8(archive_entry_pathname(entry));
    if (archive_entry_filetype(entry) == AE_IFDIR)
        use.addFolder(name);
    else
        use.addFile(name, archive_entry_size(entry));
}

/// What all the entries take of the disk by what they say they hold; nothing when the archive is damaged. Only the
/// headers are read, so an archive that would fill the disk is known before anything is written.
std::optional<support::DiskRoom> declaredUse(const QString &path, const std::stop_token &stop)
{
    const Archive tar = openArchive(path);
    if (!tar)
        return std::nullopt;
    support::DiskUse use;
    archive_entry *entry = nullptr;
    int status = ARCHIVE_OK;
    while (!stop.stop_requested() && (status = archive_read_next_header(tar.get(), &entry)) == ARCHIVE_OK)
        count(use, entry);
    // After a stop the status is still ARCHIVE_OK and the total covers only part of the archive.
    // unpackArchive can use it all the same, because its own loop sees the same stop and unpacks
    // nothing.
    return status == ARCHIVE_OK || status == ARCHIVE_EOF ? std::optional(use.total()) : std::nullopt;
}

/// No more than the `declaredBytes` of the entry's header is written, whatever its data holds.
QString unpackFile(archive *tar, const QString &path, QCryptographicHash &checksum, qint64 declaredBytes)
{
    bool readable = true;
    qint64 left = declaredBytes;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The two variables outside the lambda tell apart why it gave up: unreadable data, more data
    // than declared, or else a failed write to the disk.
    const auto written = support::writeFile(path, [&](QFileDevice &file) {
        std::optional<QByteArray> block;
        while ((block = readBlock(tar)) && !block->isEmpty()) {
            checksum.addData(*block);
            left -= block->size();
            // Tested before the write, so the block that goes over is not written. With 100000
            // bytes declared, blocks of 65536 and 34464 bring the rest to 0, and any further block
            // makes it negative.
            if (left < 0 || file.write(*block) != block->size())
                return false;
        }
        // An empty block is the regular end of the entry, and no block at all means a read error.
        return readable = block.has_value();
    });
    if (!readable || left < 0)
        return damaged();
    return written ? QString() : QObject::tr("The backup could not be unpacked onto the disk of this workstation.");
}

} // namespace

QString writeArchive(const QString &path, const std::vector<Folder> &folders, const std::stop_token &stop)
{
    // libarchive writes straight to the descriptor, which stays open and belongs to the file that
    // writeFile handed in.
    const auto written =
        support::writeFile(path, [&](QFileDevice &file) { return writeTar(file.handle(), folders, stop); });
    return written ? QString() : QObject::tr("The backup could not be written to the medium.");
}

QString unpackArchive(const QString &path, const QStringList &folderNames, const QString &target,
                      const support::DiskRoom &room, const std::stop_token &stop)
{
    const std::optional<support::DiskRoom> declared = declaredUse(path, stop);
    if (!declared)
        return damaged();
    if (declared->bytes > room.bytes || declared->entries > room.entries)
        return noRoom(*declared, room);
    support::DiskUse use;

    // Opened anew, because the first pass has already read its archive to the end.
    const Archive tar = openArchive(path);
    if (!tar)
        return damaged();

    QCryptographicHash checksum(QCryptographicHash::Sha256);
    archive_entry *entry = nullptr;
    while (!stop.stop_requested() && archive_read_next_header(tar.get(), &entry) == ARCHIVE_OK) {
        const QString name = QString::fromUtf8(archive_entry_pathname(entry));
        // The only way to success. It comes before isFileInside, which would refuse this name, and
        // entries after it are not unpacked. A digest that cannot be read compares unequal.
        if (name == kChecksumEntry)
            return readBlock(tar.get()) == checksum.result().toHex() ? QString() : damaged();
        if (!isFileInside(entry, name, folderNames))
            return QObject::tr("The archive holds a file that does not belong in a backup.");

        // The archive may have changed since it was measured: no more than the headers said, whatever the data holds.
        count(use, entry);
        if (use.total().bytes > declared->bytes || use.total().entries > declared->entries)
            return noRoom();
        checksum.addData(name.toUtf8());
        if (const QString error = unpackFile(tar.get(), target + '/' + name, checksum, archive_entry_size(entry));
            !error.isEmpty())
            return error;
    }
    // Reached when the entries run out, a header cannot be read or a stop is requested before the
    // checksum entry was met.
    return damaged();
}

} // namespace qorvanta::backup
