/*
 * Compares each certificate's expiry with the clock and signals those that are due for a warning.
 * launch starts a background loop that checks, sleeps until the next time worth checking, and
 * checks again until it is stopped. The decisions are static functions of the time passed in, so
 * they depend on no shared state.
 */
#include "chartdata/CertificatesWatcher.h"

#include "chartdata/SencAccess.h"
#include "core/Log.h"
#include "platform/support/Clock.h"

namespace qorvanta::ecs {

namespace {

constexpr qint64 kHourMs = 3'600'000;
constexpr qint64 kDayMs = 24 * kHourMs;

/// The local calendar day around a moment.
struct Day {
    explicit Day(qint64 now)
    {
        const QDate date = QDateTime::fromMSecsSinceEpoch(now).date();
        start = date.startOfDay().toMSecsSinceEpoch();
        noon = start + 12 * kHourMs;
        // Taken from the next date and not as start plus 24 hours, since a clock change makes a
        // day of 23 or 25 hours.
        end = date.addDays(1).startOfDay().toMSecsSinceEpoch();
    }

    qint64 start, noon, end;
};

bool isInHourBefore(qint64 moment, qint64 now)
{
    return now >= moment - kHourMs && now < moment;
}

// True from 0:00 to 4:00, from 11:00 to 12:00 and from 23:00 to 24:00, each span without its end.
bool shouldNotifyForLess7Days(qint64 now)
{
    const Day day(now);
    return now - day.start < 4 * kHourMs || isInHourBefore(day.noon, now) || isInHourBefore(day.end, now);
}

bool shouldNotifyForMore7Days(qint64 now)
{
    return isInHourBefore(Day(now).noon, now);
}

} // namespace

CertificatesWatcher::CertificatesWatcher(QObject *parent) : QObject(parent)
{
    // Signals leave the worker thread, and queued delivery to another thread needs the argument
    // types registered.
    qRegisterMetaType<SACertificate>();
    qRegisterMetaType<CertificateStatus>("CertificatesWatcher::CertificateStatus");
}

void CertificatesWatcher::updateCertificates()
{
    const auto senc = requireSencManager("senc manager is nullptr");
    if (!senc)
        return;
    // On failure a running loop carries on with its own copy of the earlier list.
    ECS_REQUIRE(senc->getSACertificates(m_certificates), "failed to get certificates", return);
    // A loop that is already running is replaced without a forced check, so a new list does not
    // repeat early warnings outside their hours. The flag is read before launch resets it.
    launch(!m_running);
}

void CertificatesWatcher::start()
{
    if (!m_running)
        launch(true);
}

void CertificatesWatcher::stop()
{
    m_jobs.stop();
    m_running = false;
}

/// The loop works on its own copy of the list, so a new list takes a new loop.
void CertificatesWatcher::launch(bool forceFirstCheck)
{
    stop();
    m_running =
        m_jobs.runLoop("CertWatcher", [this, certificates = m_certificates, forceFirstCheck](std::stop_token stop) {
            if (forceFirstCheck)
                checkAllCertificates(certificates, true);
            monitorLoop(stop, certificates);
        });
}

void CertificatesWatcher::monitorLoop(const std::stop_token &stop, const std::vector<SACertificate> &certificates)
{
    qint64 now = 0;
    do {
        checkAllCertificates(certificates, false);
        now = support::Clock::nowMs();
    } while (support::Clock::sleepFor(stop, calculateNextCheckTime(now) - now));
}

void CertificatesWatcher::checkAllCertificates(const std::vector<SACertificate> &certificates, bool force)
{
    const qint64 now = support::Clock::nowMs();
    for (const SACertificate &certificate : certificates) {
        if (const auto status = checkCertificate(certificate, now, force))
            emit notification(certificate, *status);
    }
}

std::optional<CertificatesWatcher::CertificateStatus>
CertificatesWatcher::checkCertificate(const SACertificate &certificate, qint64 now, bool force)
{
    // Exactly 0 left still counts as within 24 hours, and exactly 7 days falls in the 30-day band.
    // With 3 days left, a check at 15:00 gives nothing unless forced, and one at 11:30 gives
    // ExpiresWithin7Days.
    const qint64 leftMs = certificate.validUntil - now;
    if (leftMs < 0)
        return Expired;
    if (leftMs < kDayMs)
        return ExpiresWithin24Hours;
    if (leftMs < 7 * kDayMs && (force || shouldNotifyForLess7Days(now)))
        return ExpiresWithin7Days;
    if (leftMs >= 7 * kDayMs && leftMs < 30 * kDayMs && (force || shouldNotifyForMore7Days(now)))
        return ExpiresWithin30Days;
    return {};
}

// At most an hour ahead, but never past a boundary of the warning hours: 10:30 gives 11:00, and
// 14:20 gives 15:20. Only boundaries later than now count, so the wait is never zero.
qint64 CertificatesWatcher::calculateNextCheckTime(qint64 now)
{
    const Day day(now);
    qint64 next = now + kHourMs;
    for (const qint64 fixed : {day.noon - kHourMs, day.noon, day.end - kHourMs, day.end}) {
        if (fixed > now)
            next = std::min(next, fixed);
    }
    return next;
}

} // namespace qorvanta::ecs
