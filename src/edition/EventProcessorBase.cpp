/*
 * Routes each numbered event to the manager or GUI model that handles it. ProcessEvent picks the
 * receiver by id, and small helpers unpack the untyped payload, check its type and call the
 * receiver if it exists. Receivers are looked up anew for each event, so no pointer is kept
 * between calls and one that is missing is skipped. A payload of the wrong type is dropped, in
 * most cases with a log line. Receivers that need more than one plain call have a route function
 * of their own.
 */
#include "edition/EventProcessorBase.h"

#include "chartdata/CertificatesWatcher.h"
#include "core/GuiBase.h"
#include "core/Log.h"
#include "ownship/echo/EchoSounderDiagramModel.h"
#include "ownship/navigation/NavigationWidgetModel.h"
#include "ownship/output/DataServer.h"
#include "ownship/sensors/Sensors.h"
#include "preferences/SensorsListModel.h"
#include "radar/RadarRecordModel.h"
#include "radar/RadarSensorSettingsModel.h"
#include "routes/Routes.h"
#include "routes/VoyageProcessor.h"
#include "routes/exchange/RouteTransferModel.h"
#include "safety/AlertModel.h"
#include "safety/SARModel.h"
#include "targets/AisModel.h"
#include "workstation/ExternalDevices.h"
#include "workstation/MasterSlaveHandler.h"
#include "workstation/SystemStatusModel.h"

#include <filesystem>

using namespace qorvanta;
using namespace qorvanta::ecs;
using namespace qorvanta::ecs::gui;
using event_dispatch::can_any_cast;

namespace {

constexpr const char *kCastError = "cast error";
constexpr const char *kCastFailed = "cast failed";
// Events of the bridge that carry this sender are not passed on to the MasterSlaveHandler.
constexpr const char *kBridgeSender = "master_slave_handler";
constexpr int kChartsUpdatedMessageS = 60;

/// Calls `action` with the payload when it is a T, and logs `mismatch`, if there is one, when it is not.
template <class T, class Action>
void withPayload(const std::any &payload, const char *mismatch, Action action)
{
    // The cast fills a default-constructed value, so T needs a default constructor. The action
    // gets a reference to this local and must not keep it after it returns.
    T value{};
    if (can_any_cast(payload, value))
        action(value);
    else if (mismatch)
        ECS_ERROR << mismatch;
}

/// Hands the payload to the operation of a target that may be missing.
template <class T, class Target, class Operation>
void deliver(const std::any &payload, const char *mismatch, Target *target, Operation operation)
{
    // The type is checked before the target, so a wrong payload is logged even when nobody is
    // there to take it. `std::invoke` accepts both a member function, such as
    // `&DataServer::sendDataToBam`, and a free function whose first parameter is the target, such
    // as routeButton.
    withPayload<T>(payload, mismatch, [&](const T &value) {
        if (target)
            std::invoke(operation, *target, value);
    });
}

// The counterpart of `deliver` for events whose payload is not needed: it is neither cast nor
// checked.
template <class Target, class Operation>
void notify(Target *target, Operation operation)
{
    if (target)
        std::invoke(operation, *target);
}

/// For events that serve models which this edition lacks.
template <class T>
void consume(const std::any &payload, const char *mismatch)
{
    // The payload is still cast, so that a sender using the wrong type shows up in the log; a
    // right one is dropped.
    withPayload<T>(payload, mismatch, [](const T &) {});
}

// One event feeds two models, so the payload is cast once here. The alert list gets each change
// with its reason, while the system status gets only the alert, and nothing when just the text has
// changed. Either model can be missing without affecting the other.
void routeAlertChange(const std::any &payload)
{
    bam::AlertEventInfo info;
    ECS_REQUIRE_AT(Debug, can_any_cast(payload, info), "Error: alert_changed cast error", return);
    if (auto *alerts = guiModel<AlertModel>())
        alerts->onAlertsChanged(info);
    if (auto *status = guiModel<SystemStatusModel>(); status && info.reason != bam::AlertChangedReason::TextChanged)
        status->alertsChanged(info.alert);
}

// Unlike `deliver`, this reports missing sensors instead of skipping the event in silence.
void routeSensorSwitch(const sensors::SwitchSensor &change)
{
    auto *hub = app().GetSensors();
    ECS_REQUIRE(hub, "sensors is nullptr", return);
    hub->setSensorSwitched(change);
}

// A standard exception thrown while the data is taken in ends here as a log line and does not
// reach the dispatcher that called ProcessEvent.
void routeSensorData(const sensors::SensorDataEvent &event)
{
    try {
        if (auto *hub = app().GetSensors())
            hub->setData(event);
    } catch (const std::exception &) {
        ECS_ERROR << kCastFailed;
    }
}

// Window and model are tested apart, so that the log tells which of them is missing.
void routePortStatus(const std::string &status)
{
    ECS_REQUIRE(app().GetGui(), "gui is nullptr", return);
    auto *sensorsList = guiModel<SensorsListModel>();
    ECS_REQUIRE(sensorsList, "sensorsListModel is nullptr", return);
    sensorsList->portConnectionStatusChanged(status);
}

// An adapter for `deliver`: the diagram is told only the type of the deleted sensor, not the whole
// record.
void routeSensorDeletion(EchoSounderDiagramModel &echogram, const sensors::SensorInfo &info)
{
    echogram.onSensorDeleted(info.type);
}

void routeMasterSensorStatus(sensorsProc::Sensors &hub, const sensors::SensorStatusEvent &status)
{
    hub.setDataFromMasterAvaliable(status.dataType, status.available);
}

// The event carries a std::string, which is read as UTF-8.
void routeButton(devices::ExternalDevices &devices, const std::string &button)
{
    devices.onReceivedSignalFromExternalButton(QString::fromStdString(button));
}

// The position counts only when the event is active; when it ends the alarm, latitude and
// longitude are ignored.
void routeManOverboard(SARModel &rescue, const MobEvent &event)
{
    if (event.active)
        rescue.activateMOB(event.latitude, event.longitude);
    else
        rescue.deactivateMOB();
}

void routeRecordingStart(const std::any &payload)
{
    // The model is looked up first, so without one the payload is not even cast and a wrong type
    // is not logged, the reverse of what `deliver` does.
    if (auto *records = guiModel<RadarRecordModel>()) {
        withPayload<std::filesystem::path>(payload, kCastError,
                                           [records](const auto &file) { records->recordingStarted(file.string()); });
    }
}

} // namespace

