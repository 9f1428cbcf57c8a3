/*
 * Tests a point against the bounds first, which spares most rings for points far away.
 */
#include "host/engine/chart/CellInfo.h"

namespace host {

bool CellInfo::covers(QPointF lonLat) const
{
    const auto encloses = [lonLat](const Rings &rings) { return ringsEnclose(rings, lonLat); };
    return bounds.contains(lonLat) && std::any_of(coverage.begin(), coverage.end(), encloses);
}

} // namespace host
