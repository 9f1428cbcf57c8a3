#pragma once

#include "platform/backup/IDataSnapshot.h"
#include "platform/support/DiskUse.h"

#include <QStringList>

#include <stop_token>

/// The file format of a backup: a gzipped tar of regular files, and as its last entry a checksum over all of them.
/// Both functions block, and give an empty text on success or else the reason for the operator. Any thread.
namespace qorvanta::backup {

/// A failure leaves no file.
QString writeArchive(const QString &path, const std::vector<Folder> &folders, const std::stop_token &stop);

/// Unpacks into `target`, and refuses an archive that is damaged, holds anything outside the named folders, or would
/// take more than the room, in bytes or in entries of the disk. That is known before anything is written. After a
/// failure `target` may hold a part of it.
QString unpackArchive(const QString &path, const QStringList &folderNames, const QString &target,
                      const support::DiskRoom &room, const std::stop_token &stop);

} // namespace qorvanta::backup
