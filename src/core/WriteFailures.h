#pragma once

#include "platform/framework/StoreWrites.h"
#include "platform/support/AtomicFile.h"

#include <QString>

namespace qorvanta::ecs {

/// The outcome of one write of a store's file or other source: an empty error when it succeeded. The operator sees one
/// standing message per store from a failed write until each source that failed has written again. Any thread.
void reportWrite(DataStore store, const QString &source, const QString &error);
/// The same for a file written with support::writeFile; the message names it without its folder.
void reportWrite(DataStore store, const QString &path, const support::WriteResult &written);

} // namespace qorvanta::ecs
