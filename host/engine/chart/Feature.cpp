/*
 * Tests points against rings and reads the attributes of a feature. The ring tests count how many
 * edges a ray towards the east crosses, and an odd count means inside. The attribute readers all
 * go through find and differ in how they convert the value and in what they give when there is
 * none.
 */
#include "host/engine/chart/Feature.h"

#include <algorithm>

namespace host {

namespace {

/// Whether a ray from the point towards the east crosses the edge from `from` to `to`.
bool crosses(QPointF from, QPointF to, QPointF point)
{
    // With the point as origin, the edge crosses the ray if its ends lie on different sides of y =
    // 0 and it meets that line at a positive x. From (2, -1) to (4, 1) it does so at x = 3. An end
    // at exactly y = 0 counts as below, so a vertex shared by two edges is not counted twice. The
    // test of the sides must come first: it rules out level edges, which would divide by zero.
    const QPointF a = from - point;
    const QPointF b = to - point;
    return (a.y() > 0) != (b.y() > 0) && a.x() - a.y() / (b.y() - a.y()) * (b.x() - a.x()) > 0;
}

} // namespace

bool ringsEnclose(const Rings &rings, QPointF point)
{
    bool inside = false;
    for (const QPolygonF &ring : rings) {
        // Starting with the last vertex as the previous one closes the ring. A point in a hole is
        // toggled by the outer ring and again by the hole, and so ends up outside.
        for (int i = 0, previous = ring.size() - 1; i < ring.size(); previous = i++)
            inside ^= crosses(ring[previous], ring[i], point);
    }
    return inside;
}

bool ringsEncloseAny(const Rings &rings, const QPolygonF &points)
{
    if (points.isEmpty())
        return false;
    double south = points.front().y(), north = south;
    for (const QPointF &point : points) {
        south = std::min(south, point.y());
        north = std::max(north, point.y());
    }
    // An edge wholly north or south of all the points is crossed by none of their rays: most of a large area's.
    std::vector<bool> inside(points.size());
    for (const QPolygonF &ring : rings) {
        for (int i = 0, previous = ring.size() - 1; i < ring.size(); previous = i++) {
            const QPointF from = ring[previous], to = ring[i];
            // The comparisons differ because crosses() counts a vertex level with the point as
            // below. With points from 10 to 12, an edge from 10 down to 9 can be skipped, but one
            // from 12 up to 13 is crossed by the ray of a point at 12.
            if ((from.y() > north && to.y() > north) || (from.y() <= south && to.y() <= south))
                continue;
            for (int k = 0; k < points.size(); ++k)
                inside[k] = inside[k] != crosses(from, to, points[k]);
        }
    }
    return std::ranges::find(inside, true) != inside.end();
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
    // The flag tells a real 0 from a value that does not convert to a number.
    const double result = value ? value->toDouble(&isNumber) : 0;
    return isNumber ? std::optional(result) : std::nullopt;
}

int Feature::integer(AttributeCode code) const
{
    const QVariant *value = find(code);
    if (!value)
        return 0;
    // An empty list gives 0 too, as value(0) is then an invalid QVariant. A result of 0 therefore
    // does not prove that the attribute is missing.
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
    // Falls back to OBJNAM when there is no national name, and to an empty string when there is
    // neither.
    return text(national && has(AttributeCode::NOBJNM) ? AttributeCode::NOBJNM : AttributeCode::OBJNAM);
}

int Feature::listingRank() const
{
    // Relies on the class codes from M_ACCY to C_STAC being one unbroken range.
    const bool isMeta = objectClass >= ObjectClass::M_ACCY && objectClass <= ObjectClass::C_STAC;
    return isMeta || primitive == Primitive::None ? int(Primitive::Area) + 1 : int(primitive);
}

} // namespace host
