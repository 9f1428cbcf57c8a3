/*
 * Takes a snapshot of a target for one table row and hands it out by role. The constructor reads
 * the attributes once and value() answers from these copies, so a changed attribute shows only in
 * a newly built row. The source name and the type are exceptions: value() asks the target itself.
 */
#include "targets/TargetRow.h"

#include "core/ecsUtils.h"
#include "platform/support/FileNames.h"
#include "targets/TargetTexts.h"
#include "targets/TargetsTableModel.h"

namespace qorvanta::ecs::gui {

namespace {

using A = TargetAttribute;

template <class T>
QVariant read(const ITarget &target, A attribute)
{
    // An invalid QVariant marks an attribute that is not given and keeps it distinct from zero.
    T value{};
    return target.GetAttributeValueT(attribute, value) ? QVariant(value) : QVariant();
}

} // namespace

TargetRow::TargetRow(ITargetSP source, int index) : target(std::move(source)), index(index)
{
    // source has been moved from by now, so the body must use target, which may not be null.
    const bool isAis = target->getType() == TargetType::Ais;
    const bool isArpa = target->getType() == TargetType::Arpa;
    // A radar's target label is free text from a sentence.
    if (const QVariant label = read<QString>(*target, A::Name); label.isValid())
        name = support::shownNameOf(label.toString());
    callSign = isAis ? read<QString>(*target, A::CallSign) : QVariant();
    distance = read<double>(*target, A::Distance);
    bearing = read<double>(*target, A::Bearing);
    cog = read<double>(*target, A::Cog);
    sog = read<double>(*target, A::Sog);
    heading = read<double>(*target, A::Heading);
    // Radar targets are numbered by ArpaNumber, all others by MMSI.
    number = read<uint>(*target, isArpa ? A::ArpaNumber : A::Mmsi);
    cpaNm = target->attributeOr(isArpa ? A::ArpaCpa : A::AisCpa, qQNaN());
    tcpaMinutes = target->attributeOr(isArpa ? A::ArpaTcpa : A::AisTcpa, qQNaN());
    hasUnreadMessage = isAis && target->attributeOr(A::HasUnreadMessage, false);
    hasPosition = target->getPosition(position);
}

QHash<int, QByteArray> TargetRow::roleNames()
{
    QHash<int, QByteArray> names;
    // Names get consecutive numbers from NameRole on, by their place in the list, so the list must
    // follow the order of the roles; a name put in the middle shifts all later ones.
    for (int role = NameRole;
         const char *name : {"NameRole", "CallSignRole", "DistRole", "BrgRole", "CpaRole", "TcpaRole", "TcpaDoubleRole",
                             "CogRole", "SogRole", "HdgRole", "LatRole", "LonRole", "SourceRole", "IndexRole",
                             "HasDetailedInfoRole", "NumberRole", "HasUnreadMessageRole"}) {
        names.insert(role++, name);
    }
    return names;
}

QVariant TargetRow::value(int role) const
{
    // NaN, the mark of a missing TCPA, is not below 0 and so does not count as passed. With a TCPA
    // of -5, CpaRole gives -1 and TcpaRole "---", while TcpaDoubleRole still gives -5.
    const bool isPassed = tcpaMinutes < 0;
    switch (role) {
    case NameRole: return name;
    case CallSignRole: return callSign;
    case DistRole: return distance;
    case BrgRole: return bearing;
    case CpaRole: return isPassed ? QVariant(-1) : QVariant(cpaNm);
    case TcpaRole: return isPassed ? QStringLiteral("---") : tcpaText(tcpaMinutes);
    case TcpaDoubleRole: return tcpaMinutes;
    case CogRole: return cog;
    case SogRole: return sog;
    case HdgRole: return heading;
    case LatRole: return hasPosition ? ecsUtils::latToStr(position.latitude()) : QVariant();
    case LonRole: return hasPosition ? ecsUtils::lonToStr(position.longitude()) : QVariant();
    case SourceRole: return target->getSourceName();
    case IndexRole: return index;
    case HasDetailedInfoRole: return target->getType() != TargetType::Usw;
    case NumberRole: return number.isValid() ? number.toString() : TargetsTableModel::tr("N/D");
    case HasUnreadMessageRole: return hasUnreadMessage;
    default: return {};
    }
}

} // namespace qorvanta::ecs::gui
