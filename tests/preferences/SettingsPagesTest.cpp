/*
 * Uses the settings pages as a user would, by clicks and typed text, and then checks what reached
 * the stores, the file on disk and the chart scene. The tests open a page by its node's name and
 * find its controls by object name. A restart stands between entering and checking where a value
 * must have been saved, and is left out where a change must take effect at once. Two tests also
 * watch for warnings from the QML engine, because a failing script shows in no other way.
 */
#include "platform/engine/ISDKScene.h"
#include "preferences/SettingsModel.h"
#include "preferences/shortcuts/ShortcutBrixHandlersBuilder.h"
#include "safety/UKCManager.h"
#include "settings/Settings.h"
#include "support/Harness.h"

#include <QMetaEnum>

using namespace qorvanta::ecs;
using namespace qorvanta::ecs::settings;

namespace {

// Changing the node alone is not enough for the callers, who look up items straight away: the
// application is run on and a frame is drawn first.
void openPage(test::Harness &h, const QString &id)
{
    h.evaluate("sdkView.showBasementWidget('Settings', true); SettingsModel.changeNode('" + id + "')");
    h.advance(0);
    h.grab();
}

// The option is found by the text it shows, so the list must be open before the second click.
void choose(test::Harness &h, const QString &row, const QString &option)
{
    h.click(row + "/choice");
    h.clickText(option);
}

/// Collects the names of the keys that the stores signal.
template <class... Stores>
void recordWrites(QStringList &keys, const QObject &context)
{
    // The enum is taken from the type of the key, so one lambda serves all the stores. It keeps a
    // reference to the list, which must outlive the context object that the connections hang on.
    const auto record = [&keys](auto key) { keys << QMetaEnum::fromType<decltype(key)>().valueToKey(key); };
    (QObject::connect(store<Stores>(), &Stores::settingChanged, &context,
                      [record](typename Stores::Key key) { record(key); }),
     ...);
}

} // namespace

TEST(SettingsPages, EveryNodeOpensItsPageAndWritesNothing)
{
    test::Harness h;
    QStringList written;
    // Declared after the list, so it is destroyed first and ends the connections before the list
    // goes.
    const QObject context;
    recordWrites<EcsSettings, ChartSettings, VesselSettings, GroundingCheckSettings, TargetsSettings, SensorSettings,
                 EchoSettings>(written, context);

    // The nodes are taken from the model itself, so a new page is tested without being added here.
    // An empty result would let the loop pass without testing anything, hence the assertion.
    const auto nodes = h.model<gui::SettingsModel>().findChildren<gui::SettingsNode *>();
    ASSERT_FALSE(nodes.isEmpty());
    for (const gui::SettingsNode *node : nodes) {
        SCOPED_TRACE(node->objectName().toStdString());
        openPage(h, node->objectName());
        EXPECT_TRUE(h.item("settingsPage").property("item").value<QObject *>());
        // A node without a parent is at the top, with nothing to go back to.
        if (node->parentNode()) {
            h.click("settingsBack");
            EXPECT_EQ(h.evaluate("SettingsModel.currentNode.nodeId"), node->parentNode()->objectName());
        }
        // The list is emptied in the same step, so a write is blamed on the page that made it and
        // not on those after it.
        EXPECT_EQ(std::exchange(written, {}).join(' ').toStdString(), "");
        EXPECT_EQ(test::Harness::takeQmlWarnings().join('\n').toStdString(), "");
    }
}

TEST(SettingsPages, KeepTheFieldBeingTypedInAboveTheOnScreenKeyboard)
{
    test::Harness h;
    // The window is kept small, so that the keyboard would cover the field if the page did not
    // move.
    h.window()->resize(1024, 768);
    set(EcsSettings::SYSTEM_VIRTUALKBD, true);
    openPage(h, "Targets");
    h.click("atonSartDistance/spinInput");
    // The keyboard slides in, so positions are compared only once it is fully open.
    ASSERT_TRUE(test::waitFor([&h] { return h.item("virtKbd").property("openness") == 1; }));

    const QQuickItem &field = h.item("atonSartDistance/spinInput");
    EXPECT_LE(field.mapToScene({0, field.height()}).y(), h.item("virtKbd").mapToScene({0, 0}).y());
}

