#pragma once

#include <QString>

namespace qorvanta::ecs::settings {

enum class Subdirectories { Keep, Drop };

/// Makes `target` hold exactly the files that lie directly in `source`. The new content is put together beside the
/// target and swapped in whole, so a failure or a kill leaves the target as it was. A link in the target stays, and a
/// file that it names elsewhere takes the source's content, only once the whole has been put together.
bool replaceFiles(const QString &target, const QString &source, Subdirectories targetSubdirectories);

} // namespace qorvanta::ecs::settings
