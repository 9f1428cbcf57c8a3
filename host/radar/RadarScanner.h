#pragma once

#include "host/framework/Service.h"
#include "host/radar/DemoRadar.h"
#include "host/radar/Recording.h"
#include "host/radar/Reports.h"
#include "host/radar/Tracker.h"
#include "platform/radar/IRadarPlugin.h"
#include "platform/support/BackgroundJobs.h"
#include "platform/support/Timer.h"

namespace host {
class OverlayManager;
class SdkManager;
} // namespace host

namespace host::radar {

/// A radar that is switched on. At each turn of the antenna it has a sweep made on a worker, and passes it to the
/// chart, the tracker, the recording and the monitor. Its picture, targets and recording end with it. GUI thread.
class RadarScanner
{
public:
    /// Posts its events as `module`. The engine must outlive it.
    RadarScanner(const Service &module, SdkManager &engine, int radarId, const RadarValues &settings);
    ~RadarScanner();

    /// The id changes when a radar before this one is deleted.
    void configure(int radarId, const RadarValues &settings);

    void acquire(const ClickedPosInfo &click);
    void cancel(const ClickedPosInfo &click);

    void startRecording(const QString &folder, bool isCompressed);
    void stopRecording();

private:
    struct Result;

    /// One turn of the antenna, after the turn whose tracker video was `lastTracked`.
    static Result process(const Surroundings &surroundings, const RadarValues &settings, const Sweep &lastTracked);

    void turn();
    void take(const Result &result);
    void sweepMissed();
    void reportTracks() const;
    void dropTracks();
    void inform(RadarKeys::E_RadarSettings key, const QVariant &value) const;
    Surroundings surroundings() const;
    LinkState state() const;
    OverlayManager &overlay() const;

    const Service &m_module;
    SdkManager &m_engine;
    int m_radarId = 0;
    RadarValues m_settings;
    int m_sweeps = 0;
    Tracker m_tracker;
    Sweep m_lastTracked; ///< for the scan-to-scan correlation
    std::unique_ptr<Recording> m_recording;
    support::Timer m_antenna;
    support::BackgroundJobs m_jobs;
};

} // namespace host::radar
