#pragma once

#include "platform/logbook/LogbookExport.h"

#include <QString>

#include <vector>

namespace host::logbook {

/// Copies periods of the logbook at `databasePath` into `directory`, whose parent must exist: as text, one
/// tab-separated file a table, and as one SQLite file. The names carry the time of the export. Any thread.
ExportError exportTables(const QString &databasePath, const ExportHeader &header,
                         const std::vector<ExportCriteria> &criteria, const std::vector<ExportFormat> &formats,
                         const QString &directory);

} // namespace host::logbook
