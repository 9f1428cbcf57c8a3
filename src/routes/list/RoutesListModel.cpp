/*
 * Mirrors the route store as a table sorted by creation time and carries out the user's commands
 * on its rows. Rows come and go through the store's routeAdded and routeDeleted signals, so
 * creating, editing and deleting only call the editor or the store and leave m_routeRows alone.
 * Length and arrival time are worked out in background jobs and cached in the row. Row numbers
 * shift as routes come and go, so a finished job finds its row again by uid. initialize has to run
 * once to load the existing routes and connect the signals.
 */
#include "routes/list/RoutesListModel.h"

#include "core/GuiBase.h"
#include "core/Log.h"
#include "core/ecsUtils.h"
#include "platform/support/Notify.h"
#include "routes/RoleNames.h"
#include "routes/RouteMath.h"
#include "routes/RouteServices.h"
#include "routes/Routes.h"
#include "routes/VoyageProcessor.h"
#include "routes/editing/RoutesEditModel.h"
#include "routes/exchange/RouteTranserStruct.h"
#include "settings/Settings.h"
#include "shell/CommonModel.h"

#include <QRegularExpression>

#include <algorithm>

namespace qorvanta::ecs::gui {
namespace {

// An unnamed waypoint is described by its position, so the From and To values have a text for it
// as well.
QString placeText(const Waypoint &waypoint)
{
    if (!waypoint.name.empty())
        return support::shownNameOf(QString::fromStdWString(waypoint.name));
    return ecsUtils::latToStr(waypoint.coordinate.latitude()) + ' ' +
           ecsUtils::lonToStr(waypoint.coordinate.longitude());
}

// Does not switch the page itself: that happens when the editor emits routeLoaded, which
// initialize connects to the planning page.
void openInEditor(const RouteSP &route)
{
    ECS_REQUIRE(app().GetRoutes(), "routes nullptr", return);
    ECS_REQUIRE(app().GetGui(), "gui nullptr", return);
    auto *editor = guiModel<RoutesEditModel>();
    ECS_REQUIRE(editor, "route edit model nullptr", return);
    editor->setEditRoute(route);
}

} // namespace

// The charts model is a child of this one, so Qt deletes it together with its parent.
RoutesListModel::RoutesListModel(QObject *parent) : QAbstractTableModel(parent), m_encsModel(new RoutesEncsModel(this))
{}

void RoutesListModel::initialize()
{
    followDateFormat();
    // Connected before the stored routes are read: onRouteAdded may hand an unfinished edit to the
    // editor, and a routeLoaded emitted at that moment would otherwise be missed and the page not
    // switched.
    if (const auto *editor = guiModel<RoutesEditModel>()) {
        connect(editor, &RoutesEditModel::cancelEditRouteSignal, this, [this] { setWidgetMode(TablePage); });
        connect(editor, &RoutesEditModel::routeLoaded, this, [this] { setWidgetMode(PlanningPage); });
    }

    const Routes *store = app().GetRoutes();
    ECS_REQUIRE(store, "routes is nullptr", return);
    // Routes already in the store take the same path as later ones, which gives them their sorted
    // place and starts their length calculation.
    for (const RouteSP &route : store->getRoutes())
        onRouteAdded(uidOf(*route));
    connect(store, &Routes::routeAdded, this, &RoutesListModel::onRouteAdded);
    connect(store, &Routes::routeDeleted, this, &RoutesListModel::onRouteDeleted);
    // The check status is read from the route itself, so the views only need to be told to read it
    // again.
    connect(store, &Routes::allRoutesCheckStatusReseted, this, [this] { notifyRows(0, rowCount() - 1, {DangerRole}); });
    // The route of a voyage is drawn while it is sailed.
    if (const auto *processor = app().GetVoyageProcessor())
        connect(processor, &voyage::VoyageProcessor::isVoyageActivatedChanged, this,
                [this] { notifyRows(0, rowCount() - 1, {ShowRole}); });
}

// Compares uids and not pointers, so the voyage may hold another object for the same route.
// Without a processor or an active voyage the answer is false.
bool RoutesListModel::isMonitored(const Route &route)
{
    const auto *processor = app().GetVoyageProcessor();
    const RouteSP sailed = processor && processor->isVoyageActivated() ? processor->getVoyage() : nullptr;
    return sailed && sailed->uid == route.uid;
}

// Keeps a copy of the format in m_dateFormat so that data need not ask for it at each read. A
// change of the setting renews the copy and then refreshes the three roles that print a time.
void RoutesListModel::followDateFormat()
{
    const auto *common = guiModel<CommonModel>();
    if (!common)
        return;
    m_dateFormat = common->getDateFormat();
    settings::watch({settings::EcsSettings::UNITS_DATE_FORMAT}, this, [this, common] {
        m_dateFormat = common->getDateFormat();
        notifyRows(0, rowCount() - 1, {EtdRole, EtaRole, TimeChangedRole});
    });
}

int RoutesListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_routeRows.size());
}

