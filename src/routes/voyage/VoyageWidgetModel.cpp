/*
 * Presents the active voyage as list rows and as single values that pages ask for. Activation
 * copies the processor's route and starts a job for the leg depths, while each parameter update
 * replaces only the snapshot that the live values are read from. The getters compute on request
 * from the route, snapshot and depths, so nothing derived is stored and a signal is enough to make
 * pages ask again. The snapshot refers to waypoints by index and the depths to legs by row, so
 * both are dropped whenever the route is replaced.
 */
#include "routes/voyage/VoyageWidgetModel.h"

#include "core/GuiBase.h"
#include "core/Log.h"
#include "core/ecsUtils.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/support/Clock.h"
#include "routes/RoleNames.h"
#include "routes/RouteMath.h"
#include "routes/RouteServices.h"
#include "routes/Routes.h"
#include "routes/VoyageProcessor.h"
#include "routes/voyage/VoyageValue.h"
#include "settings/Settings.h"
#include "shell/CommonModel.h"

#include <algorithm>

namespace qorvanta::ecs::gui {
namespace {

using voyage::VoyageProcessor;
using voyage::voyageValue;

constexpr int kMsPerSecond = 1000;
// Tells a row where no two legs meet from a waypoint with a real stay of 0.
constexpr int kNoStay = -1;

} // namespace

void VoyageWidgetModel::initialize()
{
    if (const VoyageProcessor *processor = app().GetVoyageProcessor()) {
        connect(processor, &VoyageProcessor::voyageParametersChanged, this,
                &VoyageWidgetModel::onVoyageParametersChanged);
        connect(processor, &VoyageProcessor::isVoyageActivatedChanged, this, &VoyageWidgetModel::onVoyageActivated);
    } else {
        ECS_ERROR << "voyage processor is nullptr";
    }

    ECS_REQUIRE(app().GetSettings(), "settings is nullptr", return);
    using settings::EcsSettings;
    // The rows hold no units of their own; the empty reset only makes the views read every row
    // again after a unit changes.
    settings::watch({EcsSettings::UNITS_DISTANCE, EcsSettings::UNITS_DEPTH, EcsSettings::UNITS_VESSEL_SPEED}, this,
                    [this] {
                        beginResetModel();
                        endResetModel();
                    });
}

void VoyageWidgetModel::onVoyageParametersChanged(IVoyageParametersSP params)
{
    m_parameters = std::move(params);
    emit voyageParametersChanged();
    // Of the roles, only these two read the parameters; the others depend on the route or the
    // depths.
    notifyAllRows({EtdRole, EtaRole});
}

void VoyageWidgetModel::onVoyageActivated(bool isActive)
{
    const VoyageProcessor *processor = app().GetVoyageProcessor();
    const RouteSP route = isActive && processor ? processor->getVoyage() : nullptr;
    // Cancelled before the route changes: depths of the old legs would otherwise be matched by row
    // to the new ones.
    m_jobs.cancel();
    beginResetModel();
    m_route = route ? *route : Route();
    // The old snapshot's active waypoint is an index into the old route and would pick a wrong
    // waypoint from the new one.
    m_parameters.reset();
    m_legDepthsM.clear();
    endResetModel();
    if (route)
        fetchLegDepths();
}

void VoyageWidgetModel::fetchLegDepths()
{
    // The work gets its own copy of the route and nothing of the model, so a later change of
    // m_route cannot reach it. A failure yields an empty vector, which the rows and maxDepth show
    // as 0.
    m_jobs.run(
        [route = std::make_shared<Route>(m_route)] {
            const auto engine = requireRouteManager();
            std::vector<double> depthsM;
            return engine && engine->getLegDepths(route, depthsM) ? depthsM : std::vector<double>();
        },
        [this](std::vector<double> depthsM) {
            m_legDepthsM = std::move(depthsM);
            notifyAllRows({DepthRole});
        });
}

void VoyageWidgetModel::notifyAllRows(const QVector<int> &roles)
{
    // An empty list has no last row: the range would end at row -1.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), roles);
}

int VoyageWidgetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_route.waypoints.size());
}

