#include "host/stores/logbook/LogbookRecorder.h"

#include "host/framework/Logger.h"
#include "platform/alerts/AlertIds.h"
#include "platform/support/Clock.h"

#include <cmath>

namespace host {

using namespace qorvanta;
using namespace qorvanta::sensors;

namespace {

constexpr int kTickMs = 1000;
constexpr qint64 kReadingLifetimeMs = 10'000;

/// A flood of sentences is written before the next tick, so that what the window takes is never thinned here.
constexpr std::size_t kEarlyFlushSentences = LogbookRecorder::kHeldSentences / 4;
/// How long the window says what was lost, once the writes go through again.
constexpr qint64 kLossNoticeMs = 60'000;

constexpr int kDptSelected = 0;
constexpr int kDbtSelected = 1;

std::optional<std::int32_t> modeLetter(const GnssLatLon &position, const std::string &source)
{
    if (source == kEstimatedPositionSource)
        return 'e';
    if (source == kDeadReckoningSource)
        return 'E';
    if (source == kManualSource)
        return 'M';
    if (position.modeIndicator == GnssModeIndicator::Unknown)
        return std::nullopt;
    return std::int32_t(position.modeIndicator);
}

char priorityLetter(bam::AlertPriority priority)
{
    switch (priority) {
    case bam::AlertPriority::EmergencyAlarm: return 'E';
    case bam::AlertPriority::Alarm: return 'A';
    case bam::AlertPriority::Warning: return 'W';
    case bam::AlertPriority::Caution: break;
    }
    return 'C';
}

/// From the reason, as the alert itself may have moved on while the event was queued.
char stateLetter(const bam::AlertEventInfo &event)
{
    using Reason = bam::AlertChangedReason;
    const bam::AlertState state = event.alert->getState();
    switch (event.reason) {
    case Reason::Silenced: return 'S';
    case Reason::Acknowledged: return state == bam::AlertState::Normal ? 'N' : 'A';
    case Reason::Rectified: return state == bam::AlertState::Normal ? 'N' : 'U';
    case Reason::ResponsibilityTransferred: return 'O';
    case Reason::Removed: return 'N';
    default: return 'V';
    }
}

/// Category A is for the alerts that cannot be judged without the chart.
char categoryLetter(int alertId)
{
    using namespace bam::AlertId;
    constexpr int kChartAlerts[] = {LimitAlarm,    GroundingAlarm, GroundingWarning,
                                    HazardWarning, CourseChange,   LostTarget};
    return std::ranges::count(kChartAlerts, alertId) > 0 ? 'A' : 'B';
}

/// Puts records that could not be written before those that came since, and keeps the newest `limit` of them. Returns
/// how many gave way.
template <class Record, class Pending>
std::size_t putBack(std::vector<Record> &unwritten, Pending &pending, std::size_t limit)
{
    Pending merged(std::make_move_iterator(unwritten.begin()), std::make_move_iterator(unwritten.end()));
    merged.insert(merged.end(), std::make_move_iterator(pending.begin()), std::make_move_iterator(pending.end()));
    const std::size_t lost = merged.size() > limit ? merged.size() - limit : 0;
    merged.erase(merged.begin(), merged.begin() + std::ptrdiff_t(lost));
    pending = std::move(merged);
    return lost;
}

std::string counted(std::uint64_t count, const char *one, const char *many)
{
    return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

std::string lossesText(std::uint64_t sentences, std::uint64_t track, std::uint64_t alerts)
{
    std::vector<std::string> parts;
    if (sentences > 0)
        parts.push_back(counted(sentences, "raw sentence", "raw sentences"));
    if (track > 0)
        parts.push_back(counted(track, "track point", "track points"));
    if (alerts > 0)
        parts.push_back(counted(alerts, "change of an alert", "changes of alerts"));
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return text + (sentences + track + alerts == 1 ? " was" : " were");
}

/// Gives way to what comes after it, once more than `limit` wait; returns whether the oldest went.
template <class Record>
bool holdNewest(std::deque<Record> &pending, Record record, std::size_t limit)
{
    pending.push_back(std::move(record));
    if (pending.size() <= limit)
        return false;
    pending.pop_front();
    return true;
}

} // namespace

void LogbookRecorder::Reading::set(double value)
{
    m_value = std::isfinite(value) ? std::optional(value) : std::nullopt;
    m_timeMs = support::Clock::steadyMs();
}

std::optional<double> LogbookRecorder::Reading::get() const
{
    return support::Clock::steadyMs() - m_timeMs <= kReadingLifetimeMs ? m_value : std::nullopt;
}

LogbookRecorder::LogbookRecorder(std::shared_ptr<LogbookStore> store, LossObserver observer)
    : m_store(std::move(store)), m_lossObserver(std::move(observer))
{
    QObject::connect(&m_tick, &support::Timer::timeout, [this] {
        recordTrackPoint();
        flush();
        tellLosses();
    });
    m_tick.start(kTickMs);
}

LogbookRecorder::~LogbookRecorder()
{
    m_jobs.stop();
    writePending();
}

void LogbookRecorder::addSentence(const SensorConfig &sensor, bool isPrimary, const SensorData &data, bool raisesAlarm)
{
    // The table has no column that could say a sentence was damaged, so it would pass for one that was received.
    if (data.hasChecksum && !data.isChecksumValid)
        return;
    LogRecordRawSensorData record;
    record.time = support::Clock::nowMs();
    record.sensorId = sensor.id;
    record.sensorName = sensor.name;
    record.sensorPriority = sensor.priority;
    record.primary = isPrimary;
    record.datatype = std::int32_t(data.dataType());
    record.content = data.sentence;

    const std::lock_guard lock(m_pendingMutex);
    HeldSentence held{.arrival = m_arrivals++, .record = std::move(record)};
    // A distress call or a beacon's report gives way to no other traffic, however much of it waits.
    if (raisesAlarm ? holdNewest(m_pendingAlarmSentences, std::move(held), kHeldAlarmSentences)
                    : holdNewest(m_pendingSentences, std::move(held), kHeldSentences)) {
        ++m_lost.sentences;
        ++m_lossEvents;
        m_isHeldUp = true;
    }
    if (m_pendingSentences.size() + m_pendingAlarmSentences.size() >= kEarlyFlushSentences &&
        !std::exchange(m_isFlushAsked, true))
        QMetaObject::invokeMethod(
            &m_tick, [this] { flush(); }, Qt::QueuedConnection);
}

void LogbookRecorder::onSensorData(const SensorDataEvent &event)
{
    const SensorData *data = event.data.get();
    if (!data || !data->isValid() || (data->hasChecksum && !data->isChecksumValid))
        return;

    if (const auto *position = dynamic_cast<const GnssLatLon *>(data)) {
        m_lat.set(position->latitude);
        m_lon.set(position->longitude);
        m_mode = modeLetter(*position, event.sensorName);
        m_hasNewPosition = true;
    } else if (const auto *motion = dynamic_cast<const GnssCogSog *>(data)) {
        m_cog.set(motion->cog);
        m_sog.set(motion->sog / kLogbookKnotsPerMps);
    } else if (const auto *hdop = dynamic_cast<const GnssHdop *>(data)) {
        m_hdop.set(hdop->hdop);
    } else if (const auto *deviation = dynamic_cast<const GnssDeviation *>(data)) {
        m_rms.set(deviation->rms);
    } else if (const auto *heading = dynamic_cast<const CompassHeading *>(data); heading && !heading->isMagnetic) {
        m_heading.set(heading->heading);
    } else if (const auto *turn = dynamic_cast<const RateOfTurn *>(data)) {
        m_rateOfTurn.set(turn->rateOfTurn);
    } else if (const auto *log = dynamic_cast<const SpeedTroughWater *>(data)) {
        m_stw.set(log->speed / kLogbookKnotsPerMps);
    } else if (const auto *echo = dynamic_cast<const EchoDepth *>(data)) {
        if (echo->kind == EchoDepth::Kind::Dpt && m_depthSentence == kDptSelected)
            m_depth.set(echo->depth);
        else if (echo->kind == EchoDepth::Kind::Dbt && m_depthSentence == kDbtSelected)
            m_depth.set(echo->metres);
    }
}

void LogbookRecorder::onAlertChanged(const bam::AlertEventInfo &event)
{
    // A text that counts down a distance changes every second, and the alert's state with none of them.
    if (!event.alert || event.reason == bam::AlertChangedReason::TextChanged)
        return;

    LogRecordAlarm record;
    record.stampNow();
    record.lat = m_lat.get().value_or(LogRecordAlarm::kNotAvailable);
    record.lon = m_lon.get().value_or(LogRecordAlarm::kNotAvailable);
    record.alertId = std::uint16_t(event.alert->getKey()->getId());
    record.category = categoryLetter(record.alertId);
    record.priority = priorityLetter(event.alert->getPriority());
    record.state = stateLetter(event);
    const std::string message = QString::fromStdWString(event.alert->getMessage()).toStdString();
    record.description = message.empty() ? event.alert->getTitle() : message;
    {
        const std::lock_guard lock(m_pendingMutex);
        // An outside source can raise and rectify alerts at its own rate, as a flood of forged distress calls would.
        if (holdNewest(m_pendingAlerts, std::move(record), kHeldAlertChanges)) {
            ++m_lost.alerts;
            ++m_lossEvents;
            m_isHeldUp = true;
        }
    }
    flush();
}

void LogbookRecorder::recordTrackPoint()
{
    if (!std::exchange(m_hasNewPosition, false))
        return;

    LogRecordTrack record;
    record.stampNow();
    record.lat = m_lat.get();
    record.lon = m_lon.get();
    record.modeIndicator = m_mode;
    record.hdop = m_hdop.get();
    record.cog = m_cog.get();
    record.sog = m_sog.get();
    record.stw = m_stw.get();
    record.hdt = m_heading.get();
    record.circulation = m_rateOfTurn.get();
    record.depth = m_depth.get();
    record.rms = m_rms.get();

    const std::lock_guard lock(m_pendingMutex);
    m_pending.track.push_back(std::move(record));
    if (m_pending.track.size() > kHeldTrackRecords) {
        m_pending.track.erase(m_pending.track.begin());
        ++m_lost.track;
        ++m_lossEvents;
        m_isHeldUp = true;
    }
}

/// One job at a time, so that the records are stored in order; it is followed at once by another if more has come.
void LogbookRecorder::flush()
{
    if (m_jobs.busy()) {
        m_flushAgain = true;
        return;
    }
    if (const std::lock_guard lock(m_pendingMutex);
        m_pending.empty() && m_pendingSentences.empty() && m_pendingAlarmSentences.empty() && m_pendingAlerts.empty())
        return;
    m_jobs.run([this] { writePending(); },
               [this] {
                   if (std::exchange(m_flushAgain, false))
                       flush();
               });
}

void LogbookRecorder::writePending()
{
    std::unique_lock lock(m_pendingMutex);
    LogbookStore::Batch batch = std::exchange(m_pending, {});
    std::deque<HeldSentence> others = std::exchange(m_pendingSentences, {});
    std::deque<HeldSentence> alarms = std::exchange(m_pendingAlarmSentences, {});
    std::deque<LogRecordAlarm> alerts = std::exchange(m_pendingAlerts, {});
    m_isFlushAsked = false;
    const std::uint64_t lossEventsBefore = m_lossEvents;
    lock.unlock();

    batch.alarms.assign(std::make_move_iterator(alerts.begin()), std::make_move_iterator(alerts.end()));
    // The sentences go in in the order they came; which of them raised alarms is kept for a write that fails.
    std::vector<std::pair<std::uint64_t, bool>> arrivals;
    batch.sentences.reserve(others.size() + alarms.size());
    arrivals.reserve(others.size() + alarms.size());
    for (auto other = others.begin(), alarm = alarms.begin(); other != others.end() || alarm != alarms.end();) {
        const bool isAlarm = other == others.end() || (alarm != alarms.end() && alarm->arrival < other->arrival);
        HeldSentence &next = isAlarm ? *alarm++ : *other++;
        arrivals.emplace_back(next.arrival, isAlarm);
        batch.sentences.push_back(std::move(next.record));
    }
    if (batch.empty())
        return;

    // Looking the time zone up for each sentence would slow the thread that receives them.
    LogRecordBase now;
    now.stampNow();
    for (LogRecordRawSensorData &sentence : batch.sentences)
        sentence.timeZone = now.timeZone;
    const bool isWritten = m_store->addBatch(batch);

    lock.lock();
    if (isWritten) {
        // The writes keep up again once one went through while nothing gave way.
        if (m_lossEvents == lossEventsBefore)
            m_isHeldUp = false;
        return;
    }
    // Tried again at the next tick, so the logbook goes on by itself once the disk has room.
    std::vector<HeldSentence> unwritten[2];
    for (std::size_t i = 0; i < arrivals.size(); ++i)
        unwritten[arrivals[i].second].push_back({arrivals[i].first, std::move(batch.sentences[i])});
    const Losses lost{.sentences = putBack(unwritten[false], m_pendingSentences, kHeldSentences) +
                                   putBack(unwritten[true], m_pendingAlarmSentences, kHeldAlarmSentences),
                      .track = putBack(batch.track, m_pending.track, kHeldTrackRecords),
                      .alerts = putBack(batch.alarms, m_pendingAlerts, kHeldAlertChanges)};
    if (lost.any()) {
        m_lost.sentences += lost.sentences;
        m_lost.track += lost.track;
        m_lost.alerts += lost.alerts;
        ++m_lossEvents;
        m_isHeldUp = true;
    }
}

/// The window says what gives way for as long as it does, and then for a while how much was lost; the log says when it
/// begins and what was lost.
void LogbookRecorder::tellLosses()
{
    std::unique_lock lock(m_pendingMutex);
    const Losses lost = m_lost;
    const bool isHeldUp = m_isHeldUp;
    if (!lost.any())
        return;
    const qint64 nowMs = support::Clock::steadyMs();
    if (isHeldUp) {
        lock.unlock();
        const bool wasWrittenAgain = std::exchange(m_writtenAgainMs, std::nullopt).has_value();
        if (lost == m_toldLost && !wasWrittenAgain)
            return;
        if (!m_toldLost.any() || wasWrittenAgain)
            HOST_LOG(Warning) << "the logbook's writes are held up: what waits for them gives way, the oldest raw "
                                 "sentences first";
        m_toldLost = lost;
        if (m_lossObserver) {
            m_lossObserver("The logbook's writes are held up: " + lossesText(lost.sentences, lost.track, lost.alerts) +
                           " left out so far, the oldest first." +
                           (lost.alerts == 0 ? " Every change of an alert is kept." : ""));
        }
        return;
    }
    if (!m_writtenAgainMs) {
        lock.unlock();
        m_writtenAgainMs = nowMs;
        m_toldLost = lost;
        const std::string what = lossesText(lost.sentences, lost.track, lost.alerts);
        HOST_LOG(Warning) << "the logbook is written again; of what waited for it, " << what << " lost";
        if (m_lossObserver)
            m_lossObserver("The logbook is written again. Of what waited for it, " + what + " lost.");
        return;
    }
    if (nowMs - *m_writtenAgainMs < kLossNoticeMs)
        return;
    m_lost = {};
    lock.unlock();
    m_toldLost = {};
    m_writtenAgainMs.reset();
    if (m_lossObserver)
        m_lossObserver({});
}

} // namespace host
