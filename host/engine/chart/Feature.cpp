#include "host/engine/chart/Feature.h"

namespace host {

bool ringsEnclose(const Rings &rings, QPointF point)
{
    bool inside = false;
    for (const QPolygonF &ring : rings) {
        for (int i = 0, previous = ring.size() - 1; i < ring.size(); previous = i++) {
            const QPointF a = ring[previous] - point;
            const QPointF b = ring[i] - point;
            if ((a.y() > 0) != (b.y() > 0) && a.x() - a.y() / (b.y() - a.y()) * (b.x() - a.x()) > 0)
                inside = !inside;
        }
    }
    return inside;
}

const QVariant *Feature::find(AttributeCode code) const
{
    for (const Attribute &attribute : attributes) {
        if (attribute.code == code)
            return &attribute.value;
    }
    return nullptr;
}

std::optional<double> Feature::number(AttributeCode code) const
{
    const QVariant *value = find(code);
    bool isNumber = false;
    const double result = value ? value->toDouble(&isNumber) : 0;
    return isNumber ? std::optional(result) : std::nullopt;
}

int Feature::integer(AttributeCode code) const
{
    const QVariant *value = find(code);
    if (!value)
        return 0;
    return value->userType() == QMetaType::QVariantList ? value->toList().value(0).toInt() : value->toInt();
}

QString Feature::text(AttributeCode code) const
{
    const QVariant *value = find(code);
    return value ? value->toString() : QString();
}

std::vector<int> Feature::values(AttributeCode code) const
{
    const QVariant *value = find(code);
    if (!value)
        return {};
    if (value->userType() != QMetaType::QVariantList)
        return {value->toInt()};

    std::vector<int> result;
    const QVariantList items = value->toList();
    for (const QVariant &item : items)
        result.push_back(item.toInt());
    return result;
}

bool Feature::hasValue(AttributeCode code, int value) const
{
    return hasAnyValue(code, {value});
}

bool Feature::hasAnyValue(AttributeCode code, std::initializer_list<int> wanted) const
{
    const std::vector<int> present = values(code);
    return std::find_first_of(present.begin(), present.end(), wanted.begin(), wanted.end()) != present.end();
}

QString Feature::name(bool national) const
{
    return text(national && has(AttributeCode::NOBJNM) ? AttributeCode::NOBJNM : AttributeCode::OBJNAM);
}

int Feature::listingRank() const
{
    const bool isMeta = objectClass >= ObjectClass::M_ACCY && objectClass <= ObjectClass::C_STAC;
    return isMeta || primitive == Primitive::None ? int(Primitive::Area) + 1 : int(primitive);
}

} // namespace host
