#pragma once

#include "platform/sensors/SensorEvents.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace host {

class Sentence;

/// The sentences that one source has read and the GUI thread has not yet taken, oldest first. At any rate that the
/// window can take, every sentence is kept, also after the window was busy for a while; the own ship's measurements
/// pass the rest whenever more wait than the window takes at once. Only when the oldest has waited long and more wait
/// than the window takes in that time is the source too fast for it: then a sentence takes the place of the waiting one
/// of its kind, so that the newest fix, heading and report of each station always get through soon. A recording is
/// held back instead and loses nothing. Past its capacity something gives way: first what a newer sentence makes
/// needless, then what tells something of its own, and then the only waiting report of each kind. A sentence that
/// raises an alarm by itself passes all the rest and gives way to none of them: only a newer one of its kind, or, once
/// nothing but alarms and the own ship's newest readings is left, the oldest alarm of the more numerous of the beacons'
/// reports and the radio's distress calls, goes; the two share the alarms' turn of each take. The own ship's readings
/// keep half of each take even so, as a flood of alarms may be forged. An expansion without its call raises no alarm,
/// unless its call went before it alone. A message of several parts, and a distress call with its expansion, is taken
/// and gives way whole. Not thread-safe.
class SentenceBacklog
{
public:
    /// The oldest has waited this long when the source sends faster than the window takes.
    static constexpr std::int64_t kBehindMs = 500;
    /// What the GUI thread takes at once; it takes again soon after what it has taken is shown.
    static constexpr std::size_t kTakenAtOnce = 64;
    /// More than this many wait only when the source sends faster than the window takes: it takes them within a
    /// fraction of `kBehindMs`.
    static constexpr std::size_t kMostWaiting = 1024;
    /// From this many on, a recording is read no further.
    static constexpr std::size_t kFull = 256;
    /// Past this many sentences, some give way.
    static constexpr std::size_t kCapacity = 4096;

    /// Where a sentence lies in a message of several.
    struct Part {
        std::string message; ///< the same for all parts of one message
        int number = 0;
        int count = 0;
    };

    /// One sentence as its port read it, with only what the backlog must know of it: it is decoded once it is taken,
    /// so that a flood costs its port little more than splitting each line.
    struct Entry {
        std::string kind;       ///< empty for one that no later sentence makes needless; the first part's for a message
        bool isOwnShip = false; ///< a measurement of the own ship's sensors, which passes the rest in a flood
        bool isAlarm = false;   ///< raises an alarm by itself: it passes the rest and never gives way to them
        bool isAis = false;     ///< an AIS sentence: its alarms, a beacon's, wait apart from the radio's distress calls
        std::optional<Part> part;
        std::string line;
        qorvanta::sensors::MEIProperties properties;
    };

    /// A recording never loses a sentence: its port waits while the backlog is full.
    explicit SentenceBacklog(bool isRecording = false) : m_isRecording(isRecording) {}

    /// Adds the entry at the end, or in the place of the waiting one of its kind while the source is too fast.
    void add(Entry entry, std::int64_t nowMs);
    /// The oldest whole messages, until at least `most` entries or all that are whole: those that raise an alarm first,
    /// up to half of `most` while own ship's measurements wait, then, while more than `most` wait or a message waits
    /// for its rest, the own ship's measurements.
    std::vector<Entry> take(std::size_t most, std::int64_t nowMs);

    std::size_t size() const { return m_size; }
    /// Only a recording is ever full.
    bool isFull() const { return m_isRecording && m_size >= kFull; }
    /// Whether the source sends faster than the window takes.
    bool isBehind(std::int64_t nowMs) const;
    /// How many had to give way since the last call.
    std::uint64_t takeDropCount() { return std::exchange(m_dropCount, 0); }
    /// Whether any had to give way since the last call.
    bool takeHasDropped() { return std::exchange(m_hasDropped, false); }
    /// Whether any that no newer sentence replaced had to give way since the last call.
    bool takeHasLost() { return std::exchange(m_hasLost, false); }
    /// The system dropped so many datagrams before its port could read them; each may have held many sentences.
    void noteUnread(std::uint64_t count);
    /// How many datagrams the system dropped since the last call; the sentences that gave way do not count them.
    std::uint64_t takeUnreadCount() { return std::exchange(m_unreadCount, 0); }
    /// Whether the system dropped any since the last call.
    bool takeHasUnread() { return std::exchange(m_hasUnread, false); }

private:
    /// A sentence, or the parts of one message that have come so far.
    struct Unit {
        std::vector<Entry> parts;
        std::string kind;
        bool isOwnShip = false;
        bool isAlarm = false;
        bool isAis = false;
        int count = 1;            ///< parts of the whole message
        std::uint64_t number = 0; ///< in the order of arrival
        std::int64_t arrivedMs = 0;
        bool isSuperseded = false;
        bool isWhole() const { return int(parts.size()) >= count; }
    };
    using Units = std::list<Unit>;

