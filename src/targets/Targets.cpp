/*
 * Keeps the system's one selected target in step with whoever keeps that target, and runs the
 * periodic checks of the AIS targets. A pick deselects the former target, stores the new one,
 * emits targetSelected and then tells the keeper, which is an engine manager or, for a radio
 * station, its handler. A background loop meanwhile drops a selection that its keeper no longer
 * knows and feeds the target list to the alert checkers. Both threads use the selection, so it is
 * read and written under m_selectionMutex.
 */
#include "targets/Targets.h"

#include "core/GuiBase.h"
#include "core/Log.h"
#include "core/ecsUtils.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/engine/ISDKScene.h"
#include "platform/engine/ISdkManager.h"
#include "platform/engine/ITargetManagers.h"
#include "platform/radar/IRadarPlugin.h"
#include "platform/support/Clock.h"
#include "settings/Settings.h"
#include "targets/UswRadioStationHandler.h"

#include <QtQml>

namespace qorvanta::ecs::vessel {

namespace {

constexpr int kPassIntervalMs = 2000;

/// The engine's keeper of AIS or of radar targets; null, with a log line, when it is missing.
std::shared_ptr<ITargetManager> engineKeeper(TargetType type)
{
    const auto sdk = app().getSDKManager();
    ECS_REQUIRE(sdk, "sdk is nullptr", return nullptr);
    if (type == TargetType::Ais) {
        ECS_REQUIRE(sdk->getAisManager(), "ais sdk is nullptr", return nullptr);
        // Shares ownership of the engine while pointing at the manager, so the engine cannot go
        // away while a caller still uses the manager.
        return {sdk, sdk->getAisManager()};
    }
    ECS_REQUIRE(sdk->getArpaManager(), "arpa_sdk is nullptr", return nullptr);
    return {sdk, sdk->getArpaManager()};
}

// False when the target has no id or its keeper is missing; clearSelection then leaves the
// selection as it was.
bool tellKeeper(const ITargetSP &target, bool selected)
{
    quint64 id = 0;
    if (!target->getId(id))
        return false;
    if (target->getType() == TargetType::Usw) {
        UswRadioStationHandler *radio = app().GetUswRadioStationHandler();
        ECS_REQUIRE(radio, "uswHandler is nullptr", return false);
        radio->setTargetSelection(target, selected);
        return true;
    }
    const auto keeper = engineKeeper(target->getType());
    if (!keeper)
        return false;
    // The click is reported only for a selection, and after it; a deselection is no click.
    keeper->setTargetSelected(id, selected);
    if (selected)
        keeper->targetClicked(id);
    return true;
}

// A target without an id, or one whose keeper is missing, counts as unknown, so
// dropVanishedSelection lets go of it too.
bool isKnownToKeeper(const ITarget &target)
{
    quint64 id = 0;
    if (!target.getId(id))
        return false;
    ITargetSP found;
    if (target.getType() == TargetType::Usw) {
        const UswRadioStationHandler *radio = app().GetUswRadioStationHandler();
        ECS_REQUIRE(radio, "usw is nullptr", return false);
        return radio->getTarget(id, found);
    }
    const auto keeper = engineKeeper(target.getType());
    return keeper && keeper->getTarget(id, found);
}

// The shared path of acquiring and cancelling, with the member pointer choosing the command. True
// means that the command was passed to the radar, not that the radar carried it out.
bool commandTracker(void (IRadarPlugin::*command)(int, const ClickedPosInfo &), const QGeoCoordinate &position,
                    double captureRadius)
{
    const auto radar = app().getRadarPlugin();
    ECS_REQUIRE(radar, "radarPlugin in nullptr", return false);
    ClickedPosInfo info;
    if (!Targets::createTrackerData(position, captureRadius, info))
        return false;
    std::invoke(command, *radar, IRadarPlugin::kCurrentRadar, info);
    return true;
}

} // namespace

Targets::Targets(QObject *parent) : QObject(parent)
{
    qmlRegisterUncreatableType<Targets>("qrv.targets", 1, 0, "Targets", QString());
    // Started from the body, when the members that the loop uses are built. m_jobs is declared
    // last and so is destroyed first, before the mutex and the alert checkers.
    m_jobs.runLoop("Targets proc", [this](std::stop_token stop) { asyncProcessTargets(stop); });
}

ITargetSP Targets::getSelectedTarget() const
{
    // Hands out a shared pointer, so the caller's target stays alive even if the selection changes
    // right after the lock is released.
    const std::lock_guard lock(m_selectionMutex);
    return m_selected;
}

int Targets::isTargetSelected() const
{
    const ITargetSP selected = getSelectedTarget();
    return selected ? int(selected->getType()) : kNoTarget;
}

void Targets::selectTarget(ITargetSP target)
{
    if (!target)
        return selectTargetInt(nullptr);

    emit setAISActivateVisible(false, 0, 0, 0, false);
    // Must be asked before clearSelection, which empties m_selected.
    const bool wasSelected = target->isEqual(getSelectedTarget());
    // A second pick of the same target ends here, as a deselection. If its keeper could not be
    // told, the target is selected again instead.
    if (clearSelection() && wasSelected)
        return;
    selectTargetInt(target);
    tellKeeper(target, true);
}

bool Targets::clearSelection()
{
    ECS_REQUIRE(app().getSDKManager(), "sdk is nullptr", return false);
    const ITargetSP selected = getSelectedTarget();
    // The keeper is told first; if that fails, the selection stays and no signal is sent.
    if (!selected || !tellKeeper(selected, false))
        return false;
    selectTargetInt(nullptr);
    return true;
}

void Targets::selectTargetInt(ITargetSP target)
{
    {
        // The lock ends before the signal: receivers such as the targets table call
        // getSelectedTarget, which would block on the mutex if this thread still held it.
        const std::lock_guard lock(m_selectionMutex);
        m_selected = target;
    }
    if (quint64 id = 0; !target)
        emit targetSelected(kNoTarget, 0);
    else if (target->getId(id))
        emit targetSelected(int(target->getType()), int(id));
}

void Targets::setTargetActive(int foid, bool active)
{
    const auto sdk = app().getSDKManager();
    ECS_REQUIRE(sdk, "sdk is nullptr", return);
    ECS_REQUIRE(sdk->getAisManager(), "ais sdk is nullptr", return);
    sdk->getAisManager()->setTargetActive(quint64(qint64(foid)), active);
}

bool Targets::resetTargetsPastTrack()
{
    // Stops at the first missing keeper, so AIS tracks may already be reset when false is returned
    // for the radar's.
    for (const TargetType type : {TargetType::Ais, TargetType::Arpa}) {
        const auto keeper = engineKeeper(type);
        if (!keeper)
            return false;
        std::vector<ITargetSP> targets;
        keeper->getTargets(targets);
        for (const ITargetSP &target : targets)
            target->resetPastTrack();
    }
    return true;
}

bool Targets::aquireTrackerTarget(const QGeoCoordinate &position, double captureRadius)
{
    return commandTracker(&IRadarPlugin::acquireTrackerTarget, position, captureRadius);
}

bool Targets::cancelTrackerTarget(const QGeoCoordinate &position, double captureRadius)
{
    return commandTracker(&IRadarPlugin::cancelTrackerTarget, position, captureRadius);
}

// Fills `info` only on success. It needs own ship's position and heading, the scale of the main
// scene and the engine's great-circle calculation.
bool Targets::createTrackerData(const QGeoCoordinate &position, double captureRadius, ClickedPosInfo &info)
{
    const auto sdk = app().getSDKManager();
    if (!sdk)
        return false;
    const OwnShip *ownShip = app().GetOwnShip();
    ECS_REQUIRE(ownShip, "component is nullptr", return false);
    const gui::GuiBase *root = app().GetGui();
    ECS_REQUIRE(root, "gui is nullptr", return false);
    ECS_REQUIRE(root->getScene(gui::kMainScene), "scene is nullptr", return false);
    const ISDKScene *scene = root->sdkScene();
    ECS_REQUIRE(scene, "sdk scene is nullptr", return false);

    const double heading = ownShip->hdg();
    ECS_REQUIRE(!qIsNaN(heading), "hdg is not valid", return false);
    const QGeoCoordinate own = ownShip->position();
    double distanceNm = 0, azimuth = 0, reverseAzimuth = 0;
    ECS_REQUIRE(sdk->calculateGreatCircleDistance(own.latitude(), own.longitude(), position.latitude(),
                                                  position.longitude(), distanceNm, azimuth, reverseAzimuth),
                "failed to calculate inverse gc", return false);

    double scale = 0;
    scene->getScale(scale);
    const double bearing = ecsUtils::normalizeAngle(azimuth);
    // The angle from own bow: a true bearing of 90 with a heading of 60 gives 30.
    const double relativeBearing = ecsUtils::normalizeAngle(bearing - ecsUtils::normalizeAngle(heading));
    info = {position.latitude(), position.longitude(), distanceNm, bearing, relativeBearing, scale, captureRadius};
    return true;
}

void Targets::asyncProcessTargets(const std::stop_token &stop)
{
    // Sleeps before working, so the first pass comes one interval after the start.
    while (support::Clock::sleepFor(stop, kPassIntervalMs))
        processTargets();
}

void Targets::processTargets()
{
    // Without the alerts manager or the AIS keeper the whole pass is skipped, the check of the
    // selection included.
    if (!app().getAlertsManager())
        return;
    const auto ais = engineKeeper(TargetType::Ais);
    if (!ais)
        return;
    ECS_REQUIRE(app().GetSettings(), "settings is nullptr", return);

    dropVanishedSelection();
    m_lostAlerts.withdrawForgotten(*ais);

    std::vector<ITargetSP> targets;
    ECS_REQUIRE(ais->getTargets(targets), "failed to get targets", return);
    for (const ITargetSP &target : targets)
        m_lostAlerts.check(*target);
    // Runs before the unplaced targets are fetched into the same vector, so that they do not count
    // towards the capacity.
    m_capacityAlerts.process(targets);
    // A rescue transmitter's broadcast may come before any report of its position, which may be lost.
    if (const auto sdk = app().getSDKManager(); sdk && sdk->getAisManager())
        sdk->getAisManager()->getUnplacedTargets(targets);
    m_beaconAlerts.check(targets);
}

void Targets::dropVanishedSelection()
{
    // The keeper is asked without the lock held, so a slow answer does not hold up
    // getSelectedTarget. The price is the second look at m_selected below.
    const ITargetSP checked = getSelectedTarget();
    if (!checked || isKnownToKeeper(*checked))
        return;

    // The operator may have picked another target meanwhile, or may do so before the news arrives.
    const std::lock_guard lock(m_selectionMutex);
    if (m_selected != checked)
        return;
    m_selected.reset();
    // Deferred, not emitted here: this is the processing thread and the lock is still held. The
    // selection is read again on delivery, so a newer pick is not followed by word that nothing is
    // selected.
    m_jobs.report([this] {
        if (!getSelectedTarget())
            emit targetSelected(kNoTarget, 0);
    });
}

} // namespace qorvanta::ecs::vessel
