#pragma once

#include "host/engine/chart/ChartSnapshot.h"
#include "platform/engine/SencRecords.h"

namespace host {

/// The updates that are kept with a cell, rejected ones too, each with the objects it changes. Nothing when one of
/// the files cannot be read. Blocks; any thread.
std::optional<std::vector<DatasetUpdateInfo>> readUpdateHistory(const ChartSnapshot &charts, const CellRecord &record);

/// The cell as it was after an update; null when it cannot be read. Blocks; any thread.
CellPtr cellAfterUpdate(const ChartSnapshot &charts, const CellRecord &record, int updateNumber);

} // namespace host
