#include "host/sensors/SourceSelector.h"

#include "platform/support/Clock.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace host {

using namespace qorvanta::sensors;

namespace {

constexpr std::int64_t kSlowDataTimeoutMs = 65'000;
/// A moored transponder reports every three minutes.
constexpr std::int64_t kOwnAisTimeoutMs = 400'000;
constexpr std::int64_t kPassingTroubleMs = 10'000;
constexpr std::int64_t kDayMs = 86'400'000;
/// How far a receiver's clock may run ahead of ours from one fix to the next, as when fixes that waited come together:
/// a second, or one of its steps up to a few seconds.
constexpr std::int64_t kAheadMs = 1000;
constexpr std::int64_t kMostAheadMs = 5000;
/// A followed timeline has fallen silent once two of its steps have passed without a fix, but never sooner than this,
/// so that a fix or two that go missing let no other timeline in.
constexpr std::int64_t kLeastSilenceMs = 2000;
constexpr std::int64_t kLongestSilenceMs = 10'000;
/// A timeline that has been heard for this long goes on at the pace of ours; a buffer sent again comes at once.
constexpr std::int64_t kGoingOnMs = 500;
/// The timelines that are remembered of one receiver, the followed one among them.
constexpr std::size_t kMostTimelines = 4;
/// A machine's clock that agrees with a timeline this well, as one that a network or the receiver itself sets, tells
/// which of two that began together is the receiver's own. One that is off by hours, as a board's that nothing has set
/// or one set to the local time, tells nothing.
constexpr std::int64_t kClockAgreesMs = 600'000;

/// Messages about others come only when there is something to tell, and each receiver hears different stations:
/// silence is no fault, and none of them may be dropped in favour of another sensor's.
bool isMessage(SensorDatatype dataType)
{
    using enum SensorDatatype;
    constexpr SensorDatatype kMessages[] = {
        AisTarget, ArpaTtm, ArpaTtd, ArpaTlb, ArpaTll, RouteTransfer, Distress, DistressAdditional, RadioTarget};
    return std::ranges::count(kMessages, dataType) > 0;
}

std::int64_t timeoutMs(const SensorSetup &sensor, SensorDatatype dataType)
{
    const std::int64_t measurementMs = sensor.timeoutMs.value_or(kMeasurementTimeoutMs);
    switch (dataType) {
    case SensorDatatype::DateTime:
    case SensorDatatype::Datum:
    case SensorDatatype::Deviation:
    case SensorDatatype::WaterTemperature: return std::max(measurementMs, kSlowDataTimeoutMs);
    case SensorDatatype::AisOwnShip: return sensor.timeoutMs.value_or(kOwnAisTimeoutMs);
    default: return measurementMs;
    }
}

std::optional<SensorDatatype> mainDatatype(SensorType type)
{
    switch (type) {
    case SensorType::Position: return SensorDatatype::LatLon;
    case SensorType::Heading: return SensorDatatype::Heading;
    case SensorType::EchoSounder: return SensorDatatype::Depth;
    case SensorType::SpeedLog: return SensorDatatype::SpeedThroughWater;
    case SensorType::Weather: return SensorDatatype::Anemometer;
    default: return std::nullopt;
    }
}

std::optional<SensorTrouble::Kind> troubleOf(const SensorData &record)
{
    using enum SensorTrouble::Kind;
    if (record.hasChecksum && !record.isChecksumValid)
        return BadChecksum;
    if (!record.isValid())
        return InvalidSentence;
    const auto *position = dynamic_cast<const GnssLatLon *>(&record);
    if (position && position->navigationalStatus == 'U')
        return StatusUnsafe;
    if (position && position->navigationalStatus == 'C')
        return StatusCaution;
    return std::nullopt;
}

using Timeline = SourceSelector::Timeline;

Timeline timelineFrom(int timeOfDayMs, std::optional<std::int64_t> utcMs, std::int64_t nowMs)
{
    return {
        .newestMs = utcMs.value_or(timeOfDayMs), .heardMs = nowMs, .firstHeardMs = nowMs, .isDated = utcMs.has_value()};
}

/// The receiver's time that the timeline has reached by now, if it goes on.
std::int64_t expectedMs(const Timeline &line, std::int64_t nowMs)
{
    return line.newestMs + (nowMs - line.heardMs);
}

/// The whole days that bring `ms` nearest to nought.
std::int64_t nearestDays(std::int64_t ms)
{
    const std::int64_t shifted = ms + kDayMs / 2;
    return shifted / kDayMs - (shifted % kDayMs < 0 ? 1 : 0);
}

/// How far the one timeline is ahead of the other, by the receivers' clock; within a day where either has no date.
std::int64_t aheadMs(const Timeline &line, const Timeline &other, std::int64_t nowMs)
{
    const std::int64_t differenceMs = expectedMs(line, nowMs) - expectedMs(other, nowMs);
    return line.isDated && other.isDated ? differenceMs : differenceMs - nearestDays(differenceMs) * kDayMs;
}

/// How far the timeline is from the machine's clock by now; within a day where it has no date.
std::int64_t offTheClockMs(const Timeline &line, std::int64_t nowMs, std::int64_t clockMs)
{
    const std::int64_t differenceMs = expectedMs(line, nowMs) - (line.isDated ? clockMs : clockMs % kDayMs);
    return std::abs(line.isDated ? differenceMs : differenceMs - nearestDays(differenceMs) * kDayMs);
}

std::int64_t silenceMs(const Timeline &line)
{
    return std::clamp(2 * line.stepMs, kLeastSilenceMs, kLongestSilenceMs);
}

/// Whether the fix goes on from the newest of the timeline, no faster than our clock where the source keeps the
/// receiver's pace, and if so makes it the newest.
/// Without a date on either side, the fix takes the day that brings it nearest to where the timeline has come; a dated
/// fix that fits a timeline without one gives it its date. Midnight thereby passes, and 23:59:59 comes before 00:00:01.
bool extendIfFits(Timeline &line, int timeOfDayMs, std::optional<std::int64_t> utcMs, bool isPaced, std::int64_t nowMs)
{
    const std::int64_t expected = expectedMs(line, nowMs);
    std::int64_t timeMs = utcMs.value_or(timeOfDayMs);
    if (!utcMs || !line.isDated)
        timeMs += nearestDays(expected - timeMs) * kDayMs;
    if (timeMs < line.newestMs || (isPaced && timeMs > expected + std::clamp(line.stepMs, kAheadMs, kMostAheadMs)))
        return false;
    if (utcMs && !line.isDated) {
        line.newestMs += *utcMs - timeMs;
        timeMs = *utcMs;
        line.isDated = true;
    }
    if (timeMs > line.newestMs)
        line.stepMs = timeMs - line.newestMs;
    line.newestMs = timeMs;
    line.heardMs = nowMs;
    return true;
}

} // namespace

