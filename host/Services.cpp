// The services that make up the host.

#include "host/alerts/AlertService.h"
#include "host/demo/DemoVoyage.h"
#include "host/framework/Service.h"
#include "host/radar/RadarModule.h"
#include "host/sensors/ButtonConsole.h"
#include "host/sensors/SensorService.h"
#include "platform/framework/IInterfaceManager.h"

#include "host/engine/ChartEngine.h"
#include "host/stores/BackupService.h"
#include "host/stores/MarkersDatabase.h"
#include "host/stores/logbook/LogbookService.h"
#include "host/stores/routes/RoutesService.h"

namespace host {
namespace {

namespace ids = qorvanta::interface_manager::ids;

// Gives services with a plain constructor the same signature as the create() functions, so that
// both fit one column of the table. T must derive from Service and be constructible from a Context
// alone.
template <class T>
std::shared_ptr<Service> make(Context &context)
{
    return std::make_shared<T>(context);
}

// clang-format off
constexpr ServiceEntry kServices[] = {
    {"backup", ids::kDataSnapshot, make<BackupService>},
    {"alerts", ids::kAlerts, make<AlertService>},
    {"sensors", ids::kSensors, make<SensorService>},
    {"simulator", nullptr, demo::DemoVoyage::create},
    {"buttons", nullptr, ButtonConsole::create},
    {"markers", ids::kMarkers, make<MarkersDatabase>},
    {"routes", ids::kRoutes, make<RoutesService>},
    {"engine", ids::kChartEngine, make<ChartEngine>},
    {"logbook", ids::kLogbook, make<LogbookService>},
    {"radar", ids::kRadar, make<radar::RadarModule>},
};
// clang-format on

} // namespace

// The span refers to a constant array of static lifetime, so callers may keep it without owning
// anything.
std::span<const ServiceEntry> serviceTable()
{
    return kServices;
}

// Follows the order of the table and includes the rows without an interface id, "simulator" and
// "buttons". A new row shows up here by itself.
QStringList serviceNames()
{
    QStringList names;
    for (const ServiceEntry &entry : kServices)
        names << entry.name;
    return names;
}

} // namespace host
