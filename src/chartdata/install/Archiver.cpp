/*
 * Lists the regular files of an archive by walking its entry headers with libarchive, without
 * unpacking their contents; the overload that collects names is built on the one that visits them.
 */
#include "chartdata/install/Archiver.h"

#include <QFile>

#include <archive.h>
#include <archive_entry.h>

#include <memory>

int Archiver::listArchive(const std::wstring &path, std::vector<std::wstring> &entries) const
{
    // Names collected before a failure stay in entries.
    return listArchive(path, [&entries](const std::wstring &entry) {
        entries.push_back(entry);
        return true;
    });
}

int Archiver::listArchive(const std::wstring &path, const std::function<bool(const std::wstring &)> &visit) const
{
    constexpr size_t kBlockBytes = 64 << 10;
    const std::unique_ptr<archive, int (*)(archive *)> reader(archive_read_new(), archive_read_free);
    archive_read_support_filter_all(reader.get());
    archive_read_support_format_all(reader.get());
    const QByteArray fileName = QFile::encodeName(QString::fromStdWString(path));
    if (const int status = archive_read_open_filename(reader.get(), fileName.constData(), kBlockBytes); status < 0)
        return status;

    for (;;) {
        archive_entry *entry = nullptr;
        const int status = archive_read_next_header(reader.get(), &entry);
        // An entry read with a warning is still usable. The regular end becomes ARCHIVE_OK, as
        // does a stop asked for by visit.
        if (status != ARCHIVE_OK && status != ARCHIVE_WARN)
            return status == ARCHIVE_EOF ? ARCHIVE_OK : status;
        if (archive_entry_filetype(entry) != AE_IFREG)
            continue;
        const char *utf8 = archive_entry_pathname_utf8(entry);
        // Without a UTF-8 form the stored bytes are read as Latin-1, which has a character for
        // each byte.
        if (!visit(
                (utf8 ? QString::fromUtf8(utf8) : QString::fromLatin1(archive_entry_pathname(entry))).toStdWString()))
            return ARCHIVE_OK;
    }
}
