/*
 * Builds the settings menu as a tree of SettingsNode objects from a constant table, keeps track of
 * the node being shown, and loads or resets configurations. initialize() has to run before any
 * navigation, because nodes are looked up by id among this object's descendants. All moves,
 * whether to an id or back to the parent, pass through setCurrentNode, which also decides whether
 * the back button shows.
 */
#include "preferences/SettingsModel.h"

#include "core/App.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/support/Notify.h"
#include "settings/Settings.h"

#include <QQmlEngine>

namespace qorvanta::ecs::gui {
namespace {

// Both folders end in a slash because the table's paths are simply appended, as in
// "qrc:/common/qml/Settings/OrdaneSettingsPages/Units.qml".
constexpr const char *kPagesFolder = "qrc:/common/qml/Settings/";
constexpr const char *kIconsFolder = "qrc:/common/icons/settings/";
constexpr const char *kMenu = "SettingsMenu.qml";

// One row of the table. The pointers refer to string literals, so a row owns nothing and the table
// can be constexpr.
struct Entry {
    // The id of the menu that holds this entry; null for the root alone.
    const char *parentId;
    // Has to be unique in the whole table, not just within its menu, since the lookup goes through
    // all levels and stops at the first match.
    const char *id;
    // Only marked for translation here; initialize() translates it.
    const char *title;
    // Relative to the pages folder. A row with entries below it uses kMenu, the page shared by all
    // the menus.
    const char *page;
    const char *icon;
};

// A menu stands before its entries.
constexpr Entry kEntries[] = {
    {nullptr, "Root", QT_TR_NOOP("Settings"), kMenu, "gear.svg"},

    {"Root", "Interface", QT_TR_NOOP("Interface"), kMenu, "display.svg"},
    {"Interface", "Display", QT_TR_NOOP("Display"), "OrdaneSettingsPages/Display.qml", "brightness-high.svg"},
    {"Interface", "Units", QT_TR_NOOP("Units"), "OrdaneSettingsPages/Units.qml", "rulers.svg"},
    {"Interface", "Shortcuts", QT_TR_NOOP("Shortcuts"), "OrdaneSettingsPages/Shortcuts.qml", "keyboard.svg"},

    {"Root", "Charts", QT_TR_NOOP("Charts"), kMenu, "chart-sheets.svg"},
    {"Charts", "charts_nav", QT_TR_NOOP("Navigational"), "OrdaneSettingsPages/Navigation.qml", "compass.svg"},
    {"Charts", "ChartsPortrayal", QT_TR_NOOP("Portrayal"), "OrdaneSettingsPages/Portrayal.qml", "water.svg"},
    {"Charts", "ChartObjects", QT_TR_NOOP("Chart objects"), "OrdaneSettingsPages/ChartObjects.qml", "layers.svg"},
    {"Charts", "Vectors", QT_TR_NOOP("Vectors"), "OrdaneSettingsPages/Vectors.qml", "arrow-up-right.svg"},
    {"Charts", "Certificates", QT_TR_NOOP("Certificates"), "OrdaneSettingsPages/Certificates.qml", "patch-check.svg"},

    {"Root", "OwnShip", QT_TR_NOOP("Own ship"), kMenu, "ownship.svg"},
    {"OwnShip", "VesselData", QT_TR_NOOP("Vessel data"), "OrdaneSettingsPages/VesselData.qml", "card-text.svg"},
    {"OwnShip", "VesselDimensions", QT_TR_NOOP("Dimensions"), "OrdaneSettingsPages/VesselDimensions.qml",
     "arrows-fullscreen.svg"},
    {"OwnShip", "Echo", QT_TR_NOOP("Echo"), "OrdaneSettingsPages/Echosounder.qml", "soundwave.svg"},
    {"OwnShip", "DR", QT_TR_NOOP("DR/manual input"), "OrdaneSettingsPages/DeadReconing.qml", "pencil-square.svg"},
    {"OwnShip", "Odometer", QT_TR_NOOP("Trip distance"), "OrdaneSettingsPages/Odometer.qml", "speedometer2.svg"},

    {"Root", "GroundingCheck", QT_TR_NOOP("Grounding Check"), kMenu, "gc.svg"},
    {"GroundingCheck", "GcSettings", QT_TR_NOOP("Settings"), "OrdaneSettingsPages/Alarms/GroundCheck.qml", "gc.svg"},
    {"GroundingCheck", "GcFilter", QT_TR_NOOP("Alert filter"), "OrdaneSettingsPages/Alarms/AlarmFilter.qml", "gc.svg"},

    {"Root", "Route", QT_TR_NOOP("Route"), kMenu, "route.svg"},
    {"Route", "RouteAlarms", QT_TR_NOOP("Route alarms"), "OrdaneSettingsPages/Alarms/Route.qml", "bell.svg"},

    {"Root", "TargetsAndRadar", QT_TR_NOOP("Targets and radar"), kMenu, "radar.svg"},
    {"TargetsAndRadar", "Targets", QT_TR_NOOP("AIS and targets"), "OrdaneSettingsPages/AisAndTargets.qml",
     "broadcast.svg"},
    {"TargetsAndRadar", "AisOwnShip", QT_TR_NOOP("AIS own ship"), "OrdaneSettingsPages/AISOwnShip.qml",
     "broadcast-pin.svg"},
    {"TargetsAndRadar", "Radars", QT_TR_NOOP("Radars"), "OrdaneSettingsPages/RadarsSettingsWidget.qml", "radar.svg"},

    {"Root", "Network", QT_TR_NOOP("Network"), kMenu, "diagram-3.svg"},
    {"Network", "NetworkConnections", QT_TR_NOOP("Network connections"), "NetworkPages/NetConnectionsPage.qml",
     "ethernet.svg"},
    {"Network", "Wi-Fi", QT_TR_NOOP("Wi-Fi"), "NetworkPages/WifiApPage.qml", "wifi.svg"},

    {"Root", "System", QT_TR_NOOP("System"), kMenu, "gear.svg"},
    {"System", "Workstation", QT_TR_NOOP("Workstation and VDR"), "OrdaneSettingsPages/Workstation.qml",
     "pc-display.svg"},
    {"System", "Configurations", QT_TR_NOOP("Saved configurations"), "OrdaneSettingsPages/Configurations.qml",
     "collection.svg"},
    {"System", "Backup", QT_TR_NOOP("Backup"), "OrdaneSettingsPages/Backup.qml", "archive.svg"},
    {"System", "RemoteAssistant", QT_TR_NOOP("Remote assistant"), "OrdaneSettingsPages/VNC.qml", "headset.svg"},
    {"System", "Information", QT_TR_NOOP("Information"), "OrdaneSettingsPages/Information.qml", "info-circle.svg"},
};

/// The facade leaves the chart store out of a reload, and its next save would overwrite the file just put in place.
bool reloadChartSettings()
{
    // The result is kept rather than returned at once, so that the ship's dimensions are brought
    // up to date even when loading fails.
    const bool loaded = app().GetSettings()->chartSettings()->loadSettings();
    // That may have handed the scene the entered safety depth, where the calculated one applies.
    if (const auto ship = app().GetOwnShip())
        ship->updateVesselVerticalDimensions();
    return loaded;
}

} // namespace

SettingsModel::SettingsModel(QObject *parent) : QObject(parent)
{
    // Lets QML use the type and its properties without creating nodes itself; they come from
    // initialize() alone.
    qmlRegisterUncreatableType<SettingsNode>("qrv.settings", 1, 3, "SettingsNode", {});
}

// To be called once: a second call would add every node again under the same ids.
void SettingsModel::initialize()
{
    for (const Entry &entry : kEntries) {
        // The lookup finds a menu only if its row came earlier. Otherwise it gives null, and the
        // new node would stay outside the tree, where neither changeNode nor the clean-up by Qt
        // parents reaches it.
        QObject *menu = entry.parentId ? findChild<QObject *>(entry.parentId) : this;
        // Titles are translated at this point, so they take the language that is installed when
        // initialize() runs.
        new SettingsNode(entry.id, tr(entry.title), QString(kPagesFolder) + entry.page,
                         QString(kIconsFolder) + entry.icon, menu);
    }
    // Opens the first row, the root menu, so that a page is current from the start.
    changeNode(kEntries[0].id);
}

void SettingsModel::setBtnBackIsVisible(bool visible)
{
    support::setAndNotify(this, m_btnBackIsVisible, visible, &SettingsModel::btnBackIsVisibleChanged);
}

// An unknown id gives null and leaves the current page as it is. The empty id is caught
// beforehand, because findChild takes a null string to mean any name and would return some node.
void SettingsModel::changeNode(const QString &id)
{
    setCurrentNode(id.isEmpty() ? nullptr : findChild<SettingsNode *>(id));
}

// Climbs one level at a time: from "Echo" to "OwnShip", then to "Root". Where there is no parent,
// or no current node yet, null is passed on and nothing changes.
void SettingsModel::goBack()
{
    setCurrentNode(m_current ? m_current->parentNode() : nullptr);
}

bool SettingsModel::loadConfiguration(const QString &name)
{
    // When the named configuration fails to load, the chart settings are not reloaded. True means
    // that both steps succeeded.
    return app().GetSettings()->loadSettings(name) && reloadChartSettings();
}

bool SettingsModel::resetConfiguration()
{
    // The chart settings are reloaded after a reset too, and again only if the first step
    // succeeded.
    return app().GetSettings()->resetToDefaults() && reloadChartSettings();
}

void SettingsModel::setCurrentNode(SettingsNode *node)
{
    // Null is refused here, so once a node is current there is always one. The back button shows
    // on nodes that have a parent node to return to.
    if (node && support::setAndNotify(this, m_current, node, &SettingsModel::currentNodeChanged))
        setBtnBackIsVisible(node->parentNode() != nullptr);
}

} // namespace qorvanta::ecs::gui
