/*
 * Sorts the objects picked from the chart into kinds and reads their labels, indexes and positions
 * for the tools. Filtering, searching and labelling all rest on pickedKind(), so a new kind needs
 * a rule in kKindRules and, to be offered and named, a place in isSelectable() and menuLabel(). No
 * state is kept, and data that cannot be read gives an empty result or a general label.
 */
#include "chart/states/PickedObjects.h"

#include "chart/states/ViewingState.h"
#include "platform/engine/ITarget.h"

#include <algorithm>

namespace qorvanta::ecs::gui {

namespace {

using Class = FeatureClassCodeEnum;
using Attribute = FeatureAttributeCodeEnum;

// Maps one source and an inclusive range of class codes to a kind; a rule for a single class
// repeats it as first and last.
struct KindRule {
    SourceKind source;
    Class firstClass;
    Class lastClass;
    PickedKind kind;
};

// Source and class must both match: a UserMarker class from the Mariner source fits no rule and
// ends as Other.
constexpr KindRule kKindRules[] = {
    {SourceKind::CustomLayer, Class::FirstAlert, Class::LastAlert, PickedKind::Alert},
    {SourceKind::CustomLayer, Class::PointOfInterest, Class::PointOfInterest, PickedKind::PointOfInterest},
    {SourceKind::CustomLayer, Class::UserMarker, Class::UserMarker, PickedKind::UserMarker},
    {SourceKind::Mariner, Class::EventMark, Class::EventMark, PickedKind::EventMark},
    {SourceKind::Mariner, Class::TrackPoint, Class::TrackPoint, PickedKind::TrackPoint},
    {SourceKind::GeometryEdit, Class::GeometryVertex, Class::GeometryVertex, PickedKind::Vertex},
};

bool isSelectable(const IChartObject &object, PickedKind kind)
{
    QVariant index;
    // A track point can be selected only if it carries an item index; the value itself does not
    // matter here.
    if (kind == PickedKind::TrackPoint)
        return object.getAttributeValue(Attribute::ItemIndex, index);
    return kind == PickedKind::Target || kind == PickedKind::Alert || kind == PickedKind::PointOfInterest ||
           kind == PickedKind::EventMark;
}

template <class Number>
QString numbered(const QString &label, bool hasNumber, Number number)
{
    // The number is ignored without the flag: label Event with number 7 gives "Event 7" or just
    // "Event".
    return hasNumber ? label + ' ' + QString::number(number) : label;
}

QString targetLabel(const IChartObject &object)
{
    std::shared_ptr<ITarget> target;
    if (!object.getTarget(target) || !target)
        return ViewingState::tr("Unknown");

    if (target->getType() == TargetType::Arpa) {
        QVariant number;
        // convert() changes the variant in place and reports failure, so the flag is true only if
        // toInt() below has a real number to return.
        const bool hasNumber =
            target->getAttributeValue(TargetAttribute::ArpaNumber, number) && number.convert(QMetaType::Int);
        return numbered(ViewingState::tr("ARPA target"), hasNumber, number.toInt());
    }
    quint64 id = 0;
    const bool hasId = target->getId(id);
    if (target->getType() == TargetType::Usw)
        return numbered(ViewingState::tr("USW target"), hasId, id);
    if (target->getType() == TargetType::Ais)
        return numbered(ViewingState::tr("AIS target"), hasId, id);
    return ViewingState::tr("Unknown");
}

/// The number stands in for a missing name.
QString markLabel(const IChartObject &object, const QString &label, Attribute nameCode, Attribute numberCode)
{
    QString name;
    // The result may be ignored, since a name that cannot be read stays empty and so lets the
    // number take its place.
    object.getAttributeValueT(nameCode, name);
    qint64 number = 0;
    // The number is not even read when there is a name: a mark called Reef with number 4 is
    // labelled by Reef alone.
    const bool hasNumber = name.isEmpty() && object.getAttributeValueT(numberCode, number);
    return numbered(label, hasNumber, number) + ' ' + name;
}

} // namespace

std::optional<PickedKind> pickedKind(const IChartObject &object)
{
    SourceKind source{};
    Class code{};
    // No value means that the object could not be read, unlike Other, which is a readable object
    // without a rule.
    if (!object.getSourceKind(source) || !object.getClassCode(code))
        return std::nullopt;
    // Tested before the table, so a target is a target whatever its source.
    if (code == Class::Target)
        return PickedKind::Target;
    for (const KindRule &rule : kKindRules) {
        if (rule.source == source && rule.firstClass <= code && code <= rule.lastClass)
            return rule.kind;
    }
    return PickedKind::Other;
}

ChartObjectList selectableObjects(const ChartObjectList &objects)
{
    ChartObjectList selectable;
    for (const ChartObjectPtr &object : objects) {
        const std::optional<PickedKind> kind = pickedKind(*object);
        // One unreadable object empties the whole result, including the objects already accepted.
        if (!kind)
            return {};
        if (isSelectable(*object, *kind))
            selectable.push_back(object);
    }
    return selectable;
}

ChartObjectPtr firstOfKind(const ChartObjectList &objects, PickedKind kind)
{
    // An empty optional never equals a kind, so unreadable objects are passed over here and do not
    // end the search.
    const auto found =
        std::ranges::find_if(objects, [kind](const auto &object) { return pickedKind(*object) == kind; });
    return found == objects.end() ? nullptr : *found;
}

QString menuLabel(const IChartObject &object)
{
    // An unreadable object is treated as Other and gets the Unknown label.
    switch (pickedKind(object).value_or(PickedKind::Other)) {
    case PickedKind::Target: return targetLabel(object);
    case PickedKind::Alert: return ViewingState::tr("Alert");
    case PickedKind::PointOfInterest:
        return markLabel(object, ViewingState::tr("POI"), Attribute::MarkName, Attribute::MarkNumber);
    case PickedKind::EventMark:
        return markLabel(object, ViewingState::tr("Event"), Attribute::OBJNAM, Attribute::EventNumber);
    case PickedKind::TrackPoint: {
        const std::optional<unsigned> index = itemIndex(object);
        // The 0 only fills the argument; without an index the label has no number.
        return numbered(ViewingState::tr("Track point"), index.has_value(), index.value_or(0));
    }
    default: return ViewingState::tr("Unknown");
    }
}

std::optional<unsigned> itemIndex(const IChartObject &object)
{
    QVariantList list;
    // The attribute holds a list, of which only the first entry counts; a missing or empty list
    // gives no index.
    if (!object.getAttributeValueT(Attribute::ItemIndex, list) || list.isEmpty())
        return std::nullopt;
    return list.first().toUInt();
}

QGeoCoordinate positionOf(const ChartObjectPtr &object)
{
    std::vector<QGeoCoordinate> points;
    // A null object or one without points gives a default coordinate, which is invalid, so callers
    // can test isValid() instead of handling null.
    return object && object->getGeometry(points) && !points.empty() ? points.front() : QGeoCoordinate();
}

bool isArpaTarget(const IChartObject &object)
{
    Class code{};
    std::shared_ptr<ITarget> target;
    // The order matters: the target is dereferenced only after the class, the lookup and the
    // pointer have been checked.
    return object.getClassCode(code) && code == Class::Target && object.getTarget(target) && target &&
           target->getType() == TargetType::Arpa;
}

} // namespace qorvanta::ecs::gui
