#pragma once

#include "platform/engine/ITarget.h"

#include <set>
#include <vector>

namespace qorvanta::ecs::vessel {

/// Sounds the alarm for an AIS-SART, a person-overboard beacon or an EPIRB that is heard sending in earnest, until it
/// stops or is lost. One thread at a time.
class ActiveBeaconAlerts
{
public:
    /// Takes all AIS targets at once, also those without a position: one that is no longer among them has stopped.
    void check(const std::vector<ITargetSP> &aisTargets);

private:
    std::set<int> m_alertedMmsis;
    std::set<int> m_rectifiedMmsis; ///< of transmitters that have stopped and are still known
};

} // namespace qorvanta::ecs::vessel
