#pragma once

#include <set>

class ITarget;
class ITargetManager;

namespace qorvanta::ecs::vessel {

/// Tells the operator of a nearby AIS aid to navigation or rescue transmitter that has fallen silent. One thread at a
/// time.
class LostTargetAlerts
{
public:
    void check(const ITarget &aisTarget);
    /// An alert stays for as long as the engine knows its station, even if that speaks again.
    void withdrawForgotten(const ITargetManager &ais);

private:
    std::set<int> m_alertedMmsis;
};

} // namespace qorvanta::ecs::vessel
