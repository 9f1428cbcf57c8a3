#include "host/sensors/SourceSelector.h"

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
constexpr int kDayMs = 86'400'000;
/// A fix further behind is taken: the receiver's clock was set back, or it was not heard for a while.
constexpr int kLongestReplayMs = 30'000;
/// Older fixes that come at least this far apart, and as far apart by the receiver's clock as by ours, come from a
/// clock that was set back.
constexpr std::int64_t kSetBackPaceMs = 500;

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

bool SourceSelector::isOlderFix(const std::string &sensorId, const GnssLatLon &fix, std::int64_t nowMs)
{
    if (!fix.timeOfDayMs)
        return false;
    const auto [newest, isFirst] =
        m_newestFixes.try_emplace(sensorId, NewestFix{*fix.timeOfDayMs, nowMs, std::nullopt, 0});
    if (isFirst)
        return false;
    // Across midnight 23:59:59 comes before 00:00:01.
    const auto ahead = [](int fromMs, int toMs) { return ((toMs - fromMs) % kDayMs + kDayMs) % kDayMs; };
    NewestFix &known = newest->second;
    const int behindMs = ahead(*fix.timeOfDayMs, known.timeOfDayMs);
    bool isOlder = behindMs > 0 && behindMs <= kLongestReplayMs && nowMs - known.heardMs <= kLongestReplayMs;
    // A buffer sent again comes at once, while a receiver whose clock was set back, as one that learns the leap
    // seconds after its start, goes on from there at the pace of ours.
    if (isOlder && known.olderTimeOfDayMs) {
        const std::int64_t sinceMs = nowMs - known.olderHeardMs;
        const int advancedMs = ahead(*known.olderTimeOfDayMs, *fix.timeOfDayMs);
        isOlder = sinceMs < kSetBackPaceMs || std::abs(advancedMs - sinceMs) > std::max(kSetBackPaceMs, sinceMs / 4);
    }
    if (isOlder) {
        known.olderTimeOfDayMs = *fix.timeOfDayMs;
        known.olderHeardMs = nowMs;
    } else {
        known = {*fix.timeOfDayMs, nowMs, std::nullopt, 0};
    }
    return isOlder;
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
    m_newestFixes.erase(sensorId);
}

} // namespace host
