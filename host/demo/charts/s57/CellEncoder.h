#pragma once

#include "host/demo/charts/s57/CellBuilder.h"

namespace host::demo {

/// One S-57 file for each issue: the base file, then the updates.
std::vector<CellFile> encodeCell(const CellHeader &header, const std::vector<CellBuilder::Issue> &issues);

} // namespace host::demo
