/*
 * Presses keys in the running application and reads the effect from the chart scale, to check the
 * default shortcuts, the user's own in shortcuts.json and the fallback when that file cannot be
 * used. The file is read at the start, so each change to it is followed by a restart. A file that
 * cannot be used must be reported, leave all the defaults in force and stay on disk as it was.
 */
#include "settings/Settings.h"
#include "support/Harness.h"
#include "support/TestSupport.h"

#include <vector>

using namespace qorvanta::ecs;

namespace {

// The scale is set to 25000 before each key, so the results do not depend on one another: 45000
// means zoomed out, 12000 zoomed in, and 25000 that the key did nothing.
double scaleAfter(test::Harness &h, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    h.evaluate("sceneFBO.setSceneScale(25000)");
    h.pressKey(key, modifiers);
    return h.evaluate("sceneFBO.sceneScale()").toDouble();
}

} // namespace

TEST(Shortcuts, ActUnlessATextFieldWantsTheKey)
{
    test::Harness h;
    EXPECT_EQ(scaleAfter(h, Qt::Key_Minus), 45000);
    EXPECT_EQ(scaleAfter(h, Qt::Key_Plus, Qt::ShiftModifier), 12000);
    EXPECT_EQ(scaleAfter(h, Qt::Key_Plus, Qt::KeypadModifier), 12000);
    // A modifier that is not part of the shortcut must keep it from acting.
    EXPECT_EQ(scaleAfter(h, Qt::Key_Minus, Qt::ControlModifier), 25000);
    h.pressKey(Qt::Key_M);
    EXPECT_TRUE(h.isShown("mainMenu"));

    auto &field = static_cast<QQuickItem &>(h.showPage("common/qml/Components/TextEditVimera.qml"));
    field.forceActiveFocus();
    EXPECT_EQ(scaleAfter(h, Qt::Key_Minus), 25000);
    // The unchanged scale alone could also mean that the key was lost; the text shows that the
    // field received it.
    EXPECT_EQ(field.property("text"), "-");

    // A function key types nothing, and a person overboard cannot wait.
    h.pressKey(Qt::Key_F12);
    EXPECT_TRUE(h.logContains("ActivateMob"));
}

TEST(Shortcuts, FollowTheirFileAndSurviveABrokenOne)
{
    test::Harness h;
    const QString file = app().GetSettings()->getCurrentUserDir() + "shortcuts.json";
    // The first start writes the file, so the user has something to edit.
    EXPECT_TRUE(test::readFile(file).contains("ZoomOut"));

    test::writeFile(file, R"({"ZoomOut": ["Ctrl+Q"]})");
    h.restart();
    EXPECT_EQ(scaleAfter(h, Qt::Key_Q, Qt::ControlModifier), 45000);
    // The user's keys replace the default ones for that action, while an action that the file
    // leaves out, such as ZoomIn, keeps its own.
    EXPECT_EQ(scaleAfter(h, Qt::Key_Minus), 25000);
    EXPECT_EQ(scaleAfter(h, Qt::Key_Plus), 12000);

    int complaints = 0;
    // The second text has one good entry and one bad. It is refused whole, so Minus zooms out
    // again and the good entry is not used.
    for (const char *broken : {"{", R"({"ZoomOut": ["Ctrl+Q"], "ZoomIn": ["no key"]})"}) {
        test::writeFile(file, broken);
        h.restart();
        // The log is counted over all restarts, so one more complaint is expected in each round:
        // 1, then 2.
        EXPECT_EQ(h.log().filter("shortcuts.json cannot be read, and is kept as it is").size(), ++complaints);
        EXPECT_EQ(h.log().filter("shortcuts.json is broken, using the default shortcuts").size(), complaints);
        EXPECT_EQ(scaleAfter(h, Qt::Key_Minus), 45000);
    }
}

TEST(Shortcuts, AFileThatCannotBeReadIsNamedAndKept)
{
    test::Harness h;
    const QString file = app().GetSettings()->getCurrentUserDir() + "shortcuts.json";
    const QByteArray own = R"({"ZoomOut": ["Ctrl+Q"]})";
    std::vector<test::UnreadableFile> cases = test::unreadableFiles(own, 16, "shortcuts.json cannot be read (%1)");
    cases.push_back({R"({"ZoomOut": "Ctrl+Q"})", false,
                     "shortcuts.json cannot be read (it holds no list of keys for each action)"});
    cases.push_back({R"({"ZoomOut": ["Ctrl+Q"], "ZoomIn": ["no key"]})", false,
                     "shortcuts.json cannot be read (it is damaged: no such key: no key)"});
    for (const auto &[content, isLocked, problem] : cases) {
        SCOPED_TRACE(problem.toStdString());
        {
            // The block ends the life of this object before the file is compared, since a locked
            // file could not be read back while it lasts.
            const test::UnreadableOnDisk onDisk(file, content, isLocked);
            h.restart();
            EXPECT_TRUE(h.shows(problem));
            EXPECT_EQ(scaleAfter(h, Qt::Key_Minus), 45000);
        }
        EXPECT_TRUE(test::readFile(file) == content);
    }
    test::writeFile(file, own);
    h.restart();
    // Once the file is sound again, the complaint must be gone and the user's key must work.
    EXPECT_FALSE(h.shows("shortcuts.json cannot be read"));
    EXPECT_EQ(scaleAfter(h, Qt::Key_Q, Qt::ControlModifier), 45000);
}
