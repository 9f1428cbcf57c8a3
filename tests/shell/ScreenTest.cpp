/*
 * Runs the application in a test harness and checks the scale of its window, the brightness of the
 * primary monitor, the clock texts and what becomes of an exit code. The scale tests create a
 * harness that has not started, because the graphic file has to lie under its sysroot before the
 * module reads it. They then change a setting, rewrite the file or restart, and read the result
 * back from the GUI object. The exit tests collect the codes the host emits, which tells a request
 * that reaches the host from one answered with the screen test window.
 */
#include "core/AlertHandle.h"
#include "platform/support/Clock.h"
#include "settings/Settings.h"
#include "shell/CommonModel.h"
#include "support/Harness.h"

#include <QRasterWindow>
#include <QScreen>
#include <QTest>

using namespace qorvanta;
using namespace qorvanta::ecs;
using settings::EcsSettings;

namespace {

QString scalingFile(const test::Harness &h)
{
    return h.home() + "/sysroot" + settings::Settings::kGraphicFilePath;
}

} // namespace

// With 170 DPI and factor 1 the scale is 2, and the touch setting raises it by 15 percent to 2.3.
// The rest follows from that pair: factor 0.5 gives 1, and factor 0.8 gives 1.6.
TEST(Screen, ScalesByItsFileAndTheTouchSettingWithoutDrift)
{
    test::Harness h(test::Harness::NotStarted{});
    test::writeFile(scalingFile(h), R"({"dpi": 170, "screenFactor": 1})");
    h.start();
    gui::GuiBase &root = *app().GetGui();
    EXPECT_EQ(h.item("topLayout").height(), 70);
    EXPECT_EQ(root.scaleBarRightBorderPos(), 31);

    // The panel grows with its content, so that a long distance under the cursor still fits its column.
    const double panelWidth = settings::get(EcsSettings::LEFT_WIDGET_WIDTH).toDouble();
    // The names in the expression are resolved in the context of the item passed as scope, so root
    // here is the one cursorCoords sees, not the C++ variable above.
    h.evaluate("root.distance = 3838.2", &h.item("cursorCoords"));
    // Both states are set twice in a row to catch a factor applied to a scale that already holds
    // it: the second pass would then give 2.3 * 1.15 = 2.645 instead of 2.3.
    for (const bool touch : {true, true, false, false}) {
        settings::set(EcsSettings::SYSTEM_IS_TOUCH_SCREEN, touch);
        EXPECT_DOUBLE_EQ(root.scaleFactor(), touch ? 2.3 : 2);
        EXPECT_EQ(h.item("leftLayout").width(), qRound(panelWidth * root.scaleFactor()));
        const QQuickItem &distance = h.item("cursorDistance/figure");
        EXPECT_LE(distance.property("contentWidth").toDouble(), distance.width());
    }

    // The loop leaves touch off, so this is 2 * 0.5 = 1. The new factor replaces the old one and
    // does not multiply the current scale.
    root.setScreenFactor(0.5);
    EXPECT_EQ(root.scaleFactor(), 1);
    // What holds no figure of use gives the reference DPI; a broken file is kept instead, as one that cannot be read.
    for (const char *content : {R"({"dpi": 1, "screenFactor": 0})", R"({"dpi": 96.5})"}) {
        test::writeFile(scalingFile(h), content);
        // Reads the file again within the same run, so both contents can be tried without a
        // restart.
        root.initializeScreen();
        EXPECT_DOUBLE_EQ(root.scaleFactor(), 0.8) << content;
    }

    // The factor is still the 0.8 of the last pass. Since 170 DPI counts as 2, a scale of exactly
    // 1.6 means that 169.8 came back as 170; unrounded it would be about 1.598.
    root.setDpi(169.8);
    h.restart();
    EXPECT_DOUBLE_EQ(app().GetGui()->scaleFactor(), 1.6);
}