QVariant RoutesListModel::data(const QModelIndex &index, int role) const
{
    const WidgetRoute *row = elementAt(m_routeRows, index.row());
    if (!row)
        return {};
    const Route &route = *row->route;
    switch (role) {
    case NameRole: return shownNameOf(route);
    case DistanceRole: return row->distanceNm;
    case TimeRole: return 0;
    case FromRole: return route.waypoints.empty() ? QVariant() : placeText(route.waypoints.front());
    case ToRole: return route.waypoints.empty() ? QVariant() : placeText(route.waypoints.back());
    case UidRole: return uidOf(route);
    // A route being sailed reads as shown even if its own flag is off; the flag is not changed by
    // the voyage.
    case ShowRole: return row->isShown || isMonitored(route);
    case DangerRole: return route.checkStatus;
    // The arrival is 0 until the background calculation has filled it in, and stays 0 if the
    // schedule is empty.
    case EtaRole: return scheduleText(row->etaSecs, m_dateFormat);
    case EtdRole: return scheduleText(route.etd, m_dateFormat);
    case VersionRole: return route.version;
    case TimeChangedRole: return route.timeChanged == 0 ? tr("N/D") : scheduleText(route.timeChanged, m_dateFormat);
    default: return {};
    }
}

QHash<int, QByteArray> RoutesListModel::roleNames() const
{
    return roleNamesOf<Role>();
}

void RoutesListModel::onRouteAdded(const QString &uid)
{
    const Routes *store = app().GetRoutes();
    ECS_REQUIRE(store, "routes is nullptr", return);
    RouteSP route;
    if (!store->getRoute(uid, route))
        return;
    // This is how an interrupted edit goes on after a restart.
    if (RoutesEditModel::isWorkingCopy(uid))
        return openInEditor(route);

    // The binary search needs the rows sorted by timeCreated, and inserting at the place it finds
    // keeps them so. A route with an equal time goes in front: with rows created at 10, 20 and 30,
    // a new one of 20 becomes row 1.
    const auto place = std::ranges::lower_bound(m_routeRows, route->timeCreated, {},
                                                [](const WidgetRoute &row) { return row.route->timeCreated; });
    // Taken before the insertion, which invalidates the iterator; beginInsertRows also needs the
    // number while the row is still absent.
    const int row = static_cast<int>(place - m_routeRows.begin());
    beginInsertRows({}, row, row);
    m_routeRows.insert(place, {route});
    endInsertRows();
    calculateRouteDistanceEta(row);
}

void RoutesListModel::onRouteDeleted(const QString &uid)
{
    const int row = rowOf(uid.toStdWString());
    // A working copy went to the editor and got no row, so its deletion ends here.
    if (row < 0)
        return;
    // Hidden while the row still exists, since setShown finds the route through it. The outcome is
    // not checked: the row goes even if hiding fails.
    btnHideRouteClicked(row);
    beginRemoveRows({}, row, row);
    m_routeRows.erase(m_routeRows.begin() + row);
    endRemoveRows();
}

// The row must be valid, as it is used here without a check; onRouteAdded passes the row just
// inserted and setRouteEtd one that requireRoute has accepted. The job reads a copy of the route,
// which later serves to tell whether the result still applies.
void RoutesListModel::calculateRouteDistanceEta(int row)
{
    const auto basis = std::make_shared<const Route>(*m_routeRows[row].route);
    m_jobs.run([basis] { return std::pair(routeLengthNm(*basis), calculateSchedule(*basis)); },
               [this, basis](const auto &distanceAndSchedule) {
                   const int current = rowOf(basis->uid);
                   WidgetRoute *listed = elementAt(m_routeRows, current);
                   // Drops a result whose route is gone or has other waypoints or another
                   // departure by now. If the departure is set twice in quick succession, the
                   // first result no longer matches and only the second calculation fills the row.
                   if (!listed || listed->route->etd != basis->etd || listed->route->waypoints != basis->waypoints)
                       return;
                   const auto &schedule = distanceAndSchedule.second;
                   listed->distanceNm = distanceAndSchedule.first;
                   // The arrival at the last entry of the schedule is the arrival of the whole
                   // route.
                   listed->etaSecs = schedule.empty() ? 0 : schedule.back().eta;
                   notifyRows(current, current, {EtaRole, DistanceRole});
               });
}

