#pragma once

#include "core/ComponentSet.h"
#include "platform/framework/IApplicationSettings.h"
#include "platform/framework/IBaseInterface.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <string>

class IBridgeModule;
class IDataSnapshot;
class ILogBook;
class IMarkersDatabase;
class IRadarPlugin;
class IRoutesDatabaseManager;
class ISdkManager;
class QQmlApplicationEngine;

// clang-format off
namespace qorvanta::bam { class IAlertsManager; }
namespace qorvanta::event_dispatch { class IEventDispatcher; }
namespace qorvanta::sensors { class ISensorManager; }
namespace qorvanta::ecs::devices { class ExternalDevices; }
namespace qorvanta::ecs::gui { class GuiBase; }
namespace qorvanta::ecs::sensorsProc { class Sensors; }
namespace qorvanta::ecs::settings { class Settings; }
namespace qorvanta::ecs::vessel { class OwnShip; class Targets; }
namespace qorvanta::ecs::voyage { class VoyageProcessor; }
// clang-format on

namespace qorvanta::ecs {

class AppModeManager;
class Backup;
class CertificatesWatcher;
class DataServer;
class GroundingCheckBase;
class MasterSlaveHandler;
class Routes;
class UKCManager;
class UswRadioStationHandler;

/// Owns the module's managers and leads to them and to the host's services. It lives on the GUI thread; its getters
/// may be called from any thread, and each gives null for what does not exist, or no longer does.
/// The members that name the managers' classes are defined by the edition.
class App : public QObject
{
    Q_OBJECT

public:
    enum ApplicationType { Vimera_Brix, Vimera_ECS, Vimera_ECDIS, Vimera_Other };
    Q_ENUM(ApplicationType)

    static App *GetInstance();
    /// Ends all background work and schedules the application for deletion.
    static void Release();
    ~App() override;

    void Initialize(ApplicationType type, const application_settings::ApplicationPaths &paths);
    /// Called when start-up cannot go on. The host keeps running, without this module's window.
    void Shutdown(int /*code*/) {}

    ApplicationType applicationType() const { return m_type; }
    void setSerialNumber(const std::string &number) { m_serialNumber = number; }
    std::string getSerialNumber() const { return m_serialNumber; }
    /// The datasets that come with the workstation, which the operator may not change.
    static const QStringList &getPreinstalledDatasets();

    QQmlApplicationEngine *getEngine() const;
    settings::Settings *GetSettings() const;
    gui::GuiBase *GetGui() const;
    Routes *GetRoutes() const;
    vessel::OwnShip *GetOwnShip() const;
    devices::ExternalDevices *GetExternalDevices() const;
    voyage::VoyageProcessor *GetVoyageProcessor() const;
    sensorsProc::Sensors *GetSensors() const;
    DataServer *GetDataServer() const;
    Backup *GetBackup() const;
    UswRadioStationHandler *GetUswRadioStationHandler() const;
    MasterSlaveHandler *GetMasterSlaveHandler() const;
    AppModeManager *GetAppModeManager() const;
    vessel::Targets *GetTargets() const;
    CertificatesWatcher *certificatesWatcher() const;
    UKCManager *ukcManager() const;
    GroundingCheckBase *groundingCheck() const;

    void setEventDispatcher(std::weak_ptr<event_dispatch::IEventDispatcher> service) { m_dispatcher = service; }
    void setSdkManager(std::weak_ptr<ISdkManager> service) { m_sdkManager = service; }
    void setAlertManager(std::weak_ptr<bam::IAlertsManager> service) { m_alerts = service; }
    void setMarkersDatabase(std::weak_ptr<IMarkersDatabase> service) { m_markers = service; }
    void setRoutesDatabaseManager(std::weak_ptr<IRoutesDatabaseManager> service) { m_routes = service; }
    void setSensorManager(std::weak_ptr<sensors::ISensorManager> service) { m_sensors = service; }
    void setLogBook(std::weak_ptr<ILogBook> service) { m_logBook = service; }
    void setRadarPlugin(std::weak_ptr<IRadarPlugin> service) { m_radar = service; }
    void setDataSnapshot(std::weak_ptr<IDataSnapshot> service) { m_dataSnapshot = service; }

    std::shared_ptr<event_dispatch::IEventDispatcher> getEventDispatcher() const { return m_dispatcher.lock(); }
    std::shared_ptr<ISdkManager> getSDKManager() const { return m_sdkManager.lock(); }
    std::shared_ptr<bam::IAlertsManager> getAlertsManager() const { return m_alerts.lock(); }
    std::shared_ptr<IMarkersDatabase> getMarkersDatabase() const { return m_markers.lock(); }
    std::shared_ptr<IRoutesDatabaseManager> getRoutesDatabaseManager() const { return m_routes.lock(); }
    std::shared_ptr<sensors::ISensorManager> getSensorManager() const { return m_sensors.lock(); }
    std::shared_ptr<ILogBook> getLogBook() const { return m_logBook.lock(); }
    std::shared_ptr<IRadarPlugin> getRadarPlugin() const { return m_radar.lock(); }
    std::shared_ptr<IDataSnapshot> getDataSnapshot() const { return m_dataSnapshot.lock(); }
    /// This edition has no bridge module.
    std::weak_ptr<IBridgeModule> bridgeModule() const { return {}; }

signals:
    void pluginReady(InterfaceInfo info);

private slots:
    void startComponents();

private:
    App();

    static void registerQmlTypes();
    void createManagers();
    void setContextes();
    void shutDownComponents();

    ApplicationType m_type = Vimera_Brix;
    std::string m_serialNumber;
    ComponentSet m_components;

    std::weak_ptr<event_dispatch::IEventDispatcher> m_dispatcher;
    std::weak_ptr<ISdkManager> m_sdkManager;
    std::weak_ptr<bam::IAlertsManager> m_alerts;
    std::weak_ptr<IMarkersDatabase> m_markers;
    std::weak_ptr<IRoutesDatabaseManager> m_routes;
    std::weak_ptr<sensors::ISensorManager> m_sensors;
    std::weak_ptr<ILogBook> m_logBook;
    std::weak_ptr<IRadarPlugin> m_radar;
    std::weak_ptr<IDataSnapshot> m_dataSnapshot;
};

/// Short for *App::GetInstance().
inline App &app()
{
    return *App::GetInstance();
}

} // namespace qorvanta::ecs

Q_DECLARE_METATYPE(InterfaceInfo)
