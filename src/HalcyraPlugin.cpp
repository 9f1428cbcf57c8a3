/*
 * Connects the host to the application: free functions create, hand out and drop one shared
 * plug-in object, which gathers the host's services and passes them to the App singleton.
 * acceptInterfaceManager has to run before allInterfacesIsRegistered, because the first stores the
 * manager and the dispatcher that the second works with. App::Initialize comes at the end of that
 * second step. Events enter through onEvent and reach the router on the GUI thread.
 */
#include "HalcyraPlugin.h"

#include "core/App.h"
#include "core/Log.h"
#include "edition/EventProcessorBrix.h"
#include "platform/alerts/IAlertsManager.h"
#include "platform/backup/IDataSnapshot.h"
#include "platform/engine/ISdkManager.h"
#include "platform/framework/EntryPoints.h"
#include "platform/framework/IApplicationSettings.h"
#include "platform/logbook/ILogbookPlugin.h"
#include "platform/markers/IMarkersDatabase.h"
#include "platform/radar/IRadarPlugin.h"
#include "platform/routes/IRoutesDatabase.h"
#include "platform/sensors/ISensorManager.h"

#include <QCoreApplication>
#include <QThread>

using namespace qorvanta;
namespace ids = interface_manager::ids;

// The logger is defined first so that it outlives the plug-in, whose destruction logs.
std::weak_ptr<logger::ILogger> logger::LOG::m_logger;

namespace {

constexpr int kInterfacePriority = 1;
constexpr int kHandlerPriority = 1;
constexpr const char *kChartSystemTalker = "EC";

std::shared_ptr<HalcyraPlugin> ptr_HalcyraPlugin;

} // namespace

void initInterface()
{
    // A repeated call keeps the existing object, so weak pointers handed out earlier stay valid.
    if (!ptr_HalcyraPlugin)
        ptr_HalcyraPlugin = std::make_shared<HalcyraPlugin>();
}

bool getInterface(std::weak_ptr<IBaseInterface> &plugin)
{
    // The caller gets a weak reference; before initInterface and after finiInterface it is empty
    // and the result is false.
    plugin = ptr_HalcyraPlugin;
    return ptr_HalcyraPlugin != nullptr;
}

void getInterfaceInfo(InterfaceInfo &info)
{
    info = IHalcyraPlugin::interfaceInfoStatic();
}

int getInterfacePriority()
{
    return kInterfacePriority;
}

void finiInterface()
{
    // The destructor, and with it App::Release, runs here only when no other shared_ptr to the
    // plug-in is alive.
    ptr_HalcyraPlugin.reset();
}

const InterfaceInfo &IHalcyraPlugin::interfaceInfoStatic()
{
    static const InterfaceInfo info{
        .kind = InterfaceInfo::kPluginKind,
        .uuid = "cc0d0f84-f946-11ec-9d07-af835dc937e0",
        .name = "IHalcyraPlugin",
        .version = "v0.0.1",
        .description = "Halcyra gui",
        .tags = {"halcyra-application", "other-unknown-application"},
    };
    return info;
}

HalcyraPlugin::HalcyraPlugin() : m_router(std::make_unique<EventProcessorBrix>()), m_app(ecs::App::GetInstance())
{
    // QCoreApplication has to be constructed by now, as instance() returns null before that.
    m_app->setParent(QCoreApplication::instance());
}

HalcyraPlugin::~HalcyraPlugin()
{
    ecs::App::Release();
}

InterfaceInfo HalcyraPlugin::interfaceInfo() const
{
    return interfaceInfoStatic();
}

template <class Service>
std::shared_ptr<Service> HalcyraPlugin::request(const char *id) const
{
    // Needs a non-null m_interfaceManager. The lock yields null when no live service of this type
    // came back, so callers test the result or pass the null on.
    return weak_ptr_cast<Service>(m_interfaceManager->requestInterface(id, interfaceInfoStatic().uuid)).lock();
}

