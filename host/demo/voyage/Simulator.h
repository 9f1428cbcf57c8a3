#pragma once

#include "host/demo/voyage/DemoFleet.h"
#include "platform/support/Timer.h"

namespace host {
class SensorManager;
}

namespace host::demo {

/// The instruments of a vessel on the demo voyage. Once a second they send their sentences to the sensor manager, as
/// those on a port would; real sensors take precedence over them. GUI thread.
class Simulator
{
public:
    /// Lists the simulated sensors; the manager must outlive the simulator.
    explicit Simulator(SensorManager &sensors);

    void start();
    void stop() { m_timer.stop(); }
    /// Lets one second of the voyage pass and sends its sentences.
    void step();

    SimulatedVessel &ownShip() { return m_ownShip.vessel; }
    std::vector<AisStation> &traffic() { return m_traffic; }

private:
    std::vector<std::string> aisSentences(const QDateTime &utc) const;
    void send(const std::vector<std::string> &sentences);

    SensorManager &m_sensors;
    AisStation m_ownShip = demoOwnShip();
    std::vector<AisStation> m_traffic = demoTraffic();
    std::size_t m_second = 0;
    support::Timer m_timer;
};

} // namespace host::demo
