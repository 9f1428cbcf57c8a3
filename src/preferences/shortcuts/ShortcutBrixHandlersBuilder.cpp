/*
 * Builds the table that ties each shortcut's id, label and keys to the function it runs. The
 * helpers above the table either perform an action or return one to be run later. They look up the
 * GUI, the window and the models at the moment of the key press and store none of them, so the
 * table can be built before those exist.
 */
#include "preferences/shortcuts/ShortcutBrixHandlersBuilder.h"

#include "chart/QRVWindow.h"
#include "core/GuiBase.h"
#include "logbook/EventModel.h"
#include "logbook/LogbookModel.h"
#include "radar/RadarShortcuts.h"
#include "safety/AlertModel.h"
#include "safety/SARModel.h"
#include "settings/Settings.h"

namespace qorvanta::ecs::gui {
namespace {

using Action = std::function<void()>;

// Dereferenced without a test, so the GUI must exist by the time an action runs, though not when
// the table is built.
GuiBase &root()
{
    return *app().GetGui();
}

// Needs the window as well as the GUI, at the time of the key press.
QRVWindow &window()
{
    return *root().getWindow();
}

// Only the pointer is captured, so the name must outlive the action, as a string literal does.
Action panel(const char *name)
{
    return [name] { emit root().openWidget(name); };
}

// The model's type is deduced from the member pointer: &AlertModel::muteAll makes it look for the
// AlertModel. Each press looks the model up again, and nothing happens while there is none. The
// operation must be callable without arguments, and its result is dropped.
template <class Model, class Operation>
Action onModel(Operation Model::*operation)
{
    return [operation] {
        if (auto *model = guiModel<Model>())
            (model->*operation)();
    };
}

// Captures the level and the step by value, because the action runs long after this call has
// returned. The table passes 1 for more and -1 for less.
Action radarLevel(RadarKeys::E_RadarSettings level, int step)
{
    return [=] { stepRadarLevel(level, step); };
}

void toggleStandardDisplay()
{
    root().setSTDDisplayEnabled(!root().getSTDDisplayEnabled());
}

// A press while an alarm is already active does nothing, so it does not activate a second time.
// Without a valid position nothing is activated, and the operator is told why.
void activatePersonOverboard()
{
    auto *rescue = guiModel<SARModel>();
    if (!rescue || rescue->isMOBActive())
        return;
    if (rescue->isOwnShipPositionValid())
        rescue->activateMOB();
    else
        emit root().showInfoDialog(QObject::tr("Position of the vessel is required to activate POB"));
}

void addEventMark()
{
    const auto *logbook = guiModel<LogbookModel>();
    // The event model is tested on its own, as the logbook model may be there without it.
    if (logbook && logbook->logbookEventModel())
        logbook->logbookEventModel()->addEventMark();
}

// Revoking takes effect at once, while granting only opens the password dialog and changes nothing
// here.
void toggleServicePrivileges()
{
    if (root().isAdminPrivilegesEnabled())
        root().setIsAdminPrivilegesEnabled(false);
    else
        emit root().openWidget("adminPassDialog");
}

void resetDisplay()
{
    // The message appears only when the deletion reports success; otherwise the key press shows
    // nothing.
    if (app().GetSettings()->deleteGraphicConfig())
        emit root().showInfoDialog(QObject::tr("The display scaling will be reset at the next start"));
}

void resetApplication()
{
    // Says that the configuration is gone only if the settings report that they removed it.
    if (app().GetSettings()->deleteDefaultAppConfig())
        emit root().showInfoDialog(QObject::tr("The default configuration has been removed"));
}

} // namespace

// Every call makes a new list, and the actions in it do not refer to this builder, so they may
// outlive it. No two rows share an id or a key, which a new row has to keep to.
std::vector<ShortcutHandler> ShortcutBrixHandlersBuilder::build() const
{
    using enum ShortcutHandler::Repeat;
    // The labels are only marked for translation here; whoever shows them must translate them in
    // the context "Shortcuts". Rows that step a value, such as zoom and gain, name WhileHeld; the
    // others leave the repeat at its default, since a held toggle would flip back and forth.
    // Zooming in asks for a smaller scene scale, so "ZoomIn" goes with decreaseSceneScale.
    return {
        {"OpenMenu", QT_TRANSLATE_NOOP("Shortcuts", "Show or hide the menu"), {"M"}, [] { emit root().openMenu(); }},
        {"OpenHelp", QT_TRANSLATE_NOOP("Shortcuts", "Help"), {"F1"}, panel("Help")},
        {"OpenAlerts", QT_TRANSLATE_NOOP("Shortcuts", "Alerts"), {"F2"}, panel("alertsWidget")},
        {"OpenRoutes", QT_TRANSLATE_NOOP("Shortcuts", "Routes"), {"F3"}, panel("Routes")},
        {"OpenCharts", QT_TRANSLATE_NOOP("Shortcuts", "Charts"), {"F4"}, panel("SencWidget")},
        {"OpenTargets", QT_TRANSLATE_NOOP("Shortcuts", "Targets table"), {"F5"}, panel("TargetsTableWidget")},
        {"OpenRadar", QT_TRANSLATE_NOOP("Shortcuts", "Radar"), {"F6"}, panel("Radar")},
        {"OpenLogbook", QT_TRANSLATE_NOOP("Shortcuts", "Logbook"), {"F7"}, panel("Logbook")},
        {"OpenPoi", QT_TRANSLATE_NOOP("Shortcuts", "Points of interest"), {"F8"}, panel("POI")},
        {"OpenMarkers", QT_TRANSLATE_NOOP("Shortcuts", "Markers"), {"F9"}, panel("Markers")},
        {"OpenSettings", QT_TRANSLATE_NOOP("Shortcuts", "Settings"), {"F10"}, panel("Settings")},
        {"ZoomIn",
         QT_TRANSLATE_NOOP("Shortcuts", "Zoom in"),
         {"+", "="},
         [] { emit window().decreaseSceneScale(kMainScene); },
         WhileHeld},
        {"ZoomOut",
         QT_TRANSLATE_NOOP("Shortcuts", "Zoom out"),
         {"-"},
         [] { emit window().increaseSceneScale(kMainScene); },
         WhileHeld},
        {"Orientation",
         QT_TRANSLATE_NOOP("Shortcuts", "Next chart orientation"),
         {"O"},
         [] { window().checkoutChartOrientation(); }},
        {"StandardDisplay", QT_TRANSLATE_NOOP("Shortcuts", "Standard display on or off"), {"D"}, toggleStandardDisplay},
        {"Acknowledge",
         QT_TRANSLATE_NOOP("Shortcuts", "Acknowledge the most dangerous alert"),
         {"A"},
         onModel(&AlertModel::acknoledgeMostDangerous)},
        {"Silence", QT_TRANSLATE_NOOP("Shortcuts", "Silence all alerts"), {"S"}, onModel(&AlertModel::muteAll)},
        {"AddEventMark", QT_TRANSLATE_NOOP("Shortcuts", "Add an event mark"), {"E"}, addEventMark},
        {"ActivateMob", QT_TRANSLATE_NOOP("Shortcuts", "Person overboard"), {"F12"}, activatePersonOverboard},
        {"RadarOverlay", QT_TRANSLATE_NOOP("Shortcuts", "Radar overlay on or off"), {"V"}, toggleRadarOverlay},
        {"RangeRings", QT_TRANSLATE_NOOP("Shortcuts", "Range rings on or off"), {"R"}, RangeRingsHandler::doRequest},
        {"RangeUp", QT_TRANSLATE_NOOP("Shortcuts", "Larger radar range"), {"]"}, [] { stepRadarRange(true); }},
        {"RangeDown", QT_TRANSLATE_NOOP("Shortcuts", "Smaller radar range"), {"["}, [] { stepRadarRange(false); }},
        {"GainUp",
         QT_TRANSLATE_NOOP("Shortcuts", "More radar gain"),
         {"G"},
         radarLevel(RadarKeys::FilterGain, 1),
         WhileHeld},
        {"GainDown",
         QT_TRANSLATE_NOOP("Shortcuts", "Less radar gain"),
         {"Shift+G"},
         radarLevel(RadarKeys::FilterGain, -1),
         WhileHeld},
        {"RainUp",
         QT_TRANSLATE_NOOP("Shortcuts", "More rain suppression"),
         {"N"},
         radarLevel(RadarKeys::FilterRain, 1),
         WhileHeld},
        {"RainDown",
         QT_TRANSLATE_NOOP("Shortcuts", "Less rain suppression"),
         {"Shift+N"},
         radarLevel(RadarKeys::FilterRain, -1),
         WhileHeld},
        {"SeaUp",
         QT_TRANSLATE_NOOP("Shortcuts", "More sea suppression"),
         {"W"},
         radarLevel(RadarKeys::FilterSea, 1),
         WhileHeld},
        {"SeaDown",
         QT_TRANSLATE_NOOP("Shortcuts", "Less sea suppression"),
         {"Shift+W"},
         radarLevel(RadarKeys::FilterSea, -1),
         WhileHeld},
        {"ServicePrivileges",
         QT_TRANSLATE_NOOP("Shortcuts", "Grant or revoke service privileges"),
         {"Ctrl+Alt+Shift+P"},
         toggleServicePrivileges},
        {"ResetDisplay",
         QT_TRANSLATE_NOOP("Shortcuts", "Reset the display scaling"),
         {"Ctrl+Alt+Shift+D"},
         resetDisplay},
        {"ResetApplication",
         QT_TRANSLATE_NOOP("Shortcuts", "Reset the default configuration"),
         {"Ctrl+Alt+Shift+R"},
         resetApplication},
    };
}

} // namespace qorvanta::ecs::gui
