/*
 * Raises one warning per silent station and remembers its MMSI. check() looks at a single target
 * and only adds alerts; withdrawForgotten() takes them away, after which the same station can be
 * warned of again.
 */
#include "targets/LostTargetAlerts.h"

#include "core/AlertHandle.h"
#include "platform/engine/ITargetManagers.h"
#include "settings/Settings.h"
#include "targets/Targets.h"

namespace qorvanta::ecs::vessel {

using settings::TargetsSettings;

namespace {

AlertHandle alertOf(int mmsi)
{
    return {"Lost" + std::to_string(mmsi), bam::AlertId::LostTarget};
}

// The two kinds of aid to navigation share one switch; types not listed here are never watched.
bool isWatched(AisTargetType type)
{
    switch (type) {
    case AisTargetType::RealAton:
    case AisTargetType::VirtualAton: return settings::get(TargetsSettings::AIS_ATON_ALERT).toBool();
    case AisTargetType::Sart: return settings::get(TargetsSettings::AIS_SART_ALERT).toBool();
    default: return false;
    }
}

} // namespace

void LostTargetAlerts::check(const ITarget &aisTarget)
{
    int mmsi = 0;
    double distanceNm = 0;
    // The chain also fills mmsi and distanceNm, so they may be used only when isDue is true. A
    // station without a known distance raises nothing.
    const bool isDue = aisTarget.attributeOr(TargetAttribute::IsLost, false) &&
                       aisTarget.GetAttributeValueT(TargetAttribute::Mmsi, mmsi) && !m_alertedMmsis.contains(mmsi) &&
                       isWatched(AisTargetType(aisTarget.attributeOr(TargetAttribute::AisType, 0))) &&
                       aisTarget.GetAttributeValueT(TargetAttribute::Distance, distanceNm);
    // Beyond the limit the MMSI is not stored, so a later check can still warn once the distance
    // no longer exceeds it.
    if (!isDue || distanceNm > settings::get(TargetsSettings::AIS_ATON_SART_ALERT_DISTANCE).toDouble())
        return;

    const QString title = QStringLiteral("Lost target");
    const QString station = ' ' + QString::number(mmsi);
    alertOf(mmsi).raise(bam::AlertPriority::Warning, title, title + station, Targets::tr("Lost target") + station, 1);
    m_alertedMmsis.insert(mmsi);
}

void LostTargetAlerts::withdrawForgotten(const ITargetManager &ais)
{
    std::erase_if(m_alertedMmsis, [&](int mmsi) {
        if (ITargetSP known; ais.getTarget(quint64(mmsi), known))
            return false;
        alertOf(mmsi).remove();
        return true;
    });
}

} // namespace qorvanta::ecs::vessel
