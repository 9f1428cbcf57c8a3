#pragma once

#include "host/framework/ModuleSettings.h"
#include "host/framework/Service.h"
#include "host/sensors/SensorManager.h"

namespace host {

/// The sensor manager as a service of the host.
class SensorService : public Service, public SensorManager
{
public:
    explicit SensorService(Context &context)
        : Service(context),
          SensorManager(context.events().dispatcherFor("sensors"),
                        {.setupFile = context.home().configurationDir() + "/sensors.json",
                         .stateFolder = context.home().dataDir() + "/sensors",
                         .sources = context.options().nmea})
    {
        // Otherwise a first start would show the empty sea at 0° 0° instead of the vessel. The demo seeds its own.
        if (!context.options().nmea.isEmpty() && !context.options().demo)
            seedModuleSettings(context.home(), "ecs.json", {{"OWNSHIP_TRACKING_ENABLED", true}});
    }

    void onScenesReady() override { open(); }
    void stop() override { setRawDataObserver({}); }
};

} // namespace host
