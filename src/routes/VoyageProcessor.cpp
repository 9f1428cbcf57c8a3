/*
 * Has the chart engine start, restart and stop the monitoring of one route and follows the voyage
 * in between. A request goes out in the background; the engine's answer arrives later in
 * onVoyageActivated or onVoyageDeactivated, which settle the flags, timers and remembered uid.
 * While a voyage runs, a timer fetches its parameters and hands them to listeners and alerts.
 * m_route is set as soon as an activation is requested, so it also blocks a second one;
 * m_isVoyageActivated turns true only with the engine's consent.
 */
#include "routes/VoyageProcessor.h"

#include "core/GuiBase.h"
#include "core/Log.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/support/Notify.h"
#include "routes/RouteServices.h"
#include "routes/Routes.h"
#include "routes/voyage/VoyagePrediction.h"
#include "settings/Settings.h"

#include <map>

namespace qorvanta::ecs::voyage {
namespace {

// The period of both timers, for tracking and for the attempts at start-up.
constexpr int kTickMs = 1000;

using enum StartVoyageResult;
// The texts are marked for the QObject context because onVoyageActivated translates them with
// QObject::tr; under another context the lookup would miss them. Success has no entry and so shows
// no message.
const std::map<StartVoyageResult, const char *> kRefusals{
    {InternalError, QT_TRANSLATE_NOOP("QObject", "Failed to activate route: Internal error")},
    {MonitoringFailed, QT_TRANSLATE_NOOP("QObject", "Failed to activate route: Internal error")},
    {IncorrectGeometry, QT_TRANSLATE_NOOP("QObject", "Failed to activate route: Incorrect route geometry")},
    {TurnRadiusOutOfLimit, QT_TRANSLATE_NOOP("QObject", "Failed to activate route: Turning radius is out of limit")},
    {EmptyRoute, QT_TRANSLATE_NOOP("QObject", "Failed to activate route: Empty route")},
    {InvalidArguments, QT_TRANSLATE_NOOP("QObject", "Failed to activate route: Invalid arguments")},
    {AnotherRouteActivated, QT_TRANSLATE_NOOP("QObject", "Failed to activate route: Another route activated")},
    {NoShipPosition, QT_TRANSLATE_NOOP("QObject", "Failed to activate route: No ship position")},
    {NoShipSpeed, QT_TRANSLATE_NOOP("QObject", "Failed to activate route: No ownship speed")},
    {NoShipCourse, QT_TRANSLATE_NOOP("QObject", "Failed to activate route: No ownship course")},
    {Uninitialized, QT_TRANSLATE_NOOP("QObject", "Failed to activate route: Uninitialized")},
    {RouteNotFound, QT_TRANSLATE_NOOP("QObject", "Failed to activate route: Cannot find route")},
    {UnknownError, QT_TRANSLATE_NOOP("QObject", "Failed to activate route: Internal error")},
    {TrackingModeEnabled, QT_TRANSLATE_NOOP("QObject", "Failed to activate route: Tracking mode enabled")},
};

/// Before the first fix the engine has the position of the last run, and so misses only the speed.
StartVoyageResult causeOf(StartVoyageResult refusal)
{
    const vessel::OwnShip *ship = app().GetOwnShip();
    return refusal == NoShipSpeed && ship && !ship->hasHadFix() ? NoShipPosition : refusal;
}

// An empty uid stands for no voyage: activateRouteOnStart then has nothing to take up.
void rememberActiveRoute(const QString &uid)
{
    ECS_REQUIRE(app().GetSettings(), "settings is nullptr", return);
    settings::set(settings::CommonData::ACTIVATED_ROUTE_ID, uid);
}

} // namespace

VoyageProcessor::VoyageProcessor(QObject *parent) : QObject(parent)
{
    connect(&m_trackingTimer, &support::Timer::timeout, this, &VoyageProcessor::trackVoyage);
}

void VoyageProcessor::initialize()
{
    ECS_REQUIRE(app().GetSettings(), "settings is nullptr", return);
    m_alerts.clearAlerts();
    activateRouteOnStart();
}

bool VoyageProcessor::activateVoyage(const RouteSP &route, unsigned waypointIndex)
{
    if (m_route || !route)
        return false;
    m_route = std::make_shared<Route>(*route);
    // The job holds its own reference to the route, so m_route may be reset meanwhile. Returning
    // true promises only an answer; whether the voyage started is learned in onVoyageActivated.
    request([route = m_route, waypointIndex](IRouteManager &engine) {
        engine.startVoyage(route, waypointIndex);
        return true;
    });
    return true;
}

void VoyageProcessor::restartVoyage(unsigned waypointIndex)
{
    // Overlapping restarts would take each other's stop for the end of the voyage.
    if (m_isVoyageStatusProcessing)
        return;
    // Set before the request, so that the engine's report of the stop is already recognised as
    // part of the restart and does not clear the route.
    m_isRestarting = true;
    request([route = m_route, waypointIndex](IRouteManager &engine) {
        // If the stop fails, nothing is started and no answer is awaited. The running voyage keeps
        // its route and its tracking.
        if (!engine.stopVoyage())
            return false;
        engine.startVoyage(route, waypointIndex);
        return true;
    });
}

// True means that the stop was requested, not that it worked. The voyage ends in
// onVoyageDeactivated, and a stop that the engine refuses leaves it running.
bool VoyageProcessor::deactivateVoyage()
{
    request([](IRouteManager &engine) { return engine.stopVoyage(); });
    return true;
}

// Raises the processing flag, then runs `ask` as a job. When an answer is to come, the flag stays
// up until one of the two handlers lowers it; otherwise the completion below undoes the request
// itself.
void VoyageProcessor::request(std::function<bool(IRouteManager &)> ask)
{
    setIsVoyageStatusProcessing(true);
    m_jobs.run(
        [ask = std::move(ask)] {
            const auto engine = requireRouteManager("SDK manager is nullptr");
            return engine && ask(*engine);
        },
        [this](bool willBeAnswered) {
            if (willBeAnswered)
                return;
            m_isRestarting = false;
            // A failed activation must give up its route, or activateVoyage would refuse every
            // later one. After a failed stop or restart the voyage is still active and keeps it.
            if (!m_isVoyageActivated)
                m_route.reset();
            setIsVoyageStatusProcessing(false);
        });
}

void VoyageProcessor::onVoyageActivated(StartVoyageResult result)
{
    // Must be cleared before the refusal is handled, because onVoyageDeactivated, called below,
    // returns at once during a restart.
    m_isRestarting = false;
    setIsVoyageStatusProcessing(false);
    if (result == Success && m_route) {
        setIsVoyageActivated(true);
        startTrackingVoyage();
        rememberActiveRoute(uidOf(*m_route));
        return;
    }

    const auto refusal = kRefusals.find(causeOf(result));
    if (refusal == kRefusals.end())
        return;
    showMessage(QObject::tr(refusal->second));
    // After a refused restart the engine monitors nothing any more.
    if (m_isVoyageActivated)
        return onVoyageDeactivated();
    m_route.reset();
    // The flag was false all along, so its setter has no change to report. The signal goes out
    // directly to tell listeners that the activation failed.
    emit isVoyageActivatedChanged(false);
}

void VoyageProcessor::onVoyageDeactivated()
{
    if (m_isRestarting)
        return;
    setIsVoyageStatusProcessing(false);
    stopTrackingVoyage();
    m_route.reset();
    m_lastParameters.reset();
    // Otherwise the next start of the program would take up a voyage that has ended.
    rememberActiveRoute({});
    m_alerts.clearAlerts();
    // Last, because a listener may start the next voyage at once.
    setIsVoyageActivated(false);
}

void VoyageProcessor::activateRouteOnStart()
{
    const QString uid = settings::get(settings::CommonData::ACTIVATED_ROUTE_ID).toString();
    if (uid.isEmpty())
        return;
    ECS_TRACE << "Voyage " << uid << " is active";
    // The timer keeps firing until it is stopped, so the first attempt comes one second after the
    // start and the next ones follow every second.
    connect(&m_startUpTimer, &support::Timer::timeout, this, [this, uid] { retryActivation(uid); });
    m_startUpTimer.start(kTickMs);
}

// Only a route that is not listed uses up an attempt: a refusal, as for want of a position, may pass.
void VoyageProcessor::retryActivation(const QString &uid)
{
    if (m_isVoyageStatusProcessing)
        return;
    // With three attempts and a route that is never listed, the first three ticks count down from
    // 3 to 0 and the fourth gives up.
    if (m_attemptsLeft == 0) {
        ECS_TRACE << "Failed to activate voyage " << uid;
        showMessage(tr("Failed to activate existing route"));
        m_startUpTimer.stop();
        // No later start can find it either: say so once, not at every start.
        rememberActiveRoute({});
        return;
    }
    ECS_TRACE << "Try to activate voyage " << uid << " attempt " << m_attemptsLeft;
    const Routes *store = app().GetRoutes();
    // The voyage resumes from waypoint 0, since only the route's uid is remembered and not the
    // waypoint it was heading for.
    if (RouteSP route; store && store->getRoute(uid, route))
        activateVoyage(route, 0);
    else
        --m_attemptsLeft;
}

void VoyageProcessor::startTrackingVoyage()
{
    stopTrackingVoyage();
    m_trackingTimer.start(kTickMs);
}

void VoyageProcessor::stopTrackingVoyage()
{
    // startTrackingVoyage passes through here too, so a successful activation also ends the
    // attempts at start-up.
    m_startUpTimer.stop();
    m_trackingTimer.stop();
}

void VoyageProcessor::trackVoyage()
{
    if (!m_route || !app().getSDKManager())
        return;
    const auto engine = requireRouteManager("SDK manager is nullptr", "routes manager is nullptr");
    // The engine writes straight into m_lastParameters, which lastVoyageParameters hands out.
    // Without values this tick notifies nobody and leaves the alerts as they are.
    if (!engine || !engine->getVoyageParameters(getPredictParameters(), m_lastParameters) || !m_lastParameters)
        return;
    emit voyageParametersChanged(m_lastParameters);
    m_alerts.processTurningAlerts(*m_lastParameters);
    m_alerts.processXTDErrorAlerts(*m_lastParameters);
    m_alerts.processActiveEventMarks(*m_lastParameters, *m_route);
}

void VoyageProcessor::setIsVoyageActivated(bool isActivated)
{
    support::setAndNotify(this, m_isVoyageActivated, isActivated, &VoyageProcessor::isVoyageActivatedChanged);
}

void VoyageProcessor::setIsVoyageStatusProcessing(bool isProcessing)
{
    support::setAndNotify(this, m_isVoyageStatusProcessing, isProcessing,
                          &VoyageProcessor::isVoyageStatusProcessingChanged);
}

} // namespace qorvanta::ecs::voyage
