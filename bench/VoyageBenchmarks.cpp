// What the demo voyage costs as a whole.

#include "Benchmark.h"

#include "platform/support/Clock.h"
#include "support/Harness.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace {

constexpr int kSecondMs = 1000;
constexpr int kHourS = 3600;

/// A line of the kernel's account of a process, such as "VmRSS".
double megabytes(qint64 processId, const QString &line)
{
    // The kernel writes this file anew for each read, so two calls on one process can give
    // different figures.
    const QString status = test::readFile(QStringLiteral("/proc/%1/status").arg(processId));
    // The figure stands in kB: a line of "VmRSS: 204800 kB" gives 200. A line that is not found
    // gives an empty capture, and so 0 rather than an error.
    return QRegularExpression(line + R"(:\s*(\d+))").match(status).captured(1).toDouble() / 1024;
}

double peakMegabytes(const QString &program, const QStringList &arguments, int runMs)
{
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(test::programPath(program), arguments);
    // Running out of time is the good outcome here: waitForFinished() then returns false with the
    // program still running. One that never started or ended early has no peak to read.
    if (process.waitForFinished(runMs) || process.state() != QProcess::Running)
        throw std::runtime_error(program.toStdString() + " did not keep running");
    // Read before terminate(), as the entry under /proc goes away with the process.
    const double peak = megabytes(process.processId(), "VmHWM");
    process.terminate();
    process.waitForFinished();
    return peak;
}

void runEventLoop(int durationMs)
{
    QEventLoop loop;
    QTimer::singleShot(durationMs, &loop, &QEventLoop::quit);
    loop.exec();
}

/// Lets the simulator speak for that long, as fast as its sentences are dealt with.
void sail(int durationS)
{
    constexpr int kStrideS = 20;
    // An hour of 3600 s takes 180 strides. A duration that is no multiple of the stride is rounded
    // up to the next one.
    for (int sailedS = 0; sailedS < durationS; sailedS += kStrideS) {
        support::Clock::advance(kStrideS * kSecondMs);
        test::settle();
    }
}

} // namespace

HALCYRA_BENCHMARK(memory, 2.5)
{
    const QTemporaryDir home;
    const int runMs = (bench::isQuick() ? 3 : 60) * kSecondMs;
    return {peakMegabytes("halcyra-host", {"--demo", "--home", home.path()}, runMs),
            peakMegabytes("halcyra-empty-window", {}, 3 * kSecondMs), "MB"};
}

HALCYRA_BENCHMARK(soak, 1.1)
{
    // The bare host, because the harness keeps every event and log line.
    const QTemporaryDir home;
    host::Host host(host::Options::parse({"--demo", "--home", home.path()}), [](auto, const auto &) {});
    host.startModule();
    runEventLoop(2 * kSecondMs);

    const int hourS = bench::isQuick() ? 20 : kHourS;
    sail(hourS);
    const double reference = megabytes(QCoreApplication::applicationPid(), "VmRSS");
    // With the hour before it this makes a day, or 480 s in a quick run. The reference is taken
    // after that first hour, so what start-up allocates counts on both sides.
    sail(23 * hourS);
    return {megabytes(QCoreApplication::applicationPid(), "VmRSS"), reference, "MB"};
}

HALCYRA_BENCHMARK(idle_frames, 5)
{
    test::Harness harness({"--demo"});
    // Frames drawn while the window starts up pass before the counting begins.
    runEventLoop((bench::isQuick() ? 1 : 5) * kSecondMs);

    const int durationS = bench::isQuick() ? 1 : 20;
    double frames = 0;
    // Declared after the counter, so it is destroyed first and cuts the connection while the
    // counter still exists. As the context object it also brings the count to this thread when the
    // window renders on another.
    const QObject scope;
    QObject::connect(harness.window(), &QQuickWindow::frameSwapped, &scope, [&frames] { ++frames; });
    runEventLoop(durationS * kSecondMs);
    return {frames / durationS, 1, "frames a second"};
}
