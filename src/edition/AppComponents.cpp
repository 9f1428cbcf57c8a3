// The managers of this edition: which exist, and the order in which they are created, started and shut down.

#include "chartdata/CertificatesWatcher.h"
#include "core/App.h"
#include "core/Log.h"
#include "edition/Gui.h"
#include "ownship/output/DataServer.h"
#include "ownship/plot/ChartAxis.h"
#include "ownship/plot/ChartDrawer.h"
#include "ownship/plot/ChartGrid.h"
#include "ownship/sensors/Sensors.h"
#include "ownship/vessel/OwnShip.h"
#include "preferences/backup/Backup.h"
#include "radar/AppModeManager.h"
#include "routes/Routes.h"
#include "routes/VoyageProcessor.h"
#include "safety/GroundingCheck.h"
#include "safety/GroundingCheckBase.h"
#include "safety/UKCManager.h"
#include "settings/CommonData.h"
#include "settings/EchoSettings.h"
#include "settings/Settings.h"
#include "shell/TooltipController.h"
#include "targets/Targets.h"
#include "targets/UswRadioStationHandler.h"
#include "workstation/ExternalDevices.h"
#include "workstation/MasterSlaveHandler.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>

namespace qorvanta::ecs {
namespace {

/// Starts a manager, or logs `missing` when there is none and the text is given.
template <class Manager>
void start(Manager *manager, const char *missing = nullptr)
{
    // A missing manager without a text is passed over in silence, which is how the optional ones
    // are started.
    if (manager)
        manager->initialize();
    else if (missing)
        ECS_ERROR << missing;
}

} // namespace

// clang-format off
QQmlApplicationEngine *App::getEngine() const { return m_components.find<QQmlApplicationEngine>(); }
// Each lookup names the concrete type that was given to `create` or `createEach`, also where a
// base is returned, as in GetGui and groundingCheck. A manager that does not exist is expected to
// come back as null, so callers test for it.
settings::Settings *App::GetSettings() const { return m_components.find<settings::Settings>(); }
gui::GuiBase *App::GetGui() const { return m_components.find<gui::Gui>(); }
Routes *App::GetRoutes() const { return m_components.find<Routes>(); }
vessel::OwnShip *App::GetOwnShip() const { return m_components.find<vessel::OwnShip>(); }
devices::ExternalDevices *App::GetExternalDevices() const { return m_components.find<devices::ExternalDevices>(); }
voyage::VoyageProcessor *App::GetVoyageProcessor() const { return m_components.find<voyage::VoyageProcessor>(); }
sensorsProc::Sensors *App::GetSensors() const { return m_components.find<sensorsProc::Sensors>(); }
DataServer *App::GetDataServer() const { return m_components.find<DataServer>(); }
Backup *App::GetBackup() const { return m_components.find<Backup>(); }
UswRadioStationHandler *App::GetUswRadioStationHandler() const { return m_components.find<UswRadioStationHandler>(); }
MasterSlaveHandler *App::GetMasterSlaveHandler() const { return m_components.find<MasterSlaveHandler>(); }
AppModeManager *App::GetAppModeManager() const { return m_components.find<AppModeManager>(); }
vessel::Targets *App::GetTargets() const { return m_components.find<vessel::Targets>(); }
CertificatesWatcher *App::certificatesWatcher() const { return m_components.find<CertificatesWatcher>(); }
UKCManager *App::ukcManager() const { return m_components.find<UKCManager>(); }
GroundingCheckBase *App::groundingCheck() const { return m_components.find<GroundingCheck>(); }
// clang-format on

void App::registerQmlTypes()
{
    using namespace gui;
    // QML can name this type but not create an instance of it. All these registrations have to be
    // made before the engine loads QML that imports the modules.
    qmlRegisterUncreatableType<App>("ApplicationType", 1, 0, "ApplicationType", {});
    qmlRegisterType<ChartDrawer>("Charts", 1, 0, "ChartDrawer");
    qmlRegisterType<ChartAxis>("Charts", 1, 0, "ChartAxis");
    qmlRegisterType<ChartGrid>("Charts", 1, 0, "ChartGrid");
    qmlRegisterType<TooltipController>("Tooltips", 1, 0, "TooltipController");
}

// Builds the application in a fixed order: engine, settings and window first, then the managers,
// then the names that QML sees, and the main scene last. The managers are only created here; they
// are started by startComponents once the window reports that its scenes are ready. Without
// settings or a window it shuts down before any manager exists.
void App::Initialize(ApplicationType type, const application_settings::ApplicationPaths &paths)
{
    m_type = type;
    auto *engine = m_components.create<QQmlApplicationEngine>(this);
    auto *settings = m_components.create<settings::Settings>(paths, this);
    ECS_REQUIRE_AT(Fatal, settings, "settings is nullptr", return Shutdown(0));
    auto *root = m_components.create<gui::Gui>(this);
    ECS_REQUIRE_AT(Trace, root, "Gui is nullptr", return Shutdown(0));
    // A store that cannot read its settings runs on its defaults; the window says so once it is up.
    if (!settings->loadSettings())
        ECS_ERROR << "Cannot load settings: the defaults are in use where a file could not be read";

    // Connected before the window is initialized, so that the signal is not missed if it comes
    // while the scene loads.
    connect(root, &gui::GuiBase::scenesReady, this, &App::startComponents);
    // The managers must exist before setContextes, which publishes their pointers, and both must
    // come before the scene is loaded, whose bindings look the names up.
    createManagers();
    setContextes();
    ECS_REQUIRE_AT(Fatal, root->initialize(engine), "Failed to load main component to engine", Shutdown(0));
}

void App::createManagers()
{
    m_components.createEach<Routes, vessel::OwnShip, devices::ExternalDevices, voyage::VoyageProcessor,
                            sensorsProc::Sensors, DataServer, Backup, UswRadioStationHandler, MasterSlaveHandler,
                            AppModeManager, vessel::Targets, CertificatesWatcher, UKCManager, GroundingCheck>(this);

    // A missing manager is logged but does not stop the start, since later steps test for null.
    // Backup is reported only here: startComponents skips it without a word.
    const std::pair<const QObject *, const char *> reported[] = {
        {GetExternalDevices(), "Failed create External Devices"},
        {GetVoyageProcessor(), "Failed create Voyage Processor"},
        {GetSensors(), "Failed create Sensors"},
        {GetBackup(), "Failed create Backup"},
    };
    for (const auto &[manager, missing] : reported) {
        if (!manager)
            ECS_ERROR << missing;
    }
}

void App::setContextes()
{
    ECS_REQUIRE(getEngine(), "QQmlApplicationEngine nullptr", return);
    QQmlContext *context = getEngine()->rootContext();

    // These names are the interface to the QML code, so renaming one here breaks the bindings that
    // use it. A missing manager is published as null, which leaves the name defined.
    const std::pair<const char *, QObject *> published[] = {
        {"ExternalDevices", GetExternalDevices()},
        {"OwnShip", GetOwnShip()},
        {"Settings", GetSettings()},
        {"UswStationModel", GetUswRadioStationHandler()},
        {"MasterSlaveHandler", GetMasterSlaveHandler()},
        {"Targets", GetTargets()},
        {"UKCManager", ukcManager()},
        {"VoyageProcessor", GetVoyageProcessor()},
    };
    for (const auto &[name, manager] : published)
        context->setContextProperty(name, manager);
    // This manager receives the context itself instead of standing in the list above. This is also
    // its only initialization, as startComponents does not start it.
    if (auto *modes = GetAppModeManager())
        modes->initialize(context);
}

void App::startComponents()
{
    // Not tested for null, because Initialize returns before connecting this slot when there are
    // no settings.
    settings::Settings *settings = GetSettings();
    settings->showRestoredSettings();

    start(GetOwnShip(), "OwnShip is nullptr");
    start(ukcManager(), "ukc manager is nullptr");
    start(GetVoyageProcessor(), "VoyageProcessor is nullptr");
    // Started without a text, as missing routes are worth only a trace here and not an error.
    start(GetRoutes());
    if (!GetRoutes())
        ECS_TRACE << "Routes is nullptr";

    if (getAlertsManager())
        ECS_TRACE << "AlertsManager in APP is OK";
    else
        ECS_ERROR << "AlertsManager in APP is nullptr";

    start(GetExternalDevices(), "Ext Devices is nullptr");
    // These two belong to the settings object and are not managers of their own, so they are
    // reached through it.
    start(settings->commonData());
    start(settings->echoSettings());
    start(GetSensors(), "Sensors is nullptr");
    // Backup has no start of its own here and is only told where the application's files are.
    if (auto *backup = GetBackup())
        backup->setApplicationPaths(settings->getAppPaths());
    start(GetUswRadioStationHandler());
    start(GetMasterSlaveHandler());
    start(groundingCheck());
}

// Each step tests for its manager, so this also works after a start that ended early. The sources
// of data and the checks stop before the window does, and the saves come at the end. OwnShip
// stands for all managers in the last test: it is created only after the settings exist, so
// GetSettings can then be used without a test.
void App::shutDownComponents()
{
    if (auto *dataServer = GetDataServer())
        dataServer->cleanup();
    if (auto *check = groundingCheck())
        check->shutdown();
    if (auto *radio = GetUswRadioStationHandler())
        radio->shutdown();
    if (auto *root = GetGui())
        root->shutdown();
    // Clears the selection only after the window has been shut down.
    if (auto *targets = GetTargets())
        targets->selectTarget(nullptr);
    // Completes the route saves before the common data is written as the last step.
    if (auto *routes = GetRoutes())
        routes->finishSaves();
    // What has changed since the last periodic save. There are managers only when the settings were loaded.
    if (GetOwnShip())
        GetSettings()->commonData()->saveCommonData();
}

} // namespace qorvanta::ecs
