#pragma once

#include "core/AlertHandle.h"
#include "platform/engine/ITarget.h"
#include "settings/TargetsSettings.h"

#include <vector>

namespace qorvanta::ecs::vessel {

enum class CapacityLevel { Free, NearlyFull, Full };

/// Nearly full from 95 % on. A negative maximum is never reached.
CapacityLevel capacityLevel(quint64 count, int maximum);

/// Tells the operator when a class of AIS targets nears or reaches its maximum. One thread at a time.
class TargetCapacityAlerts
{
public:
    TargetCapacityAlerts();

    void process(const std::vector<ITargetSP> &aisTargets) const;

private:
    class Processor
    {
    public:
        Processor(settings::TargetsSettings::Key setting, const char *text100, const char *text95);

        void process(quint64 count) const;

    private:
        settings::TargetsSettings::Key m_setting;
        const char *m_text100;
        const char *m_text95;
        AlertHandle m_alert100;
        AlertHandle m_alert95;
    };

    const std::vector<std::pair<AisTargetClass, Processor>> m_processors;
};

} // namespace qorvanta::ecs::vessel
