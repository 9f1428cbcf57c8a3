#include "host/engine/chart/CellInfo.h"

namespace host {

bool CellInfo::covers(QPointF lonLat) const
{
    const auto inRing = [lonLat](const QPolygonF &ring) { return ring.containsPoint(lonLat, Qt::OddEvenFill); };
    const auto inArea = [&](const Rings &rings) { return std::count_if(rings.begin(), rings.end(), inRing) % 2 == 1; };
    return bounds.contains(lonLat) && std::any_of(coverage.begin(), coverage.end(), inArea);
}

} // namespace host