QVariant VoyageWidgetModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    const Waypoint *waypoint = elementAt(m_route.waypoints, row);
    if (!waypoint)
        return {};
    const bool startsLeg = hasLeg(m_route, row);
    // A stay and a change of course need a leg on both sides. With legs starting at rows 0 and 1,
    // only row 1 qualifies.
    const bool joinsLegs = startsLeg && row > 0;
    switch (role) {
    case StartDistanceRole: return distanceToWaypointNm(m_route, row);
    case DistanceRole: return startsLeg ? legLengthNm(m_route, row) : QVariant();
    case SpeedRole: return waypoint->plannedSpeed;
    // The depths arrive after the rows and may stay empty, so a row without one reads 0.
    case DepthRole: return row < std::ssize(m_legDepthsM) ? m_legDepthsM[row] : 0.0;
    case CourseRole: return startsLeg ? legDirection(m_route, row) : QVariant();
    case NameRole: return support::shownNameOf(QString::fromStdWString(waypoint->name));
    case EtdRole: return timeAtWaypoint(row, waypoint->stayTime);
    case EtaRole: return timeAtWaypoint(row, 0);
    case StayTimeRole: return joinsLegs ? waypoint->stayTime : kNoStay;
    case DiffCourseRole: return joinsLegs ? legDirection(m_route, row) - legDirection(m_route, row - 1) : 0.0;
    default: return {};
    }
}

QHash<int, QByteArray> VoyageWidgetModel::roleNames() const
{
    return roleNamesOf<Role>();
}

// Departure is arrival plus the stay. With the clock at 10,000,000 ms, 90,000 ms to go and a stay
// of 600 s, the sum is 10,090 s + 600 s = 10,690 s. The first waypoint has no time to it and reads
// N/D.
QString VoyageWidgetModel::timeAtWaypoint(int row, int stayS) const
{
    std::int64_t fromNowMs = 0;
    if (row == 0 || !m_parameters || !m_parameters->getTimeToWaypoint(row, fromNowMs))
        return tr("N/D");
    return scheduleText((support::Clock::nowMs() + fromNowMs) / kMsPerSecond + stayS);
}

double VoyageWidgetModel::number(VoyageAttribute attribute) const
{
    // Not-a-number keeps an unknown value apart from a real 0, such as no distance left.
    return voyageValue<double>(m_parameters.get(), attribute).value_or(qQNaN());
}

// Counts from the waypoint the ship is heading for: 0 is that waypoint and -1 the start of the
// current leg. With 3 active, -1 gives waypoint 2. Null without a snapshot or an active waypoint.
const Waypoint *VoyageWidgetModel::waypointFromActive(int offset) const
{
    const auto active = voyageValue<int>(m_parameters.get(), VoyageAttribute::ActiveWaypoint);
    return active ? elementAt(m_route.waypoints, *active + offset) : nullptr;
}

int VoyageWidgetModel::wpIndex() const
{
    return m_parameters ? nextWpIndex() - 1 : 0;
}

int VoyageWidgetModel::nextWpIndex() const
{
    return voyageValue<int>(m_parameters.get(), VoyageAttribute::ActiveWaypoint).value_or(0);
}

double VoyageWidgetModel::xtd() const
{
    // Unlike the limits to port and starboard, an unknown distance reads as 0 here.
    return voyageValue<double>(m_parameters.get(), VoyageAttribute::CrossTrackDistance).value_or(0);
}

double VoyageWidgetModel::xtdPort() const
{
    // A leg's limits are kept on the waypoint where it starts, not on the one it leads to.
    const Waypoint *legStart = waypointFromActive(-1);
    return legStart ? legStart->devPort : qQNaN();
}

double VoyageWidgetModel::xtdStbd() const
{
    const Waypoint *legStart = waypointFromActive(-1);
    return legStart ? legStart->devStar : qQNaN();
}

double VoyageWidgetModel::currentLagDirection() const
{
    return ecsUtils::normalizeAngle(number(VoyageAttribute::LegDirection));
}

double VoyageWidgetModel::nextLagDirection() const
{
    return ecsUtils::normalizeAngle(number(VoyageAttribute::NextLegDirection));
}

