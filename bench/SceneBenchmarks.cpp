#include "Benchmark.h"
#include "Frames.h"

#include "host/demo/charts/s57/CellBuilder.h"
#include "host/engine/chart/ChartLibrary.h"
#include "host/engine/scene/SceneFBO.h"
#include "platform/engine/ISDKScene.h"
#include "support/Harness.h"

#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

using bench::frameMs;
using bench::waitForChart;
using qorvanta::ecs::sdkScene;
using test::Harness;

double emptyFrameMs()
{
    QQuickWindow window;
    window.setGeometry(window.screen()->geometry());
    window.showFullScreen();
    return QTest::qWaitForWindowExposed(&window) ? frameMs(window, [](int) {}) : qQNaN();
}

void installCells(const QString &libraryFolder, int count)
{
    constexpr int kCellsInARow = 20;
    QTemporaryDir source;
    for (int number = 0; number < count; ++number) {
        const int south = number / kCellsInARow, west = number % kCellsInARow;
        const host::demo::Path outline = host::demo::box(south, west, south + 1, west + 1);
        host::demo::CellBuilder cell({.name = "AA5" + std::to_string(10000 + number)});
        cell.coverage(outline);
        cell.area("DEPARE", outline, {{"DRVAL1", 10}, {"DRVAL2", 20}});
        cell.write(source.path().toStdString() + '/' + cell.header().name);
    }
    host::ChartLibrary(libraryFolder).installFolder(source.path());
}

/// From the start of the host to the first frame with the chart, with `library` in the place of the home's own.
double startMs(Harness &harness, const QString &library, const QString &place)
{
    QDir().rename(library, place);
    QElapsedTimer timer;
    timer.start();
    harness.start();
    waitForChart(harness);
    const double elapsedMs = timer.nsecsElapsed() / 1e6;

    double scale = 0;
    if (!sdkScene()->getBestScale(scale))
        throw std::runtime_error("no chart is in view");
    harness.stop();
    QDir().rename(place, library);
    return elapsedMs;
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

} // namespace

HALCYRA_BENCHMARK(pan, 2.0)
{
    const QString charts = test::dataPath("enc/san-diego");
    if (!QFileInfo::exists(charts))
        return bench::skip("real-world test data is absent");
    const double reference = emptyFrameMs();

    Harness harness({"--charts", charts});
    sdkScene()->setDisplayParameter(DisplayParameter::Mode, 2);
    sdkScene()->setScale(12000);
    sdkScene()->setCenter({32.705, -117.19});
    waitForChart(harness);

    // The pointer circles at five pixels a frame while the chart turns a quarter of a degree.
    QQuickWindow &window = *harness.window();
    const QPoint middle = Harness::centerOf(harness.item("main"));
    const auto pointerAt = [&](int frame) {
        return middle + (QPointF(std::cos(frame / 60.0), std::sin(frame / 60.0)) * 300).toPoint();
    };
    QTest::mousePress(&window, Qt::LeftButton, {}, pointerAt(0));
    const double ours = frameMs(window, [&](int frame) {
        QTest::mouseMove(&window, pointerAt(frame));
        sdkScene()->setRotation(-frame / 4.0);
    });
    return {ours, reference, "ms"};
}

HALCYRA_BENCHMARK(many_cells, 1.25)
{
    Harness harness;
    sdkScene()->setScale(10000);
    sdkScene()->setCenter({0.5, 0.5});
    harness.advance(1000);
    const QString place = harness.host().context().home().dataDir() + "/charts";
    harness.stop();

    const QString one = place + "-one", many = place + "-many";
    for (const auto &[library, count] : {std::pair(one, 1), std::pair(many, bench::isQuick() ? 20 : 200)}) {
        QDir(place).removeRecursively();
        installCells(place, count);
        QDir().rename(place, library);
    }

    // In turns, so that the machine's other work weighs on both alike.
    std::vector<double> ours, reference;
    for (int run = 0; run < (bench::isQuick() ? 1 : 9); ++run) {
        reference.push_back(startMs(harness, one, place));
        ours.push_back(startMs(harness, many, place));
    }
    return {median(ours), median(reference), "ms"};
}
