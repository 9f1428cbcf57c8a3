/*
 * Stamps a record's time and zone from one clock reading.
 */
#include "platform/logbook/LogRecordBase.h"

#include "platform/support/Clock.h"

#include <QTimeZone>

void LogRecordBase::stampNow()
{
    const QDateTime now = support::Clock::nowUtc();
    time = now.toMSecsSinceEpoch();
    // Seconds become minutes: 7200 gives 120, in summer too.
    timeZone = QTimeZone::systemTimeZone().standardTimeOffset(now) / 60;
}