double VoyageWidgetModel::distanceToEnd() const
{
    return number(VoyageAttribute::DistanceToEnd);
}

double VoyageWidgetModel::distanceToWOL() const
{
    return number(VoyageAttribute::DistanceToWheelOver);
}

double VoyageWidgetModel::nextLegDistance() const
{
    return number(VoyageAttribute::NextLegDistance);
}

double VoyageWidgetModel::bearingToNextWp() const
{
    const vessel::OwnShip *ship = app().GetOwnShip();
    const Waypoint *target = waypointFromActive(0);
    if (!ship || !target || !ship->position().isValid())
        return qQNaN();
    // Taken from the ship's present position, so it differs from the leg's direction when she is
    // off the track.
    return ship->position().azimuthTo(target->coordinate);
}

int VoyageWidgetModel::secsToNextPoint() const
{
    // Whole seconds, rounded down: 59,999 ms gives 59. A missing time gives 0, the same as a time
    // that has run out.
    return voyageValue<int>(m_parameters.get(), VoyageAttribute::TimeToWheelOverMs).value_or(0) / kMsPerSecond;
}

int VoyageWidgetModel::secsToEnd() const
{
    return voyageValue<int>(m_parameters.get(), VoyageAttribute::TimeToEndMs).value_or(0) / kMsPerSecond;
}

QString VoyageWidgetModel::etaText(const QString &format) const
{
    // Milliseconds since the epoch need 64 bits; an int would be full after less than 25 days. The
    // text is in local time.
    const auto etaMs = voyageValue<qint64>(m_parameters.get(), VoyageAttribute::EtaMs);
    return etaMs ? QDateTime::fromMSecsSinceEpoch(*etaMs).toString(format) : tr("N/D");
}

QString VoyageWidgetModel::etaTime() const
{
    return etaText("hh:mm");
}

QString VoyageWidgetModel::etaDate() const
{
    const auto *common = guiModel<CommonModel>();
    return etaText(common ? common->getDateFormat() : "dd.MM.yyyy");
}

double VoyageWidgetModel::voyageDistance() const
{
    return routeLengthNm(m_route);
}

double VoyageWidgetModel::maxSpeed() const
{
    // The maximum of an empty range is undefined, hence the check first. The projection picks the
    // waypoint with the highest limit, whose speed is then read.
    return m_route.waypoints.empty() ? 0 : std::ranges::max(m_route.waypoints, {}, &Waypoint::maxSpeed).maxSpeed;
}

double VoyageWidgetModel::maxDepth() const
{
    return m_legDepthsM.empty() ? 0 : std::ranges::max(m_legDepthsM);
}

QStringList VoyageWidgetModel::getWpList() const
{
    QStringList names;
    // The list's length before the append gives the number of an unnamed waypoint: with two names
    // present, the third becomes 3.
    for (const Waypoint &waypoint : m_route.waypoints)
        names << (waypoint.name.empty() ? QString::number(names.size() + 1)
                                        : support::shownNameOf(QString::fromStdWString(waypoint.name)));
    return names;
}

QString VoyageWidgetModel::voyageName() const
{
    return m_route.waypoints.empty() ? tr("Unknown") : shownNameOf(m_route);
}

QString VoyageWidgetModel::destination() const
{
    if (m_route.waypoints.empty() || m_route.waypoints.back().name.empty())
        return tr("Unknown");
    return support::shownNameOf(QString::fromStdWString(m_route.waypoints.back().name));
}

int VoyageWidgetModel::voyageCheckStatus() const
{
    return m_route.checkStatus;
}

void VoyageWidgetModel::newWaypointSelected(unsigned wpIndex)
{
    VoyageProcessor *processor = app().GetVoyageProcessor();
    ECS_REQUIRE(processor, "voyage processor is nullptr", return);
    ECS_REQUIRE(processor->isVoyageActivated(), "voyage is not active", return);
    // The model itself stays as it is here; its route and snapshot change only in the two slots.
    processor->restartVoyage(wpIndex);
}

} // namespace qorvanta::ecs::gui
