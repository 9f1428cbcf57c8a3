#pragma once

#include "platform/framework/StoreWrites.h"
#include "platform/support/AtomicFile.h"

#include <QString>

namespace qorvanta::ecs {

/// The outcome of one write of a store's files: an empty error when it succeeded. The operator sees one standing
/// message per store from a failed write to the next one that succeeds. Any thread.
void reportWrite(DataStore store, const QString &error);
/// The same for a file written with support::writeFile; the message names it without its folder.
void reportWrite(DataStore store, const QString &path, const support::WriteResult &written);

} // namespace qorvanta::ecs
