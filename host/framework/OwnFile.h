#pragma once

#include "platform/framework/StoreWrites.h"
#include "platform/support/StoredFile.h"

#include <QString>

namespace host {

/// A file of the host's own: one that cannot be read, or is too large to be, is never written over.
using OwnFile = support::StoredFile;

/// What the operator is told of a file that is kept as it is: the host's log has it too. `consequence` says what the
/// owner does instead.
StoreWrites unreadableReport(DataStore store, const QString &path, const QString &error, const QString &consequence);
/// The same for a file that was read but holds what cannot be used.
StoreWrites damagedReport(DataStore store, const QString &path, const QString &problem, const QString &consequence);

} // namespace host
