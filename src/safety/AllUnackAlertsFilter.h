#pragma once

#include "platform/alerts/IAlertsManager.h"

namespace qorvanta::bam {

/// Admits the alerts that still need the operator. A caution cannot be acknowledged; it is marked read instead, by
/// `true` as its user data.
class AllUnackAlertsFilter : public IAlertFilter
{
public:
    void setProperty(int, std::any) override {}
    std::any getProperty(int) const override { return {}; }

    bool isAllowed(const AlertPtr &alert) const override
    {
        if (!alert || alert->isClosed())
            return false;
        if (alert->getPriority() == AlertPriority::Caution) {
            const std::any mark = alert->getUserData();
            const bool *isRead = std::any_cast<bool>(&mark);
            return !isRead || !*isRead;
        }
        const AlertState state = alert->getState();
        return state == AlertState::Rectified || state == AlertState::Silenced || state == AlertState::Unacknowledged;
    }
};

} // namespace qorvanta::bam
