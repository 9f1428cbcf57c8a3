/*
 * Reads the free room of a disk and adds up what planned files and folders would take, comparing
 * each path with the folder entered last.
 */
#include "platform/support/DiskUse.h"

#include <QFile>

#include <sys/statvfs.h>

#include <algorithm>
#include <limits>

namespace support {

DiskRoom roomOn(const QString &folder, DiskRoom reserve)
{
    struct statvfs disk {
    };
    if (::statvfs(QFile::encodeName(folder).constData(), &disk) != 0)
        return {};
    // Half the maximum stands for no limit and leaves headroom for arithmetic.
    const qint64 entries = disk.f_files == 0 ? std::numeric_limits<qint64>::max() / 2 : qint64(disk.f_favail);
    return {qint64(disk.f_bavail) * qint64(disk.f_frsize) - reserve.bytes, entries - reserve.entries};
}

void DiskUse::addFile(const QString &path, qint64 bytes)
{
    QStringList folder = path.split('/', Qt::SkipEmptyParts);
    if (folder.isEmpty())
        return;
    folder.removeLast();
    enter(folder);
    // Rounds up: 4097 bytes take two blocks, and an empty file gets its one block below.
    const qint64 blocks = (std::max<qint64>(0, bytes) + kBlockBytes - 1) / kBlockBytes;
    m_total.bytes += std::max<qint64>(1, blocks) * kBlockBytes;
    ++m_total.entries;
}

void DiskUse::addFolder(const QString &path)
{
    enter(path.split('/', Qt::SkipEmptyParts));
}

void DiskUse::enter(const QStringList &folder)
{
    qsizetype known = 0;
    while (known < folder.size() && known < m_folder.size() && folder[known] == m_folder[known])
        ++known;
    // After a/b, the path a/c/d shares one step and adds two folders; a return to a/b adds one
    // again.
    const qint64 fresh = folder.size() - known;
    m_total.bytes += fresh * kBlockBytes;
    m_total.entries += fresh;
    m_folder = folder;
}

} // namespace support
