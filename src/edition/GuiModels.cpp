// The GUI models: which exist, their names in QML, and the order in which they are created and initialised.

#include "chart/QRVWindow.h"
#include "chart/markers/MarkersModel.h"
#include "chart/objectinfo/ObjInfoTableModel.h"
#include "chart/objectinfo/ObjInfoTreeModel.h"
#include "chartdata/DatasetUpdateRecordsModel.h"
#include "chartdata/JournalTable.h"
#include "chartdata/SACertsModel.h"
#include "chartdata/SencTreeModel.h"
#include "chartdata/SencUpdateListModel.h"
#include "chartdata/SencWidgetModel.h"
#include "chartdata/presets/ChartObjectsModel.h"
#include "core/GuiBase.h"
#include "core/WriteFailures.h"
#include "edition/Publication.h"
#include "logbook/LogbookModel.h"
#include "ownship/echo/EchoSounderDiagramModel.h"
#include "ownship/navigation/DeadReconingModel.h"
#include "ownship/navigation/NavigationWidgetModel.h"
#include "ownship/output/DataServer.h"
#include "ownship/wind/WindModelController.h"
#include "ownship/wind/WindPaintedItem.h"
#include "ownship/wind/WindQmlModel.h"
#include "platform/support/SystemPaths.h"
#include "preferences/DocsModel.h"
#include "preferences/SensorsListModel.h"
#include "preferences/SettingsModel.h"
#include "preferences/backup/BackupModel.h"
#include "preferences/shortcuts/ShortcutsManager.h"
#include "preferences/shortcuts/ShortcutsModel.h"
#include "radar/RadarListModel.h"
#include "radar/RadarRecordModel.h"
#include "radar/RadarSensorSettingsModel.h"
#include "radar/RadarTargetModel.h"
#include "routes/editing/RoutesEditModel.h"
#include "routes/list/RoutesListModel.h"
#include "routes/voyage/VoyageWidgetModel.h"
#include "safety/AlertModel.h"
#include "safety/GroundCheckWidgetModel.h"
#include "safety/GroundCheckWidgetPainter.h"
#include "safety/SARModel.h"
#include "shell/CommonModel.h"
#include "shell/MessagesModel.h"
#include "shell/PasswordController.h"
#include "shell/TableViewManager.h"
#include "shell/TintedImages.h"
#include "shell/TooltipController.h"
#include "targets/AisModel.h"
#include "targets/TargetsTableModel.h"
#include "workstation/Licenses.h"
#include "workstation/LoggerModel.h"
#include "workstation/SystemInfoModel.h"
#include "workstation/SystemStatusModel.h"
#include "workstation/TimeSettingModel.h"
#include "workstation/ToolsModel.h"
#include "workstation/keyboard/VirtualKeyboardModel.h"
#include "workstation/network/NetworkConnectionsModel.h"
#include "workstation/network/NetworkDevicesModel.h"
#include "workstation/network/VncModel.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>

