#pragma once

#include "host/engine/targets/TargetState.h"
#include "platform/alerts/IAlertsManager.h"

#include <map>

namespace host {

/// The alerts about vessels: too close an approach, an entry into the guard zone, and the loss of an active one.
/// Each round checks every target and then publishes. One thread.
class TargetAlerts
{
public:
    void setManager(std::weak_ptr<qorvanta::bam::IAlertsManager> manager) { m_manager = std::move(manager); }

    void check(const TargetState &target, const TargetRules &rules);
    /// Raises what this round found anew, and rectifies what it no longer found.
    void publish();

private:
    struct Kind;
    using Alerts = std::map<std::pair<const Kind *, std::string>, QString>;

    void note(const Kind &kind, const TargetState &target);

    std::weak_ptr<qorvanta::bam::IAlertsManager> m_manager;
    Alerts m_found;
    Alerts m_raised;
};

} // namespace host
