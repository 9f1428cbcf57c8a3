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
#include <limits>
#include <map>

namespace bench {
namespace {

struct Benchmark {
    double bar;
    int rounds;
    Rounds combine;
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

double ratioOf(const Figure &figure)
{
    return figure.ours / figure.reference;
}

/// The figures of all rounds as one, or nothing when one failed to run.
std::optional<Figure> measureRounds(const QString &name)
{
    const Benchmark &benchmark = benchmarks().at(name);
    const int rounds = quick ? 1 : benchmark.rounds;
    std::vector<Figure> figures;
    for (int round = 0; round < rounds; ++round) {
        const std::optional<Figure> figure = measureInChild(name);
        if (!figure || !figure->skipped.isEmpty())
            return figure;
        if (rounds > 1)
            std::fprintf(stderr, "%s: round %d of %d: %.4g (%.4g against %.4g %s)\n", qPrintable(name), round + 1,
                         rounds, ratioOf(*figure), figure->ours, figure->reference, qPrintable(figure->unit));
        figures.push_back(*figure);
    }
    if (benchmark.combine == Rounds::Fastest) {
        Figure fastest = figures.front();
        for (const Figure &figure : figures) {
            fastest.ours = std::min(fastest.ours, figure.ours);
            fastest.reference = std::min(fastest.reference, figure.reference);
        }
        return fastest;
    }
    std::ranges::sort(figures, {}, ratioOf);
    return figures[figures.size() / 2];
}

int measureAll(const QStringList &names, bool json)
{
    QJsonObject figures;
    int exitCode = 0;
    for (const QString &name : names) {
        const std::optional<Figure> figure = measureRounds(name);
        std::printf("%-14s ", qPrintable(name));
        if (!figure) {
            std::printf("FAILED to run\n");
            exitCode = 1;
        } else if (!figure->skipped.isEmpty()) {
            std::printf("skipped: %s\n", qPrintable(figure->skipped));
        } else {
            const double ratio = ratioOf(*figure);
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

namespace {

double timedMs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

double medianOf(std::vector<double> timesMs)
{
    std::ranges::sort(timesMs);
    return timesMs[timesMs.size() / 2];
}

} // namespace

double medianMs(int runs, const std::function<void()> &work)
{
    if (!quick)
        work();
    std::vector<double> timesMs(quick ? 1 : runs);
    for (double &timeMs : timesMs)
        timeMs = timedMs(work);
    return medianOf(std::move(timesMs));
}

std::pair<double, double> medianMsByTurns(int runs, const std::function<void()> &ours,
                                          const std::function<void()> &reference)
{
    if (!quick) {
        ours();
        reference();
    }
    std::vector<double> oursMs, referenceMs;
    for (int run = 0; run < (quick ? 1 : runs); ++run) {
        oursMs.push_back(timedMs(ours));
        referenceMs.push_back(timedMs(reference));
    }
    return {medianOf(std::move(oursMs)), medianOf(std::move(referenceMs))};
}

double fastestMs(int runs, double leastMs, const std::function<void()> &work)
{
    const auto runAndSettle = [&work] {
        QElapsedTimer timer;
        timer.start();
        work();
        const qint64 nanoseconds = timer.nsecsElapsed();
        QCoreApplication::processEvents();
        return nanoseconds;
    };
    if (quick)
        return runAndSettle() / 1e6;
    // Warming up fills the caches and the allocator's pools, and lets the first events of the work pass.
    QElapsedTimer elapsed;
    elapsed.start();
    for (int run = 0; run < runs || elapsed.elapsed() < leastMs; ++run)
        runAndSettle();
    qint64 fastestNs = std::numeric_limits<qint64>::max();
    elapsed.restart();
    for (int run = 0; run < runs || elapsed.elapsed() < leastMs; ++run)
        fastestNs = std::min(fastestNs, runAndSettle());
    return fastestNs / 1e6;
}

bool registerBenchmark(const char *name, double bar, int rounds, Rounds combine, Figure (*measure)())
{
    return benchmarks().emplace(name, Benchmark{bar, rounds, combine, measure}).second;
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
