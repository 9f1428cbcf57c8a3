#pragma once

#include "platform/support/AtomicFile.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace support {

/// Larger than any file that the program keeps for itself, by far; a larger one was brought from outside or damaged.
inline constexpr qint64 kLargestStoredFileBytes = 16 << 20;

/// A file that the program both reads and writes, read whole. One that is there but cannot be read (no permission, an
/// I/O error, a folder in its place) or is larger than its bound is never to be written over, so that a slip of
/// permissions or a stray file costs nothing: its owner works without it, the operator is told, and the next start
/// reads it once it can be read again. The size is checked before a byte is read. Any thread.
struct StoredFile {
    /// Empty for a file that is absent or cannot be read.
    QByteArray content;
    /// Why a file that is there cannot be read; empty when it was read or is absent.
    QString error;
    /// Only when the system says so: a folder that may not be searched hides a file that may well be there.
    bool isAbsent = false;
    /// Only from readJson: the file was read, but holds text that is no JSON document. Its readers name that apart
    /// from a file that could not be read at all.
    bool isDamaged = false;

    static StoredFile read(const QString &path, qint64 largestBytes = kLargestStoredFileBytes);
    /// The same for a file of JSON: one that holds text but no JSON document is damaged, and kept like one that cannot
    /// be read, since a mended copy may yet be put back.
    static StoredFile readJson(const QString &path, qint64 largestBytes = kLargestStoredFileBytes);
    bool isUnreadable() const { return !error.isEmpty(); }
};

/// Whether a folder on the way to `path` is a link to what is not there, such as a folder on a medium not mounted yet:
/// a file missing there may well be there once it is mounted, and is never to be made in its place. Any thread.
bool liesBehindALinkToNothing(const QString &path);

/// Replaces a file that the program both reads and writes, as writeFile does. Where the operator has put a link in its
/// place, to keep the file elsewhere, the link stays, and the file that it names is replaced in that file's own folder.
/// A link to what is not there, or to what is no plain file, is never written through: the write fails and the link is
/// kept. Any thread.
WriteResult writeStoredFile(const QString &path, const QByteArray &content, FileAccess access = FileAccess::Everyone);
WriteResult writeStoredFile(const QString &path, const std::function<bool(QFileDevice &)> &write,
                            FileAccess access = FileAccess::Everyone);
/// The same for a copy of another file or resource.
WriteResult copyToStoredFile(const QString &from, const QString &to);
/// The same, written beside the file that takes it, but put in its place only by `pending.putInPlace()`.
WriteResult prepareStoredFile(const QString &path, const QByteArray &content, PendingFile &pending);

/// Keeps the content of a damaged stored file whole, beside the file that a link at `path` names or else beside `path`,
/// under its name followed by ".damaged-" and the time, so that a new file can take its place and nothing of the old
/// one is lost. The path of the copy; the reason in `error` and an empty path where none could be kept. Any thread.
QString keepDamaged(const QString &path, const QByteArray &content, QString &error);
/// Whether the file name is one that keepDamaged gave: such a file is the operator's to look at, and no file of the
/// program's.
bool isKeptDamaged(const QString &fileName);

} // namespace support
