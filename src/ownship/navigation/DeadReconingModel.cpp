/*
 * Passes the operator's input straight to the sensor manager and, with each sensor event, brings
 * the fallback-position cautions and the drift message in line with the manager's state. There is
 * no timer here: the countdown text moves only when an event arrives. Manual values, drift and
 * corrections are read back from the manager on request. The one thing kept here is the last kind
 * of reckoning, so that a caution is raised on a change and not again with each event.
 */
#include "ownship/navigation/DeadReconingModel.h"

#include "core/AlertHandle.h"
#include "core/App.h"
#include "core/GuiBase.h"
#include "core/Log.h"
#include "ownship/sensors/SensorEventChecks.h"
#include "ownship/sensors/Sensors.h"

namespace qorvanta::ecs::gui {

using namespace qorvanta::sensors;

namespace {

constexpr char kDriftMessageKey[] = "ep_elapsed_key";
// The countdown shows only in the last 300 s, so its first possible text is 05 and 00.
constexpr int kCountdownS = 300;
constexpr int kEndMessageLifeS = 30;

std::shared_ptr<ISensorManager> sensorManager()
{
    auto manager = app().getSensorManager();
    ECS_REQUIRE(manager, "sensor manager is nullptr", return nullptr);
    return manager;
}

QString twoDigits(int number)
{
    return QString::number(number).rightJustified(2, '0');
}

} // namespace

DeadReconingModel::DeadReconingModel(QObject *parent) : QObject(parent) {}

// Call it once: a second connection would have each event handled twice. The result is true with
// or without a hub.
bool DeadReconingModel::initialize()
{
    if (const auto *hub = app().GetSensors())
        connect(hub, &sensorsProc::Sensors::sensorDataReceived, this, &DeadReconingModel::onSensorDataReceived);
    return true;
}

void DeadReconingModel::setManualPosition(double lat, double lon, bool enabled)
{
    if (const auto manager = sensorManager())
        manager->setManualPosition({lat, lon, enabled});
}

void DeadReconingModel::setManualHeading(double course, bool enabled)
{
    if (const auto manager = sensorManager())
        manager->setManualHeading({course, enabled});
}

void DeadReconingModel::setManualSTW(double speed, bool enabled)
{
    if (const auto manager = sensorManager())
        manager->setManualSTW({speed, enabled});
}

void DeadReconingModel::setDriftData(double speed, double course, double timeout, bool enabled)
{
    if (const auto manager = sensorManager()) {
        // The fields are named because the two orders differ: Drift has the direction before the
        // speed, the slot takes the speed first.
        manager->setDrift({.inUse = enabled, .direction = course, .speedKn = speed, .timerHours = timeout});
        // Sent after the manager has been given the new drift, so a listener may call
        // getManualParameters() at once.
        emit driftParametersChanged();
    }
}

void DeadReconingModel::setPositionCorrection(double lat, double lon)
{
    if (const auto manager = sensorManager())
        manager->setPositionCorrection(lat, lon);
}

void DeadReconingModel::setHDGCorrection(double hdg)
{
    if (const auto manager = sensorManager())
        manager->setHeadingCorrection(hdg);
}

void DeadReconingModel::setSpeedCorrection(double speed)
{
    if (const auto manager = sensorManager())
        manager->setSpeedCorrection(speed);
}

QVariantList DeadReconingModel::getManualParameters() const
{
    const auto manager = sensorManager();
    if (!manager)
        return {};
    const ManualPosition position = manager->getManualPosition();
    const ManualHeading heading = manager->getManualHeading();
    const ManualSpeed speed = manager->getManualSTW();
    const Drift drift = manager->getDrift();
    // Callers read these eleven values by index. The drift takes 7 to 10, with the speed before
    // the direction as in setDriftData().
    return {position.inUse, position.latitude, position.longitude, heading.inUse,   heading.course,  speed.inUse,
            speed.speedKn,  drift.inUse,       drift.speedKn,      drift.direction, drift.timerHours};
}

QVariantList DeadReconingModel::getCorrections() const
{
    const auto manager = sensorManager();
    if (!manager)
        return {};
    // Zeroed because the getters below hand their results back through these arguments.
    double latitude = 0;
    double longitude = 0;
    double heading = 0;
    double speedKn = 0;
    manager->getPositionCorrection(latitude, longitude);
    manager->getHeadingCorrection(heading);
    manager->getSpeedCorrection(speedKn);
    return {latitude, longitude, heading, speedKn};
}

void DeadReconingModel::onSensorDataReceived(const SensorDataEvent &event)
{
    // Comes before the checksum test and runs for any kind of record, so a garbled event still
    // moves the alert and the countdown.
    if (const auto manager = app().getSensorManager()) {
        const Drift drift = manager->getDrift();
        const Reckoning kind = drift.inUse ? Reckoning::Estimated : Reckoning::Dead;
        // Judged by the drift as read above. If updateDriftTimer() ends the drift in this same
        // call, the alert follows with the next event.
        updateAlert(manager->isDeadReckoningInUse() ? kind : Reckoning::None);
        updateDriftTimer(*manager, drift);
    }

    // What the page shows is what a switch to manual input starts from, so it must not be garbled.
    if (!isCRCValid(event))
        return;
    if (const auto *compass = recordOf<CompassHeading>(event))
        emit courseReceived(compass->heading);
    else if (const auto *log = recordOf<SpeedTroughWater>(event))
        emit speedRecetived(log->speed);
    else if (const auto *fix = recordOf<GnssLatLon>(event))
        emit positionReceived(fix->latitude, fix->longitude);
}

// The exchange stores the new kind before comparing. For Dead, Dead, Estimated the first call
// raises "dr", the second returns early, and the third rectifies "dr" before it raises "ep". None
// gets past the test each time and rectifies both.
void DeadReconingModel::updateAlert(Reckoning reckoning)
{
    // Without dead reckoning neither caution may stand, whoever raised it and whenever.
    if (std::exchange(m_reckoning, reckoning) == reckoning && reckoning != Reckoning::None)
        return;

    const AlertHandle dead("dr", bam::AlertId::FallbackPosition);
    const AlertHandle estimated("ep", bam::AlertId::FallbackPosition);
    if (reckoning == Reckoning::Dead) {
        dead.raise(bam::AlertPriority::Caution, "DR activated", "DR mode activated",
                   tr("The DR mode without drift calculation is activated"), 1);
    } else {
        dead.rectify();
    }
    if (reckoning == Reckoning::Estimated) {
        estimated.raise(bam::AlertPriority::Caution, "EP activated", "EP mode activated",
                        tr("The DR mode with drift calculation is activated"), 1);
    } else {
        estimated.rectify();
    }
}

// Takes the drift by value, since the last branch changes its copy and hands that to the manager.
void DeadReconingModel::updateDriftTimer(ISensorManager &manager, Drift drift)
{
    auto *gui = app().GetGui();
    if (!gui)
        return;
    if (!drift.inUse)
        return gui->removePermanentMessage(kDriftMessageKey);

    // Padded with zeros to a fixed width: a direction of 7.5 reads 007.5.
    const QString text = tr("%1°, %2 kn").arg(drift.direction, 5, 'f', 1, '0').arg(drift.speedKn, 3, 'f', 1, '0');
    // Negative while the drift still has time to run, zero or more once the time is up.
    const int sinceEndS = manager.getDriftTimer();
    // Tested first, as the marker is itself a number and would otherwise be taken for a time by
    // the comparisons below.
    if (sinceEndS == kNoDriftTimer) {
        gui->addPermanentMessage(kDriftMessageKey, tr("The drift timer (%1) is disabled").arg(text));
    } else if (sinceEndS < -kCountdownS) {
        gui->removePermanentMessage(kDriftMessageKey);
    } else if (sinceEndS < 0) {
        // The minus applies before the division and the remainder, so both parts are positive:
        // -125 gives 02 and 05.
        gui->addPermanentMessage(kDriftMessageKey,
                                 tr("The time of drift calculation (%1) expires after %2: %3")
                                     .arg(text, twoDigits(-sinceEndS / 60), twoDigits(-sinceEndS % 60)));
    } else {
        // Switching the drift off in the manager is what makes this branch run once: the next
        // event finds it not in use and leaves at the top.
        drift.inUse = false;
        manager.setDrift(drift);
        gui->addMessage(tr("Drift calculating (%1) has been discontinued").arg(text), kEndMessageLifeS);
        gui->removePermanentMessage(kDriftMessageKey);
        emit driftDisabled();
    }
}

} // namespace qorvanta::ecs::gui
