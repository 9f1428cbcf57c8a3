#pragma once

#include <QString>
#include <QStringList>

namespace support {

/// Room on a disk, or what files and folders take of it: bytes, and entries of its file table (inodes), of which a
/// disk may run out first.
struct DiskRoom {
    qint64 bytes = 0;
    qint64 entries = 0;
};

/// What the bytes and entries free to this process on the disk of a folder are, less `reserve`. A disk that keeps no
/// count of its entries has room for any number of them. Any thread.
DiskRoom roomOn(const QString &folder, DiskRoom reserve = {});

/// Counts what files and folders will take of a disk before any of them is written, as they come, in the order of an
/// archive: each file its data in whole blocks and at least one block, since an empty file takes room too; each folder
/// a block; and each of them an entry. A folder is counted when a path is the first to need it after one that did not
/// lie in it, so an archive whose entries jump between folders is counted high, never low. Not thread-safe.
class DiskUse
{
public:
    static constexpr qint64 kBlockBytes = 4096;

    /// A path relative to where it will be written, with "/" between its steps.
    void addFile(const QString &path, qint64 bytes);
    void addFolder(const QString &path);

    const DiskRoom &total() const { return m_total; }

private:
    void enter(const QStringList &folder);

    QStringList m_folder;
    DiskRoom m_total;
};

} // namespace support
