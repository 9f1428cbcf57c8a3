#include "targets/ActiveBeaconAlerts.h"

#include "core/AlertHandle.h"
#include "settings/Settings.h"
#include "targets/TargetTexts.h"
#include "targets/Targets.h"

namespace qorvanta::ecs::vessel {

using settings::TargetsSettings;

namespace {

/// The navigational status with which a rescue transmitter says that it is active, not under test.
constexpr int kActiveStatus = 14;

AlertHandle alertOf(int mmsi)
{
    return {"Active" + std::to_string(mmsi), bam::AlertId::Distress};
}

/// The MMSI of a rescue transmitter that sends in earnest; nothing for any other target.
std::optional<int> activeBeacon(const ITarget &target)
{
    const int mmsi = target.attributeOr(TargetAttribute::Mmsi, 0);
    const bool isActive = AisTargetType(target.attributeOr(TargetAttribute::AisType, 0)) == AisTargetType::Sart &&
                          target.attributeOr(TargetAttribute::NavigationalStatus, 0) == kActiveStatus &&
                          !target.attributeOr(TargetAttribute::IsLost, false);
    return isActive && !gui::rescueTransmitterKind(mmsi).isEmpty() ? std::optional(mmsi) : std::nullopt;
}

} // namespace

void ActiveBeaconAlerts::check(const std::vector<ITargetSP> &aisTargets)
{
    // The operator chooses with the same switch whether such transmitters sound at all.
    const bool isWatched = settings::get(TargetsSettings::AIS_SART_ALERT).toBool();
    std::set<int> active, known;
    for (const ITargetSP &target : aisTargets) {
        if (!target)
            continue;
        known.insert(target->attributeOr(TargetAttribute::Mmsi, 0));
        if (const auto mmsi = activeBeacon(*target); mmsi && isWatched)
            active.insert(*mmsi);
    }

    // An alarm that is over stands until it is acknowledged, but only while its transmitter is known: forged
    // transmitters that come and go would otherwise fill the alert list without end.
    std::erase_if(m_rectifiedMmsis, [&](int mmsi) {
        const bool isGone = !isWatched || !known.contains(mmsi);
        if (isGone)
            alertOf(mmsi).remove();
        return isGone || active.contains(mmsi);
    });
    std::erase_if(m_alertedMmsis, [&](int mmsi) {
        if (active.contains(mmsi))
            return false;
        if (isWatched && known.contains(mmsi)) {
            alertOf(mmsi).rectify();
            m_rectifiedMmsis.insert(mmsi);
        } else {
            alertOf(mmsi).remove();
        }
        return true;
    });
    for (const int mmsi : active) {
        if (!m_alertedMmsis.insert(mmsi).second)
            continue;
        const QString kind = gui::rescueTransmitterKind(mmsi);
        const QString text = QStringLiteral("%1 %2 active").arg(kind).arg(mmsi);
        alertOf(mmsi).raise(bam::AlertPriority::Alarm, kind + " active", text,
                            Targets::tr("%1 %2 active").arg(kind).arg(mmsi), 1);
    }
}

} // namespace qorvanta::ecs::vessel
