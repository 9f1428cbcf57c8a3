#pragma once

#include "core/AlertHandle.h"
#include "platform/routes/IVoyageParameters.h"
#include "platform/routes/Route.h"

#include <QCoreApplication>

#include <map>
#include <optional>

namespace qorvanta::ecs::voyage {

/// Turns each second's monitoring values into alerts: off the track, a turn to make, an event mark ahead. GUI thread.
class VoyageAlerts
{
    Q_DECLARE_TR_FUNCTIONS(qorvanta::ecs::voyage::VoyageProcessor)

public:
    static constexpr const char *kXTDErrorMnemonic = "XTDError";
    static constexpr const char *kXTDPredictErrorMnemonic = "XTDPredictError";
    static constexpr const char *kTurnAlertMnemonic = "TurnCourse";
    static constexpr const char *kTwolAlertMnemonic = "TwolIn";
    /// Followed by the mark's id.
    static constexpr const char *kEventMarkMnemonic = "ActiveVoyageEvent_";
    /// Never raised here, but cleared with the rest.
    static constexpr const char *kActiveEventMarkMnemonic = "ActiveEvent_";

    void processXTDErrorAlerts(const IVoyageParameters &parameters) const;
    void processTurningAlerts(const IVoyageParameters &parameters);
    void processActiveEventMarks(const IVoyageParameters &parameters, const Route &route);
    /// Removes every voyage alert from the alert manager, whoever raised it.
    void clearAlerts();

    /// Marks are counted from 0 through the whole route; null beyond the last.
    static const RouteEventMark *findEventMark(const Route &route, std::size_t index);

private:
    void raiseTurnNow(const IVoyageParameters &parameters);
    void processComingTurn(const IVoyageParameters &parameters);

    const AlertHandle m_xtdAlert{kXTDErrorMnemonic, bam::AlertId::LimitAlarm};
    const AlertHandle m_predictedXtdAlert{kXTDPredictErrorMnemonic, bam::AlertId::LimitCaution};
    // Held while raised, since their id follows a setting.
    std::optional<AlertHandle> m_turnAlert;
    std::optional<AlertHandle> m_comingTurnAlert;
    std::map<std::uint64_t, AlertHandle> m_eventMarkAlerts;
};

} // namespace qorvanta::ecs::voyage