    Units::iterator append(Entry entry, std::int64_t nowMs);
    /// Indexes a unit that has become whole by its kind, or lets it take the place of the waiting one of its kind.
    void settle(Units::iterator unit, std::int64_t nowMs);
    void giveWay();
    /// Drops every unit that a newer one of its kind makes needless.
    void dropSuperseded();
    void drop(Units::iterator unit);
    /// Where the unit lies: the alarms wait apart from the rest.
    Units &unitsOf(Units::iterator unit) { return unit->isAlarm ? m_alarms : m_units; }
    std::int64_t oldestArrivalMs() const;
    /// Whether nothing but the own ship's newest readings waits beside the alarms, as few as a take: in a flood of
    /// alarms these go no sooner than the oldest alarm, or the position would never come through.
    bool isOnlyOwnShipLeft() const { return m_units.size() == m_ownShip.size() && m_ownShip.size() <= kTakenAtOnce; }
    void rememberTakenAlone(const std::string &message, std::uint64_t number);
    /// Whether the call of that message was taken alone; it is forgotten.
    bool forgetTakenAlone(const std::string &message);
    /// Takes the unit out of the indexes, before it leaves.
    void forget(Units::iterator unit);

    const bool m_isRecording;
    Units m_units;
    /// Those that raise an alarm by themselves, in their order.
    Units m_alarms;
    /// The alarms by their number, the beacons' reports apart from the radio's calls: a flood of forged ones of the one
    /// must not take the other's turn.
    std::map<std::uint64_t, Units::iterator> m_alarmsByOrigin[2];
    std::size_t m_size = 0; ///< entries, not units
    /// The newest whole unit of each kind.
    std::unordered_map<std::string, Units::iterator> m_newestOfKind;
    /// The messages whose later parts are awaited, by the key that their parts share.
    std::map<std::string, Units::iterator> m_openMessages;
    /// The messages that gave way before their last part came, with the number of that part: the rest goes too.
    std::map<std::string, int> m_droppedMessages;
    /// The distress calls that were taken before their expansion came, which it may still complete, with their number:
    /// past the capacity the one taken first is forgotten, whatever its station.
    std::map<std::string, std::uint64_t> m_callsTakenAlone;
    std::map<std::uint64_t, std::string> m_callsTakenAloneInOrder;
    /// Those that tell something of their own and raise no alarm, by their number.
    std::map<std::uint64_t, Units::iterator> m_unkinded;
    /// The own ship's measurements, by their number.
    std::map<std::uint64_t, Units::iterator> m_ownShip;
    /// Those that a newer one of their kind makes needless, by their number: the oldest gives way first.
    std::map<std::uint64_t, Units::iterator> m_superseded;
    std::uint64_t m_lastNumber = 0;
    std::uint64_t m_dropCount = 0;
    std::uint64_t m_unreadCount = 0;
    bool m_hasDropped = false;
    bool m_hasLost = false;
    bool m_hasUnread = false;
};

/// What a newer sentence makes needless: a measurement of the same sentence from the same source, or an AIS report of
/// the same station, purpose and source, whether of one part or several (the first part names the station). Messages
/// that each tell something of their own have no kind.
std::string sentenceKind(const Sentence &sentence, qorvanta::sensors::SensorDatatype mainDataType);
/// Whether the data type is a measurement of the own ship's sensors, made again and again.
bool isOwnShipMeasurement(qorvanta::sensors::SensorDatatype dataType);
/// Whether the sentence raises an alarm by itself: a distress call and any expansion of a call, and each message of an
/// AIS-SART, a man-overboard device or an EPIRB.
bool raisesAlarm(const Sentence &sentence, qorvanta::sensors::SensorDatatype mainDataType);
/// Where a sentence lies in a message of several parts: an AIS message of several sentences, or a DSC call that an
/// expansion follows, with its expansion. Nothing for one that is whole by itself.
std::optional<SentenceBacklog::Part> sentencePart(const Sentence &sentence);

} // namespace host