// Each return gives true, also for an unknown id or a payload that could not be cast, so the
// result does not tell whether anything was done with the event.
bool EventProcessorBase::ProcessEvent(int id, const event_dispatch::EventIdentity &identity, const std::any &payload)
{
    using RadarMap = QMap<int, QMap<QString, QVariant>>;

    // A whole range of ids, both ends included, is accepted without action. It is tested before
    // the switch because its inner ids have no case there and would be logged as unknown.
    if (id >= static_cast<int>(Events::WaterPostsFirst) && id <= static_cast<int>(Events::WaterPostsLast))
        return true;

    switch (static_cast<Events>(id)) {
    case Events::AlertChanged: routeAlertChange(payload); break;
    case Events::BamSentence:
        deliver<std::string>(payload, kCastError, app().GetDataServer(), &DataServer::sendDataToBam);
        break;
    case Events::SensorSwitched: withPayload<sensors::SwitchSensor>(payload, kCastFailed, routeSensorSwitch); break;
    case Events::SensorData: withPayload<sensors::SensorDataEvent>(payload, kCastFailed, routeSensorData); break;
    case Events::SensorBinaryData:
        deliver<sensors::SensorBinaryDataEvent>(payload, "failed to cast event to BinaryFileData",
                                                guiModel<RouteTransferModel>(),
                                                &RouteTransferModel::addNewReceivedRoute);
        break;
    case Events::SensorDataDifference:
        deliver<sensors::SensorDataDifferenceEvent>(payload, kCastError, guiModel<SensorsListModel>(),
                                                    &SensorsListModel::setDiscrepansy);
        break;
    case Events::SensorWriteStatus:
        // Two receivers take the same status. Only the first call has a text for a mismatch, so a
        // wrong payload is logged once and not twice.
        deliver<sensors::SensorWriteStatus>(payload, "failed to cast event to SensorWriteStatus", app().GetDataServer(),
                                            &DataServer::setSensorsWriteStatus);
        deliver<sensors::SensorWriteStatus>(payload, nullptr, guiModel<RouteTransferModel>(),
                                            &RouteTransferModel::updateSendRouteStatus);
        break;
    case Events::PortConnectionStatus: withPayload<std::string>(payload, kCastFailed, routePortStatus); break;
    case Events::SensorConfigChanged:
        deliver<sensors::SensorConfig>(payload, kCastError, app().GetSensors(),
                                       &sensorsProc::Sensors::setSensorConfigChanged);
        break;
    case Events::SensorDeleted:
        deliver<sensors::SensorInfo>(payload, kCastError, guiModel<EchoSounderDiagramModel>(), routeSensorDeletion);
        break;
    case Events::SensorTroubleAdded:
        deliver<sensors::SensorTrouble>(payload, "failed to cast event to sensors_status_added",
                                        guiModel<NavigationWidgetModel>(), &NavigationWidgetModel::sensorStatusAdded);
        break;
    case Events::SensorTroubleRemoved:
        deliver<sensors::SensorTrouble>(payload, "failed to cast event to sensors_status_removed",
                                        guiModel<NavigationWidgetModel>(), &NavigationWidgetModel::sensorStatusRemoved);
        break;
    case Events::VoyageActivated:
        // Without a text, a payload that is not a StartVoyageResult is dropped silently.
        deliver<StartVoyageResult>(payload, nullptr, app().GetVoyageProcessor(),
                                   &voyage::VoyageProcessor::onVoyageActivated);
        break;
    case Events::VoyageDeactivated:
        notify(app().GetVoyageProcessor(), &voyage::VoyageProcessor::onVoyageDeactivated);
        break;
    case Events::AisTextMessages: consume<unsigned int>(payload, kCastError); break;
    case Events::Rendezvous:
        deliver<RendezvousInfo>(payload, kCastError, guiModel<AisModel>(), &AisModel::setRendezvousInfo);
        break;
    case Events::CertificatesChanged:
        notify(app().certificatesWatcher(), &CertificatesWatcher::updateCertificates);
        break;
    // New charts can change the outcome of a route check, so the check status of all routes is
    // reset, whatever the payload says.
    case Events::ChartsChanged: notify(app().GetRoutes(), &Routes::resetAllRoutesCheckStatus); break;
    // The application object is the target itself, so here the pointer is never null.
    case Events::PluginReady: deliver<InterfaceInfo>(payload, kCastError, &app(), &App::pluginReady); break;
    // Loading and changing both bring a complete settings map and are handled alike;
    // RadarSettingChanged below carries a single setting instead.
    case Events::RadarSettingsLoaded:
    case Events::RadarSettingsChanged:
        deliver<RadarMap>(payload, kCastError, guiModel<RadarSensorSettingsModel>(),
                          &RadarSensorSettingsModel::setSettingsMap);
        break;
    case Events::RadarDeleted: consume<int>(payload, kCastError); break;
    case Events::RadarInfo:
        deliver<RadarSettingMsg>(payload, kCastError, guiModel<RadarSensorSettingsModel>(),
                                 &RadarSensorSettingsModel::setInfo);
        break;
    case Events::RadarSettingChanged:
        deliver<RadarSettingMsg>(payload, kCastError, guiModel<RadarSensorSettingsModel>(),
                                 &RadarSensorSettingsModel::setRadarSetting);
        break;
    case Events::SyncStatus: consume<qorvanta::sync::SyncProcessStatusStruct>(payload, kCastError); break;
    case Events::ExternalButton:
        deliver<std::string>(payload, kCastError, app().GetExternalDevices(), routeButton);
        break;
    case Events::Bridge:
        // Tested before the cast, so events under this sender are left alone entirely and their
        // payload is not checked either.
        if (identity.sender != kBridgeSender) {
            deliver<BridgeEvent>(payload, "Failed to cast event", app().GetMasterSlaveHandler(),
                                 &MasterSlaveHandler::handleBridgeEvent);
        }
        break;
    case Events::ManOverboard: deliver<MobEvent>(payload, kCastError, guiModel<SARModel>(), routeManOverboard); break;
    case Events::MasterSensorStatus:
        deliver<sensors::SensorStatusEvent>(payload, kCastError, app().GetSensors(), routeMasterSensorStatus);
        break;
    case Events::ChartsUpdatedOnMaster:
        // Sets its own duration, whereas the NAVTEX message below uses the default of
        // `showMessage`.
        showMessage(QObject::tr("ENCs collection has been updated on the master"), kChartsUpdatedMessageS);
        break;
    case Events::NavtexReceived: showMessage(QObject::tr("NAVTEX message received")); break;
    case Events::RadarRecordStarted: routeRecordingStart(payload); break;
    case Events::RadarRecordStopped: notify(guiModel<RadarRecordModel>(), &RadarRecordModel::recordingStopped); break;
    // Known events with nothing to do here. They are listed so that they do not fall to the
    // default and get logged as unknown.
    case Events::RadarAdded:
    case Events::Heartbeat:
    case Events::Idle:
    case Events::Reserved: break;
    // A new event needs a case above, even an empty one, or each occurrence adds this error to the
    // log.
    default: ECS_ERROR << "Unknown eventId: " << id; break;
    }
    return true;
}
