/*
 * Tests which objects the chart shows, from the settings page with its presets and group tree down
 * to the model that answers whether a group is visible. The page cases click through the dialogs
 * and then ask the model or the settings, so both sides have to agree. Edits take effect at once
 * and are kept only when saved, which is why leaving the page and restarting are part of the
 * cases. Dates are checked in the same way, by picking them and reading the stored text.
 */
#include "chartdata/presets/ChartObjectsModel.h"
#include "chartdata/presets/DisplayGroupsTreeModel.h"
#include "settings/Settings.h"
#include "support/Harness.h"

using namespace qorvanta::ecs;
using namespace qorvanta::ecs::settings;

namespace {

const QString kSoundings = "viewing_group.33010";
const QString kLights = "viewing_group.27070";

class ChartObjects : public testing::Test
{
protected:
    gui::ChartObjectsModel &model() { return h.model<gui::ChartObjectsModel>(); }

    void openPage()
    {
        h.evaluate("sdkView.showBasementWidget('Settings', true); SettingsModel.changeNode('ChartObjects')");
        h.grab();
    }

    void apply(const QString &dialog)
    {
        h.click(dialog + "/dialogApply");
        // Waits until the dialog has gone, because a click sent earlier could still land on it.
        ASSERT_TRUE(test::waitFor([&] { return !h.isShown(dialog); }));
    }

    // Every test gets a fresh fixture and with it its own harness, so a preset saved in one does
    // not show up in another.
    test::Harness h;
};

} // namespace

TEST_F(ChartObjects, AnOwnPresetIsSavedKeptAndDeleted)
{
    h.evaluate("sdkView.showBasementWidget('OperationalSettings')");
    h.click("presetFull");
    openPage();
    EXPECT_TRUE(h.item(kSoundings).property("checked").toBool());
    for (const QString &locked : {kSoundings, QString("presetSave"), QString("presetDelete")})
        EXPECT_FALSE(h.item(locked).isEnabled());
    EXPECT_FALSE(model().deletePreset("Full"));

    h.click("presetSaveAs");
    // The slash is not taken into the name: after the restart the preset is listed as "night".
    h.type("night/");
    apply("presetNameDialog");
    // The full preset had this group switched on, so the click turns it off. Saving is what must
    // carry that over the restart.
    h.click(kSoundings);
    EXPECT_FALSE(h.item(kSoundings).property("checked").toBool());
    h.click("presetSave");
    apply("presetConfirmation");

    h.restart();
    EXPECT_FALSE(model().isDisplayGroupVisible(kSoundings));
    openPage();
    EXPECT_EQ(h.item("presetBox").property("currentText"), "night");
    h.click("presetDelete");
    apply("presetConfirmation");
    // Deleting the preset in use has to leave another one chosen, and that is the standard one.
    EXPECT_EQ(h.item("presetBox").property("currentText"), "Standard");
    EXPECT_EQ(model().getPresetsList(), (QStringList{"Base", "Full", "Standard"}));
}

TEST_F(ChartObjects, EditsOfTheTreeShowAtOnceAndAreUndoneUnlessSaved)
{
    set(EcsSettings::SYSTEM_LANGUAGE, "en-EN");
    // In this preset the lights are on and the soundings are off. Each edit below turns one of
    // them round, so an edit that was not undone shows in either direction.
    model().loadPreset("Standard");
    openPage();
    // Both ways out without saving must restore the preset, and the second round starts from what
    // the first restored.
    for (const char *leave : {"groupsCancel", "settingsBack"}) {
        h.click("presetCustomize");
        h.click("group Aids to navigation/checkBoxSquare");
        EXPECT_FALSE(model().isDisplayGroupVisible(kLights));
        EXPECT_FALSE(h.item("group Aids to navigation").property("checked").toBool());
        h.click("groupsTab1");
        h.click("group Depths and currents/checkBoxSquare");
        EXPECT_TRUE(model().isDisplayGroupVisible(kSoundings));
        h.click("groupsTab0");

        h.click(leave);
        EXPECT_TRUE(test::waitFor([&] { return model().isDisplayGroupVisible(kLights); })) << leave;
        EXPECT_FALSE(model().isDisplayGroupVisible(kSoundings)) << leave;
    }
}