void SourceSelector::expect(const SensorSetup &sensor, std::int64_t nowMs)
{
    if (const auto dataType = mainDatatype(sensor.config.type))
        renew(sensor, *dataType, nowMs);
}

bool SourceSelector::admit(const SensorSetup &sensor, const SensorData &record, std::int64_t nowMs)
{
    const SensorDatatype dataType = record.dataType();
    const auto trouble = troubleOf(record);
    if (trouble) {
        // A sentence yields several records, but has its trouble only once.
        const std::string formatter = record.sentence.substr(3, 3);
        noteTrouble({sensor.config.id, *trouble, SensorDatatype::Unknown, formatter}, nowMs);
    }

    const bool isDamaged = trouble == SensorTrouble::Kind::BadChecksum;
    if (!isDamaged && record.isValid()) {
        Candidate &candidate = renew(sensor, dataType, nowMs);
        candidate.isAlive = true;
        setLost(candidate, dataType, false);
        choose(dataType);
    }

    // Without a source no timeout would take a value back, so only what is never applied passes: a damaged record,
    // or a receiver's word that it has no fix.
    const std::string current = activeSensor(dataType);
    if (current.empty())
        return isDamaged || dataType == SensorDatatype::LatLon;
    return isMessage(dataType) || current == sensor.config.id;
}

