#pragma once

#include "platform/framework/StoreWrites.h"

#include <QByteArray>
#include <QString>

namespace host {

/// A file of the host's own, read whole. One that is there but cannot be read (no permission, an I/O error, a folder
/// in its place) is never written over, so that a slip of permissions costs nothing: its owner works without it, the
/// operator is told, and the next start reads it once it can be read again. Any thread.
struct OwnFile {
    /// Empty for a file that is absent or cannot be read.
    QByteArray content;
    /// Why a file that is there cannot be read; empty when it was read or is absent.
    QString error;

    static OwnFile read(const QString &path);
    bool isUnreadable() const { return !error.isEmpty(); }
};

/// What the operator is told of a file that is kept as it is: the host's log has it too. `consequence` says what the
/// owner does instead.
StoreWrites unreadableReport(DataStore store, const QString &path, const QString &error, const QString &consequence);
/// The same for a file that was read but holds what cannot be used.
StoreWrites damagedReport(DataStore store, const QString &path, const QString &problem, const QString &consequence);

} // namespace host
