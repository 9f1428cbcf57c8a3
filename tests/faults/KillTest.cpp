// The program is killed, or told to stop, at random moments.

#include "faults/Trials.h"
#include "host/demo/charts/s57/CellBuilder.h"
#include "host/engine/ChartEngine.h"
#include "host/engine/chart/ChartLibrary.h"
#include "platform/logbook/ILogBook.h"
#include "platform/markers/IMarkersDatabase.h"
#include "platform/routes/IRoutesDatabase.h"
#include "settings/Settings.h"
#include "support/Harness.h"

#include <QProcess>
#include <QThread>

#include <csignal>

using namespace qorvanta::ecs;
using settings::VesselSettings;

namespace {

constexpr const char *kHomeVariable = "HALCYRA_TRIAL_HOME";
constexpr const char *kSavedMark = "saved ";
constexpr int kMarkerIndex = 1;
constexpr int kChartSlots = 5;

/// One kind of stored data, which holds a rising count.
struct Store {
    const char *name;
    bool (*write)(test::Harness &, int count);
    int (*read)(test::Harness &);
};

std::shared_ptr<IRoutesDatabase> routes()
{
    return app().getRoutesDatabaseManager()->routesDatabase().lock();
}

host::ChartLibrary &charts(test::Harness &h)
{
    return h.service<host::ChartEngine>()->manager().library();
}

bool writeSetting(test::Harness &, int count)
{
    settings::set(VesselSettings::MMSI, count);
    return true;
}

int readSetting(test::Harness &)
{
    return settings::get(VesselSettings::MMSI).toInt();
}

bool writeRoute(test::Harness &, int count)
{
    Route route;
    route.uid = L"counted";
    route.version = count;
    route.waypoints.resize(20);
    return routes()->replaceRoute(route);
}

int readRoute(test::Harness &)
{
    Route route;
    return routes()->getRoute(L"counted", route) && route.waypoints.size() == 20 ? route.version : 0;
}

bool writeMarker(test::Harness &, int count)
{
    const Marker marker{kMarkerIndex, {count / 1e4, 0}};
    return app().getMarkersDatabase()->insertMarker(marker) || app().getMarkersDatabase()->updateMarker(marker);
}

int readMarker(test::Harness &)
{
    std::vector<Marker> markers;
    app().getMarkersDatabase()->getAllMarkers(markers);
    return markers.empty() ? 0 : qRound(markers.front().position.latitude() * 1e4);
}

bool writeMark(test::Harness &, int count)
{
    LogRecordOperationalMark mark;
    mark.time = count;
    return app().getLogBook()->addOperationalMark(mark);
}

int readMark(test::Harness &)
{
    std::vector<LogRecordOperationalMark> marks;
    app().getLogBook()->getOperationalMarks(0, INT_MAX, marks);
    return marks.empty() ? 0 : static_cast<int>(marks.front().time);
}

/// A new edition of one of a few cells, so that installing also replaces.
bool writeChart(test::Harness &h, int count)
{
    const host::demo::Path outline = host::demo::box(0, 0, 1, 1);
    host::demo::CellBuilder cell({.name = "AA5TRIA" + std::to_string(count % kChartSlots), .edition = count});
    cell.coverage(outline);
    cell.area("DEPARE", outline, {{"DRVAL1", 10}, {"DRVAL2", 20}});
    const QTemporaryDir source;
    cell.write(source.path().toStdString());
    return charts(h).installFolder(source.path(), "Trial").at(0).record != nullptr;
}

int readChart(test::Harness &h)
{
    int newest = 0;
    const host::ChartSnapshot snapshot = charts(h).snapshot();
    for (const auto &record : snapshot.cells()) {
        EXPECT_TRUE(snapshot.load(*record)) << qPrintable(record->info.name);
        newest = std::max(newest, record->info.edition);
    }
    return newest;
}

constexpr Store kStores[] = {
    {"setting", writeSetting, readSetting}, {"route", writeRoute, readRoute}, {"marker", writeMarker, readMarker},
    {"logbook", writeMark, readMark},       {"chart", writeChart, readChart},
};

} // namespace

// The victim of the test below: it writes without end, and reports each write that was accepted.
TEST(Victim, DISABLED_Writes)
{
    test::Harness h({"--home", qEnvironmentVariable(kHomeVariable)});
    for (int count = readSetting(h) + 1;; ++count) {
        for (const Store &store : kStores) {
            ASSERT_TRUE(store.write(h, count)) << store.name;
            std::printf("%s%s %d\n", kSavedMark, store.name, count);
            std::fflush(stdout);
        }
        QCoreApplication::processEvents();
    }
}

TEST(Kills, LoseNothingThatWasReportedAsSaved)
{
    QRandomGenerator random = test::trialRandom();
    const QTemporaryDir folder;
    const QString home = folder.filePath("home");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kHomeVariable, home);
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
        for (const Store &store : kStores)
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
