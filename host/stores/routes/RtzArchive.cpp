#include "host/stores/routes/Rtz.h"

#include <archive.h>
#include <archive_entry.h>

#include <ctime>

namespace host::rtz {
namespace {

using Archive = std::unique_ptr<archive, int (*)(archive *)>;

std::optional<QByteArray> readMember(archive *zip)
{
    QByteArray content;
    char block[16384];
    while (content.size() <= kLargestFileBytes) {
        const la_ssize_t size = archive_read_data(zip, block, sizeof block);
        if (size <= 0)
            return size == 0 ? std::optional(content) : std::nullopt;
        content.append(block, int(size));
    }
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> unpack(const QByteArray &file)
{
    if (!file.startsWith("PK"))
        return file;

    const Archive zip(archive_read_new(), archive_read_free);
    archive_read_support_format_zip(zip.get());
    if (archive_read_open_memory(zip.get(), file.constData(), file.size()) != ARCHIVE_OK)
        return std::nullopt;

    // Members are only read into memory, so their names choose no path. Those in folders are attachments.
    archive_entry *entry = nullptr;
    for (int status; (status = archive_read_next_header(zip.get(), &entry)) == ARCHIVE_OK || status == ARCHIVE_WARN;) {
        const QByteArray name = archive_entry_pathname(entry); // null when the locale cannot spell it
        if (name.isNull() || (name.toLower().endsWith(".rtz") && !name.contains('/')))
            return readMember(zip.get());
    }
    return std::nullopt;
}

std::optional<QByteArray> pack(const QString &memberName, const QByteArray &document)
{
    const std::unique_ptr<archive_entry, void (*)(archive_entry *)> entry(archive_entry_new(), archive_entry_free);
    archive_entry_set_pathname(entry.get(), memberName.toUtf8().constData());
    archive_entry_set_mode(entry.get(), AE_IFREG | 0644);
    archive_entry_set_size(entry.get(), document.size());
    archive_entry_set_mtime(entry.get(), std::time(nullptr), 0);

    constexpr int kHeadersBytes = 4096;
    QByteArray file(2 * document.size() + kHeadersBytes, 0);
    size_t used = 0;
    const Archive zip(archive_write_new(), archive_write_free);
    const bool isWritten = archive_write_set_format_zip(zip.get()) == ARCHIVE_OK &&
                           archive_write_open_memory(zip.get(), file.data(), file.size(), &used) == ARCHIVE_OK &&
                           archive_write_header(zip.get(), entry.get()) >= ARCHIVE_WARN &&
                           archive_write_data(zip.get(), document.constData(), document.size()) == document.size() &&
                           archive_write_close(zip.get()) == ARCHIVE_OK;
    return isWritten ? std::optional(file.left(int(used))) : std::nullopt;
}

} // namespace host::rtz
