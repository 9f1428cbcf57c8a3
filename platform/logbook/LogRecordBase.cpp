#include "platform/logbook/LogRecordBase.h"

#include <QDateTime>
#include <QTimeZone>

void LogRecordBase::stampNow()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    time = now.toMSecsSinceEpoch();
    timeZone = QTimeZone::systemTimeZone().standardTimeOffset(now) / 60;
}
