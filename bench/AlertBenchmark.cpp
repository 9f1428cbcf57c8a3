#include "Benchmark.h"

#include "core/AlertHandle.h"
#include "platform/alerts/IAlertsManager.h"
#include "safety/AlertModel.h"
#include "support/Harness.h"

#include <QElapsedTimer>

namespace {

using namespace qorvanta;
using namespace qorvanta::ecs;

constexpr int kManyStanding = 10'000;
constexpr int kFewStanding = 10;
constexpr int kTimedAlerts = 200;

ecs::AlertHandle distressAlert(int number)
{
    return ecs::AlertHandle("USW" + std::to_string(211'000'000 + number), int(bam::AlertId::Distress));
}

/// Raises distress alarms until that many stand.
void raiseUntil(const gui::AlertModel &model, int standing)
{
    for (int number = model.rowCount(); number < standing; ++number)
        distressAlert(number).raise(bam::AlertPriority::Alarm, "SOS", "Vessel in distress", {}, 1);
    test::settle();
}

/// The window's time for one distress alarm more, from its raise until the open alert list has its row, with that many
/// standing: the fastest of several runs, each of new alarms that are taken back, untimed, after it. The frames are
/// left out: they draw the rows in view, as many whatever stands.
double perAlertMs(test::Harness &harness, int standing)
{
    auto &model = harness.model<gui::AlertModel>();
    raiseUntil(model, standing);
    double fastestMs = std::numeric_limits<double>::max();
    for (int run = 0; run < (bench::isQuick() ? 1 : 7); ++run) {
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < kTimedAlerts; ++i) {
            const int rows = model.rowCount();
            distressAlert(kManyStanding + i).raise(bam::AlertPriority::Alarm, "SOS", "Vessel in distress", {}, 1);
            while (model.rowCount() == rows)
                QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        }
        fastestMs = std::min(fastestMs, clock.nsecsElapsed() / 1e6 / kTimedAlerts);
        for (int i = 0; i < kTimedAlerts; ++i)
            distressAlert(kManyStanding + i).remove();
        test::settle();
    }
    if (model.rowCount() != standing)
        qFatal("the list holds %d alerts, not %d", model.rowCount(), standing);
    return fastestMs;
}

} // namespace

HALCYRA_BENCHMARK_ROUNDS(alerts, 3, 3, Fastest)
{
    test::Harness harness;
    harness.evaluate("licenseDialog.visible = false");
    const auto manager = app().getAlertsManager();
    for (const bam::AlertPtr &alert : manager->getAlerts(nullptr))
        manager->remove(alert->getKey());
    raiseUntil(harness.model<gui::AlertModel>(), kFewStanding);
    // The list is open, as an operator who looks at the calls has it.
    harness.click("alertMessage");
    const double reference = perAlertMs(harness, kFewStanding);
    const double ours = perAlertMs(harness, bench::isQuick() ? 1000 : kManyStanding);
    return {ours, reference, "ms"};
}
