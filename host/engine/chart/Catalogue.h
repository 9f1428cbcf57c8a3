#pragma once

#include "host/engine/chart/ChartSnapshot.h"
#include "host/stores/Sqlite.h"

#include <QDir>

namespace host {

/// The folder of the catalogue's folder that holds the cells, each in a folder of its own.
inline const QString kCellsFolderName = QStringLiteral("cells");
inline const QString kCatalogueFileName = QStringLiteral("catalogue.db");

/// Whether a path, relative to the catalogue's folder, names a file in a folder of its own in the folder of cells, as
/// an installation stores it. Any thread.
bool isStoredCellPath(const QString &relativePath);

/// The stored list of datasets and cells. Paths are kept relative to its folder, which may therefore move.
/// For one thread at a time.
class Catalogue
{
public:
    explicit Catalogue(const QString &directory);

    QString error() const { return m_database.error(); }
    /// Opened, and with its tables. Any thread.
    bool isOpen() const { return m_database.isOpen(); }
    void observeWrites(Sqlite::WriteObserver observer) { m_database.observeWrites(std::move(observer)); }
    /// A cell that was left out: its stored path, and the row told for the operator.
    struct Refusal {
        QString path;
        QString text;
    };
    /// A cell whose stored path leads anywhere but into a folder of its own in the folder of cells (a restored backup
    /// can hold anything) is left out, never followed, and taken from the catalogue; `refused` tells of each.
    std::optional<ChartSnapshot::Contents> read(std::vector<Refusal> *refused = nullptr);

    bool transaction(const std::function<bool()> &work) { return m_database.transaction(work); }
    bool addDataSet(const QString &name);
    /// With its cells.
    bool removeDataSet(const QString &name);
    /// Gives a record without an id a new one.
    bool store(CellRecord &record);
    bool removeCell(qint64 id);

private:
    QDir m_directory;
    Sqlite m_database;
};

} // namespace host
