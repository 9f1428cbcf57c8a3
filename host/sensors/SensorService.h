#pragma once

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
    {}

    void onScenesReady() override { open(); }
    void stop() override { setRawDataObserver({}); }
};

} // namespace host
