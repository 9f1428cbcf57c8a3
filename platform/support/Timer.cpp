/*
 * Keeps each timer's due time in Clock's steady milliseconds and uses a QBasicTimer merely to wake
 * the thread. A real wake-up and Clock::advance() both end in fire(), which settles the next due
 * time before it emits. A shared list, guarded by a mutex, lets the static functions find the
 * active timers of the calling thread.
 */
#include "platform/support/Timer.h"

#include "platform/support/Clock.h"

#include <QThread>

#include <algorithm>
#include <mutex>
#include <vector>

namespace support {
namespace {

std::mutex timersMutex;
std::vector<Timer *> allTimers;

// Returns a copy, so the mutex is free again before callers touch the timers.
std::vector<Timer *> activeTimersOfThisThread()
{
    const std::lock_guard lock(timersMutex);
    std::vector<Timer *> timers;
    std::ranges::copy_if(allTimers, std::back_inserter(timers), [](const Timer *timer) {
        return timer->thread() == QThread::currentThread() && timer->isActive();
    });
    return timers;
}

} // namespace

Timer::Timer(QObject *parent) : QObject(parent)
{
    const std::lock_guard lock(timersMutex);
    allTimers.push_back(this);
}

Timer::~Timer()
{
    const std::lock_guard lock(timersMutex);
    std::erase(allTimers, this);
}

void Timer::singleShot(int delayMs, QObject *context, std::function<void()> action)
{
    // The context is also the parent, so its destruction takes a pending timer with it.
    auto *timer = new Timer(context);
    timer->setSingleShot(true);
    connect(timer, &Timer::timeout, timer, &QObject::deleteLater);
    connect(timer, &Timer::timeout, context, std::move(action));
    timer->start(delayMs);
}

void Timer::start()
{
    m_dueMs = Clock::steadyMs() + m_intervalMs;
    arm();
}

void Timer::start(int intervalMs)
{
    m_intervalMs = intervalMs;
    start();
}

void Timer::stop()
{
    m_timer.stop();
}

void Timer::setInterval(int intervalMs)
{
    m_intervalMs = intervalMs;
    if (isActive())
        start();
}

qint64 Timer::remainingTime() const
{
    return isActive() ? std::max<qint64>(0, m_dueMs - Clock::steadyMs()) : -1;
}

Timer *Timer::firstDue(qint64 untilSteadyMs)
{
    const std::vector<Timer *> timers = activeTimersOfThisThread();
    // Of timers due together, the one created first wins.
    const auto first = std::ranges::min_element(timers, {}, &Timer::m_dueMs);
    return first != timers.end() && (*first)->m_dueMs <= untilSteadyMs ? *first : nullptr;
}

void Timer::rearmAll()
{
    for (Timer *timer : activeTimersOfThisThread())
        timer->arm();
}

void Timer::fire()
{
    if (m_singleShot) {
        stop();
    } else {
        // Keep the rhythm, but do not make up for timeouts that a busy thread has missed.
        const int stepMs = std::max(m_intervalMs, 1);
        const qint64 nowMs = Clock::steadyMs();
        // With a step of 100 and a due time of 1000, now 1050 gives 1100, but now 1250 gives 1350.
        m_dueMs = m_dueMs + stepMs > nowMs ? m_dueMs + stepMs : nowMs + stepMs;
        arm();
    }
    // Emitted last, so a slot may stop or restart the timer without being overruled.
    emit timeout();
}

void Timer::timerEvent(QTimerEvent *)
{
    fire();
}

// Leaves the due time as it is, so it can be repeated after a skip.
void Timer::arm()
{
    m_timer.start(static_cast<int>(std::max<qint64>(0, m_dueMs - Clock::steadyMs())), Qt::PreciseTimer, this);
}

} // namespace support
