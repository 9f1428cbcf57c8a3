/*
 * Adds two offsets to the machine's calendar and steady clocks, so that time can move on without
 * waiting. Sleepers and timers measure against steady time. Advancing raises both offsets, wakes
 * sleepers and fires due timers, while setting the calendar touches its own offset alone.
 */
#include "platform/support/Clock.h"

#include "platform/support/Timer.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace support::Clock {
namespace {

std::atomic<qint64> calendarOffsetMs = 0;
std::atomic<qint64> steadyOffsetMs = 0;

std::mutex sleepersMutex;
std::condition_variable_any timeSkipped;

void skip(qint64 durationMs)
{
    if (durationMs <= 0)
        return;
    const std::lock_guard lock(sleepersMutex);
    calendarOffsetMs += durationMs;
    steadyOffsetMs += durationMs;
    timeSkipped.notify_all();
}

} // namespace

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch() + calendarOffsetMs;
}

QDateTime now()
{
    return QDateTime::fromMSecsSinceEpoch(nowMs());
}

QDateTime nowUtc()
{
    return QDateTime::fromMSecsSinceEpoch(nowMs(), Qt::UTC);
}

qint64 steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() + steadyOffsetMs;
}

bool sleepFor(const std::stop_token &stop, qint64 durationMs)
{
    const qint64 endMs = steadyMs() + durationMs;
    std::unique_lock lock(sleepersMutex);
    while (!stop.stop_requested() && steadyMs() < endMs) {
        // The mutex that skip() takes is held from the loop's check on, so no skip can slip in
        // unseen before the wait.
        const qint64 offsetMs = steadyOffsetMs;
        timeSkipped.wait_for(lock, stop, std::chrono::milliseconds(endMs - steadyMs()),
                             [offsetMs] { return steadyOffsetMs != offsetMs; });
    }
    return !stop.stop_requested();
}

void advance(qint64 durationMs)
{
    const qint64 endMs = steadyMs() + durationMs;
    // Asked anew after each timeout, since a slot may have started a timer that also falls due
    // before the end.
    while (Timer *timer = Timer::firstDue(endMs)) {
        skip(timer->remainingTime());
        timer->fire();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
    skip(endMs - steadyMs());
    Timer::rearmAll();
}

void setNow(const QDateTime &time)
{
    calendarOffsetMs = time.toMSecsSinceEpoch() - QDateTime::currentMSecsSinceEpoch();
}

void reset()
{
    // Steady time keeps its offset, as due times are measured against it.
    calendarOffsetMs = 0;
}

} // namespace support::Clock
