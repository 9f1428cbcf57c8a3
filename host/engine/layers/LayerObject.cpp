/*
 * Answers the chart-object queries from members filled at construction, returning false with the
 * output untouched where the attribute or the target is absent.
 */
#include "host/engine/layers/LayerObject.h"

namespace host {

LayerObject::LayerObject(SourceKind kind, FeatureClassCodeEnum classCode, const QGeoCoordinate &position,
                         Attributes attributes, std::shared_ptr<ITarget> target)
    : m_kind(kind),
      m_classCode(classCode),
      m_position(position),
      m_attributes(std::move(attributes)),
      m_target(std::move(target))
{}

bool LayerObject::getClassCode(FeatureClassCodeEnum &code) const
{
    code = m_classCode;
    return true;
}

bool LayerObject::getSourceKind(SourceKind &kind) const
{
    kind = m_kind;
    return true;
}

bool LayerObject::getAttributeValue(FeatureAttributeCodeEnum code, QVariant &value) const
{
    if (!m_attributes.contains(code))
        return false;
    value = m_attributes[code];
    return true;
}

bool LayerObject::getGeometry(std::vector<QGeoCoordinate> &points) const
{
    points = {m_position};
    return true;
}

bool LayerObject::getTarget(std::shared_ptr<ITarget> &target) const
{
    if (!m_target)
        return false;
    target = m_target;
    return true;
}

bool LayerObject::isEqual(const std::shared_ptr<IChartObject> &other) const
{
    const auto *item = dynamic_cast<const LayerObject *>(other.get());
    // The cast gives null for a null pointer as well as for another class, so both compare
    // unequal. Position and source kind do not count, so an item that has moved still equals its
    // earlier pick; targets compare by pointer.
    return item && item->m_classCode == m_classCode && item->m_attributes == m_attributes && item->m_target == m_target;
}

} // namespace host
