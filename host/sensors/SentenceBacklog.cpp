#include "host/sensors/SentenceBacklog.h"

#include "host/sensors/AisPayload.h"
#include "host/sensors/Sentence.h"

#include <algorithm>

namespace host {

using namespace qorvanta::sensors;

namespace {

/// Measurements are made again and again; each new one says all that the one before it said.
bool isMeasurement(SensorDatatype dataType)
{
    using enum SensorDatatype;
    constexpr SensorDatatype kMeasurements[] = {
        LatLon,          DateTime,          Datum,      CogSog,     Hdop,
        Deviation,       MagneticVariation, Heading,    Depth,      WaterTemperature,
        RadarParameters, SpeedThroughWater, RateOfTurn, Anemometer, NavigationStatus};
    return std::ranges::count(kMeasurements, dataType) > 0;
}

/// The `width` bits from `start` of an AIS payload, or nothing where it is too short.
std::optional<std::uint32_t> aisBits(const ais::Bits &bits, int start, int width)
{
    return bits.size() >= start + width ? std::optional(std::uint32_t(bits.number(start, width))) : std::nullopt;
}

/// The reports that a station makes again and again, each saying all that its last one of the same purpose said. The
/// others (safety texts, binary messages, acknowledgements, interrogations, ...) each tell something of their own.
enum class AisReport : std::uint32_t {
    ClassAScheduled = 1,
    ClassAAssigned = 2,
    ClassAInterrogated = 3,
    BaseStation = 4,
    StaticAndVoyage = 5,
    SarAircraft = 9,
    ClassB = 18,
    ClassBExtended = 19,
    AidToNavigation = 21,
    ClassBStatic = 24,
    LongRange = 27,
};
constexpr AisReport kRepeatedReports[] = {
    AisReport::ClassAScheduled, AisReport::ClassAAssigned,  AisReport::ClassAInterrogated,
    AisReport::BaseStation,     AisReport::StaticAndVoyage, AisReport::SarAircraft,
    AisReport::ClassB,          AisReport::ClassBExtended,  AisReport::AidToNavigation,
    AisReport::ClassBStatic,    AisReport::LongRange,
};

/// Where the message type, the station and the part of a static report of class B lie in the payload, in bits.
constexpr int kAisTypeStart = 0;
constexpr int kAisTypeWidth = 6;
constexpr int kAisMmsiStart = 8;
constexpr int kAisMmsiWidth = 30;
constexpr int kAisStaticPartStart = 38;
constexpr int kAisStaticPartWidth = 2;

/// A report of one part names its station and its purpose: the three position reports of class A are one purpose,
/// and the two halves of a static report of class B are two.
std::string aisKind(const Sentence &sentence)
{
    ais::Bits payload;
    if (sentence.field(ais::PartCount) != "1" || !payload.load(sentence.field(ais::Payload), 0))
        return {};
    const auto type = aisBits(payload, kAisTypeStart, kAisTypeWidth);
    const auto mmsi = aisBits(payload, kAisMmsiStart, kAisMmsiWidth);
    if (!type || !mmsi || !std::ranges::count(kRepeatedReports, AisReport(*type)))
        return {};
    const bool isClassAPosition = AisReport(*type) <= AisReport::ClassAInterrogated;
    std::string purpose = std::to_string(isClassAPosition ? std::uint32_t(AisReport::ClassAScheduled) : *type);
    if (AisReport(*type) == AisReport::ClassBStatic)
        purpose += '/' + std::to_string(aisBits(payload, kAisStaticPartStart, kAisStaticPartWidth).value_or(0));
    return std::string(sentence.formatter()) + ':' + std::to_string(*mmsi) + ':' + purpose;
}

/// Sentences that carry two measurements apart, told by a field: the wind relative to the ship and the true wind.
constexpr std::pair<std::string_view, int> kMeasurementsByField[] = {{"MWV", 2}};

} // namespace

std::string sentenceKind(const Sentence &sentence, SensorDatatype mainDataType)
{
    if (mainDataType == SensorDatatype::AisTarget || mainDataType == SensorDatatype::AisOwnShip)
        return aisKind(sentence);
    if (!isMeasurement(mainDataType))
        return {};
    // Behind a multiplexer, a TAG block names the sensor that made it.
    std::string kind = sentence.tagSource().empty() ? "" : std::string(sentence.tagSource()) + '/';
    kind.append(sentence.talker()).append(sentence.formatter());
    for (const auto &[formatter, field] : kMeasurementsByField) {
        if (sentence.formatter() == formatter)
            kind.append("/").append(sentence.field(field));
    }
    return kind;
}

std::optional<SentenceBacklog::Part> sentencePart(const Sentence &sentence)
{
    const std::string_view formatter = sentence.formatter();
    const auto count = sentence.integer(ais::PartCount);
    const auto number = sentence.integer(ais::Part);
    if ((formatter != "VDM" && formatter != "VDO") || !count || !number || *count < 2)
        return std::nullopt;
    return SentenceBacklog::Part{ais::messageKey(sentence), int(*number), int(*count)};
}

bool SentenceBacklog::isBroken(const Entry &entry) const
{
    return entry.part && entry.part->number > 1 && m_brokenMessages.contains(entry.part->message);
}

std::optional<SentenceBacklog::Dropped> SentenceBacklog::add(Entry entry)
{
    // A message of several parts is of no use without one of them: once one had to give way, the parts that follow
    // go too, until the first part of the next message of that number, so that no part is ever joined to another
    // message's.
    if (entry.part && entry.part->number == 1)
        m_brokenMessages.erase(entry.part->message);

    std::optional<Dropped> dropped;
    if (m_entries.size() >= kCrowded && !entry.kind.empty()) {
        if (const auto same = m_newestOfKind.find(entry.kind); same != m_newestOfKind.end())
            dropped = remove(same->second);
    }
    if (!dropped && !isBroken(entry) && m_entries.size() >= kCapacity)
        dropped = remove(m_entries.begin());
    m_dropCount += dropped.has_value();
    m_hasDropped |= dropped.has_value();

    // The room made for it may have been that of its own message's first part.
    if (isBroken(entry)) {
        ++m_dropCount;
        m_hasDropped = true;
        return dropped ? dropped : Dropped{entry.sensor.id, entry.formatter};
    }

    const std::string kind = entry.kind;
    m_entries.push_back(std::move(entry));
    if (!kind.empty())
        m_newestOfKind.insert_or_assign(kind, std::prev(m_entries.end()));
    return dropped;
}

std::vector<SentenceBacklog::Entry> SentenceBacklog::take(std::size_t most)
{
    std::vector<Entry> taken;
    while (!m_entries.empty() && taken.size() < most) {
        forget(m_entries.begin());
        taken.push_back(std::move(m_entries.front()));
        m_entries.pop_front();
    }
    return taken;
}

SentenceBacklog::Dropped SentenceBacklog::remove(Entries::iterator entry)
{
    forget(entry);
    Dropped dropped{entry->sensor.id, entry->formatter};
    const std::optional<Part> part = entry->part;
    auto next = m_entries.erase(entry);
    if (!part)
        return dropped;
    m_brokenMessages.insert(part->message);
    while (next != m_entries.end() &&
           !(next->part && next->part->message == part->message && next->part->number == 1)) {
        if (isBroken(*next)) {
            next = m_entries.erase(next);
            ++m_dropCount;
        } else {
            ++next;
        }
    }
    // A message of that number that begins after it is whole so far.
    if (next != m_entries.end())
        m_brokenMessages.erase(part->message);
    return dropped;
}

void SentenceBacklog::forget(Entries::iterator entry)
{
    const auto newest = m_newestOfKind.find(entry->kind);
    if (newest != m_newestOfKind.end() && newest->second == entry)
        m_newestOfKind.erase(newest);
}

} // namespace host
