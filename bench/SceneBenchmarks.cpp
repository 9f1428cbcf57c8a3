#include "Benchmark.h"

#include "host/demo/charts/s57/CellBuilder.h"
#include "host/engine/scene/SceneFBO.h"
#include "platform/engine/ISDKScene.h"
#include "support/Harness.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

using qorvanta::ecs::sdkScene;
using test::Harness;

void drawFrame(QQuickWindow &window)
{
    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    window.update();
    loop.exec();
}

/// The mean, so that the frames which wait for a new picture count too.
double frameMs(QQuickWindow &window, const std::function<void(int)> &beforeFrame)
{
    const int frames = bench::isQuick() ? 10 : 400;
    drawFrame(window);
    QElapsedTimer timer;
    timer.start();
    for (int frame = 0; frame < frames; ++frame) {
        beforeFrame(frame);
        drawFrame(window);
    }
    return timer.nsecsElapsed() / 1e6 / frames;
}

double emptyFrameMs()
{
    QQuickWindow window;
    window.setGeometry(window.screen()->geometry());
    window.showFullScreen();
    return QTest::qWaitForWindowExposed(&window) ? frameMs(window, [](int) {}) : qQNaN();
}

void waitForChart(const Harness &harness)
{
    const auto &item = static_cast<host::SceneFBO &>(harness.item("main"));
    if (!test::waitFor([&] { return item.isSettled(); }))
        throw std::runtime_error("the chart was never finished");
    drawFrame(*harness.window());
}

double startMs(int cellCount)
{
    constexpr int kCellsInARow = 20;
    constexpr double kCellSideDeg = 0.5;
    QTemporaryDir source;
    for (int number = 0; number < cellCount; ++number) {
        const double south = number / kCellsInARow * kCellSideDeg, west = number % kCellsInARow * kCellSideDeg;
        const host::demo::Path outline = host::demo::box(south, west, south + kCellSideDeg, west + kCellSideDeg);
        host::demo::CellBuilder cell({.name = "AA5" + std::to_string(10000 + number)});
        cell.coverage(outline);
        cell.area("DEPARE", outline, {{"DRVAL1", 10}, {"DRVAL2", 20}});
        cell.write(source.path().toStdString() + '/' + cell.header().name);
    }

    Harness harness({"--charts", source.path()});
    sdkScene()->setScale(10000);
    sdkScene()->setCenter({kCellSideDeg / 2, kCellSideDeg / 2});
    harness.advance(1000);

    std::vector<double> times(bench::isQuick() ? 1 : 7);
    for (double &time : times) {
        harness.stop();
        QElapsedTimer timer;
        timer.start();
        harness.start();
        waitForChart(harness);
        time = timer.nsecsElapsed() / 1e6;
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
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
    const double reference = startMs(1);
    return {startMs(bench::isQuick() ? 20 : 200), reference, "ms"};
}
