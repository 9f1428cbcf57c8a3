// The anchor watch of OwnShip. The chart engine draws the circle and says whether the ship has left it.

#include "ownship/vessel/OwnShip.h"

#include "core/AlertHandle.h"
#include "core/App.h"
#include "core/MainScene.h"
#include "platform/engine/IOwnShipManager.h"
#include "settings/Settings.h"

#include <cmath>

namespace qorvanta::ecs::vessel {

using settings::VesselSettings;
using Parameter = PortrayalParameterScene;

namespace {

// Two minutes between the raising of the warning and its follow-up, the alarm.
constexpr std::int64_t kEscalationDelayMs = 120000;

/// The warning that the ship has left the circle, and the alarm that it turns into.
const AlertHandle kWarning("Anchor watch", bam::AlertId::GroundingWarning);
const AlertHandle kAlarm("Anchor watch", bam::AlertId::GroundingAlarm);

} // namespace

bool OwnShip::startAnchorWatch(double latitude, double longitude, double radius)
{
    ISDKScene *scene = requireMainScene();
    if (!scene)
        return false;
    // The circle must stay where the anchor lies and not move along with the ship.
    scene->setSceneParameter(Parameter::PP_AnchorWatchFollowsShip, false);
    scene->setSceneParameter(Parameter::PP_AnchorWatchRadius, radius);
    scene->setSceneParameter(Parameter::PP_AnchorWatchLatitude, latitude);
    scene->setSceneParameter(Parameter::PP_AnchorWatchLongitude, longitude);
    // Switched on last, when the radius and the centre are already set, so that the watch does not
    // begin with those of an earlier circle.
    scene->setSceneParameter(Parameter::PP_AnchorWatch, true);
    scene->refresh();
    return true;
}

bool OwnShip::activateAnchorWatch(double radius)
{
    const QGeoCoordinate ccrp = position();
    // The heading is needed because the anchor's offset is fixed to the ship and turns with it.
    if (std::isnan(hdg()) || !ccrp.isValid() || !settings::store<VesselSettings>())
        return false;

    double latitude = ccrp.latitude();
    double longitude = ccrp.longitude();
    // Negated because calcCoordOffset() moves astern and to port: an ANCHOR_X of 50 is passed as
    // -50 and moves the point 50 m forward of the CCRP.
    calcCoordOffset(latitude, longitude, int(-settings::get(VesselSettings::ANCHOR_X).toDouble()),
                    int(-settings::get(VesselSettings::ANCHOR_Y).toDouble()));
    // Stored so that restoreAnchorWatch() can set the same circle after a restart. The enabled
    // flag follows only once the scene has taken the circle.
    settings::set(VesselSettings::ANCHOR_WATCH_LAT, latitude);
    settings::set(VesselSettings::ANCHOR_WATCH_LON, longitude);
    settings::set(VesselSettings::ANCHOR_WATCH_RADIUS, radius);
    if (!startAnchorWatch(latitude, longitude, radius))
        return false;

    settings::set(VesselSettings::ANCHOR_WATCH_ENABLED, true);
    emit anchorWatchEnabledChanged(true, true);
    return true;
}

bool OwnShip::deactivateAnchorWatch()
{
    if (!app().getSDKManager())
        return false;
    ECS_REQUIRE(app().GetSettings(), "settings is nullptr", return false);
    ISDKScene *scene = requireMainScene();
    if (!scene)
        return false;

    // Nothing is changed before this point, so a call that returns false leaves the watch as it
    // was.
    settings::set(VesselSettings::ANCHOR_WATCH_ENABLED, false);
    scene->setSceneParameter(Parameter::PP_AnchorWatch, false);
    scene->refresh();
    kWarning.remove();
    kAlarm.remove();
    emit anchorWatchEnabledChanged(false, false);
    return true;
}

void OwnShip::restoreAnchorWatch()
{
    if (!settings::get(VesselSettings::ANCHOR_WATCH_ENABLED).toBool())
        return;

    const bool started = startAnchorWatch(settings::get(VesselSettings::ANCHOR_WATCH_LAT).toDouble(),
                                          settings::get(VesselSettings::ANCHOR_WATCH_LON).toDouble(),
                                          settings::get(VesselSettings::ANCHOR_WATCH_RADIUS).toDouble());
    // Writes the outcome back: a watch that could not be started is stored as off and is not tried
    // again at the next start.
    settings::set(VesselSettings::ANCHOR_WATCH_ENABLED, started);
    // A restored circle needs no heading, since its centre was stored as a coordinate, so the
    // signal tells whether there is one.
    if (started)
        emit anchorWatchEnabledChanged(true, !std::isnan(hdg()));
}

// Runs after each accepted fix, so it has to bear being called again and again in the same state.
void OwnShip::processAnchorWatch()
{
    const auto ship = m_ship.lock();
    const auto alerts = app().getAlertsManager();
    if (!ship || !alerts)
        return;

    // Back inside the circle, both alerts are rectified, because either may be the one that stands
    // by then.
    if (!ship->getAnchorAlarmState()) {
        kWarning.rectify();
        kAlarm.rectify();
    } else if (!kWarning.isRaised() && !kAlarm.isRaised()) {
        // Reached only while neither alert is raised, so further fixes outside the circle do not
        // restart the two minutes. The old alarm is removed before its key is handed over as the
        // follow-up of the new warning.
        kAlarm.remove();
        alerts->raiseWithFollowUp(kWarning.key(), bam::AlertPriority::Warning, 0, L"Anchor watch", L"Anchor watch",
                                  QObject::tr("Anchor watch").toStdWString(), 0, kEscalationDelayMs, kAlarm.key());
    }
}

} // namespace qorvanta::ecs::vessel
