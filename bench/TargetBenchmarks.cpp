#include "Benchmark.h"
#include "Frames.h"

#include "host/demo/voyage/AisStation.h"
#include "platform/engine/ISDKScene.h"
#include "platform/engine/ISdkManager.h"
#include "platform/engine/ITargetManagers.h"
#include "platform/support/Clock.h"
#include "settings/Settings.h"
#include "support/Harness.h"
#include "targets/TargetsTableModel.h"

#include <QElapsedTimer>

#include <random>

namespace {

using namespace qorvanta::ecs;
using host::demo::AisStation;

constexpr int kManyTargets = 2000;
const QGeoCoordinate kHarbour(32.69, -117.2);

/// The main window with own ship in the middle of vessels under way, nearly all of them in view.
class BusyWaters
{
public:
    explicit BusyWaters(const QStringList &options = {}) : harness(options)
    {
        settings::set(settings::TargetsSettings::AIS_SHOW, true);
        settings::set(settings::TargetsSettings::AIS_MAX_CAPACITY_AIS, 10000);
        settings::set(settings::TargetsSettings::AIS_DANGER_ALERT, false);
        harness.feedFix(kHarbour, 0, 6);
        sdkScene()->setScale(70000);
        sdkScene()->setCenter(kHarbour);
    }

    void growTo(size_t count)
    {
        const auto between = [this](double low, double high) {
            return std::uniform_real_distribution(low, high)(m_random);
        };
        while (m_fleet.size() < count) {
            AisStation &station = m_fleet.emplace_back();
            station.mmsi = 200'000'000 + unsigned(m_fleet.size());
            station.name = "SHIP " + std::to_string(m_random() % 1'000'000);
            station.vessel.moveTo(
                {kHarbour.latitude() + between(-0.07, 0.07), kHarbour.longitude() + between(-0.14, 0.14)});
            station.vessel.steer(between(0, 359), between(4, 20));
            hear(station.positionReport(support::Clock::nowUtc()));
            hear(station.staticReport(support::Clock::nowUtc()));
        }
    }

    /// Every vessel reports once in ten seconds, as those of class A do.
    void reportUntil(qint64 elapsedMs)
    {
        constexpr qint64 kIntervalMs = 10'000;
        for (; m_reportCount < elapsedMs * qint64(m_fleet.size()) / kIntervalMs; ++m_reportCount) {
            AisStation &station = m_fleet[m_reportCount % m_fleet.size()];
            station.vessel.step(kIntervalMs / 1000.0);
            hear(station.positionReport(support::Clock::nowUtc()));
        }
    }

    test::Harness harness;

private:
    static void hear(const std::vector<std::string> &sentences)
    {
        app().getSDKManager()->getAisManager()->addSentences(sentences);
    }

    std::mt19937 m_random;
    std::vector<AisStation> m_fleet;
    qint64 m_reportCount = 0;
};

} // namespace

HALCYRA_BENCHMARK(targets, 1.5)
{
    const QString charts = test::dataPath("enc/san-diego");
    BusyWaters waters(QFileInfo::exists(charts) ? QStringList{"--charts", charts} : QStringList());
    const auto measure = [&] {
        bench::waitForChart(waters.harness);
        QElapsedTimer clock;
        clock.start();
        return bench::frameMs(*waters.harness.window(), [&](int) { waters.reportUntil(clock.elapsed()); });
    };
    const double reference = measure();
    waters.growTo(kManyTargets);
    return {measure(), reference, "ms"};
}

HALCYRA_BENCHMARK_ROUNDS(targets_table, 15, 5, Fastest)
{
    BusyWaters waters;
    auto &table = waters.harness.model<gui::TargetsTableModel>();
    // The model alone: an open page updates its visible rows at each refresh, five milliseconds or more at either
    // count, which would bury how the model's own work grows. With 200 targets a refresh of the model takes a fraction
    // of a millisecond, so each side is timed over many.
    const auto measure = [&](size_t count) {
        waters.growTo(count);
        constexpr int kRuns = 200;
        constexpr double kLeastMs = 2000;
        const double ms = bench::fastestMs(kRuns, kLeastMs, [&] { table.refresh(); });
        if (size_t(table.rowCount()) != count)
            throw std::runtime_error("the table holds " + std::to_string(table.rowCount()) + " targets, not " +
                                     std::to_string(count));
        return ms;
    };
    const double reference = measure(kManyTargets / 10);
    return {measure(kManyTargets), reference, "ms"};
}
