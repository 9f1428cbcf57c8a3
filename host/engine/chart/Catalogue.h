#pragma once

#include "host/engine/chart/ChartSnapshot.h"
#include "host/stores/Sqlite.h"

#include <QDir>

namespace host {

/// The stored list of datasets and cells. Paths are kept relative to its folder, which may therefore move.
/// For one thread at a time.
class Catalogue
{
public:
    explicit Catalogue(const QString &directory);

    QString error() const { return m_database.error(); }
    void observeWrites(Sqlite::WriteObserver observer) { m_database.observeWrites(std::move(observer)); }
    std::optional<ChartSnapshot::Contents> read();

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