void RoutesListModel::setRouteEtd(int index, const QVariant &time)
{
    Routes *store = app().GetRoutes();
    ECS_REQUIRE(store, "routes is nullptr", return);
    const RouteSP route = requireRoute(index, "route index invalid");
    if (!route)
        return;
    // A value that does not convert to a number becomes 0.
    route->etd = time.toLongLong();
    store->saveRouteInBackground(uidOf(*route));
    // The new departure shows at once, while the arrival keeps its old value until the calculation
    // started below has finished.
    notifyRows(index, index, {EtdRole});
    calculateRouteDistanceEta(index);
}

bool RoutesListModel::btnActivateRouteClicked(int row)
{
    const RouteSP route = requireRoute(row, "index invalid");
    if (!route)
        return false;
    auto *processor = app().GetVoyageProcessor();
    ECS_REQUIRE(processor, "voyage processor is nullptr", return false);
    return processor->activateVoyage(route, 0);
}

bool RoutesListModel::btnDeactivateRouteClicked()
{
    auto *processor = app().GetVoyageProcessor();
    ECS_REQUIRE(processor, "voyageProcessor is nullptr", return false);
    return processor->deactivateVoyage();
}

void RoutesListModel::btnShowRouteClicked(int row)
{
    // Success also proves that the row is valid, which the direct access below depends on.
    if (!setShown(row, true))
        return;
    if (const auto &waypoints = m_routeRows[row].route->waypoints; !waypoints.empty())
        centerMainChart(waypoints.front().coordinate);
}

void RoutesListModel::btnHideRouteClicked(int row)
{
    setShown(row, false);
}

// The flag changes after the engine has accepted the call, so a refusal leaves the row as it was.
// Returns false for a bad row, a missing engine or a refusal.
bool RoutesListModel::setShown(int row, bool isShown)
{
    const RouteSP route = requireRoute(row, "index invalid");
    const auto engine = requireRouteManager("sdk manager is nullptr", "route Manager is nullptr");
    if (!route || !engine)
        return false;
    if (isShown) {
        ECS_REQUIRE(engine->showRoute(route), "failed to add showed route", return false);
    } else {
        ECS_REQUIRE(engine->hideRoute(route), "failed to hide route", return false);
    }
    m_routeRows[row].isShown = isShown;
    notifyRows(row, row, {ShowRole});
    return true;
}

// The new route has no row yet; it gets one when the store announces it through routeAdded.
void RoutesListModel::btnCreateRouteClicked()
{
    const auto route = std::make_shared<Route>();
    route->name = tr("New route").toStdWString();
    openInEditor(route);
}

void RoutesListModel::btnEditRouteClicked(int row)
{
    // For an invalid row both branches below are skipped and nothing opens.
    const RouteSP route = requireRoute(row, "invalid index");
    // A refusal, told where the others are and for as long: the banner of the narrow route panel is gone in seconds.
    if (route && !RoutesEditModel::isEditable(*route))
        showMessage(tr("The route has %1 waypoints: only a route of at most %2 can be edited.")
                        .arg(route->waypoints.size())
                        .arg(RoutesEditModel::kMostWaypoints));
    else if (route)
        openInEditor(route);
}

// Leaves the rows alone: onRouteDeleted removes the row when the store reports the deletion, so a
// failed deletion keeps it in the table.
void RoutesListModel::btnDeleteRouteClicked(int row)
{
    Routes *store = app().GetRoutes();
    ECS_REQUIRE(store, "routes is nullptr", return);
    const RouteSP route = requireRoute(row, "route index invalid");
    if (route && !store->deleteRoute(uidOf(*route)))
        ECS_ERROR << "routesDb delete failed";
}

void RoutesListModel::btnCheckRouteClicked(int row)
{
    const RouteSP route = requireRoute(row, "bad index");
    if (!route)
        return;
    // Paired with stopCheckRoute, which the callback emits for each outcome, including an outdated
    // one that shows no message.
    emit startCheckRoute();
    Routes::checkRoute(route, false, m_jobs, [this, route](const Routes::CheckOutcome &outcome) {
        // The row may have moved or gone during the check. The captured pointer keeps the route
        // alive for the message even if its row was removed.
        const int current = rowOf(route->uid);
        notifyRows(current, current, {DangerRole});
        // The information bar shows rich text, and the name may come from a file. A check that the route or the ship
        // has overtaken is no error: the route reads unchecked again.
        if (outcome.results)
            emit showInfo(tr("Route") + " \"" + shownNameOf(*route).toHtmlEscaped() + "\" " + tr("checked."));
        else if (!outcome.isOutdated)
            emit showInfo(tr("An error occurred while checking the route."));
        emit stopCheckRoute();
    });
}

