/*
 * Answers questions about a station from its shared record, which UswTarget holds only weakly.
 * Each getter first locks the weak pointer; success keeps the record alive for the call, and
 * failure makes it return false with the output untouched. The values are then read from a copy
 * that info() takes under the record's mutex.
 */
#include "targets/UswTarget.h"

#include "core/App.h"
#include "targets/Targets.h"

namespace qorvanta::ecs {

UswTargetInfo UswStation::info() const
{
    const std::lock_guard lock(m_mutex);
    return m_info;
}

void UswStation::setInfo(const UswTargetInfo &info)
{
    const std::lock_guard lock(m_mutex);
    m_info = info;
}

bool UswTarget::getId(quint64 &id) const
{
    const auto record = station();
    if (record)
        id = record->info().mmsi;
    return record != nullptr;
}

bool UswTarget::getPosition(QGeoCoordinate &position) const
{
    const auto record = station();
    if (record)
        position = record->info().position;
    return record != nullptr;
}

// True means that the station still exists and the attribute is supported, not that the value is
// known: an unreported course gives true with NaN.
bool UswTarget::getAttributeValue(TargetAttribute id, QVariant &value) const
{
    const auto record = station();
    if (!record)
        return false;
    // The copy ends the lock here, so the selection check below runs without holding the record's
    // mutex.
    const UswTargetInfo info = record->info();
    switch (id) {
    case TargetAttribute::Cog: value = info.cog; return true;
    case TargetAttribute::Sog: value = info.sog; return true;
    case TargetAttribute::UpdateTime: value = quint64(info.time); return true;
    case TargetAttribute::Bearing: value = info.brg; return true;
    case TargetAttribute::Distance: value = info.dist; return true;
    case TargetAttribute::Mmsi: value = info.mmsi; return true;
    case TargetAttribute::DistressCode: value = info.distCode; return true;
    case TargetAttribute::IsSelected:
        value = app().GetTargets() && isEqual(app().GetTargets()->getSelectedTarget());
        return true;
    default: return false;
    }
}

QString UswTarget::getSourceName() const
{
    return QObject::tr("DSC");
}

} // namespace qorvanta::ecs
