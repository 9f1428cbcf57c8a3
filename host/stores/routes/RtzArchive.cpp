/*
 * Unpacks and packs zipped routes with libarchive, entirely in memory. Bytes that do not start
 * with the zip signature "PK" are handed back as a plain document. For an archive, unpack stops at
 * the first route member, while unpackAll goes through the members in order and keeps to limits on
 * their number and their unpacked size. In the other direction, pack makes an archive of a single
 * member.
 */
#include "host/stores/routes/Rtz.h"

#include <archive.h>
#include <archive_entry.h>

#include <ctime>

namespace host::rtz {
namespace {

using Archive = std::unique_ptr<archive, int (*)(archive *)>;

// Reads the entry at which the archive stands. The limit applies to the bytes really unpacked, not
// to the size that the header claims. A member of exactly `largestBytes` is accepted, since the
// loop runs once more and meets the end of the data; one byte more is refused.
std::optional<QByteArray> readMember(archive *zip, qint64 largestBytes = kLargestFileBytes)
{
    QByteArray content;
    char block[16384];
    while (content.size() <= largestBytes) {
        const la_ssize_t size = archive_read_data(zip, block, sizeof block);
        if (size <= 0)
            return size == 0 ? std::optional(content) : std::nullopt;
        content.append(block, int(size));
    }
    return std::nullopt;
}

// The archive reads straight from the memory of `file`, which must therefore outlive it.
Archive openZip(const QByteArray &file)
{
    Archive zip(archive_read_new(), archive_read_free);
    archive_read_support_format_zip(zip.get());
    if (archive_read_open_memory(zip.get(), file.constData(), file.size()) != ARCHIVE_OK)
        return Archive(nullptr, archive_read_free);
    return zip;
}

/// Members are only read into memory, so their names choose no path. Those in folders are attachments.
bool isRouteMember(const QByteArray &name)
{
    // A null pointer gives a null QByteArray, so a member whose name cannot be told is tried as a
    // route. "A.RTZ" is accepted as well, "docs/a.rtz" is not.
    return name.isNull() || (name.toLower().endsWith(".rtz") && !name.contains('/'));
}

// An entry with a warning can still be used. The end of the archive and real errors are not
// accepted, and so end the loops below.
bool isRead(int status)
{
    return status == ARCHIVE_OK || status == ARCHIVE_WARN;
}

} // namespace

std::optional<QByteArray> unpack(const QByteArray &file)
{
    if (!file.startsWith("PK"))
        return file;
    const Archive zip = openZip(file);
    archive_entry *entry = nullptr;
    while (zip && isRead(archive_read_next_header(zip.get(), &entry))) {
        if (isRouteMember(archive_entry_pathname(entry))) // null when the locale cannot spell it
            return readMember(zip.get());
    }
    return std::nullopt;
}

std::optional<std::vector<Member>> unpackAll(const QByteArray &file)
{
    if (!file.startsWith("PK"))
        return std::vector<Member>{{{}, file}};
    const Archive zip = openZip(file);
    if (!zip)
        return std::nullopt;
    std::vector<Member> members;
    // Shared by all route members of the archive. A member may take the limit of a single file or
    // what is left here, whichever is less.
    qint64 leftBytes = kLargestArchiveBytes;
    archive_entry *entry = nullptr;
    int status = ARCHIVE_OK;
    for (int count = 1; isRead(status = archive_read_next_header(zip.get(), &entry)); ++count) {
        if (count > kLargestMemberCount)
            return std::nullopt;
        const QByteArray name = archive_entry_pathname(entry);
        if (!isRouteMember(name))
            continue;
        // A member too large or damaged is refused as a file of its own would be; the others still count.
        std::optional<QByteArray> document = readMember(zip.get(), std::min(kLargestFileBytes, leftBytes));
        // With less than one file's limit left, the failure may mean that the common allowance is
        // used up, so the archive is refused as a whole and not just this member.
        if (!document && leftBytes < kLargestFileBytes)
            return std::nullopt;
        leftBytes -= document ? document->size() : 0;
        const QString fileName = QString::fromUtf8(name);
        // Cuts off the four characters of the suffix: "Harbour.rtz" becomes "Harbour".
        members.push_back({fileName.left(fileName.size() - 4), std::move(document)});
    }
    // What follows a damaged header is lost, and is told as one refused member.
    if (status != ARCHIVE_EOF && !members.empty())
        members.push_back({});
    // An archive without a single route member is treated as unreadable.
    if (members.empty())
        return std::nullopt;
    return members;
}

std::optional<QByteArray> pack(const QString &memberName, const QByteArray &document)
{
    const std::unique_ptr<archive_entry, void (*)(archive_entry *)> entry(archive_entry_new(), archive_entry_free);
    archive_entry_set_pathname(entry.get(), memberName.toUtf8().constData());
    archive_entry_set_mode(entry.get(), AE_IFREG | 0644);
    archive_entry_set_size(entry.get(), document.size());
    archive_entry_set_mtime(entry.get(), std::time(nullptr), 0);

    constexpr int kHeadersBytes = 4096;
    // The archive is written into memory of fixed size, and writing fails when that is full. Twice
    // the document and 4096 bytes more leave room for the headers: a document of 10000 bytes gets
    // 24096.
    QByteArray file(2 * document.size() + kHeadersBytes, 0);
    size_t used = 0;
    const Archive zip(archive_write_new(), archive_write_free);
    // The order matters, and the chain stops at the first failure. Closing writes the directory at
    // the end of the zip, so `used` has its final value only after that.
    const bool isWritten = archive_write_set_format_zip(zip.get()) == ARCHIVE_OK &&
                           archive_write_open_memory(zip.get(), file.data(), file.size(), &used) == ARCHIVE_OK &&
                           archive_write_header(zip.get(), entry.get()) >= ARCHIVE_WARN &&
                           archive_write_data(zip.get(), document.constData(), document.size()) == document.size() &&
                           archive_write_close(zip.get()) == ARCHIVE_OK;
    return isWritten ? std::optional(file.left(int(used))) : std::nullopt;
}

} // namespace host::rtz