void SourceSelector::setOverrides(const std::vector<SensorDataEvent> &events)
{
    for (const SensorDataEvent &event : events)
        m_channels[event.dataType].type = event.data->type();
    for (auto &[dataType, channel] : m_channels) {
        const auto event = std::ranges::find(events, dataType, &SensorDataEvent::dataType);
        channel.overridingName = event == events.end() ? std::string() : event->sensorName;
        choose(dataType);
    }
}

void SourceSelector::expire(std::int64_t nowMs)
{
    for (auto &[dataType, channel] : m_channels) {
        if (isMessage(dataType))
            continue;
        for (Candidate &candidate : channel.candidates) {
            if (nowMs >= candidate.deadlineMs) {
                candidate.isAlive = false;
                setLost(candidate, dataType, true);
            }
        }
        choose(dataType);
    }

    std::erase_if(m_passingTroubles, [&](const PassingTrouble &passing) {
        const bool isOver = nowMs >= passing.untilMs;
        if (isOver)
            m_dispatcher.post(Events::SensorTroubleRemoved, passing.trouble);
        return isOver;
    });
}

std::string SourceSelector::activeSensor(Datatype dataType) const
{
    const auto found = m_channels.find(dataType);
    return found == m_channels.end() ? std::string() : found->second.current;
}

SourceSelector::Candidate &SourceSelector::renew(const SensorSetup &sensor, Datatype dataType, std::int64_t nowMs)
{
    Channel &channel = m_channels[dataType];
    channel.type = sensor.config.type;
    auto candidate = std::ranges::find(channel.candidates, sensor.config.id, &Candidate::id);
    if (candidate == channel.candidates.end()) {
        const auto place =
            std::ranges::upper_bound(channel.candidates, sensor.config.priority, {}, &Candidate::priority);
        candidate = channel.candidates.insert(place, {sensor.config.id, sensor.config.priority});
    }
    candidate->deadlineMs = nowMs + timeoutMs(sensor, dataType);
    return *candidate;
}

void SourceSelector::setLost(Candidate &candidate, Datatype dataType, bool isLost)
{
    if (std::exchange(candidate.isLost, isLost) != isLost) {
        m_dispatcher.post(isLost ? Events::SensorTroubleAdded : Events::SensorTroubleRemoved,
                          SensorTrouble{candidate.id, SensorTrouble::Kind::Lost, dataType, {}});
    }
}

void SourceSelector::choose(Datatype dataType)
{
    Channel &channel = m_channels[dataType];
    const auto best = std::ranges::find_if(channel.candidates, &Candidate::isAlive);
    const std::string chosen =
        channel.overridingName.empty() && best != channel.candidates.end() ? best->id : channel.overridingName;
    if (chosen == channel.current)
        return;
    m_dispatcher.post(Events::SensorSwitched, SwitchSensor{channel.type, dataType, channel.current, chosen});
    channel.current = chosen;
}