TEST(Screen, AScaleFileThatCannotBeReadIsNamedAndNeverWrittenOver)
{
    test::Harness h(test::Harness::NotStarted{});
    const QByteArray stored = R"({"dpi": 170, "screenFactor": 1})";
    // Spaces after the closing brace are valid JSON, so the 17 MB of them make size the one reason
    // to refuse a file whose figures are good.
    test::writeFile(scalingFile(h), stored + QByteArray(17 << 20, ' '));
    h.start();
    EXPECT_TRUE(h.shows("graphic.json cannot be read (it is larger than 16 MB)"));
    // The screen's own DPI with the standard factor, 0.8.
    const double ownScale = app().GetGui()->scaleFactor();
    app().GetGui()->setScreenFactor(2);
    // The DPI depends on the machine that runs the test, so the ratio is compared: from factor 0.8
    // to 2 is 2 / 0.8 = 2.5. The new factor works in this run although it is not saved.
    EXPECT_NEAR(app().GetGui()->scaleFactor(), ownScale * 2.5, 1e-9);
    EXPECT_TRUE(test::readFile(scalingFile(h)).startsWith(stored));

    EXPECT_TRUE(h.logContains("graphic.json not found"));

    // Damaged, as a copy brought from elsewhere may be: kept the same way, but it was opened, and gives the fallbacks
    // of a file that holds no figure.
    test::writeFile(scalingFile(h), stored.chopped(3));
    // The harness keeps its log across restarts, so the earlier message is still in it. The count
    // is taken before the restart and must not grow.
    const qsizetype unopened = h.log().filter("graphic.json not found").size();
    h.restart();
    EXPECT_TRUE(h.shows("graphic.json cannot be read (it is damaged: "));
    EXPECT_DOUBLE_EQ(app().GetGui()->scaleFactor(), 0.8);
    EXPECT_EQ(h.log().filter("graphic.json not found").size(), unopened);
    app().GetGui()->setScreenFactor(2);
    // Chopping three characters leaves a text that ends after the colon of screenFactor. It must
    // still be there byte for byte after a factor was set.
    EXPECT_EQ(test::readFile(scalingFile(h)), stored.chopped(3));

    // A readable file ends the refusal at the next start: the warning is gone and the top bar has
    // the height that belongs to scale 2.
    test::writeFile(scalingFile(h), stored);
    h.restart();
    EXPECT_FALSE(h.shows("graphic.json cannot be read"));
    EXPECT_EQ(h.item("topLayout").height(), 70);
}

