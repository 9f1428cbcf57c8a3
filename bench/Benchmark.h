#pragma once

#include <QString>

#include <functional>
#include <utility>

namespace bench {

/// One result: ours divided by the reference, both in `unit`. A plain count has the reference 1.
struct Figure {
    double ours = 0;
    double reference = 1;
    QString unit;
    /// When not empty, why nothing was measured.
    QString skipped = {};
};

inline Figure skip(const QString &reason)
{
    return {0, 1, {}, reason};
}

/// True when the run only has to show that the benchmarks work: sizes and repetitions are then small.
bool isQuick();

/// The median time of `work` over that many runs (one when quick), after one run to warm up.
double medianMs(int runs, const std::function<void()> &work);

/// The median times of `ours` and of `reference` over that many runs of each (one when quick), after one of each to
/// warm up, taken by turns, so that a change in the load of the machine, or in the speed it lets its cores run at,
/// weighs on both alike.
std::pair<double, double> medianMsByTurns(int runs, const std::function<void()> &ours,
                                          const std::function<void()> &reference);

/// The time of one run of `work` that lasts a few milliseconds or less, as the code itself takes it: the shortest of
/// runs timed one by one, at least `runs` of them over at least `leastMs` (one run when quick), after as long again
/// to warm up. A run's time can only grow by what gets in its way (other programs, the machine's caches shared with
/// them, this program's other threads), so the shortest is the one that the code decides; a median or a mean of
/// a run so short follows the load of the machine. The events that a run posts are dealt with after it, untimed.
double fastestMs(int runs, double leastMs, const std::function<void()> &work);

/// How the figures of several processes make one.
enum class Rounds {
    Median,  ///< the round whose ratio is the median
    Fastest, ///< the least of each side over all rounds, for times that can only grow by what gets in their way
};

bool registerBenchmark(const char *name, double bar, int rounds, Rounds combine, Figure (*measure)());

} // namespace bench

/// Defines a benchmark whose figure should not exceed `bar`. It runs in a process of its own, with a QApplication.
#define HALCYRA_BENCHMARK(name, bar) HALCYRA_BENCHMARK_ROUNDS(name, bar, 1, Median)

/// The same, measured in that many processes one after the other (one when quick), whose figures make one as
/// `combine` (a `bench::Rounds`) says. For a figure that rests on one moment of a run, such as the longest pause, or
/// that the load of the machine can raise for seconds at a time.
#define HALCYRA_BENCHMARK_ROUNDS(name, bar, rounds, combine)                                                           \
    static bench::Figure measure_##name();                                                                             \
    [[maybe_unused]] static const bool registered_##name =                                                             \
        bench::registerBenchmark(#name, bar, rounds, bench::Rounds::combine, measure_##name);                          \
    static bench::Figure measure_##name()
