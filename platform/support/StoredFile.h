#pragma once

#include <QByteArray>
#include <QString>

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

} // namespace support