// Puts a script in the place of xrandr. Without arguments it lists two outputs, otherwise it
// writes its arguments to a file beside itself. The primary output has a semicolon in its name: a
// shell would end the command there, so the expected line appears when the name is passed as one
// argument.
TEST(Screen, DimsThePrimaryMonitorWithThePaletteAndUsesNoShell)
{
    const QTemporaryDir tools;
    test::writeFile(tools.filePath("xrandr"), R"sh(#!/bin/sh
if [ $# -eq 0 ]; then printf 'HDMI-1 connected\neDP-1;true connected primary\n'; else echo "$*" >"$0.last"; fi
)sh");
    // The interpreter has to open the script, so it needs the read permission as well as the one
    // to execute.
    QFile::setPermissions(tools.filePath("xrandr"), QFile::ReadOwner | QFile::ExeOwner);
    // Set before the harness, so that the module starts with this path, and restored after the
    // harness is gone. The script gets by with this one folder, as it uses nothing but what the
    // shell has built in.
    const test::ScopedVariable path("PATH", tools.path());
    test::Harness h;
    EXPECT_FALSE(QFile::exists(tools.filePath("xrandr.last")));

    for (const auto &[palette, brightness] : {std::pair{1, "0.500000"}, {2, "0.200000"}, {5, "1.000000"}}) {
        settings::set(EcsSettings::SYSTEM_DISPLAY_PALETTE, palette);
        const QByteArray expected = QByteArray("--output eDP-1;true --brightness ") + brightness + '\n';
        // Another process writes the file, and the shell empties it before echo fills it. Waiting
        // for the whole expected line avoids reading it half done.
        EXPECT_TRUE(test::waitFor([&] { return test::readFile(tools.filePath("xrandr.last")) == expected; }))
            << palette;
    }
}

TEST(CommonModel, TellsTheTimeInTheChosenFormatAndAsksTheHostToExit)
{
    test::Harness h;
    auto &common = h.model<gui::CommonModel>();
    support::Clock::setNow(QDateTime(QDate(2024, 3, 7), QTime(9, 5)));

    // On 7 March both day and month could be either, so the second and third formats differ just
    // in their order: 03.07 against 07.03.
    for (const auto &[format, date] : {std::pair{1, "2024.03.07"}, {2, "03.07.2024"}, {7, "07.03.2024"}}) {
        settings::set(EcsSettings::UNITS_DATE_FORMAT, format);
        h.advance(1000);
        EXPECT_EQ(common.date(), date);
    }
    // The three advances of a second each have moved the seconds on, so the comparison stops at
    // the minutes.
    EXPECT_TRUE(common.time().startsWith("09:05:"));
    EXPECT_GT(common.getOneNmInPixels("main"), 0);
    // No TwoSceneWindow exists here, and asking for the overview gives 0 instead of failing.
    EXPECT_EQ(common.getOneNmInPixels("overview"), 0);

    std::vector<int> codes;
    QObject::connect(&h.host(), &host::Host::exitRequested, [&codes](int code) { codes.push_back(code); });
    common.exitApp(2);
    test::settle();
    EXPECT_THAT(codes, testing::ElementsAre(2));
}

TEST(CommonModel, AScreenTestCoversTheScreenUntilAClickOrAKeyAndTheProgramRunsOn)
{
    test::Harness h;
    auto &common = h.model<gui::CommonModel>();
    std::vector<int> codes;
    QObject::connect(&h.host(), &host::Host::exitRequested, [&codes](int code) { codes.push_back(code); });
    // Looks the window up afresh on each call, since it comes and goes during the test. A hidden
    // one counts as gone. The cast at the end gives both returns the same type, which the lambda
    // needs to deduce its own.
    const auto screenTest = [] {
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (window->objectName() == "screenTest" && window->isVisible())
                return qobject_cast<QRasterWindow *>(window);
        }
        return static_cast<QRasterWindow *>(nullptr);
    };

    settings::set(EcsSettings::SYSTEM_DISPLAY_PALETTE, 2);
    for (const int code : {int(ExitCode::ScreenTest), int(ExitCode::PrivilegedScreenTest)}) {
        common.exitApp(code);
        // Has to be an ASSERT, as the next line dereferences the window.
        ASSERT_TRUE(test::waitFor([&] { return screenTest() != nullptr; })) << code;
        QRasterWindow &test = *screenTest();
        EXPECT_EQ(test.geometry(), h.window()->screen()->geometry());
        // The top left swatch is the night's colour of no data, and the grid runs through it.
        const auto pixel = [&test](int x, int y) {
            // Takes one pixel from the screen, not from the window's own buffer, so it shows what
            // is really on display.
            return test.screen()->grabWindow(test.winId(), x, y, 1, 1).toImage().pixelColor(0, 0);
        };
        // A window can count as visible before its first frame is painted, hence the wait. Once
        // this pixel is right, the grid can be read directly.
        EXPECT_TRUE(test::waitFor([&] { return pixel(10, 10) == QColor(0x171e21); }))
            << pixel(10, 10).name().toStdString();
        EXPECT_EQ(pixel(50, 10), QColor(0x364147));

        if (code == int(ExitCode::ScreenTest))
            QTest::mouseClick(&test, Qt::LeftButton, {}, {200, 200});
        else
            QTest::keyClick(&test, Qt::Key_Escape);
        EXPECT_TRUE(test::waitFor([&] { return screenTest() == nullptr; })) << code;
    }
    EXPECT_TRUE(h.window()->isVisible());
    EXPECT_TRUE(codes.empty());

    // A caution only waits; an alarm gives the window back at once, so that it can be seen and acknowledged. A second
    // request while the test shows opens no second one over it.
    common.exitApp(int(ExitCode::ScreenTest));
    ASSERT_TRUE(test::waitFor([&] { return screenTest() != nullptr; }));
    common.exitApp(int(ExitCode::ScreenTest));
    test::settle();
    // Counts hidden windows of that name too, unlike screenTest, so a second one would be noticed
    // even if it were not visible.
    const auto shownTests = [] {
        return std::ranges::count_if(QGuiApplication::topLevelWindows(),
                                     [](QWindow *window) { return window->objectName() == "screenTest"; });
    };
    EXPECT_EQ(shownTests(), 1);
    const AlertHandle caution("screen test caution", bam::AlertId::LimitCaution);
    caution.raise(bam::AlertPriority::Caution, "title", "text");
    test::settle();
    EXPECT_NE(screenTest(), nullptr);
    const AlertHandle alarm("screen test alarm", bam::AlertId::LostTarget);
    alarm.raise(bam::AlertPriority::Alarm, "title", "text");
    EXPECT_TRUE(test::waitFor([&] { return screenTest() == nullptr; }));
    EXPECT_TRUE(h.shows("text"));

    common.exitApp(int(ExitCode::Reboot));
    test::settle();
    // The host got the reboot code and nothing else, so none of the four screen test requests
    // reached it as an exit.
    EXPECT_THAT(codes, testing::ElementsAre(int(ExitCode::Reboot)));
}
