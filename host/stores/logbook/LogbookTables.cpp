/*
 * Assembles the column and table lists that the SQL is built from, and fits query bounds to signed
 * 64-bit integers.
 */
#include "host/stores/logbook/LogbookTables.h"

#include <algorithm>

namespace host::logbook {

QByteArray TableLayout::columnList() const
{
    return "id, time, time_zone, type, " + columns.join(", ");
}

const std::vector<TableLayout> &allTables()
{
    static const std::vector<TableLayout> tables{
        layoutOf<LogRecordTrack>(),
        layoutOf<LogRecordAlarm>(),
        layoutOf<LogRecordOperationalMark>(),
        layoutOf<LogRecordSettings>(),
        layoutOf<LogRecordEnc>(),
        layoutOf<LogRecordEncInstall>(),
        layoutOf<LogRecordManualObservation>(),
        layoutOf<LogRecordRawSensorData>(),
    };
    return tables;
}

Period::Period(std::uint64_t first, std::uint64_t second)
{
    // SQLite's integers are signed. Without this cap an upper bound of UINT64_MAX would turn into
    // -1 and match no time.
    constexpr std::uint64_t kLatest = std::numeric_limits<qint64>::max();
    from = qint64(std::min({first, second, kLatest}));
    to = qint64(std::min(std::max(first, second), kLatest));
}

} // namespace host::logbook
