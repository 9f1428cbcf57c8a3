#pragma once

#include "host/sensors/SensorSetup.h"
#include "platform/alerts/IAlertsManager.h"
#include "platform/sensors/SensorEvents.h"

#include <memory>
#include <set>
#include <string>

namespace host {

/// Warns while the own ship has a position from no source at all: its receivers are lost, or say that they have no
/// fix, and no other sensor nor dead reckoning takes their place. Without a position the grounding check cannot look
/// ahead, so this must not stay a line in the sensor status alone. It follows the sensors' events on the GUI thread.
class LostPositionAlert
{
public:
    /// As long as a receiver that stops is waited for before its position is lost.
    static constexpr int kFirstFixWaitMs = int(kMeasurementTimeoutMs);

    explicit LostPositionAlert(std::weak_ptr<qorvanta::bam::IAlertsManager> manager) : m_manager(std::move(manager)) {}

    void onSwitched(const qorvanta::sensors::SwitchSensor &change);
    void onTrouble(const qorvanta::sensors::SensorTrouble &trouble, bool isPresent);
    /// For that long after the start no source has given a position. One that the own ship shows all the same is
    /// where an earlier run left it, and is lost as surely as the fix of a receiver that stops. True when it is lost.
    bool onFirstFixMissed(bool showsPosition);

private:
    void update();

    std::weak_ptr<qorvanta::bam::IAlertsManager> m_manager;
    std::string m_source; ///< that gives the position now
    bool m_hadSource = false;
    bool m_hasHadSourceThisRun = false;
    std::set<std::string> m_lostSensors; ///< of the position
    bool m_isRaised = false;
};

} // namespace host
