#pragma once

#include <QDateTime>

#include <stop_token>

/// The time as host and module see it. It is the machine's, unless a test moves it on. Usable on any thread.
namespace support::Clock {

/// Milliseconds since the epoch.
qint64 nowMs();
/// Local time.
QDateTime now();
QDateTime nowUtc();
/// Milliseconds from an arbitrary start, unaffected when the machine's clock is set: for measuring durations.
qint64 steadyMs();

/// Sleeps a worker thread. False when it was asked to stop before the time had passed.
bool sleepFor(const std::stop_token &stop, qint64 durationMs);

/// For tests, on the GUI thread: lets the time pass at once, firing every Timer that falls due on the way, in order.
void advance(qint64 durationMs);
/// For tests: sets the calendar time. No timer fires.
void setNow(const QDateTime &time);
/// For tests: back to the machine's calendar time.
void reset();

} // namespace support::Clock
