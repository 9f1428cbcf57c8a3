// Runs each benchmark in a child process, so that none inherits another's caches or memory, and prints the figures.

#include "Benchmark.h"

#include "support/TestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <map>

namespace bench {
namespace {

struct Benchmark {
    double bar;
    Figure (*measure)();
};

bool quick = false;

std::map<QString, Benchmark> &benchmarks()
{
    static std::map<QString, Benchmark> all;
    return all;
}

void printJson(const QJsonObject &object)
{
    std::puts(QJsonDocument(object).toJson(QJsonDocument::Compact).constData());
}

int measureHere(const QString &name)
{
    const Figure figure = benchmarks().at(name).measure();
    printJson(
        {{"ours", figure.ours}, {"reference", figure.reference}, {"unit", figure.unit}, {"skipped", figure.skipped}});
    return 0;
}

std::optional<Figure> measureInChild(const QString &name)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                QStringList{"--here", name} + QStringList(quick ? QStringList("--quick") : QStringList()));
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return std::nullopt;
    const QJsonDocument result = QJsonDocument::fromJson(child.readAll().trimmed().split('\n').last());
    return Figure{result["ours"].toDouble(), result["reference"].toDouble(), result["unit"].toString(),
                  result["skipped"].toString()};
}

int measureAll(const QStringList &names, bool json)
{
    QJsonObject figures;
    int exitCode = 0;
    for (const QString &name : names) {
        const std::optional<Figure> figure = measureInChild(name);
        std::printf("%-14s ", qPrintable(name));
        if (!figure) {
            std::printf("FAILED to run\n");
            exitCode = 1;
        } else if (!figure->skipped.isEmpty()) {
            std::printf("skipped: %s\n", qPrintable(figure->skipped));
        } else {
            const double ratio = figure->ours / figure->reference;
            const double bar = benchmarks().at(name).bar;
            const char *verdict = quick ? "quick run" : ratio <= bar ? "ok" : "OVER";
            std::printf("%8.3f  bar %-5g %-9s (%.4g against %.4g %s)\n", ratio, bar, verdict, figure->ours,
                        figure->reference, qPrintable(figure->unit));
            figures[name] = ratio;
        }
        std::fflush(stdout);
    }
    if (json)
        printJson(figures);
    return exitCode;
}

} // namespace

bool isQuick()
{
    return quick;
}

double medianMs(int runs, const std::function<void()> &work)
{
    if (!quick)
        work();
    std::vector<double> timesMs(quick ? 1 : runs);
    for (double &timeMs : timesMs) {
        QElapsedTimer timer;
        timer.start();
        work();
        timeMs = timer.nsecsElapsed() / 1e6;
    }
    std::ranges::sort(timesMs);
    return timesMs[timesMs.size() / 2];
}

double medianOfBatchesMs(int batches, double batchMs, const std::function<void()> &work)
{
    // Each run is timed alone and followed by the events that it posted, as in the running program.
    const auto timeMs = [&work](int runs) {
        qint64 nanoseconds = 0;
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer timer;
            timer.start();
            work();
            nanoseconds += timer.nsecsElapsed();
            QCoreApplication::processEvents();
        }
        return nanoseconds / 1e6;
    };
    int runs = 1;
    if (!quick) {
        while (timeMs(runs) < batchMs)
            runs *= 2;
    }
    std::vector<double> timesMs(quick ? 1 : batches);
    for (double &runTimeMs : timesMs)
        runTimeMs = timeMs(runs) / runs;
    std::ranges::sort(timesMs);
    return timesMs[timesMs.size() / 2];
}

bool registerBenchmark(const char *name, double bar, Figure (*measure)())
{
    return benchmarks().emplace(name, Benchmark{bar, measure}).second;
}

} // namespace bench

int main(int argc, char **argv)
{
    test::isolateProcess();
    const QApplication application(argc, argv);

    QStringList names = QCoreApplication::arguments().mid(1);
    bench::quick = names.removeAll("--quick") > 0;
    const bool json = names.removeAll("--json") > 0;
    const bool here = names.removeAll("--here") > 0;

    for (const QString &name : names) {
        if (!bench::benchmarks().contains(name)) {
            std::fprintf(stderr, "halcyra-bench: no benchmark is named %s\n", qPrintable(name));
            return 2;
        }
    }
    if (names.isEmpty()) {
        for (const auto &[name, benchmark] : bench::benchmarks())
            names << name;
    }
    return here ? bench::measureHere(names.first()) : bench::measureAll(names, json);
}
