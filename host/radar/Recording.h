#pragma once

#include "host/radar/Sweep.h"
#include "host/stores/Sqlite.h"

namespace host::radar {

/// A database of raw sweeps, a row to each. For one thread at a time.
class Recording
{
public:
    /// Starts a new file in the folder, named after the time.
    Recording(const QString &folder, bool isCompressed);

    bool isOpen() const { return m_isOpen; }
    QString path() const { return m_path; }
    QString error() const { return m_database.error(); }
    bool append(const Sweep &sweep, qint64 timeMs);

private:
    const QString m_path;
    const bool m_isCompressed;
    Sqlite m_database;
    bool m_isOpen = false;
};

} // namespace host::radar
