/*
 * Seeds the demo settings on construction, then holds the simulator idle until the scenes are
 * ready.
 */
#include "host/demo/DemoVoyage.h"

#include "host/demo/DemoHome.h"
#include "host/sensors/SensorManager.h"

namespace host::demo {

std::shared_ptr<Service> DemoVoyage::create(Context &context)
{
    return context.options().demo ? std::make_shared<DemoVoyage>(context) : nullptr;
}

DemoVoyage::DemoVoyage(Context &context) : Service(context)
{
    seedDemoSettings(context.home());
    // Without a SensorManager the optional stays empty, and onScenesReady does nothing.
    if (const auto sensors = context.find<SensorManager>())
        m_simulator.emplace(*sensors);
}

void DemoVoyage::onScenesReady()
{
    if (m_simulator)
        m_simulator->start();
}

} // namespace host::demo
