#include "edition/Gui.h"

#include "edition/Publication.h"
#include "logbook/PointsOfInterestsModel.h"
#include "preferences/shortcuts/ShortcutBrixHandlersBuilder.h"
#include "preferences/shortcuts/ShortcutsManager.h"
#include "radar/DynamicPainter.h"
#include "routes/editing/RoutesEditModel.h"
#include "routes/exchange/RouteTransferModel.h"
#include "routes/list/RoutesListModel.h"
#include "workstation/network/AccessPointModel.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>

namespace qorvanta::ecs::gui {
namespace {

constexpr const char *kMainWindow = "qrc:/Brix/qml/MainWindow.qml";
constexpr const char *kShortcutsFile = "shortcuts.json";

} // namespace

Gui::Gui(QObject *parent) : GuiBase(parent)
{
    qmlRegisterType<DynamicPainter>("RadarModeComponents", 1, 0, "DynamicPainter");
    m_models.createEach<AccessPointModel, PointsOfInterestsModel>(this);
    m_models.create<ShortcutsManager>(kShortcutsFile, std::make_shared<ShortcutBrixHandlersBuilder>(), this);
    m_isAdminPrivilegesEnabled = true;
    // This edition's routes widget has no page for the event marks of a waypoint.
    if (auto *editor = model<RoutesEditModel>())
        editor->setHasEventMarksPage(false);
}

bool Gui::initialize(QQmlApplicationEngine *engine)
{
    ECS_REQUIRE(engine, "enigne is nullptr", return false);
    const Publication models[] = {
        {"AccessPointModel", model<AccessPointModel>(), "Failed create network AccessPointModel"},
        {"POIModel", model<PointsOfInterestsModel>(), "Failed create network m_pointsOfInterestsModel"},
    };
    publish(*engine->rootContext(), models);
    ECS_REQUIRE(GuiBase::initialize(engine), "failet ot init gui base", return false);
    return true;
}

void Gui::postInitialize()
{
    if (auto *accessPoints = model<AccessPointModel>())
        accessPoints->initialize();
    if (auto *points = model<PointsOfInterestsModel>())
        points->initialize();
    GuiBase::postInitialize();
}

void Gui::addRouteExchange(QQmlApplicationEngine &engine)
{
    auto *exchange = m_models.create<RouteTransferModel>(this);
    ECS_REQUIRE(exchange, "Failed create RouteTransferModel", return);
    exchange->initialize();
    const Publication models[] = {{"RoutesTransferModel", exchange, nullptr}};
    publish(*engine.rootContext(), models);
    if (auto *routes = model<RoutesListModel>())
        routes->setIsRoute450TransferLogicEnabled(true);
}

bool Gui::initializeWindow(QQmlApplicationEngine *engine)
{
    const QUrl chosen = QCoreApplication::instance()->property(kMainWindowProperty).toUrl();
    engine->load(chosen.isEmpty() ? QUrl(kMainWindow) : chosen);
    QQuickWindow *window = getQuickWindow();
    ECS_REQUIRE_AT(Fatal, window, "Qml rootObjects is empty", return false);
    // The window is a type of our own, which gives the engine no incubation controller: without one, a Loader that
    // should make its page over several frames makes it all at once.
    if (!engine->incubationController())
        engine->setIncubationController(window->incubationController());

    // Without a window manager nobody else sizes a full-screen window or gives it the keyboard.
    window->setGeometry(window->screen()->geometry());
    window->showFullScreen();
    window->requestActivate();

    if (auto *shortcuts = model<ShortcutsManager>()) {
        shortcuts->initialize(window);
        shortcuts->setActive(true);
    }
    return true;
}

} // namespace qorvanta::ecs::gui
