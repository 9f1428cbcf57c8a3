/*
 * Checks that chart settings reach the scene, survive a restart and work together with the presets
 * stored as files. Values are written through the settings store and read back from the scene,
 * from chart.json or from the messages shown, so that each check covers the path behind the store
 * and not just its memory. The harness's restart() makes the stores load again from disk, which is
 * why files are planted or damaged before it and judged after it.
 */
#include "SettingsFixture.h"
#include "platform/engine/ISDKScene.h"

#include <QDate>
#include <QTemporaryDir>

using namespace qorvanta::ecs;
using namespace qorvanta::ecs::settings;
using P = PortrayalParameterScene;
using testing::ElementsAre;

namespace {

const QString kSoundings = "viewing_group.33010";

// Gives an invalid QVariant when the scene leaves the value untouched, so comparisons with real
// values then fail.
QVariant parameter(P id)
{
    QVariant value;
    sdkScene()->getSceneParameter(id, value);
    return value;
}

bool soundingsShown()
{
    bool visible = false;
    // A failed lookup is recorded as a failure here, as the false returned would otherwise pass
    // for hidden soundings.
    EXPECT_TRUE(sdkScene()->getDisplayGroupVisibility(kSoundings, visible));
    return visible;
}

TEST(ChartStore, IsNotSavedBeforeItIsLoaded)
{
    const QTemporaryDir folder;
    const QByteArray content = R"({"SAFETY_DEPTH": 4})";
    test::writeFile(folder.filePath("chart.json"), content);
    const test::Harness h;
    // The store has not read SAFETY_DEPTH yet, so a save at this point would replace the
    // operator's file with values that did not come from it.
    ChartSettings(folder.path() + '/', folder.path()).setSetting(ChartSettings::SCAMIN, true);
    EXPECT_EQ(test::readFile(folder.filePath("chart.json")), content);
}

TEST(ChartStore, SettingsReachTheScene)
{
    test::Harness h;
    // 2047 is eleven bits set, one for each sublayer; without Wind, bit 3, it is 2047 - 8 = 2039.
    EXPECT_EQ(parameter(P::PP_AisAsmSubLayers).toUInt(), 2047u);
    set(ChartSettings::AIS_SHOW_ASM_Wind, false);
    EXPECT_EQ(parameter(P::PP_AisAsmSubLayers).toUInt(), 2039u);
    set(ChartSettings::AIS_SHOW_ASM, false);
    // The main switch clears the whole mask, whatever the single sublayers are set to.
    EXPECT_EQ(parameter(P::PP_AisAsmSubLayers).toUInt(), 0u);

    set(ChartSettings::OWNSHIP_VELOCITY_VECTOR_LENGTH, 720);
    set(ChartSettings::AIS_VELOCITY_VECTOR_LENGTH, 60);
    // One length holds for all three kinds of vector: the 60 set for AIS afterwards does not win
    // over own ship's 720.
    for (const P id : {P::PP_OwnShipVectorLength, P::PP_AisVectorLength, P::PP_ArpaVectorLength})
        EXPECT_EQ(parameter(id).toInt(), 720);

    set(ChartSettings::CHART_OBJECTS_START_VIEWING_DATE, "05.03.2025");
    set(ChartSettings::CHART_OBJECTS_END_VIEWING_DATE, "06.04.2025");
    // The dates are stored but have no effect until the view type asks for a range.
    EXPECT_EQ(parameter(P::PP_ViewingPeriodEnd), QVariant(0));
    set(ChartSettings::CHART_OBJECTS_VIEW_TYPE, ViewingDateType::DateRange);
    EXPECT_EQ(parameter(P::PP_ViewingPeriodStart).toDate(), QDate(2025, 3, 5));
    EXPECT_EQ(parameter(P::PP_ViewingPeriodEnd).toDate(), QDate(2025, 4, 6));

    set(ChartSettings::EVENTS, false);
    set(ChartSettings::DEEP_CONTOUR, 17);
    set(ChartSettings::FIX_CHART_SCALE, 25000);
    // From here on the values can only come from what was saved.
    h.restart();
    EXPECT_FALSE(sdkScene()->getLayer(Layer::EventMarks)->isVisible());
    EXPECT_EQ(parameter(P::PP_DeepContour).toInt(), 17);
    EXPECT_TRUE(h.shows("Chart scale fix is enabled. Scale: 1:25000"));
    set(ChartSettings::FIX_CHART_SCALE, 0);
    test::settle();
    EXPECT_FALSE(h.shows("Chart scale fix"));
}

TEST(ChartStore, Presets)
{
    test::Harness h;
    ChartSettings *chart = store<ChartSettings>();
    ASSERT_TRUE(chart->loadPreset("Full"));
    ASSERT_TRUE(chart->setDisplayGroupVisibility(kSoundings, false));
    // The name of a standard preset is refused, so an operator's file cannot take its place.
    EXPECT_FALSE(chart->savePreset("Base"));
    // A typed name names a file among the presets only.
    for (const char *name : {"../../outside", "..", "a/b", "line\nbreak"})
        EXPECT_FALSE(chart->savePreset(name)) << name;
    EXPECT_FALSE(QFile::exists(h.settingsDir() + "../../outside.json"));
    ASSERT_TRUE(chart->savePreset("bare"));
    ASSERT_TRUE(chart->loadPreset("Full"));
    // Full must bring the soundings back first, or the next load could not show that "bare" itself
    // hides them.
    EXPECT_TRUE(soundingsShown());
    ASSERT_TRUE(chart->loadPreset("bare"));
    EXPECT_FALSE(soundingsShown());

    const QString presets = h.settingsDir() + "presets/";
    test::writeFile(presets + "old.json", R"({"version": 0})");
    // Cut short: it may be mended, so it stays.
    test::writeFile(presets + "cut.json", R"({"version": 1, "display_mode": )");
    // Linux lets a process open its own memory, but reading from address zero fails: this is a
    // file that exists and gives no content.
    ASSERT_TRUE(QFile::link("/proc/self/mem", presets + "unreadable.json"));
    // Far larger than any preset, as a backup may bring: neither parsed nor removed.
    test::writeFile(presets + "huge.json", R"({"version": 1})" + QByteArray(2 << 20, ' '));
    // Shown as it reads, this name is that of a standard preset, which it must not stand in for.
    test::writeFile(presets + "Base\u200B.json", R"({"version": 1, "shadow": true})");
    // A damaged standard preset kept beside its new copy is none.
    test::writeFile(h.home() + "/shared/presets/Standard.json.damaged-20261230-213000",
                    R"({"version": 1, "shadow": 1})");
    h.restart();
    chart = store<ChartSettings>();
    EXPECT_EQ(get(ChartSettings::CHART_OBJECTS_CURRENT_PRESET).toString(), "bare");
    // Of the files planted above none is offered, whether outdated, cut short, unreadable, too
    // large or posing as a standard preset.
    EXPECT_THAT(chart->getChartObjectsPresetsList(), ElementsAre("Base", "Full", "Standard", "bare"));
    // An outdated version is the one case in which the file is removed; the others stay on disk.
    EXPECT_FALSE(QFile::exists(presets + "old.json"));
    EXPECT_TRUE(QFile::exists(presets + "unreadable.json"));
    EXPECT_TRUE(QFile::exists(presets + "huge.json"));
    EXPECT_TRUE(QFile::exists(presets + "cut.json"));
    EXPECT_TRUE(h.logContains("invalid json document, kept unused: " + presets + "cut.json"));
    EXPECT_TRUE(h.logContains("Failed to open preset file, kept unused: " + presets + "huge.json"));
    QJsonDocument base;
    ASSERT_TRUE(chart->readChartObjectsPreset("Base", base));
    // Only the planted files carry "shadow", so its absence shows that the real standard preset
    // was read.
    EXPECT_FALSE(base.object().contains("shadow"));
    ASSERT_TRUE(chart->readChartObjectsPreset("Standard", base));
    EXPECT_FALSE(base.object().contains("shadow"));

    ASSERT_TRUE(chart->removeChartObjectsPreset("bare"));
    // The chosen preset is gone, so loading falls back to Standard.
    ASSERT_TRUE(chart->loadSettings());
    EXPECT_EQ(get(ChartSettings::CHART_OBJECTS_CURRENT_PRESET).toString(), "Standard");

    // Presets in a folder elsewhere, through a link, are used, and an outdated one there is not ours to remove.
    const QTemporaryDir outside;
    test::writeFile(outside.filePath("old.json"), R"({"version": 0})");
    ASSERT_TRUE(QFile::copy(presets + "huge.json", outside.filePath("huge.json")));
    // The link has to take the place of the folder itself: the folder goes first, and chopped(1)
    // drops the trailing slash from its path.
    ASSERT_TRUE(QDir(presets).removeRecursively() && QFile::link(outside.path(), presets.chopped(1)));
    h.restart();
    EXPECT_TRUE(QFile::exists(outside.filePath("old.json")));
    EXPECT_TRUE(QFile::exists(outside.filePath("huge.json")));
}

TEST(ChartStore, APresetThatCannotBeReadStaysChosenUntilItCanBe)
{
    test::Harness h;
    ASSERT_TRUE(store<ChartSettings>()->savePreset("mine"));
    const QString preset = h.settingsDir() + "presets/mine.json";
    const QByteArray content = test::readFile(preset);
    // Reads the choice from disk, as the store reports the preset in use, which differs from it
    // while "mine" cannot be read.
    const auto storedChoice = [&] {
        return test::readJson(h.settingsDir() + "chart.json").value("CHART_OBJECTS_CURRENT_PRESET").toString();
    };
    // Restarts on a preset that cannot be read and expects three things: Standard in use, the
    // reason shown, and the choice kept.
    const auto runsOnTheStandard = [&](const char *problem) {
        h.restart();
        EXPECT_EQ(get(ChartSettings::CHART_OBJECTS_CURRENT_PRESET).toString(), "Standard");
        // The chart looks other than the operator chose it: they are told why.
        EXPECT_TRUE(h.shows("mine.json cannot be read (" + QString(problem))) << problem;
        EXPECT_TRUE(h.shows("the chart is drawn by the standard preset meanwhile, and mine stays the chosen one"));
        set(ChartSettings::DEEP_CONTOUR, 17);
        // Checked after another setting was changed, because saving that one must not write
        // Standard over the choice.
        EXPECT_EQ(storedChoice(), "mine");
    };

    QFile::setPermissions(preset, {});
    {
        // File modes do not hold back a process with root's rights, so these are given up for this
        // block only.
        const test::WithoutPermissionOverride asAnyone;
        runsOnTheStandard("Permission denied");
    }
    // The file must be writable again for the next cases, which replace its content.
    QFile::setPermissions(preset, QFile::ReadOwner | QFile::WriteOwner);
    // Far larger than any preset: not even read.
    test::writeFile(preset, content + QByteArray(2 << 20, ' '));
    // Trailing spaces leave the JSON valid, so the size alone is the reason for refusing it.
    runsOnTheStandard("it is larger than 1 MB");
    // Without its last two bytes the document is no longer closed.
    test::writeFile(preset, content.chopped(2));
    runsOnTheStandard("it is damaged");

    test::writeFile(preset, content);
    h.restart();
    // Once the file is whole again, a restart is enough: the operator need not choose the preset
    // anew.
    EXPECT_EQ(get(ChartSettings::CHART_OBJECTS_CURRENT_PRESET).toString(), "mine");
    EXPECT_EQ(storedChoice(), "mine");
    EXPECT_FALSE(h.shows("mine.json"));
}

} // namespace