namespace qorvanta::ecs::gui {
namespace {

// The trailing slash is needed, because the application's display name is appended directly to
// this text.
constexpr const char *kLicensesFolder = "/opt/qorvanta/ordane/share/licenses/";

/// A sub-model of a model that may be missing.
template <class Model, class Getter>
auto partOf(Model *model, Getter getter)
{
    // The getter must return a pointer, so that both branches agree on the type. A null from the
    // getter and a missing parent look the same to the caller, which lets calls be chained.
    return model ? std::invoke(getter, *model) : nullptr;
}

// Calls initialize() without arguments on the listed models, strictly from left to right because
// the comma fold fixes the order. A missing model is skipped without a message. A model whose
// initialize() takes an argument cannot be listed and needs its own call.
template <class... Model>
void initializeEach(const GuiBase &root)
{
    const auto initializeOne = [](auto *model) {
        if (model)
            model->initialize();
    };
    (initializeOne(root.model<Model>()), ...);
}

} // namespace

// Creates the models without calling initialize() on them or checking the outcome. A model that is
// missing shows up later as a null from model<T>(), and initialize() then logs it if its row has a
// message. A new model usually needs an entry here, a row in the publication table and, if it has
// an initialize(), a call in initializeModels().
void GuiBase::createModels()
{
    // QML types must be registered before the engine loads a document that imports them, and
    // initializeWindow() does that loading.
    qmlRegisterType<QRVWindow>("QRVWindow", 1, 0, "QRVWindow");
    qmlRegisterType<GroundCheckWidgetPainter>("GroundCheckWidgetPainter", 1, 0, "GroundCheckWidgetPainter");

    m_models.createEach<
        SettingsModel, AlertModel, VirtualKeyboardModel, NetworkDevicesModel, NetworkConnectionsModel, Licenses,
        CommonModel, RoutesEditModel, RoutesListModel, VoyageWidgetModel, GroundCheckWidgetModel, SencWidgetModel,
        ObjInfoTreeModel, ObjInfoTableModel, MarkersModel, TimeSettingModel, AisModel, EchoSounderDiagramModel,
        SensorsListModel, MessagesModel, NavigationWidgetModel, SystemInfoModel, LoggerModel, LogbookModel,
        RadarListModel, PasswordController, TooltipController, ToolsModel, SystemStatusModel, RadarSensorSettingsModel,
        RadarTargetModel, ChartObjectsModel, BackupModel, TargetsTableModel, DeadReconingModel, WindQmlModel>(this);
    // Stands apart from the list because it takes the wind model as an argument, so WindQmlModel
    // has to be created first.
    m_models.create<WindModelController>(model<WindQmlModel>(), this);
    // Unlike the other models created here, this one is not handed the GUI root.
    m_models.create<RadarRecordModel>(nullptr);
    m_models.createEach<VncModel, ShortcutsModel, TableViewManager, DocsModel, SARModel>(this);

    WindPaintedItem::registerQml();
    WindQmlModel::registerQml();
}

// Fills the QML context first and opens the window last, so that bindings find their names on
// first evaluation. An override with models of its own, such as Gui::initialize(), must therefore
// publish them before it calls this one. False means that the engine or its context was null, or
// that initializeWindow() failed.
bool GuiBase::initialize(QQmlApplicationEngine *engine)
{
    // Stored before the check, so after a failed call with a null engine m_engine is null too.
    m_engine = engine;
    ECS_REQUIRE(engine, "QQmlApplicationEngine nullptr", return false);
    QQmlContext *context = engine->rootContext();
    ECS_REQUIRE(context, "context is nullptr", return false);

    // QML sees the object through its dynamic type, so properties and slots of the derived class
    // are reachable under this name as well.
    context->setContextProperty("Gui", this);
    // The engine takes ownership of the provider, so it must not be deleted here.
    engine->addImageProvider(TintedImages::kName, new TintedImages);
    // The logbook receives the context itself and has no row in the table below, which is why its
    // absence is logged here.
    if (auto *logbook = model<LogbookModel>())
        logbook->initialize(context);
    else
        ECS_ERROR << "Failed create logbook";
    // Needs no error branch, since the TargetsTableModel row below reports a missing model.
    if (auto *targetsTable = model<TargetsTableModel>())
        targetsTable->initialize(context);

    // The object inspector needs both its tree and its table. If either is missing, neither name
    // is published, and only the tree's row carries the message, so the failure is logged once.
    const bool hasInspector = model<ObjInfoTreeModel>() && model<ObjInfoTableModel>();
    // Kept in a variable because it is published itself and is also the parent of
    // UpdateRecordsModel. It is null when SencWidgetModel is missing.
    auto *updateList = partOf(model<SencWidgetModel>(), &SencWidgetModel::GetSencUpdateListModel);
    // A null model leaves its name undefined in QML, and a null message makes that silent.
    // Sub-models are looked up through their parent, so one failure can log several lines: without
    // SencWidgetModel there are six, from SencModel to UpdateRecordsModel, whereas without
    // RoutesEditModel there is one, as its event and hazard rows have no message.
    const Publication models[] = {
        {"AlertModel", model<AlertModel>(), "Failed create AlertModel"},
        {"KeyboardModel", model<VirtualKeyboardModel>(), "Failed create Virtual Keyboard Model"},
        {"NetworkDevicesModel", model<NetworkDevicesModel>(), "Failed create network NetworkDevicesModel"},
        {"NetworkConnModel", model<NetworkConnectionsModel>(), "Failed create network NetworkConnModel"},
        {"LicensesModel", model<Licenses>(), "Failed create LicensesModel"},
        {"CommonModel", model<CommonModel>(), "Failed create CommonModel"},
        {"RoutesEditModel", model<RoutesEditModel>(), "Failed create RoutesEditModel"},
        {"RoutesEventModel", partOf(model<RoutesEditModel>(), &RoutesEditModel::eventModel), nullptr},
        {"RoutesHazardsModel", partOf(model<RoutesEditModel>(), &RoutesEditModel::hazardsModel), nullptr},
        {"RoutesListModel", model<RoutesListModel>(), "Failed create RoutesListModel"},
        {"RoutesEncsModel", partOf(model<RoutesListModel>(), &RoutesListModel::getEncsModel),
         "Failed create RoutesEncsModel"},
        {"VoyageModel", model<VoyageWidgetModel>(), "Failed create VoyageModel"},
        {"GroundCheckModel", model<GroundCheckWidgetModel>(), "Failed create GroundCheckModel"},
        {"SencModel", model<SencWidgetModel>(), "Failed create SencModel"},
        {"SACertsModel", partOf(model<SencWidgetModel>(), &SencWidgetModel::GetSACertsModel),
         "Failed create SACertsModel"},
        {"SencTreeModel", partOf(model<SencWidgetModel>(), &SencWidgetModel::GetSencTreeModel),
         "Failed create SencTreeModel"},
        {"JournalModel", partOf(model<SencWidgetModel>(), &SencWidgetModel::GetJournalTable),
         "Failed create Journal model"},
        {"SencUpdateListModel", updateList, "Failed create SencUpdateListModel model"},
        {"UpdateRecordsModel", partOf(updateList, &SencUpdateListModel::getUpdateRecordsModel),
         "Failed create UpdateRecordsModel model"},
        {"ObjectTreeModel", hasInspector ? model<ObjInfoTreeModel>() : nullptr,
         "Failed create models for object inspector"},
        {"ObjectTableModel", hasInspector ? model<ObjInfoTableModel>() : nullptr, nullptr},
        {"MarkersModel", model<MarkersModel>(), "Failed create MarkersModel"},
        {"TimeSettingModel", model<TimeSettingModel>(), "Failed create TimeSettingModel"},
        {"AisModel", model<AisModel>(), "Failed create AisModel"},
        {"EchoSounderDiagramModel", model<EchoSounderDiagramModel>(), "Failed create EchoSounderDiagramModel"},
        {"SensorsSettings", model<SensorsListModel>(), "Failed create SensorsSettings"},
        {"NavigationWidgetModel", model<NavigationWidgetModel>(), "Failed create Navigation widget model"},
        {"MessagesModel", model<MessagesModel>(), "Failed create MessagesModel"},
        {"SystemInfoModel", model<SystemInfoModel>(), "Failed create SystemInfoModel"},
        {"LoggerModel", model<LoggerModel>(), "Failed create LoggerModel"},
        {"RadarListModel", model<RadarListModel>(), "Failed create RadarListModel"},
        {"SARModel", model<SARModel>(), "Failed create SARModel"},
        {"RadarSensorSettingsModel", model<RadarSensorSettingsModel>(), "Failed create RadarSensorSettings"},
        {"RadarTargetModel", model<RadarTargetModel>(), "Failed create RadarTargetModel"},
        {"PasswordController", model<PasswordController>(), "Failed create PasswordController"},
        {"TooltipControllerObj", model<TooltipController>(), "Failed create TooltipController"},
        {"ToolsModel", model<ToolsModel>(), "Failed create ToolsModel"},
        {"ChartObjectsModel", model<ChartObjectsModel>(), "Failed create ChartObjectsModel"},
        {"SystemStatusModel", model<SystemStatusModel>(), "Failed create SystemStatusModel"},
        {"BackupModel", model<BackupModel>(), "Failed create BackupModel"},
        {"TargetsTableModel", model<TargetsTableModel>(), "Failed create TargetsTableModel"},
        {"DeadReconingModel", model<DeadReconingModel>(), "Failed create DeadReconingModel"},
        {"windModel", model<WindQmlModel>(), "Failed create wind Qml Model"},
        {"VncModel", model<VncModel>(), "Failed create VncModel"},
        {"ShortcutsModel", model<ShortcutsModel>(), "Failed create ShortcutsModel"},
        {"RadarRecordModel", model<RadarRecordModel>(), "Failed create RadarRecordModel"},
        {"TableViewManager", model<TableViewManager>(), "Failed create TableViewManager"},
        {"SettingsModel", model<SettingsModel>(), "Failed create SettingsModel"},
        {"DocsModel", model<DocsModel>(), "Failed create documentation model"},
    };
    // The names become visible to QML here, although most of the models get their initialize()
    // only in postInitialize(). Pages loaded in between must cope with models in that state.
    publish(*context, models);

    followScreenSettings();
    followVoyage();
    initializeScreen();
    // A virtual call: the edition decides which document is loaded, and its result becomes the
    // result of the whole initialisation.
    return initializeWindow(engine);
}

// The second stage, meant to follow a successful initialize(), because it looks for the window
// that initializeWindow() loads.
void GuiBase::postInitialize()
{
    initializeModels();

    // As an event filter, the data server sees the window's events before the window does. A
    // missing server is logged, but a missing window, or one that is not a QRVWindow, just leaves
    // the filter uninstalled.
    if (auto *dataServer = app().GetDataServer(); !dataServer)
        ECS_ERROR << "Dataserver is nullptr";
    else if (QRVWindow *window = getWindow())
        window->installEventFilter(dataServer);

    if (auto *licenses = model<Licenses>()) {
        // The folder depends on the display name, for which Qt falls back to the application name.
        // With the name "Demo", the path passed to systemPath() ends in "licenses/Demo". Changing
        // the application's name therefore also changes where its licences are looked for.
        const QString folder = support::systemPath(kLicensesFolder + QGuiApplication::applicationDisplayName());
        if (!licenses->loadLicenses(folder))
            ECS_ERROR << "Failed to load licenses:" << folder;
    }
    // Runs after initializeModels(), so the models named there have been through their
    // initialize() by now.
    restoreDisplayState();
    followHostStoreWrites(this);
}

// Initialises the models in a fixed sequence, tolerating missing ones. Models that are not named
// here are either handled elsewhere, as the logbook, the targets table and the licences are, or
// get no initialize() call from this class.
void GuiBase::initializeModels()
{
    initializeEach<SARModel, VirtualKeyboardModel, RoutesListModel, RoutesEditModel, VoyageWidgetModel>(*this);
    // Called separately because the tree is given the table model, which is null if that one could
    // not be created.
    if (auto *objectTree = model<ObjInfoTreeModel>())
        objectTree->initialize(model<ObjInfoTableModel>());
    initializeEach<GroundCheckWidgetModel, NetworkDevicesModel, NetworkConnectionsModel, MarkersModel, CommonModel,
                   AlertModel, SencWidgetModel, NavigationWidgetModel, AisModel, SensorsListModel,
                   EchoSounderDiagramModel, SystemInfoModel, SystemStatusModel, RadarListModel,
                   RadarSensorSettingsModel, BackupModel, DeadReconingModel, TimeSettingModel, WindModelController>(
        *this);
    // The manager is not created in this file but by the edition: Gui's constructor creates it and
    // Gui::initializeWindow() initialises it. An edition without one passes null here.
    if (auto *shortcuts = model<ShortcutsModel>())
        shortcuts->initialize(model<ShortcutsManager>());
    // Kept apart from the list above so that it runs after the other models in this function.
    initializeEach<SettingsModel>(*this);
}

// The targets table is the one model with a shutdown step here. Its initialize() call is in
// initialize(), not in initializeModels().
void GuiBase::shutdown()
{
    if (auto *targetsTable = model<TargetsTableModel>())
        targetsTable->shutdown();
}

// Gives null both when there is no window at the index and when the window is of another type, so
// callers have to check the result.
QRVWindow *GuiBase::getWindow(unsigned index) const
{
    return qobject_cast<QRVWindow *>(getQuickWindow(index));
}

} // namespace qorvanta::ecs::gui
