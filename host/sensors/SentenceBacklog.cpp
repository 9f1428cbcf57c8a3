#include "host/sensors/SentenceBacklog.h"

#include "host/sensors/AisPayload.h"
#include "host/sensors/Sentence.h"

#include <algorithm>

namespace host {

using namespace qorvanta::sensors;

namespace {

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

/// A report names its station and its purpose in its first part: the three position reports of class A are one
/// purpose, and the two halves of a static report of class B are two. Behind a multiplexer, a TAG block names the
/// receiver, and two receivers that hear one station each say what the other may not have heard.
std::string aisKind(const Sentence &sentence)
{
    ais::Bits payload;
    if (sentence.field(ais::Part) != "1" || !payload.load(sentence.field(ais::Payload), 0))
        return {};
    const auto type = aisBits(payload, kAisTypeStart, kAisTypeWidth);
    const auto mmsi = aisBits(payload, kAisMmsiStart, kAisMmsiWidth);
    if (!type || !mmsi || !std::ranges::count(kRepeatedReports, AisReport(*type)))
        return {};
    const bool isClassAPosition = AisReport(*type) <= AisReport::ClassAInterrogated;
    std::string purpose = std::to_string(isClassAPosition ? std::uint32_t(AisReport::ClassAScheduled) : *type);
    if (AisReport(*type) == AisReport::ClassBStatic)
        purpose += '/' + std::to_string(aisBits(payload, kAisStaticPartStart, kAisStaticPartWidth).value_or(0));
    const std::string source = sentence.tagSource().empty() ? "" : std::string(sentence.tagSource()) + '/';
    return source + std::string(sentence.formatter()) + ':' + std::to_string(*mmsi) + ':' + purpose;
}

/// Sentences that carry two measurements apart, told by a field: the wind relative to the ship and the true wind.
constexpr std::pair<std::string_view, int> kMeasurementsByField[] = {{"MWV", 2}};

/// Every message of these devices is a call for help: an AIS-SART, a man-overboard device and an EPIRB. Their MMSIs
/// begin so.
constexpr std::uint32_t kBeaconPrefixes[] = {970, 972, 974};
constexpr std::uint32_t kMmsiPrefixDivisor = 1'000'000;
/// The payload's characters that hold the message type and the station.
constexpr std::size_t kAisStationCharacters = 7;

/// The fields of a DSC call and of its expansion that the backlog reads.
constexpr int kDscFormat = 1, kDscAddress = 2, kDscExpansion = 11;
constexpr int kDseCount = 1, kDseNumber = 2, kDseAddress = 4;
constexpr std::string_view kDistressFormat = "12";
constexpr std::size_t kMmsiDigits = 9;
constexpr std::int64_t kMostExpansionSentences = 9;

/// A message of several parts as the source numbers it: each part of a TAG group carries the group's number, while
/// coast stations name the group's source and time on its first part only; without a group, two receivers behind one
/// multiplexer number their messages each on its own.
std::string scopeOf(const Sentence &sentence)
{
    const std::string_view group = sentence.tagGroup(); // part-parts-group
    const std::size_t lastDash = group.rfind('-');
    if (lastDash != std::string_view::npos && lastDash > 0 && group.rfind('-', lastDash - 1) != std::string_view::npos)
        return "g:" + std::string(group.substr(lastDash + 1)) + '/';
    return sentence.tagSource().empty() ? "" : std::string(sentence.tagSource()) + '/';
}

} // namespace

bool isOwnShipMeasurement(SensorDatatype dataType)
{
    // Each new one says all that the one before it said.
    using enum SensorDatatype;
    constexpr SensorDatatype kMeasurements[] = {
        LatLon,          DateTime,          Datum,      CogSog,     Hdop,
        Deviation,       MagneticVariation, Heading,    Depth,      WaterTemperature,
        RadarParameters, SpeedThroughWater, RateOfTurn, Anemometer, NavigationStatus};
    return std::ranges::count(kMeasurements, dataType) > 0;
}

std::string sentenceKind(const Sentence &sentence, SensorDatatype mainDataType)
{
    if (mainDataType == SensorDatatype::AisTarget || mainDataType == SensorDatatype::AisOwnShip)
        return aisKind(sentence);
    if (!isOwnShipMeasurement(mainDataType))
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

bool raisesAlarm(const Sentence &sentence, SensorDatatype mainDataType)
{
    using enum SensorDatatype;
    if (mainDataType == Distress)
        return sentence.field(kDscFormat) == kDistressFormat;
    // An expansion may complete a distress call that came before it alone.
    if (mainDataType == DistressAdditional)
        return true;
    ais::Bits payload;
    if ((mainDataType != AisTarget && mainDataType != AisOwnShip) || sentence.field(ais::Part) != "1" ||
        !payload.load(sentence.field(ais::Payload).substr(0, kAisStationCharacters), 0))
        return false;
    const auto mmsi = aisBits(payload, kAisMmsiStart, kAisMmsiWidth);
    return mmsi && std::ranges::count(kBeaconPrefixes, *mmsi / kMmsiPrefixDivisor) > 0;
}

std::optional<SentenceBacklog::Part> sentencePart(const Sentence &sentence)
{
    const std::string_view formatter = sentence.formatter();
    if (formatter == "DSC" || formatter == "DSE") {
        // A call that announces its expansion is the first part, and the expansion's sentences the rest.
        const bool isCall = formatter == "DSC";
        const std::string address(sentence.field(isCall ? kDscAddress : kDseAddress).substr(0, kMmsiDigits));
        if (isCall && sentence.letter(kDscExpansion) != 'E')
            return std::nullopt;
        auto count = sentence.integer(kDseCount).value_or(1);
        auto number = sentence.integer(kDseNumber).value_or(1);
        if (count < 1 || count > kMostExpansionSentences || number < 1 || number > count)
            count = number = 1;
        // Messages come to one sensor per port whatever their TAG source, so a call and its expansion are paired by
        // the station alone.
        const std::string message = "DSC:" + address;
        return isCall ? SentenceBacklog::Part{message, 1, 2}
                      : SentenceBacklog::Part{message, int(number) + 1, int(count) + 1};
    }
    const auto count = sentence.integer(ais::PartCount);
    const auto number = sentence.integer(ais::Part);
    if ((formatter != "VDM" && formatter != "VDO") || !count || !number || *count < 2)
        return std::nullopt;
    return SentenceBacklog::Part{scopeOf(sentence) + ais::messageKey(sentence), int(*number), int(*count)};
}

void SentenceBacklog::noteUnread(std::uint64_t count)
{
    m_unreadCount += count;
    m_hasUnread = true;
    m_hasDropped = true;
    m_hasLost = true;
}

std::int64_t SentenceBacklog::oldestArrivalMs() const
{
    if (m_units.empty() || m_alarms.empty())
        return m_units.empty() ? m_alarms.front().arrivedMs : m_units.front().arrivedMs;
    return std::min(m_units.front().arrivedMs, m_alarms.front().arrivedMs);
}

bool SentenceBacklog::isBehind(std::int64_t nowMs) const
{
    return !m_isRecording && m_size > kMostWaiting && nowMs - oldestArrivalMs() >= kBehindMs;
}

void SentenceBacklog::add(Entry entry, std::int64_t nowMs)
{
    const std::optional<Part> part = entry.part;
    if (part && part->number > 1) {
        // The rest of a message that gave way goes too, so that no part ever comes without those before it.
        if (const auto dropped = m_droppedMessages.find(part->message); dropped != m_droppedMessages.end()) {
            if (part->number >= dropped->second)
                m_droppedMessages.erase(dropped);
            ++m_dropCount;
            m_hasDropped = true;
            m_hasLost = true;
            return;
        }
        const auto open = m_openMessages.find(part->message);
        if (open != m_openMessages.end() && int(open->second->parts.size()) + 1 == part->number) {
            const Units::iterator unit = open->second;
            unit->parts.push_back(std::move(entry));
            unit->count = part->count; // an expansion says how many sentences it has
            ++m_size;
            if (unit->isWhole()) {
                m_openMessages.erase(open);
                settle(unit, nowMs);
            }
            giveWay();
            return;
        }
        // A part whose message did not begin here came so from the source: it goes by itself. Only an expansion
        // whose call went before it alone can raise an alarm: a flood of others must keep no distress call back.
        if (entry.isAlarm && !forgetTakenAlone(part->message))
            entry.isAlarm = false;
        entry.kind.clear();
        entry.part.reset();
    } else if (part) {
        m_droppedMessages.erase(part->message);
        // A message of that number that never ended goes as far as it came, and makes nothing needless.
        if (const auto open = m_openMessages.find(part->message); open != m_openMessages.end()) {
            const Units::iterator unfinished = open->second;
            m_openMessages.erase(open);
            unfinished->count = int(unfinished->parts.size());
            if (!unfinished->kind.empty()) {
                unfinished->kind.clear();
                if (!unfinished->isAlarm)
                    m_unkinded.emplace(unfinished->number, unfinished);
            }
        }
    }

    const Units::iterator unit = append(std::move(entry), nowMs);
    if (unit->isWhole())
        settle(unit, nowMs);
    else
        m_openMessages.emplace(part->message, unit);
    giveWay();
}

SentenceBacklog::Units::iterator SentenceBacklog::append(Entry entry, std::int64_t nowMs)
{
    Unit unit{.kind = entry.kind,
              .isOwnShip = entry.isOwnShip,
              .isAlarm = entry.isAlarm,
              .isAis = entry.isAis,
              .count = entry.part ? entry.part->count : 1,
              .number = ++m_lastNumber,
              .arrivedMs = nowMs};
    unit.parts.push_back(std::move(entry));
    Units &units = unit.isAlarm ? m_alarms : m_units;
    const Units::iterator appended = units.insert(units.end(), std::move(unit));
    ++m_size;
    if (appended->kind.empty() && !appended->isAlarm)
        m_unkinded.emplace(appended->number, appended);
    if (appended->isOwnShip)
        m_ownShip.emplace(appended->number, appended);
    if (appended->isAlarm)
        m_alarmsByOrigin[appended->isAis].emplace(appended->number, appended);
    return appended;
}

void SentenceBacklog::settle(Units::iterator unit, std::int64_t nowMs)
{
    if (unit->kind.empty())
        return;
    const auto [newest, isFirst] = m_newestOfKind.try_emplace(unit->kind, unit);
    if (isFirst)
        return;
    const Units::iterator older = newest->second;
    if (isBehind(nowMs) && older->isAlarm == unit->isAlarm) {
        // It passes all that came after the one that it makes needless.
        forget(unit);
        m_size -= older->parts.size();
        m_dropCount += older->parts.size();
        m_hasDropped = true;
        older->parts = std::move(unit->parts);
        older->count = unit->count; // a report of one purpose may come in one part or in several
        unitsOf(unit).erase(unit);
        return;
    }
    older->isSuperseded = true;
    m_superseded.emplace(older->number, older);
    newest->second = unit;
}

void SentenceBacklog::giveWay()
{
    while (!m_isRecording && m_size > kCapacity) {
        if (!m_superseded.empty())
            drop(m_superseded.begin()->second);
        else if (!m_unkinded.empty())
            drop(m_unkinded.begin()->second);
        else if (!m_units.empty() && (m_alarms.empty() || !isOnlyOwnShipLeft()))
            drop(m_units.begin());
        else if (!m_alarms.empty()) { // the oldest of the more numerous goes, a call with its expansion
            const auto &calls = m_alarmsByOrigin[false], &beacons = m_alarmsByOrigin[true];
            drop((beacons.size() >= calls.size() ? beacons : calls).begin()->second);
        } else
            drop(m_units.begin());
    }
}

void SentenceBacklog::dropSuperseded()
{
    while (!m_superseded.empty())
        drop(m_superseded.begin()->second);
}

void SentenceBacklog::drop(Units::iterator unit)
{
    if (!unit->isWhole()) {
        // Those that are remembered are bound too, however many messages a flood leaves unfinished.
        if (m_droppedMessages.size() >= kCapacity)
            m_droppedMessages.erase(m_droppedMessages.begin());
        m_droppedMessages.insert_or_assign(unit->parts.front().part->message, unit->count);
    }
    forget(unit);
    m_size -= unit->parts.size();
    m_dropCount += unit->parts.size();
    m_hasDropped = true;
    m_hasLost |= !unit->isSuperseded;
    unitsOf(unit).erase(unit);
}

std::vector<SentenceBacklog::Entry> SentenceBacklog::take(std::size_t most, std::int64_t nowMs)
{
    std::vector<Entry> taken;
    const auto takeUnit = [&](Units::iterator unit) {
        if (unit->isAlarm && !unit->isWhole())
            rememberTakenAlone(unit->parts.front().part->message, unit->number);
        forget(unit);
        m_size -= unit->parts.size();
        std::ranges::move(unit->parts, std::back_inserter(taken));
        unitsOf(unit).erase(unit);
    };
    if (isBehind(nowMs))
        dropSuperseded();
    // What raises an alarm passes everything, in its own order, and waits for nothing but its own rest; but the own
    // ship's readings keep half of each take, so that no flood of alarms, which anyone with a transmitter can forge,
    // holds the position back.
    // The beacons' reports and the radio's calls take turns, each in its own order.
    std::size_t takenOfOrigin[2] = {0, 0};
    const auto takeAlarms = [&](std::size_t until) {
        bool isWaiting[2] = {false, false};
        while (taken.size() < until) {
            const auto isReady = [&](bool isAis) {
                const auto &alarms = m_alarmsByOrigin[isAis];
                if (isWaiting[isAis] || alarms.empty())
                    return false;
                const Units::iterator oldest = alarms.begin()->second;
                isWaiting[isAis] = !oldest->isWhole() && nowMs - oldest->arrivedMs < kBehindMs;
                return !isWaiting[isAis];
            };
            const bool isCallReady = isReady(false), isBeaconReady = isReady(true);
            if (!isCallReady && !isBeaconReady)
                break;
            const bool isAis = !isCallReady || (isBeaconReady && takenOfOrigin[true] < takenOfOrigin[false]);
            const Units::iterator oldest = m_alarmsByOrigin[isAis].begin()->second;
            takenOfOrigin[isAis] += oldest->parts.size();
            takeUnit(oldest);
        }
    };
    takeAlarms(m_ownShip.empty() ? most : std::max<std::size_t>(most / 2, 1));
    // The rest of a message is usually a moment behind its first part.
    const auto isAwaited = [&] {
        return !m_units.empty() && !m_units.front().isWhole() && nowMs - m_units.front().arrivedMs < kBehindMs;
    };
    // Whenever more wait than are taken at once, or a message waits for its rest, the own ship's readings pass the
    // rest, in their own order: a fix must not wait behind the targets of its stream until the source counts as too
    // fast, nor behind a part whose rest was lost.
    while ((m_size > most || isAwaited()) && !m_ownShip.empty() && taken.size() < most)
        takeUnit(m_ownShip.begin()->second);
    takeAlarms(most);
    while (!m_units.empty() && taken.size() < most && !isAwaited())
        takeUnit(m_units.begin());
    return taken;
}

void SentenceBacklog::rememberTakenAlone(const std::string &message, std::uint64_t number)
{
    forgetTakenAlone(message);
    if (m_callsTakenAlone.size() >= kCapacity) {
        m_callsTakenAlone.erase(m_callsTakenAloneInOrder.begin()->second);
        m_callsTakenAloneInOrder.erase(m_callsTakenAloneInOrder.begin());
    }
    m_callsTakenAlone.emplace(message, number);
    m_callsTakenAloneInOrder.emplace(number, message);
}

bool SentenceBacklog::forgetTakenAlone(const std::string &message)
{
    const auto known = m_callsTakenAlone.find(message);
    if (known == m_callsTakenAlone.end())
        return false;
    m_callsTakenAloneInOrder.erase(known->second);
    m_callsTakenAlone.erase(known);
    return true;
}

void SentenceBacklog::forget(Units::iterator unit)
{
    if (unit->isSuperseded)
        m_superseded.erase(unit->number);
    m_unkinded.erase(unit->number);
    m_ownShip.erase(unit->number);
    m_alarmsByOrigin[unit->isAis].erase(unit->number);
    if (const auto newest = m_newestOfKind.find(unit->kind); newest != m_newestOfKind.end() && newest->second == unit)
        m_newestOfKind.erase(newest);
    if (!unit->isWhole()) {
        const auto open = m_openMessages.find(unit->parts.front().part->message);
        if (open != m_openMessages.end() && open->second == unit)
            m_openMessages.erase(open);
    }
}

} // namespace host