void HalcyraPlugin::acceptInterfaceManager(const std::shared_ptr<interface_manager::IInterfaceManager> &manager)
{
    m_interfaceManager = manager;
    if (!m_interfaceManager)
        return;

    // Comes first so that the trace below has a logger. The static member is a weak_ptr and does
    // not keep the logger alive.
    logger::LOG::m_logger = request<logger::ILogger>(ids::kLogger);
    m_dispatcher = request<event_dispatch::IEventDispatcher>(ids::kEventDispatcher);
    if (!m_dispatcher)
        return;
    ECS_TRACE << "HalcyraPlugin request event dispatcher OK";
    // shared_from_this works only on an object already owned by a shared_ptr, which initInterface
    // provides; this registration could not move into the constructor.
    m_dispatcher->registerEventHandler(shared_from_this(), kHandlerPriority);
}

void HalcyraPlugin::allInterfacesIsRegistered()
{
    if (!m_interfaceManager)
        return;
    const auto chartEngine = request<ISdkWrapper>(ids::kChartEngine);
    // Without the chart engine the function returns here, so App receives no services and is not
    // initialized.
    ECS_REQUIRE_AT(Fatal, chartEngine, "Failed to load SDK", return);

    m_app->setEventDispatcher(m_dispatcher);
    m_app->setSdkManager(chartEngine->getSdkManager());

    application_settings::ApplicationPaths paths;
    if (const auto settings = request<application_settings::IApplicationSettings>(ids::kApplicationSettings))
        paths = settings->getPaths();
    // The services tested with an if are optional, and a missing one leaves its setter uncalled.
    // The sensor manager and the data snapshot are passed on even when null.
    if (const auto alerts = request<bam::IAlertManagerPlugin>(ids::kAlerts)) {
        alerts->setTalker(kChartSystemTalker);
        m_app->setAlertManager(alerts->getAlertsManager());
    }
    if (const auto markers = request<IMarkers>(ids::kMarkers))
        m_app->setMarkersDatabase(markers->getMarkersDatabase());
    if (const auto routes = request<IRoutes>(ids::kRoutes))
        m_app->setRoutesDatabaseManager(routes->getRoutesDatabaseManager());
    m_app->setSensorManager(request<sensors::ISensorManager>(ids::kSensors));
    if (const auto logbook = request<ILogbookPlugin>(ids::kLogbook))
        m_app->setLogBook(logbook->getLogBook());
    if (const auto radar = request<IRadarPlugin>(ids::kRadar))
        m_app->setRadarPlugin(radar);
    m_app->setDataSnapshot(request<IDataSnapshot>(ids::kDataSnapshot));

    // Follows the setters so that the services are already in place when the application starts.
    m_app->Initialize(ecs::App::Vimera_Brix, paths);
}

// A queued event carries copies of its arguments, since the caller's references may be gone when
// it runs. Qt drops it if m_guiThread is destroyed first, which keeps the captured this from being
// used too late. An event raised on the GUI thread is handled at once and can overtake queued
// ones.
void HalcyraPlugin::onEvent(int id, const event_dispatch::EventIdentity &identity, const std::any &payload)
{
    // m_guiThread is a plain QObject that belongs to the thread that constructed the plug-in, so
    // its thread() names the GUI thread.
    if (QThread::currentThread() == m_guiThread.thread()) {
        m_router->ProcessEvent(id, identity, payload);
        return;
    }
    // The routes lead to item models, timers and stores that belong to the GUI thread.
    QMetaObject::invokeMethod(
        &m_guiThread, [this, id, identity, payload] { m_router->ProcessEvent(id, identity, payload); },
        Qt::QueuedConnection);
}

std::shared_ptr<event_dispatch::ISynchronizationContext> HalcyraPlugin::getSynchronizationContext()
{
    return nullptr;
}

bool HalcyraPlugin::isEventAcceptable(int id) const
{
    return m_router->isEventAcceptable(id);
}
