// The program is killed, or told to stop, at random moments.

#include "faults/Stores.h"
#include "faults/Trials.h"
#include "host/demo/charts/s57/CellBuilder.h"
#include "host/engine/ChartEngine.h"
#include "host/engine/chart/ChartLibrary.h"

#include <QProcess>
#include <QThread>

#include <csignal>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

constexpr const char *kSavedMark = "saved ";

} // namespace

// The victim of the test below: it writes without end, and reports each write that was accepted.
TEST(Victim, DISABLED_Writes)
{
    test::Harness h({"--home", qEnvironmentVariable(test::kHomeVariable)});
    for (int count = test::stores().front().read(h) + 1;; ++count) {
        for (const test::Store &store : test::stores()) {
            ASSERT_TRUE(store.write(h, count)) << store.name;
            std::printf("%s%s %d\n", kSavedMark, store.name, count);
            std::fflush(stdout);
        }
        QCoreApplication::processEvents();
    }
}

// The victim of the test after the next: a start that runs until it is killed.
TEST(Victim, DISABLED_Starts)
{
    test::Harness h({"--home", qEnvironmentVariable(test::kHomeVariable)});
    for (;;)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
}

TEST(Kills, LoseNothingThatWasReportedAsSaved)
{
    QRandomGenerator random = test::trialRandom();
    const QTemporaryDir folder;
    const QString home = folder.filePath("home");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(test::kHomeVariable, home);
    environment.insert("TMPDIR", folder.path());
    std::map<QByteArray, int> saved;

    for (int round = 0; round < test::trialSize(3, 200) && !HasFailure(); ++round) {
        QProcess victim;
        victim.setProcessEnvironment(environment);
        victim.start(QCoreApplication::applicationFilePath(),
                     {"--gtest_filter=Victim.*", "--gtest_also_run_disabled_tests"});
        QByteArray report;
        ASSERT_TRUE(test::waitFor([&] { return report.append(victim.readAll()).contains(kSavedMark); }))
            << report.data();
        QThread::usleep(random.bounded(300'000));
        victim.kill();
        victim.waitForFinished();
        ASSERT_EQ(victim.exitCode(), SIGKILL) << victim.readAll().data();

        for (const QByteArray &line : (report + victim.readAll()).split('\n')) {
            if (line.startsWith(kSavedMark))
                saved[line.split(' ').at(1)] = line.split(' ').at(2).toInt();
        }
        test::Harness h({"--home", home});
        EXPECT_FALSE(h.shows("Load settings error"));
        for (const test::Store &store : test::stores())
            EXPECT_GE(store.read(h), saved[store.name]) << store.name << ", round " << round;
    }
}

TEST(Stops, EndTheProgramCleanlyAtAnyMoment)
{
    QRandomGenerator random = test::trialRandom();
    const QTemporaryDir folder;
    for (int round = 0; round < test::trialSize(3, 100) && !HasFailure(); ++round) {
        QProcess program;
        program.start(test::programPath("halcyra-host"), {"--demo", "--home", folder.path()});
        // Its first line shows that it has taken charge of the signal.
        QByteArray log;
        ASSERT_TRUE(test::waitFor([&] { return log.append(program.readAllStandardError()).contains("[Host]"); }));
        const int runMs = random.bounded(4000);
        ASSERT_FALSE(program.waitForFinished(runMs)) << program.readAllStandardError().right(4000).data();

        program.terminate();
        ASSERT_TRUE(program.waitForFinished(test::kPatienceMs)) << "hangs when stopped after " << runMs << " ms";
        log += program.readAllStandardError();
        EXPECT_TRUE(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0)
            << "stopped after " << runMs << " ms\n"
            << log.right(4000).data();
        EXPECT_FALSE(log.contains("qrc:")) << log.data();
    }
}

namespace {

/// A cell of many small depth areas, whose reading lasts long enough to be killed in the middle of.
QString writeCellOfManyAreas(const QString &folder)
{
    constexpr int kSide = 60;
    constexpr double kStepDeg = 0.001;
    host::demo::CellBuilder cell({.name = "AA5KILL"});
    cell.coverage(host::demo::box(0, 0, kSide * kStepDeg, kSide * kStepDeg));
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            const host::demo::Path square =
                host::demo::box(row * kStepDeg, column * kStepDeg, (row + 1) * kStepDeg, (column + 1) * kStepDeg);
            cell.area("DEPARE", square, {{"DRVAL1", row % 20}, {"DRVAL2", row % 20 + 5}});
        }
    }
    cell.write(folder.toStdString());
    return folder;
}

} // namespace

// A kill in the middle of a chart's reading, as a loss of power or an engine start that browns the supply out, twice
// running: the next start draws the chart, and says nothing of it.
TEST(Kills, CostNoChartWhoseReadingTheyCutOff)
{
    const QTemporaryDir folder;
    std::vector<std::pair<QString, QString>> sources = {{writeCellOfManyAreas(folder.filePath("made")), "AA5KILL"}};
    if (const QString real = test::dataPath("enc/san-diego");
        QFileInfo::exists(real + "/ENC_ROOT/US5CA72M/US5CA72M.000"))
        sources.emplace_back(real, "US5CA72M");
    else
        std::printf("real-world test data is absent: %s, only a made cell is tried\n", qPrintable(real));

    for (const auto &[source, name] : sources) {
        SCOPED_TRACE(qPrintable(name));
        const QString home = folder.filePath("home-" + name);
        {
            test::Harness h({"--home", home, "--charts", source});
            ASSERT_TRUE(test::waitFor([&] { return h.shows("The installation was successful."); }, 60'000));
        }
        const QString marks = home + "/data/charts/reading";
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(test::kHomeVariable, home);
        for (int kill = 0; kill < 2; ++kill) {
            SCOPED_TRACE(kill);
            const int watch = ::inotify_init1(IN_CLOEXEC);
            ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(marks), IN_MOVED_TO), 0);
            QProcess victim;
            victim.setProcessEnvironment(environment);
            victim.start(QCoreApplication::applicationFilePath(),
                         {"--gtest_filter=Victim.DISABLED_Starts", "--gtest_also_run_disabled_tests"});
            // Killed as soon as a reading is marked, while it is under way.
            pollfd marked{watch, POLLIN, 0};
            ASSERT_EQ(::poll(&marked, 1, 60'000), 1) << "no reading was marked";
            victim.kill();
            victim.waitForFinished();
            ::close(watch);
            ASSERT_EQ(victim.exitCode(), SIGKILL);
            ASSERT_THAT(QDir(marks).entryList({"*.reading"}, QDir::Files), testing::SizeIs(1));
        }

        test::Harness h({"--home", home});
        host::ChartLibrary &library = h.service<host::ChartEngine>()->manager().library();
        ASSERT_EQ(library.snapshot().cells().size(), 1u);
        EXPECT_TRUE(test::waitFor([&] { return QDir(marks).entryList({"*.reading"}, QDir::Files).isEmpty(); }));
        EXPECT_TRUE(library.snapshot().load(*library.snapshot().cells().front()));
        // What is told of the cells reaches the window at its next look.
        test::settle();
        h.advance(1000);
        EXPECT_FALSE(h.shows(name));
    }
}