bool SourceSelector::isOffTimeline(const std::string &sensorId, const GnssLatLon &fix,
                                   std::optional<std::int64_t> utcMs, bool isPaced, std::int64_t nowMs)
{
    if (!fix.timeOfDayMs)
        return false;
    std::vector<Timeline> &lines = m_timelines[sensorId];
    if (lines.empty()) {
        lines.push_back(timelineFrom(*fix.timeOfDayMs, utcMs, nowMs));
        lines.front().wasFollowed = lines.front().isFirst = true;
        return false;
    }
    if (extendIfFits(lines.front(), *fix.timeOfDayMs, utcMs, isPaced, nowMs))
        return false;

    auto other = lines.begin() + 1;
    while (other != lines.end() && !extendIfFits(*other, *fix.timeOfDayMs, utcMs, isPaced, nowMs))
        ++other;
    if (other == lines.end()) {
        if (lines.size() >= kMostTimelines)
            lines.erase(std::ranges::min_element(lines.begin() + 1, lines.end(), {}, &Timeline::heardMs));
        other = lines.insert(lines.end(), timelineFrom(*fix.timeOfDayMs, utcMs, nowMs));
    }
    const Timeline &followed = lines.front();
    const bool isSilent = nowMs - followed.heardMs >= silenceMs(followed);
    const auto isGoingOn = [&](const Timeline &line) {
        return nowMs - line.heardMs < silenceMs(line) && nowMs - line.firstHeardMs >= kGoingOnMs;
    };
    // Of those that go on, the one nearest to where the silent one has come takes its place: a clock set back by
    // seconds, not the fixes of a day back that are sent beside it.
    const auto distanceMs = [&](const Timeline &line) { return std::abs(aheadMs(line, followed, nowMs)); };
    const bool isNearest = std::none_of(lines.begin() + 1, lines.end(), [&](const Timeline &line) {
        return &line != &*other && isGoingOn(line) && distanceMs(line) < distanceMs(*other);
    });
    // Two that began together when the receiver was first heard, as between its fixes and older ones sent beside them,
    // cannot be told apart by which came first: the one that the machine's clock agrees with goes on, or where it
    // agrees with neither, the newer, as the receiver's clock has reached it.
    const bool beganTogether = followed.isFirst && other->firstHeardMs - followed.firstHeardMs < silenceMs(followed);
    const bool isNewer = aheadMs(*other, followed, nowMs) > 0;
    const std::int64_t clockMs = support::Clock::nowMs();
    const std::int64_t otherOffMs = offTheClockMs(*other, nowMs, clockMs);
    const std::int64_t followedOffMs = offTheClockMs(followed, nowMs, clockMs);
    const bool isTheReceivers =
        std::min(otherOffMs, followedOffMs) <= kClockAgreesMs ? otherOffMs < followedOffMs : isNewer;
    const bool settlesTheStart = beganTogether && isGoingOn(*other) && isTheReceivers;
    const bool takesOver =
        (isSilent && isGoingOn(*other) && isNearest) || (other->wasFollowed && isNewer) || settlesTheStart;
    if (!takesOver)
        return true;
    other->wasFollowed = true;
    // The one that the start took was never the receiver's, and is no way back.
    if (settlesTheStart)
        lines.front().wasFollowed = false;
    std::iter_swap(lines.begin(), other);
    return false;
}

void SourceSelector::noteTrouble(const SensorTrouble &trouble, std::int64_t nowMs)
{
    auto known = std::ranges::find(m_passingTroubles, trouble, &PassingTrouble::trouble);
    if (known == m_passingTroubles.end()) {
        known = m_passingTroubles.insert(known, {trouble});
        m_dispatcher.post(Events::SensorTroubleAdded, trouble);
    }
    known->untilMs = nowMs + kPassingTroubleMs;
}

void SourceSelector::forget(const std::string &sensorId)
{
    for (auto &[dataType, channel] : m_channels) {
        const auto candidate = std::ranges::find(channel.candidates, sensorId, &Candidate::id);
        if (candidate == channel.candidates.end())
            continue;
        setLost(*candidate, dataType, false);
        channel.candidates.erase(candidate);
        choose(dataType);
    }
    std::erase_if(m_passingTroubles, [&](const PassingTrouble &passing) {
        const bool isTheirs = passing.trouble.sensorName == sensorId;
        if (isTheirs)
            m_dispatcher.post(Events::SensorTroubleRemoved, passing.trouble);
        return isTheirs;
    });
    m_timelines.erase(sensorId);
}

} // namespace host
