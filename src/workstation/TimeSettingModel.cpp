/*
 * Compares each GNSS time with the system clock and has the maintenance tool set the clock when
 * they are too far apart. Attempts are spaced by the steady clock, which setting the system clock
 * does not move.
 */
#include "workstation/TimeSettingModel.h"

#include "core/Log.h"
#include "platform/support/Clock.h"
#include "settings/Settings.h"
#include "workstation/MaintenanceTool.h"

namespace qorvanta::ecs::gui {
namespace {

// A difference of exactly 5000 ms is still tolerated; 5001 ms is not.
constexpr qint64 kToleranceMs = 5000;
// Fixes come every second; a tool that keeps failing is not to be started as often.
constexpr qint64 kRetryMs = 60'000;

} // namespace

void TimeSettingModel::setGnssTime(const std::shared_ptr<sensors::GnssDatetime> &time)
{
    if (!time || !time->isValid() || !time->isLive || qAbs(time->utcMs - support::Clock::nowMs()) <= kToleranceMs)
        return;
    if (!settings::get(settings::EcsSettings::SYNC_TIME_IF_5_SEC_DIFF).toBool() || !maintenance::isInstalled())
        return;
    const qint64 nowMs = support::Clock::steadyMs();
    // With no attempt recorded yet, the first one goes ahead at once.
    if (m_lastAttemptMs && nowMs - *m_lastAttemptMs < kRetryMs)
        return;
    // Noted before the tool starts, so failed attempts count too, and fixes that arrive while it
    // is starting do not launch another.
    m_lastAttemptMs = nowMs;

    const QString utc = QDateTime::fromMSecsSinceEpoch(time->utcMs, Qt::UTC).toString(Qt::ISODate);
    maintenance::run({"set_time", utc}, this, [utc](int exitCode, QProcess::ExitStatus status) {
        if (status == QProcess::NormalExit && exitCode == 0)
            ECS_INFO << "The clock was set to " << utc;
        else
            ECS_ERROR << "The clock could not be set to " << utc;
    });
}

QString TimeSettingModel::getCurrentTimeZoneDescription() const
{
    const int offsetS = support::Clock::now().offsetFromUtc();
    // The sign is split off because QTime wraps at midnight: -12600 s gives "UTC-03:30", while
    // adding it unsigned-off would show 20:30.
    return (offsetS < 0 ? "UTC-" : "UTC+") + QTime(0, 0).addSecs(qAbs(offsetS)).toString("hh:mm");
}

} // namespace qorvanta::ecs::gui
