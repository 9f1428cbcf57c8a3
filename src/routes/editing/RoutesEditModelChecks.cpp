// What is calculated from the edited route: distance, schedule, cross-track limits and the route check.

#include "routes/editing/RoutesEditModel.h"

#include "core/Log.h"
#include "core/ecsUtils.h"
#include "platform/support/Notify.h"
#include "routes/Routes.h"
#include "settings/Settings.h"

#include <algorithm>

namespace qorvanta::ecs::gui {

// Works on a copy of the route taken after the waypoints are renumbered, so later edits do not
// disturb the job. If two edits start calculations 1 and 2, the result of 1 finds m_calculation at
// 2 and is dropped.
void RoutesEditModel::calculateEditableRoute()
{
    ECS_REQUIRE(m_route, "route is nullptr", return);
    for (int id = 0; Waypoint & waypoint : m_route->waypoints)
        waypoint.id = id++;

    startBusy();
    m_jobs.run([route = *m_route] { return std::pair(routeLengthNm(route), calculateSchedule(route)); },
               [this, calculation = ++m_calculation](auto distanceAndSchedule) {
                   if (calculation == m_calculation) {
                       setFullDistance(distanceAndSchedule.first);
                       m_schedule = std::move(distanceAndSchedule.second);
                       notifyAllRows({StayTimeRole, EtaRole, EtdRole});
                   }
                   // Outside the test, because an outdated result must still balance its own
                   // startBusy.
                   finishBusy();
               });
}

void RoutesEditModel::setFullDistance(double distanceNm)
{
    support::setAndNotify(this, m_fullDistanceNm, distanceNm, &RoutesEditModel::fullDistanceChanged);
}

// Rows are those of the last accepted calculation; 0 means that it has no entry for this row, as
// before the first result arrives.
qint64 RoutesEditModel::getEtaSeconds(int index) const
{
    const WaypointSchedule *times = elementAt(m_schedule, index);
    return times ? times->eta : 0;
}

// The job and its callback share one snapshot. Limits are applied if waypoints and check settings
// still equal it; after a change in the meantime they would belong to another route.
void RoutesEditModel::calculateXTD()
{
    ECS_REQUIRE(m_route, "route is nullptr", return);
    const auto basis = std::make_shared<const Route>(*m_route);
    startBusy();
    m_jobs.run([basis] { return calculateCrossTrackLimits(*basis); },
               [this, basis](const CrossTrackLimits &limits) {
                   if (m_route && m_route->waypoints == basis->waypoints &&
                       m_route->checkSettings == basis->checkSettings)
                       applyLimits(limits);
                   finishBusy();
               });
}

// Legs without a limit keep their deviations. The rows must exist, since setField does not check
// them, and the comparison in calculateXTD ensures that the waypoints are still those calculated.
// All legs share one commit.
void RoutesEditModel::applyLimits(const CrossTrackLimits &limits)
{
    Change change = Change::None;
    for (int leg = 0; leg < std::ssize(limits); ++leg) {
        if (const auto &limitNm = limits[leg])
            change = std::max({change, setField(leg, devPortRole, *limitNm), setField(leg, devStarRole, *limitNm)});
    }
    notifyAllRows({devPortRole, devStarRole});
    if (change != Change::None)
        commit(change);
}

int RoutesEditModel::getXtdStatus(bool isLeft, int index) const
{
    const Waypoint *waypoint = waypointAt(index);
    ECS_REQUIRE(waypoint, "bad index", return 0);
    const double limitNm = isLeft ? waypoint->devPort : waypoint->devStar;
    // Deviations are in nautical miles and the minimum distance in metres. With 926 m, which is
    // 0.5 NM, a limit of 0.6 gives 1 and one of 0.4 gives 0.
    return limitNm > ecsUtils::convertMetersToNm(m_route->checkSettings.minimumDistance) ? 1 : 0;
}

bool RoutesEditModel::getTurnRadiusStatus(int index) const
{
    const Waypoint *waypoint = waypointAt(index);
    ECS_REQUIRE(waypoint, "bad index", return false);
    return settings::get(settings::VesselSettings::TURN_RADIUS).toDouble() >= waypoint->turnRadius;
}

void RoutesEditModel::btnCheckRouteClicked()
{
    // Old results go first, so a failed or outdated check leaves none behind. The rows are
    // notified in either case.
    m_checkResults.clear();
    startBusy();
    Routes::checkRoute(m_route, true, m_jobs, [this](Routes::CheckOutcome outcome) {
        if (outcome.results)
            m_checkResults = std::move(*outcome.results);
        else if (!outcome.isOutdated)
            ECS_ERROR << "failed to check route";
        notifyAllRows({dangerRole});
        finishBusy();
    });
}

void RoutesEditModel::resetRouteCheckStatus()
{
    if (!m_route)
        return;
    m_route->checkStatus = RouteCheckStatus::NotChecked;
    // A drag calls this at each step that moves the waypoint; once the results are emptied,
    // further steps do not redraw the danger column.
    if (!std::exchange(m_checkResults, {}).empty())
        notifyAllRows({dangerRole});
}

void RoutesEditModel::btnShowDangersClicked(int wp_index)
{
    if (const auto *result = elementAt(m_checkResults, wp_index)) {
        m_hazardsWaypoint = wp_index;
        m_hazardsModel->setWaypointCheckResults(*result);
    }
}

QVariantMap RoutesEditModel::getRouteCheckSettings() const
{
    const RouteCheckSettingsParams settings = m_route ? m_route->checkSettings : RouteCheckSettingsParams();
    QVariantMap map{{"CATZOC", settings.catzoc},
                    {"MINIMUM_DISTANCE", settings.minimumDistance},
                    {"SKP", settings.skp},
                    {"IS_NEED_BOUY_CHECK", settings.isNeedBouyCheck}};
    // Filter keys are enum numbers written as text, the form that setRouteCheckSettings reads
    // back.
    for (const auto &[filter, isOn] : settings.filters)
        map.insert(QString::number(static_cast<int>(filter)), isOn);
    return map;
}

void RoutesEditModel::setRouteCheckSettings(int catzoc, int minDist, double skp, bool isBouy,
                                            const QVariantMap &checkSettings)
{
    if (!m_route)
        return;
    // Replaces the whole structure, so the filters return to their defaults. The loop then walks
    // those entries, and keys in the map that match none of them are ignored.
    m_route->checkSettings = {.catzoc = catzoc, .minimumDistance = minDist, .skp = skp, .isNeedBouyCheck = isBouy};
    for (auto &[filter, isOn] : m_route->checkSettings.filters)
        isOn = checkSettings.value(QString::number(static_cast<int>(filter)), true).toBool();
    resetRouteCheckStatus();
    saveEditableRoute();
}

QStringList RoutesEditModel::getOffCheckSettings() const
{
    return m_route ? Routes::getOffCheckSettings(m_route->checkSettings) : QStringList();
}

// Counts overlapping jobs and signals just the change from idle. When calculateXTD applies new
// limits, the commit raises the count from 1 to 2 before its own finishBusy lowers it to 1, so the
// busy state does not flicker.
void RoutesEditModel::startBusy()
{
    if (++m_busyCount == 1)
        emit isBusyChanged();
}

void RoutesEditModel::finishBusy()
{
    if (--m_busyCount == 0)
        emit isBusyChanged();
}

} // namespace qorvanta::ecs::gui
