#pragma once

#include "platform/framework/StoreWrites.h"
#include "platform/support/AtomicFile.h"
#include "platform/support/StoredFile.h"

#include <QString>

#include <functional>

class QObject;

namespace qorvanta::ecs {

/// The outcome of one write of a store's file or other source: an empty error when it succeeded. The operator sees one
/// standing message per store from a failed write until each source that failed has written again. Any thread.
void reportWrite(DataStore store, const QString &source, const QString &error);
/// The same for a file written with support::writeFile; the message names it without its folder. A file that failed
/// and has a `retry` is written again by it as soon as another file of the store has been written.
void reportWrite(DataStore store, const QString &path, const support::WriteResult &written,
                 std::function<void()> retry = {});

/// What the host says in full of one of its sources, such as a file that it cannot read and keeps as it is: the
/// operator sees `problem` until it is reported again with an empty one. GUI thread.
void reportStandalone(const QString &source, const QString &problem);

/// Tells the operator of a file of the module's own that is there but cannot be read, or is too large or damaged: it is
/// kept as it is, and `consequence` says what is done instead until the next start reads it. Nothing is told when
/// `file` was read or is absent. GUI thread.
void reportKeptFile(const QString &path, const support::StoredFile &file, const QString &consequence);

/// Shows, for as long as `owner` lives, what the host reports of its own stores.
void followHostStoreWrites(QObject *owner);

/// Calls `reload`, for as long as `owner` lives, each time the host says that a store of its own can be written again
/// after it could not: a database that another program held at the start, or that could not be opened, may then hold
/// what was never read of it. GUI thread.
void whenStoreWritesAgain(DataStore store, QObject *owner, std::function<void()> reload);

} // namespace qorvanta::ecs
