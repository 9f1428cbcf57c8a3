#pragma once

#include <QString>

namespace support {

/// Removes a file, a link or a folder with all that it holds, never following a link: a link, wherever it stands in
/// the tree and the path itself included, is removed as a link and what it points to is left alone. True when nothing
/// is left at the path, also when nothing was there. Any thread.
bool removeTree(const QString &path);

} // namespace support
