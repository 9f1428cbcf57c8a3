#include "Benchmark.h"
#include "host/stores/logbook/LogbookStore.h"

#include <QTemporaryDir>

namespace {

constexpr std::int64_t kStartMs = 1'700'000'000'000;
constexpr std::int64_t kHourMs = 3'600'000;
constexpr int kBatchSize = 10'000;

/// The time to select an hour from the middle of a track of one record a second.
double selectHourMs(int recordCount)
{
    const QTemporaryDir folder;
    host::LogbookStore store(folder.filePath("logbook.db"));
    LogRecordTrack record;
    record.lat = 54.3;
    record.lon = 10.2;
    record.cog = record.hdt = 45;
    record.sog = record.stw = 3;
    record.depth = 12;
    for (int first = 0; first < recordCount; first += kBatchSize) {
        host::LogbookStore::Batch batch;
        for (int i = first; i < first + kBatchSize; ++i) {
            record.time = kStartMs + i * std::int64_t(1000);
            batch.track.push_back(record);
        }
        store.addBatch(batch);
    }

    const std::int64_t from = kStartMs + recordCount / 2 * std::int64_t(1000);
    std::vector<LogRecordTrack> hour;
    const double time =
        bench::medianMs(21, [&] { store.getTrackRecords(from, from + kHourMs - 1, ILogBook::kEveryRecord, hour); });
    if (std::ssize(hour) != kHourMs / 1000)
        qFatal("the select gave %zu records", hour.size());
    return time;
}

} // namespace

HALCYRA_BENCHMARK(logbook, 1.5)
{
    return {selectHourMs(bench::isQuick() ? 20'000 : 1'000'000), selectHourMs(10'000), "ms"};
}
