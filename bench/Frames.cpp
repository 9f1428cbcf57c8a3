#include "Frames.h"

#include "Benchmark.h"
#include "host/engine/scene/SceneFBO.h"

#include <QElapsedTimer>
#include <QEventLoop>

namespace bench {

namespace {

void drawFrame(QQuickWindow &window)
{
    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    window.update();
    loop.exec();
}

} // namespace

double frameMs(QQuickWindow &window, const std::function<void(int)> &beforeFrame)
{
    const int frames = isQuick() ? 10 : 400;
    drawFrame(window);
    QElapsedTimer timer;
    timer.start();
    for (int frame = 0; frame < frames; ++frame) {
        beforeFrame(frame);
        drawFrame(window);
    }
    return timer.nsecsElapsed() / 1e6 / frames;
}

void waitForChart(const test::Harness &harness)
{
    const auto &item = static_cast<host::SceneFBO &>(harness.item("main"));
    if (!test::waitFor([&] { return item.isSettled(); }))
        throw std::runtime_error("the chart was never finished");
    drawFrame(*harness.window());
}

} // namespace bench
