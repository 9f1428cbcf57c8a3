// The real program, as a process of its own.

#include "host/framework/ModuleLibrary.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

namespace {

constexpr int kRunTimeoutMs = 120'000;

// Each run starts the built program as a child process and judges it by exit code and standard
// error. In these tests 0 means a clean end, 2 an option that was refused, and 1 a start that
// failed for another reason.
class Program : public testing::Test
{
protected:
    // The home folder comes first and is the same for each run within a test. A test can pass its
    // own --home in the options, which then follows this one.
    void start(QProcess &process, const QStringList &options)
    {
        process.start(test::programPath("halcyra-host"), QStringList{"--home", folder.filePath("home")} + options);
    }

    /// Runs it to its end and gives the exit code; -1 for a crash.
    int run(const QStringList &options)
    {
        QProcess process;
        start(process, options);
        // A run that outlasts the timeout also gives -1. The QProcess destructor then kills the
        // child, so it does not outlive the test.
        const bool ended = process.waitForFinished(kRunTimeoutMs) && process.exitStatus() == QProcess::NormalExit;
        // Splitting empty text still yields one empty line, so a size of 1 does not prove that
        // anything was printed. expectRefusal() therefore looks for the reason as well.
        errors = QString::fromUtf8(process.readAllStandardError()).trimmed().split('\n');
        return ended ? process.exitCode() : -1;
    }

    void expectRefusal(const QStringList &options, int exitCode, const QString &reason)
    {
        EXPECT_EQ(run(options), exitCode) << qPrintable(options.join(' '));
        ASSERT_EQ(errors.size(), 1) << qPrintable(errors.join('\n'));
        EXPECT_TRUE(errors.first().contains(reason)) << qPrintable(errors.first());
    }

    QTemporaryDir folder;
    QStringList errors;
};

} // namespace

TEST_F(Program, SailsTheDemoAndLeavesAPicture)
{
    ASSERT_EQ(run({"--demo", "--exit-after", "5", "--screenshot", folder.filePath("demo.png")}), 0);

    const QImage picture(folder.filePath("demo.png"));
    EXPECT_EQ(picture.size(), QSize(1920, 1080));
    // Samples 1000 columns by 70 rows. An empty chart area would give a handful of colours at
    // most.
    QSet<QRgb> colours;
    for (int x = 500; x < 1500; ++x) {
        for (int y = 200; y < 900; y += 10)
            colours << picture.pixel(x, y);
    }
    EXPECT_GT(colours.size(), 20) << "the middle of the window shows no chart";
    EXPECT_EQ(errors.filter("qrc:"), QStringList());
    EXPECT_EQ(errors.filter("HalcyraPlugin request event dispatcher OK").size(), 1);
    EXPECT_EQ(errors.filter("AlertsManager in APP is OK").size(), 1);
}

TEST_F(Program, RefusesWhatItCannotWorkWithInOneLine)
{
    expectRefusal({"--bogus"}, 2, "bogus");
    expectRefusal({"stray"}, 2, "stray");
    expectRefusal({"--nmea", "pigeon:7"}, 2, "pigeon:7");
    expectRefusal({"--nmea", "udp:70000"}, 2, "udp:70000");
    expectRefusal({"--buttons", "tcp:10120"}, 2, "tcp:10120");
    expectRefusal({"--without", "anchor"}, 2, "anchor");
    expectRefusal({"--log-level", "9"}, 2, "0 to 5");
    expectRefusal({"--exit-after", "soon"}, 2, "seconds");
    // What it echoes from outside reads as the window shows it: a line break cannot forge a line of its own, nor an
    // override turn the text round, nor an escape drive the terminal.
    const QString hostile = QString::fromUtf8("nowhere\u202Etxt.exe\nhalcyra-host: forged\a\x1b[2J");
    // The override, the bell and the escape character vanish and the line break becomes a space,
    // while the harmless "[2J" stays behind as plain text.
    const QString shown = "nowheretxt.exe halcyra-host: forged[2J";
    expectRefusal({"--charts", folder.filePath(hostile)}, 2, folder.filePath(shown));
    expectRefusal({"--" + hostile}, 2, shown);

    test::writeFile(folder.filePath("file"), "no folder, and no library");
    // A folder cannot be made beneath a regular file, so this home fails whatever rights the test
    // runs with.
    expectRefusal({"--home", folder.filePath("file/home")}, 1, "cannot write");
    expectRefusal({"--home", folder.filePath("file/" + hostile)}, 1, shown);
    for (const char *library : {"absent.so", "file"}) {
        const test::ScopedVariable module(host::ModuleLibrary::kPathVariable, folder.filePath(library));
        expectRefusal({}, 1, "cannot load the module");
    }

    const test::ScopedVariable x("DISPLAY", {}), wayland("WAYLAND_DISPLAY", {}), platform("QT_QPA_PLATFORM", {});
    expectRefusal({}, 1, "no display");
}

TEST_F(Program, KeepsASecondHostOutAndEndsCleanlyOnASignal)
{
    QProcess first;
    start(first, {});
    QByteArray log;
    // Each read returns just the new bytes, so they are gathered until the text is complete. The
    // second host must wait for this, or it could claim the home first.
    ASSERT_TRUE(
        test::waitFor([&] { return log.append(first.readAllStandardError()).contains("AlertsManager in APP"); }));

    expectRefusal({}, 1, "another host");

    first.terminate();
    ASSERT_TRUE(first.waitForFinished(kRunTimeoutMs));
    // A process killed by the signal itself would report CrashExit, so NormalExit shows that the
    // program handled it.
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
}

TEST_F(Program, OpensNoWindowWithoutTheChartEngine)
{
    // There is no --exit-after here: the program has to end by itself, or the run times out and
    // gives -1.
    EXPECT_EQ(run({"--without", "engine", "--log-level", "5"}), 1);
    const QRegularExpression line(
        R"( 5 .*\[Halcyra\] src/HalcyraPlugin.cpp:\d+ allInterfacesIsRegistered\(\) Failed to load SDK$)");
    EXPECT_EQ(errors.filter(line).size(), 1) << qPrintable(errors.join('\n'));
    EXPECT_EQ(errors.filter("dispatcher OK"), QStringList());
}