TEST_F(ChartObjects, GroupTextsAndCaptions)
{
    model().setDisplayGroupVisible("texts.26;texts.21", true);
    model().switchDisplayGroup("texts.21");
    // Each known group in the list is flipped on its own and the unknown one is skipped. Before
    // this texts.26 is on and texts.21 is off; afterwards it is the other way round.
    model().switchDisplayGroup("texts.26;unknown;texts.21");
    model().setDisplayGroupVisible("PP_UseNationalAttributes", true);
    // A list counts as visible only if all its groups are, so one that is off or unknown makes the
    // whole list false. An empty name is false too.
    const std::pair<const char *, bool> cases[] = {
        {"texts.21", true},          {"texts.26", false}, {"texts.21;texts.26", false},
        {"texts.21;unknown", false}, {"", false},         {"PP_UseNationalAttributes", true},
        {"PP_Unknown", false}};
    for (const auto &[group, visible] : cases)
        EXPECT_EQ(model().isDisplayGroupVisible(group), visible) << group;

    set(EcsSettings::SYSTEM_LANGUAGE, "ru-RU");
    gui::DisplayGroupsTreeModel tree;
    const DisplayGroup refused{L"unknown", L"Own caption", true, {{L"texts.21", L"Below", true, {}}}};
    // Three levels below an unnamed root: a known group, then one with an unknown id, then a known
    // one again. Switching the top off must stop at the unknown group.
    tree.setDisplayGroupsTrees({{L"", L"", {L"", L"", true, {{L"texts.23", L"Lights", true, {refused}}}}}});
    EXPECT_FALSE(tree.selectTree(1));
    ASSERT_TRUE(tree.selectTree(0));
    EXPECT_TRUE(tree.setDisplayGroupVisibility("texts.23", false));
    const QModelIndex top = tree.index(0, 0);
    // A known group is captioned in the language of the system instead of by the text that came
    // with it. The unknown one keeps its own caption and its state.
    EXPECT_EQ(top.data(tree.kDataRole), QVariant(QVariantList{false, "Характеристики огней"}));
    EXPECT_EQ(tree.index(0, 0, top).data(tree.kDataRole), QVariant(QVariantList{true, "Own caption"}));
    EXPECT_TRUE(model().isDisplayGroupVisible("texts.21")) << "a refused group ends the descent";
}

TEST_F(ChartObjects, AViewingDateStartsAsTodayAndIsPicked)
{
    openPage();
    h.click("viewingDateType/choice");
    h.clickText("Date range");
    // Choosing the range already fills in its end, without a date having been picked.
    EXPECT_FALSE(get(ChartSettings::CHART_OBJECTS_END_VIEWING_DATE).toString().isEmpty());
    h.click("viewingDate");
    h.evaluate("modalLayer.content.setStartDateFromString('01.02.2020'); modalLayer.content.acceptClick()");
    EXPECT_EQ(get(ChartSettings::CHART_OBJECTS_START_VIEWING_DATE), "01.02.2020");

    set(ChartSettings::CHART_OBJECTS_VIEWING_DATE, "05.03.2025");
    set(ChartSettings::CHART_OBJECTS_VIEW_TYPE, 1);
    h.click("viewingDate");
    // The calendar opens on the month of the stored date, so picking 17 changes the day and keeps
    // March 2025.
    h.doubleClick(h.centerOf(h.itemWithText("17")));
    EXPECT_EQ(get(ChartSettings::CHART_OBJECTS_VIEWING_DATE), "17.03.2025");
}
