#pragma once

#include "host/engine/chart/CellReader.h"

namespace host {

/// Has GDAL assemble a cell from the bytes of its base file and then of each update. The files never touch the disk.
/// `info` holds what the caller knows of name, edition and updates. Any thread.
CellReading assembleCell(CellInfo info, const std::vector<QByteArray> &files);

} // namespace host
