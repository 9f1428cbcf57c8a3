#include "host/engine/chart/ChartObject.h"

namespace host {

ChartObject::ChartObject(FeatureRef ref) : m_ref(std::move(ref)) {}

bool ChartObject::getClassCode(FeatureClassCodeEnum &code) const
{
    code = m_ref->objectClass;
    return true;
}

bool ChartObject::getSourceKind(SourceKind &kind) const
{
    kind = SourceKind::Chart;
    return true;
}

bool ChartObject::getAttributeValue(FeatureAttributeCodeEnum code, QVariant &value) const
{
    const QVariant *found = m_ref->find(code);
    if (!found)
        return false;
    // A list of one is given as that number, so that it converts to an integer.
    const QVariantList list = found->toList();
    value = list.size() == 1 ? list.front() : *found;
    return true;
}

bool ChartObject::getGeometry(std::vector<QGeoCoordinate> &points) const
{
    const std::vector<QPolygonF> &parts = m_ref->parts;
    if (parts.empty())
        return false;

    const auto shorter = [](const QPolygonF &a, const QPolygonF &b) { return a.size() < b.size(); };
    const bool isLine = m_ref->primitive == Primitive::Line;
    points.clear();
    for (const QPointF &point : isLine ? *std::max_element(parts.begin(), parts.end(), shorter) : parts.front())
        points.emplace_back(point.y(), point.x());
    return true;
}

int ChartObject::getOrderKey() const
{
    return m_ref->listingRank();
}

bool ChartObject::isEqual(const std::shared_ptr<IChartObject> &other) const
{
    const auto *charted = dynamic_cast<const ChartObject *>(other.get());
    if (!charted)
        return false;
    // The cell may have been read anew in between. The soundings of one record differ by position.
    const FeatureRef &theirs = charted->m_ref;
    return m_ref->recordId == theirs->recordId && m_ref->bounds == theirs->bounds &&
           m_ref.cell->info().name == theirs.cell->info().name;
}

} // namespace host
