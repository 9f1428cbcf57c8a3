#pragma once

#include <QString>

#include <functional>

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

/// The time of one run of `work` that is over in well under a millisecond: the median over that many batches (one
/// when quick), each of as many runs as last at least `batchMs` together, so that no pause of the system between
/// two runs weighs on the figure. The events that a run posts are dealt with after it, untimed.
double medianOfBatchesMs(int batches, double batchMs, const std::function<void()> &work);

bool registerBenchmark(const char *name, double bar, Figure (*measure)());

} // namespace bench

/// Defines a benchmark whose figure should not exceed `bar`. It runs in a process of its own, with a QApplication.
#define HALCYRA_BENCHMARK(name, bar)                                                                                   \
    static bench::Figure measure_##name();                                                                             \
    [[maybe_unused]] static const bool registered_##name = bench::registerBenchmark(#name, bar, measure_##name);       \
    static bench::Figure measure_##name()
