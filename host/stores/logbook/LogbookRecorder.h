#pragma once

#include "host/stores/logbook/LogbookStore.h"
#include "platform/alerts/IAlertsManager.h"
#include "platform/sensors/SensorEvents.h"
#include "platform/support/BackgroundJobs.h"
#include "platform/support/Timer.h"

#include <deque>

namespace host {

/// Keeps the part of the logbook that nobody writes by hand: the track, once a second, every change of an alert's
/// state, and the raw sentences. It listens on the GUI thread and writes in batches on another.
///
/// While the writes are held up, as on a stalled or full disk or with the file held by another program, what waits
/// for them is bounded, since the sentences and the alerts that they raise come at whatever rate their sources send:
/// the oldest raw sentences give way first, then the oldest track points. A sentence that raises an alarm by itself
/// and a change of an alert's state give way only to newer ones of their own, and so only to a flood of them.
class LogbookRecorder
{
public:
    /// What waits for the logbook at most: the newest sentences, an hour of track, and apart from them the newest
    /// sentences that raise alarms and the newest changes of an alert's state.
    static constexpr std::size_t kHeldSentences = 20'000;
    static constexpr std::size_t kHeldTrackRecords = 3600;
    static constexpr std::size_t kHeldAlarmSentences = 10'000;
    static constexpr std::size_t kHeldAlertChanges = 10'000;

    /// Hears what the operator is to be told of the records that gave way: an empty text once there is nothing more
    /// to tell. GUI thread.
    using LossObserver = std::function<void(const std::string &text)>;

    explicit LogbookRecorder(std::shared_ptr<LogbookStore> store, LossObserver observer = {});
    /// Writes what is still waiting.
    ~LogbookRecorder();

    /// Any thread.
    void addSentence(const qorvanta::sensors::SensorConfig &sensor, bool isPrimary,
                     const qorvanta::sensors::SensorData &data, bool raisesAlarm = false);

    void onSensorData(const qorvanta::sensors::SensorDataEvent &event);
    void onAlertChanged(const qorvanta::bam::AlertEventInfo &event);
    /// Which sentence the track's depth is taken from: 0 DPT, 1 DBT, -1 none.
    void selectDepthSentence(int sentence) { m_depthSentence = sentence; }

private:
    /// A sensor's last value, for as long as it can be believed.
    class Reading
    {
    public:
        void set(double value);
        std::optional<double> get() const;

    private:
        std::optional<double> m_value;
        qint64 m_timeMs = 0;
    };

    /// The records that gave way, since the operator was first told of them.
    struct Losses {
        std::uint64_t sentences = 0;
        std::uint64_t track = 0;
        std::uint64_t alerts = 0;

        bool any() const { return sentences > 0 || track > 0 || alerts > 0; }
        bool operator==(const Losses &) const = default;
    };

    /// A sentence, with its place among all those that came, as those that raise alarms wait apart.
    struct HeldSentence {
        std::uint64_t arrival = 0;
        LogRecordRawSensorData record;
    };

    void recordTrackPoint();
    void flush();
    void writePending();
    void tellLosses();

    const std::shared_ptr<LogbookStore> m_store;
    const LossObserver m_lossObserver;

    Reading m_lat, m_lon, m_hdop, m_cog, m_sog, m_stw, m_heading, m_rateOfTurn, m_depth, m_rms;
    std::optional<std::int32_t> m_mode;
    bool m_hasNewPosition = false;
    int m_depthSentence = 0;
    bool m_flushAgain = false;

    std::mutex m_pendingMutex;
    /// Its sentences and alerts wait apart, so that the oldest can give way at once.
    LogbookStore::Batch m_pending;
    std::deque<HeldSentence> m_pendingSentences;
    std::deque<HeldSentence> m_pendingAlarmSentences;
    std::deque<LogRecordAlarm> m_pendingAlerts;
    std::uint64_t m_arrivals = 0;
    bool m_isFlushAsked = false;
    Losses m_lost;
    /// A record gave way since the last write that went through had begun.
    bool m_isHeldUp = false;
    std::uint64_t m_lossEvents = 0;

    /// GUI thread.
    Losses m_toldLost;
    std::optional<qint64> m_writtenAgainMs;

    support::Timer m_tick;
    support::BackgroundJobs m_jobs;
};

} // namespace host
