#pragma once

#include "host/engine/chart/CellReader.h"

#include <QMap>

namespace host {

/// A cell as it was found outside the library.
struct FoundCell {
    QString basePath;
    QStringList updatePaths; ///< wherever they lie; an exchange set may give each its own folder
    /// The CRC-32 that the catalogue of the exchange set states for each file, by path.
    QMap<QString, quint32> checksums = {};
};

/// The cells under a folder, or the one whose base file is given.
std::vector<FoundCell> findCells(const QString &path);

/// Why one of the cell's files is not the one that its catalogue lists, or nothing. Reads the files.
QString damageOf(const FoundCell &cell);

/// A file that the catalogue of an exchange set lists.
struct CatalogueEntry {
    QString path; ///< relative to the catalogue's folder, with '/'
    std::optional<quint32> checksum;
};

/// The entries of an exchange set's catalogue (CATALOG.031); nothing when it is damaged.
std::optional<std::vector<CatalogueEntry>> readExchangeCatalogue(const QString &path);

/// Tells, without reading them, whether files are the ones that were seen before.
QString fingerprintOf(const QString &basePath, QStringList updatePaths);

struct ReferencedFiles {
    QStringList found;   ///< paths
    QStringList missing; ///< names that are in none of the folders
};

/// The text and picture files that a cell's features name, looked for in the folders.
ReferencedFiles referencedFiles(const Cell &cell, const QStringList &folders);

} // namespace host