void RoutesListModel::btnChartsByRouteClicked(int row)
{
    if (const RouteSP route = requireRoute(row, "invalid index")) {
        // Set before the page changes, because findCharts refuses to run without a route. The
        // search itself is not started here.
        m_encsModel->setRoute(route);
        setWidgetMode(ChartsPage);
    }
}

// Only Clear maps to Safe. Any status other than NotChecked and Clear counts as Dangerous, so a
// value added to RouteCheckStatus later would do so too.
int RoutesListModel::getRouteCheckStatus(int index) const
{
    const RouteSP route = requireRoute(index, "route index invalid");
    if (!route)
        return NoSuchRoute;
    if (route->checkStatus == RouteCheckStatus::NotChecked)
        return NotChecked;
    return route->checkStatus == RouteCheckStatus::Clear ? Safe : Dangerous;
}

QStringList RoutesListModel::getOffCheckSettings(int index) const
{
    const RouteSP route = requireRoute(index, "route index invalid");
    return route ? Routes::getOffCheckSettings(route->checkSettings) : QStringList();
}

bool RoutesListModel::isValidRouteNameByIndex(int index) const
{
    // Anchored, so the whole name has to consist of ASCII letters, digits and underscores:
    // "Route_7" passes, while "Route 7" and an empty name fail. The stored name is tested, not the
    // one prepared for display.
    static const QRegularExpression plainName(QRegularExpression::anchoredPattern("([a-zA-Z0-9_]+)"));
    const RouteSP route = requireRoute(index, "route index invalid");
    return route && plainName.match(nameOf(*route)).hasMatch();
}

QString RoutesListModel::getRouteNameByIndex(int index) const
{
    const RouteSP route = requireRoute(index, "invalid index");
    return route ? shownNameOf(*route) : tr("N/D");
}

QString RoutesListModel::newRouteName() const
{
    QString name = tr("New route");
    // Captures name by reference, so each round of the loop tests the candidate just built. With
    // "New route" and "New route 1" listed the result is "New route 2"; a gap in the numbers is
    // filled first.
    const auto hasName = [&](const WidgetRoute &row) { return nameOf(*row.route) == name; };
    for (int number = 1; std::ranges::any_of(m_routeRows, hasName); ++number)
        name = tr("New route") + ' ' + QString::number(number);
    return name;
}

// On failure the caller's route is left untouched, so the return value has to be checked.
bool RoutesListModel::getRouteByIndex(int index, RouteSP &route) const
{
    const RouteSP found = requireRoute(index, "invalid index");
    if (found)
        route = found;
    return found != nullptr;
}

// Name, version and time of change must all agree; a route that differs in one of them counts as
// another. Returns the uid of the first match, or an empty string if there is none.
QString RoutesListModel::checkIfRouteExist(const RouteTranserStruct &transfer) const
{
    for (const WidgetRoute &row : m_routeRows) {
        const Route &route = *row.route;
        if (nameOf(route) == transfer.RouteName && route.version == transfer.RouteVersion &&
            route.timeChanged == transfer.RouteChangedTime)
            return uidOf(route);
    }
    return {};
}

void RoutesListModel::setWidgetMode(int mode)
{
    support::setAndNotify(this, m_widgetMode, mode, &RoutesListModel::widgetModeChanged);
}

void RoutesListModel::setIsRoute450TransferLogicEnabled(bool enabled)
{
    support::setAndNotify(this, m_isRoute450TransferLogicEnabled, enabled,
                          &RoutesListModel::isRoute450TransferLogicEnabledChanged);
}

// Returns a shared pointer, so the route outlives its row if the caller's next step removes it. A
// bad row gives null.
RouteSP RoutesListModel::requireRoute(int row, const char *complaint) const
{
    const WidgetRoute *listed = elementAt(m_routeRows, row);
    ECS_REQUIRE(listed, complaint, return nullptr);
    return listed->route;
}

// Gives -1 for an unknown uid, which notifyRows ignores and for which elementAt yields null, so
// callbacks can pass it on unchecked.
int RoutesListModel::rowOf(const std::wstring &uid) const
{
    const auto found = std::ranges::find_if(m_routeRows, [&](const WidgetRoute &row) { return row.route->uid == uid; });
    return found == m_routeRows.end() ? -1 : static_cast<int>(found - m_routeRows.begin());
}

void RoutesListModel::notifyRows(int first, int last, const QVector<int> &roles)
{
    // Filters out the -1 of a vanished route and the range 0 to -1 that an empty table produces,
    // neither of which is a valid range for dataChanged.
    if (first >= 0 && first <= last)
        emit dataChanged(index(first, 0), index(last, kColumnCount - 1), roles);
}

} // namespace qorvanta::ecs::gui
