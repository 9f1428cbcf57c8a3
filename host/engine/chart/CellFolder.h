#pragma once

#include "host/engine/chart/CellReader.h"

namespace host {

/// A cell as it was found outside the library.
struct FoundCell {
    QString basePath;
    QStringList updatePaths; ///< wherever they lie; an exchange set may give each its own folder
};

/// The cells under a folder, or the one whose base file is given.
std::vector<FoundCell> findCells(const QString &path);

/// Tells, without reading them, whether files are the ones that were seen before.
QString fingerprintOf(const QString &basePath, QStringList updatePaths);

/// The text and picture files that a cell's features name and that lie in one of the folders.
QStringList referencedFiles(const Cell &cell, const QStringList &folders);

} // namespace host
