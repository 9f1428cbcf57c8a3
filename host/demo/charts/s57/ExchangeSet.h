#pragma once

#include "host/demo/charts/s57/CellBuilder.h"

namespace host::demo {

/// Writes each cell into a folder of its name under `encRoot`, and the catalogue that lists
/// their files with checksums. Throws on failure.
void writeExchangeSet(const std::filesystem::path &encRoot, const std::vector<CellBuilder> &cells);

} // namespace host::demo
