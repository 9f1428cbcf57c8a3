/*
 * Runs the current radar: a timer sets the pace, and each turn simulates a sweep, filters it for
 * display and for tracking, and puts the results on the chart. A turn copies the settings and
 * surroundings into a job, process() works on those copies alone, and take() brings its result
 * back into the members. The previous tracker video links one sweep to the next. When the radar
 * cannot transmit, the picture goes and the tracks continue without echoes.
 */
#include "host/radar/RadarScanner.h"

#include "host/demo/DemoVoyage.h"
#include "host/engine/OverlayManager.h"
#include "host/engine/SdkManager.h"
#include "host/engine/chart/ChartLibrary.h"
#include "host/engine/geo/Geodesy.h"
#include "host/engine/ownship/OwnShipManager.h"
#include "host/engine/targets/ArpaManager.h"
#include "host/engine/targets/Traffic.h"
#include "host/framework/Logger.h"
#include "platform/support/Clock.h"

#include <algorithm>
#include <filesystem>

namespace host::radar {
namespace {

using enum RadarKeys::E_RadarSettings;

// Targets are updated and dropped under this name, so both must use the same one.
constexpr char kTrackerName[] = "Radar";
// The chart repaints what moves at most twice a second.
constexpr double kSlowestHz = 0.5;
constexpr double kFastestHz = 2;
constexpr double kAutomaticGain = 60;
constexpr double kAutomaticSea = 45;
constexpr double kAutomaticTrackerGain = 45;
/// A target's symbol is hit from further away than its middle, and it has moved since it was drawn.
constexpr double kCancelReach = 6;

// The automatic settings are fixed levels that replace the operator's values. Either of two
// settings switches the interference filter on.
VideoFilter displayFilter(const RadarValues &radar)
{
    return {.gain = radar.flag(FilterAutoGain) ? kAutomaticGain : radar.number(FilterGain),
            .sea = radar.flag(FilterAutoSea) ? kAutomaticSea : radar.number(FilterSea),
            .rain = radar.number(FilterRain),
            .rejectsInterference = radar.number(SW_FilterIR_id) > 0 || radar.flag(FilterIR_On),
            .deadZoneM = radar.number(SW_FilterMainBang)};
}

// Always rejects interference, whatever the display does. Rain and the dead zone are not taken
// from the settings here and keep the defaults of VideoFilter.
VideoFilter trackerFilter(const RadarValues &radar)
{
    return {.gain = radar.flag(ARPA_GainAuto) ? kAutomaticTrackerGain : radar.number(SW_FilterARPA_Gain),
            .sea = radar.flag(ARPA_SeaAuto) ? kAutomaticSea : radar.number(SW_FilterARPA_Sea),
            .rejectsInterference = true,
            .stcLevel = radar.number(SW_FilterPreStc),
            .stcReachM = radar.number(SW_FilterPreStcDistNm) * geodesy::kMetresPerNm};
}

QByteArray lineAhead(const Sweep &sweep, double headingDeg)
{
    // The video holds spoke after spoke, one byte to a sample, so the spoke number times its
    // length is where the line begins.
    return sweep.video.mid(Sweep::spokeAt(headingDeg) * Sweep::kSamples, Sweep::kSamples);
}

// Empty without a running demo voyage. Stations other than class A and B give no echo.
std::vector<Vessel> simulatedVessels(const Context &context)
{
    const auto voyage = context.find<demo::DemoVoyage>();
    if (!voyage || !voyage->simulator())
        return {};
    using Kind = demo::AisStation::Kind;
    std::vector<Vessel> vessels;
    for (const demo::AisStation &station : voyage->simulator()->traffic()) {
        if (station.kind == Kind::ClassA || station.kind == Kind::ClassB) {
            // The course serves as the heading. The length is the sum of the distances to bow and
            // stern: 150 and 30 make 180 m.
            vessels.push_back({station.vessel.position(), station.vessel.course(),
                               double(station.dimensions.toBowM + station.dimensions.toSternM)});
        }
    }
    return vessels;
}

} // namespace

// All that one job hands over to take(), so that it need not touch the scanner itself.
struct RadarScanner::Result {
    Sweep raw;
    Sweep tracked;
    QImage picture;
    std::vector<QGeoCoordinate> spots;
    QByteArray rawLine;
    /// The line ahead at four stages: raw, as displayed, as tracked, and as shown.
    QByteArray stageLines;
    qint64 timeMs = 0;
    bool recordingFailed = false;
};

RadarScanner::RadarScanner(const Service &module, SdkManager &engine, int radarId, const RadarValues &settings)
    : m_module(module), m_engine(engine)
{
    // The connection is bound to the timer and ends with it. The first turn follows at once
    // instead of after a full period.
    QObject::connect(&m_antenna, &support::Timer::timeout, &m_antenna, [this] { turn(); });
    configure(radarId, settings);
    turn();
}

// Takes this radar's targets and picture off the chart, as the next scanner may belong to another
// radar or there may be none.
RadarScanner::~RadarScanner()
{
    stopRecording();
    dropTracks();
    overlay().setPicture({});
}

OverlayManager &RadarScanner::overlay() const
{
    return static_cast<OverlayManager &>(*m_engine.getOverlayManager());
}

void RadarScanner::configure(int radarId, const RadarValues &settings)
{
    m_radarId = radarId;
    // A job that is already running has its own copy, so new settings count from the next sweep.
    m_settings = settings;
    for (const int key : {ColorOpacity, ColorBrightness, ColorContrast})
        overlay().setParameter(radarId, key, settings[key]);
    // The default of 1 Hz gives 1000 ms. A missing or zero rate is raised to 0.5 Hz, or 2000 ms,
    // which also avoids a division by zero; 10 Hz is cut to 500 ms.
    const int periodMs = 1000 / qBound(kSlowestHz, settings.number(OverlayUpdateFrequencyHz), kFastestHz);
    // Starting the timer begins its wait anew, so a stream of edits that leave the rate alone must
    // not do it, or the antenna would stand still meanwhile.
    if (periodMs != m_antenna.interval())
        m_antenna.start(periodMs);
}

// The first obstacle decides: the kind of radar, then the transmit switch, then the ship's
// position.
LinkState RadarScanner::state() const
{
    if (m_settings[RadarHandlerType] != RadarKeys::HandlerDemo)
        return LinkState::NoRadar;
    if (!m_settings.flag(ONWA_transmit))
        return LinkState::Standby;
    return surroundings().ownShip.isValid() ? LinkState::Transmitting : LinkState::NoPosition;
}

Surroundings RadarScanner::surroundings() const
{
    const ShipState ship = static_cast<OwnShipManager *>(m_engine.getOwnShipManager())->mainShip()->state();
    const double heading = ship.number(VesselAttributeCode::Heading);
    // An unknown heading counts as north, because not-a-number would spoil every bearing worked
    // out from it. The time comes from the steady clock, so that changes to the system time do not
    // disturb the tracker.
    return {ship.position, std::isnan(heading) ? 0 : heading, m_engine.library().snapshot(),
            simulatedVessels(m_module.context()), support::Clock::steadyMs()};
}

void RadarScanner::turn()
{
    const LinkState link = state();
    // Both reports go out before any return, so the operator also learns why there is no video.
    inform(VideoChannelDiagnosticReport, videoReport(link, m_sweeps, m_antenna.interval()));
    inform(ControlChannelDiagnosticReport, controlReport(link));
    if (link != LinkState::Transmitting)
        return sweepMissed();
    // If the last sweep is not finished, this turn is left out rather than queued, so slow sweeps
    // do not pile up.
    if (m_jobs.busy())
        return;

    // The job gets copies, except for the recording. That plain pointer stays valid because
    // stopRecording() stops the jobs before it frees the object.
    m_jobs.run(
        [surroundings = surroundings(), settings = m_settings, recording = m_recording.get(),
         lastTracked = m_lastTracked] {
            Result result = process(surroundings, settings, lastTracked);
            // A failure is just noted here. Logging it and closing the recording are left to
            // take().
            result.recordingFailed = recording && !recording->append(result.raw, support::Clock::nowMs());
            return result;
        },
        [this](const Result &result) { take(result); });
}

RadarScanner::Result RadarScanner::process(const Surroundings &surroundings, const RadarValues &settings,
                                           const Sweep &lastTracked)
{
    Result result;
    result.timeMs = surroundings.timeMs;
    result.raw = simulateSweep(surroundings, settings);
    const Sweep displayed = filtered(result.raw, displayFilter(settings));
    // Kept before correlation, as the next sweep is compared with what was received and not with
    // an already correlated picture.
    result.tracked = filtered(result.raw, trackerFilter(settings));
    const Sweep tracked = correlated(result.tracked, lastTracked, settings.number(SW_FilterARPA_S2S));
    const auto signal = ShownSignal(settings[SW_FilterShowComponent_id].toInt());
    // A missing setting reads as 0 and shows the filtered signal. The choice affects the picture
    // alone; spots always come from the tracker's signal.
    const Sweep &shown = signal == ShownSignal::Raw ? result.raw : signal == ShownSignal::Tracker ? tracked : displayed;

    result.picture = scanConverted(shown);
    result.spots =
        findSpots(tracked, settings.number(SW_FilterARPA_TargetLenMax), settings.number(SW_FilterARPA_PulseWidth));
    result.rawLine = lineAhead(result.raw, surroundings.headingDeg);
    // The raw sweep is made const because all pointers in the braced list must have one type.
    for (const Sweep *stage : {&std::as_const(result.raw), &displayed, &tracked, &shown})
        result.stageLines += lineAhead(*stage, surroundings.headingDeg);
    return result;
}

void RadarScanner::take(const Result &result)
{
    ++m_sweeps;
    m_lastTracked = result.tracked;
    // Placed by the antenna and range of the sweep itself, which may differ from the current ones
    // by now.
    overlay().setPicture({m_radarId, result.raw.antenna, result.raw.rangeNm, result.picture});
    m_tracker.update(result.spots, result.raw.metresPerSample(), result.timeMs);
    reportTracks();
    inform(ARPA_DetectedSpotsNum, int(result.spots.size()));
    inform(OscillogramData, result.rawLine);
    inform(OscillogramDataRPU, result.stageLines);
    if (result.recordingFailed) {
        // The error has to be read before stopRecording() frees the recording.
        HOST_LOG(Error) << "The radar recording has stopped: " << m_recording->error();
        stopRecording();
    }
}

void RadarScanner::sweepMissed()
{
    // A sweep still under way would otherwise bring the picture back after it was cleared.
    m_jobs.cancel();
    // The first sweep after a break must not be matched with one from before it.
    m_lastTracked = {};
    if (!overlay().picture().echoes.isNull())
        overlay().setPicture({});
    // An update without spots lets time pass for the tracks, so they can age and be lost as if
    // their echoes had stopped.
    m_tracker.update({}, 0, support::Clock::steadyMs());
    reportTracks();
}

void RadarScanner::inform(RadarKeys::E_RadarSettings key, const QVariant &value) const
{
    m_module.post(Events::RadarInfo, RadarSettingMsg{m_radarId, key, value});
}

void RadarScanner::acquire(const ClickedPosInfo &click)
{
    // Refused when not transmitting or when the click lies beyond the range. The capture radius is
    // in nautical miles and is doubled: 0.1 becomes 370.4 m. A new track is reported at once,
    // without waiting for the next sweep.
    if (state() == LinkState::Transmitting && click.distance <= m_settings.number(RangeNm) &&
        m_tracker.acquire({click.lat, click.lon}, 2 * click.captureRadius * geodesy::kMetresPerNm,
                          m_settings[ARPA_TargetsLimit].toInt()))
        reportTracks();
}

// Works in standby as well. A radius of 0.1 miles reaches 1111.2 m here, and if no track is found
// nothing is dropped.
void RadarScanner::cancel(const ClickedPosInfo &click)
{
    const double reachM = kCancelReach * click.captureRadius * geodesy::kMetresPerNm;
    if (const auto number = m_tracker.cancel({click.lat, click.lon}, reachM))
        m_engine.traffic().arpa().dropTarget(kTrackerName, *number);
}

void RadarScanner::reportTracks() const
{
    for (const Track &track : m_tracker.tracks()) {
        ArpaManager &targets = m_engine.traffic().arpa();
        if (track.status() == TrackingStatus::Lost && track.hits == 0) {
            // There never was an echo, so nothing is lost.
            targets.dropTarget(kTrackerName, track.number);
            continue;
        }
        // The first few echoes say too little about the motion to raise an alarm on.
        const bool isSettled = track.status() != TrackingStatus::Query;
        // A target that was lost after real echoes is still passed on, with that status. Course
        // and speed stay not-a-number until the track is settled.
        targets.updateTarget(kTrackerName, {track.number, track.position, isSettled ? track.courseDeg() : qQNaN(),
                                            isSettled ? track.speedKn() : qQNaN(), track.status()});
    }
}

void RadarScanner::dropTracks()
{
    // The engine must be told first, as the numbers are gone once the tracker is cleared.
    for (const Track &track : m_tracker.tracks())
        m_engine.traffic().arpa().dropTarget(kTrackerName, track.number);
    m_tracker.clear();
}

void RadarScanner::startRecording(const QString &folder, bool isCompressed)
{
    // A second request during a recording is ignored, and the first file goes on.
    if (m_recording)
        return;
    auto recording = std::make_unique<Recording>(folder, isCompressed);
    // Stored in the member only once it is open, so a recording in m_recording always began with a
    // created file.
    if (!recording->isOpen()) {
        HOST_LOG(Error) << recording->path() << " was not created: " << recording->error();
        return;
    }
    m_recording = std::move(recording);
    m_module.post(Events::RadarRecordStarted, std::filesystem::path(m_recording->path().toStdString()));
}

void RadarScanner::stopRecording()
{
    if (!m_recording)
        return;
    // A sweep may be on its way into the file.
    m_jobs.stop();
    m_recording.reset();
    // Sent only if there was a recording, so it pairs with the start event.
    m_module.post(Events::RadarRecordStopped);
}

} // namespace host::radar
