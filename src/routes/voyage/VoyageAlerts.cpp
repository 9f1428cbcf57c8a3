/*
 * Compares the voyage's monitoring values with the alerts already held, raising what is newly due
 * and rectifying what is over. An absent WithinLimits or TurnNow ends its step and leaves the
 * alerts as they stand, so a gap in the data does not end an alert. The track alerts live in two
 * permanent handles; turn and event mark handles are kept just while due, and holding one is what
 * prevents a second raise. clearAlerts drops these and then removes voyage alerts from the manager
 * by name.
 */
#include "routes/voyage/VoyageAlerts.h"

#include "core/App.h"
#include "core/Log.h"
#include "core/ecsUtils.h"
#include "routes/voyage/VoyageValue.h"
#include "settings/Settings.h"

#include <algorithm>

namespace qorvanta::ecs::voyage {
namespace {

using bam::AlertPriority;
using settings::EcsSettings;

constexpr int kMsPerSecond = 1000;
constexpr int kSecondsPerMinute = 60;
constexpr int kEventMarkFlag = 1;

QString directionText(double degrees)
{
    return QString::number(ecsUtils::normalizeAngle(degrees), 'f', 1);
}

// Id and priority come from one reading of the setting, so they agree for the life of the returned
// handle even if the setting changes.
AlertHandle raiseTurnAlert(const char *name, const QString &title, const QString &message)
{
    const bool isWarning = settings::get(EcsSettings::ROUTE_ALERT_TIME_TO_TURN_IS_WARNING).toBool();
    AlertHandle alert(name, isWarning ? bam::AlertId::CourseChange : bam::AlertId::LimitCaution);
    alert.raise(isWarning ? AlertPriority::Warning : AlertPriority::Caution, title, title, message);
    return alert;
}

void rectify(std::optional<AlertHandle> &alert)
{
    if (alert)
        alert->rectify();
    // An empty optional is what lets the alert be raised again.
    alert.reset();
}

bool isVoyageAlert(const std::string &name)
{
    // Event mark names end in an id, so their beginning is matched. The last form also needs
    // exactly one underscore: ActiveEvent_7 matches, ActiveEvent_7_2 does not.
    return name == VoyageAlerts::kXTDErrorMnemonic || name == VoyageAlerts::kXTDPredictErrorMnemonic ||
           name == VoyageAlerts::kTurnAlertMnemonic || name == VoyageAlerts::kTwolAlertMnemonic ||
           name.starts_with(VoyageAlerts::kEventMarkMnemonic) ||
           (name.find(VoyageAlerts::kActiveEventMarkMnemonic) != std::string::npos &&
            std::ranges::count(name, '_') == 1);
}

} // namespace

void VoyageAlerts::processXTDErrorAlerts(const IVoyageParameters &parameters) const
{
    const auto isWithin = voyageValue<bool>(&parameters, VoyageAttribute::WithinLimits);
    if (!isWithin)
        return;
    if (!*isWithin) {
        m_xtdAlert.raise(AlertPriority::Alarm, "XTD Limit Err.", "XTD Limit Error", tr("XTD Limit error"));
        // Being outside the limit now supersedes the forecast.
        m_predictedXtdAlert.rectify();
        return;
    }
    m_xtdAlert.rectify();

    const auto staysWithin = voyageValue<bool>(&parameters, VoyageAttribute::PredictedWithinLimits);
    if (!staysWithin)
        return;
    if (*staysWithin) {
        m_predictedXtdAlert.rectify();
    } else if (!m_predictedXtdAlert.isRaised()) {
        // The minutes are fixed when the caution is raised; a changed setting shows once it has
        // been rectified and raised again.
        const int minutes = settings::get(EcsSettings::ROUTE_ALERT_TIME_DEVIATION_ERROR).toInt();
        m_predictedXtdAlert.raise(AlertPriority::Caution, "XTD Limit",
                                  QStringLiteral("XTD Limit: %1 min.").arg(minutes),
                                  tr("XTD Limit error in %1 min.").arg(minutes));
    }
}

// While TurnNow holds, the coming turn is not evaluated, so its notice cannot return beside the
// turn alert.
void VoyageAlerts::processTurningAlerts(const IVoyageParameters &parameters)
{
    const auto isTurnDue = voyageValue<bool>(&parameters, VoyageAttribute::TurnNow);
    if (!isTurnDue)
        return;
    if (!*isTurnDue) {
        rectify(m_turnAlert);
        processComingTurn(parameters);
    } else if (!m_turnAlert) {
        raiseTurnNow(parameters);
    }
}

void VoyageAlerts::raiseTurnNow(const IVoyageParameters &parameters)
{
    // The notice goes even when the direction is absent; m_turnAlert then stays empty and the next
    // call tries again.
    if (m_comingTurnAlert)
        m_comingTurnAlert->remove();
    m_comingTurnAlert.reset();
    if (const auto direction = voyageValue<double>(&parameters, VoyageAttribute::LegDirection)) {
        const QString course = directionText(*direction);
        m_turnAlert = raiseTurnAlert(kTurnAlertMnemonic, QStringLiteral("WOL: %1").arg(course),
                                     tr("Turn on course %1").arg(course));
    }
}

void VoyageAlerts::processComingTurn(const IVoyageParameters &parameters)
{
    const auto timeLeftMs = voyageValue<int>(&parameters, VoyageAttribute::TimeToWheelOverMs);
    const auto active = voyageValue<int>(&parameters, VoyageAttribute::ActiveWaypoint);
    const auto last = voyageValue<int>(&parameters, VoyageAttribute::LastWaypoint);
    if (!timeLeftMs || !active || !last)
        return;
    const int noticeS = settings::get(EcsSettings::ROUTE_ALERT_TIME_TO_TURN).toInt();
    // Whole seconds are compared: with a notice of 180, 180000 ms gives 180 and rectifies, while
    // 179999 ms gives 179 and may raise.
    if (*timeLeftMs / kMsPerSecond >= noticeS)
        return rectify(m_comingTurnAlert);

    const auto direction = voyageValue<double>(&parameters, VoyageAttribute::NextLegDirection);
    // A notice already held keeps the course and minutes it was raised with.
    if (*active == *last || m_comingTurnAlert || !direction)
        return;
    const QString course = directionText(*direction);
    const int minutes = noticeS / kSecondsPerMinute;
    m_comingTurnAlert = raiseTurnAlert(kTwolAlertMnemonic, QStringLiteral("WOL: %1, %2 min").arg(course).arg(minutes),
                                       tr("Turn on course: %1° in %2 min").arg(course).arg(minutes));
}

void VoyageAlerts::processActiveEventMarks(const IVoyageParameters &parameters, const Route &route)
{
    std::vector<std::uint64_t> active;
    if (!app().getAlertsManager() || !parameters.getActiveEventMarks(active))
        return;

    for (const std::uint64_t index : active) {
        const RouteEventMark *mark = findEventMark(route, index);
        if (!mark || m_eventMarkAlerts.contains(index))
            continue;
        const AlertHandle alert(kEventMarkMnemonic + std::to_string(mark->id), bam::AlertId::CourseChange);
        ECS_REQUIRE(alert.key(), "Failed to create voyage event mark alert key", continue);
        const QString description = QString::fromStdWString(mark->description);
        const bool isRaised = alert.raise(AlertPriority::Warning, "Event point", "Event point: " + description,
                                          tr("Event point: %1").arg(description), kEventMarkFlag);
        ECS_REQUIRE(isRaised, "Failed to raise voyage event mark alert", continue);
        // Stored after a successful raise, so a mark that failed is tried again on the next call.
        // The map goes by the mark's place in the route, the alert's name by its id.
        m_eventMarkAlerts.emplace(index, alert);
    }

    // An alert whose mark is no longer active is forgotten too, so that it can be raised anew. An
    // empty list ends them all.
    std::erase_if(m_eventMarkAlerts, [&](const auto &entry) {
        const bool isOver = std::ranges::find(active, entry.first) == active.end();
        if (isOver)
            entry.second.rectify();
        return isOver;
    });
}

const RouteEventMark *VoyageAlerts::findEventMark(const Route &route, std::size_t index)
{
    // With 2, 0 and 3 marks, index 3 becomes 1 after the first waypoint, stays 1 after the second
    // and picks the second mark of the third. The subtraction cannot wrap, since index is at least
    // the size there.
    for (const Waypoint &waypoint : route.waypoints) {
        if (index < waypoint.eventMarks.size())
            return &waypoint.eventMarks[index];
        index -= waypoint.eventMarks.size();
    }
    return nullptr;
}

void VoyageAlerts::clearAlerts()
{
    // Done even without a manager, so that later processing starts afresh. The permanent track
    // handles stay, and their alerts are found by name below.
    m_turnAlert.reset();
    m_comingTurnAlert.reset();
    m_eventMarkAlerts.clear();
    const auto manager = app().getAlertsManager();
    if (!manager)
        return;
    for (const bam::AlertPtr &alert : manager->getAlerts(nullptr)) {
        const bam::AlertKeyPtr key = alert->getKey();
        ECS_REQUIRE(key, "failed to get key", continue);
        if (isVoyageAlert(key->getName()))
            manager->remove(key);
    }
}

} // namespace qorvanta::ecs::voyage
