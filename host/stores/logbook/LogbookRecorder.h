#pragma once

#include "host/stores/logbook/LogbookStore.h"
#include "platform/alerts/IAlertsManager.h"
#include "platform/sensors/SensorEvents.h"
#include "platform/support/BackgroundJobs.h"
#include "platform/support/Timer.h"

namespace host {

/// Keeps the part of the logbook that nobody writes by hand: the track, once a second, every change of an alert's
/// state, and the raw sentences. It listens on the GUI thread and writes in batches on another.
class LogbookRecorder
{
public:
    explicit LogbookRecorder(std::shared_ptr<LogbookStore> store);
    /// Writes what is still waiting.
    ~LogbookRecorder();

    /// Any thread.
    void addSentence(const qorvanta::sensors::SensorConfig &sensor, bool isPrimary,
                     const qorvanta::sensors::SensorData &data);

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

    void recordTrackPoint();
    void flush();
    void writePending();

    const std::shared_ptr<LogbookStore> m_store;

    Reading m_lat, m_lon, m_hdop, m_cog, m_sog, m_stw, m_heading, m_rateOfTurn, m_depth, m_rms;
    std::optional<std::int32_t> m_mode;
    bool m_hasNewPosition = false;
    int m_depthSentence = 0;
    bool m_flushAgain = false;

    std::mutex m_pendingMutex;
    LogbookStore::Batch m_pending;
    support::Timer m_tick;
    support::BackgroundJobs m_jobs;
};

} // namespace host