TEST(SettingsPages, SetUpAVesselFromAnEmptyHome)
{
    test::Harness h;
    ASSERT_TRUE(h.shows("Ownship is not initialized"));
    openPage(h, "VesselData");
    h.enter("shipName/field", "Sea Holly");
    // An MMSI has nine digits. These four must not be stored, as is checked after the restart.
    h.enter("mmsi/field", "2351");
    openPage(h, "VesselDimensions");
    h.enter("draught/spinInput", "1.8");
    h.enter("clearance/spinInput", "1");
    // One step adds 0.1, so the clearance ends at 1.1.
    h.click("clearance/spinPlus");
    openPage(h, "Units");
    // The unit is changed before the water level is entered, so the 3.3 below is in feet, while
    // the draught and the clearance were entered before the change.
    choose(h, "depthUnit", "Feet");
    openPage(h, "ChartsPortrayal");
    h.enter("waterLevel/spinInput", "3.3");
    openPage(h, "Targets");
    h.click("showAis");
    h.evaluate("sdkView.showBasementWidget('OperationalSettings')");
    h.click("palette2");

    h.restart();
    EXPECT_FALSE(h.shows("not initialized"));
    // The safety depth is in metres: 1.8 + 1.1 less 3.3 feet, which are 1.006 m, gives about
    // 1.894.
    EXPECT_NEAR(app().ukcManager()->safetyDepth(), 1.8 + 1.1 - 3.3 * 0.3048, 0.001);
    EXPECT_EQ(get(VesselSettings::SHIP_NAME), "Sea Holly");
    EXPECT_EQ(get(VesselSettings::MMSI), "") << "half a number must not be stored";
    EXPECT_TRUE(get(TargetsSettings::AIS_SHOW).toBool());
    EXPECT_EQ(as<Palette>(EcsSettings::SYSTEM_DISPLAY_PALETTE), Palette::Night);

    // An unchanged level can be confirmed, and the page follows the level's expiry.
    openPage(h, "ChartsPortrayal");
    EXPECT_EQ(h.item("waterLevel/spinInput").property("text"), "3.3");
    // Half an hour passes, so the 60 minutes read after the confirmation show that it starts the
    // time anew.
    h.advance(30 * 60'000);
    h.click("confirmWaterLevel");
    EXPECT_EQ(app().ukcManager()->getWlControlTimeRemainigMin(), 60U);
    set(EcsSettings::EXCEEDING_WATER_LEVEL, 0);
    EXPECT_EQ(h.item("waterLevel/spinInput").property("text"), "0.0");
}

TEST(SettingsPages, AConfigurationTakesEffectWholeAndAtOnce)
{
    test::Harness h;
    set(ChartSettings::LAT_LON_GRID, true);
    set(ChartSettings::SAFETY_DEPTH, 12);
    set(VesselSettings::VESSEL_CLEARENCE, 1);
    openPage(h, "Configurations");
    // The slash is dropped from the name, so the entry is looked for below as "river1".
    h.enter("configurationName", "river/1");
    h.click("saveConfiguration");

    // The reset clears the grid setting first, so that finding it on again later proves the
    // loading.
    h.click("resetConfiguration");
    h.click("dialogApply");
    EXPECT_FALSE(get(ChartSettings::LAT_LON_GRID).toBool());

    // Leaving the page and coming back shows that the list still offers the saved configuration
    // when it is built anew.
    openPage(h, "System");
    openPage(h, "Configurations");
    h.click("configurationriver1/load");
    h.click("dialogApply");
    EXPECT_TRUE(get(ChartSettings::LAT_LON_GRID).toBool());
    QVariant safetyDepth;
    // Asks the scene itself, without a restart: a loaded value has to reach the chart that is
    // drawn and not only the store.
    sdkScene()->getSceneParameter(PortrayalParameterScene::PP_SafetyDepth, safetyDepth);
    EXPECT_EQ(safetyDepth.toDouble(), 8) << "draught and clearance, not the entered depth";
}

TEST(Help, NamesEveryDefaultKey)
{
    test::Harness h;
    h.pressKey(Qt::Key_F1);
    h.clickText("Keys");
    const QString chapter = h.evaluate("chapters.currentItem.markdown", &h.item("helpText")).toString();
    // The keys come from the code that defines the defaults, so a new shortcut that the help does
    // not mention in bold fails here.
    for (const gui::ShortcutHandler &handler : gui::ShortcutBrixHandlersBuilder().build()) {
        for (const QString &key : handler.keys)
            EXPECT_TRUE(chapter.contains("**" + key + "**")) << handler.name;
    }
}

TEST(SettingsPages, EraseThePastTracksWithoutAScriptError)
{
    test::Harness h;
    openPage(h, "Vectors");
    h.click("resetPastTracks");
    // An exception in the handler of the button would not stop the click, and would show only as a
    // warning.
    EXPECT_THAT(test::Harness::takeQmlWarnings(), testing::IsEmpty());
}
