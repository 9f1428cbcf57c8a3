#pragma once

#include "host/demo/voyage/Simulator.h"
#include "host/framework/Service.h"

#include <optional>

namespace host::demo {

/// The service behind `--demo`: it seeds the home and runs the simulator. GUI thread.
///
/// The seeded settings name the demo route as the active one; the routes database supplies the route itself.
class DemoVoyage : public Service
{
public:
    /// Null without `--demo`.
    static std::shared_ptr<Service> create(Context &context);
    explicit DemoVoyage(Context &context);

    void onScenesReady() override;
    void stop() override { m_simulator.reset(); }

    /// Null when the host runs without sensors.
    Simulator *simulator() { return m_simulator ? &*m_simulator : nullptr; }

private:
    std::optional<Simulator> m_simulator;
};

} // namespace host::demo
