#pragma once

#include "host/engine/chart/ChartLibrary.h"
#include "platform/engine/SencRecords.h"

namespace host {

/// The ENC update status report: the totals of each dataset and, in the full form, a line for every cell. It sets no
/// text colours, so that it suits both paper and a night display.
UpdateStatusReport composeStatusReport(const std::shared_ptr<const CurrentCharts> &charts, ReportType type,
                                       const QStringList &omittedDataSets);

} // namespace host
