#pragma once

#include "platform/sensors/SensorEvents.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace host {

class Sentence;

/// The sentences that one source has read and the GUI thread has not yet taken, oldest first. However fast the
/// source sends, it holds a bounded number: once it is crowded, a sentence takes the place of the waiting one of the
/// same kind, so that the newest fix, heading and report of each target always get through; a port that can make its
/// sender wait stops reading while it is full; and past its capacity the oldest gives way. Not thread-safe.
class SentenceBacklog
{
public:
    /// From this many on, a sentence takes the place of the waiting one of its kind.
    static constexpr std::size_t kCrowded = 16;
    /// From this many on, a port that can make its sender wait stops reading.
    static constexpr std::size_t kFull = 64;
    /// From this many on, the oldest gives way.
    static constexpr std::size_t kCapacity = 512;

    /// One sentence: what it delivers, and what the raw-sentence log keeps of it.
    /// Where a sentence lies in a message of several.
    struct Part {
        std::string message; ///< the same for all parts of one message
        int number = 0;
        int count = 0;
    };

    struct Entry {
        std::string kind; ///< empty for one that no later sentence makes needless
        std::optional<Part> part;
        qorvanta::sensors::SensorConfig sensor;
        std::string formatter;
        std::shared_ptr<qorvanta::sensors::SensorData> mainRecord;
        bool isPrimary = false;
        std::vector<qorvanta::sensors::SensorDataEvent> events;
    };

    /// Who sent a sentence that had to give way, and what it was.
    struct Dropped {
        std::string sensorId;
        std::string formatter;
    };

    /// Adds the entry at the end; gives the sentence that had to give way for it, if one had.
    std::optional<Dropped> add(Entry entry);
    /// The oldest entries, at most `most` of them.
    std::vector<Entry> take(std::size_t most);

    std::size_t size() const { return m_entries.size(); }
    bool isFull() const { return m_entries.size() >= kFull; }
    /// How many had to give way since the last call.
    std::uint64_t takeDropCount() { return std::exchange(m_dropCount, 0); }
    /// Whether any had to give way since the last call.
    bool takeHasDropped() { return std::exchange(m_hasDropped, false); }

private:
    using Entries = std::list<Entry>;

    Dropped remove(Entries::iterator entry);
    /// Takes the entry out of the index of kinds, before it leaves.
    void forget(Entries::iterator entry);

    /// Whether a part before it had to give way, so that it is of no use.
    bool isBroken(const Entry &entry) const;

    Entries m_entries;
    /// The messages of several parts of which one had to give way, by the number that the parts of each share.
    std::set<std::string> m_brokenMessages;
    /// The newest waiting entry of each kind.
    std::map<std::string, Entries::iterator> m_newestOfKind;
    std::uint64_t m_dropCount = 0;
    bool m_hasDropped = false;
};

/// What a newer sentence makes needless: a measurement of the same sentence from the same source, or a one-part AIS
/// report of the same station and purpose. Messages that each tell something of their own have no kind.
std::string sentenceKind(const Sentence &sentence, qorvanta::sensors::SensorDatatype mainDataType);
/// Where an AIS sentence lies in a message of several parts; nothing for one that is whole by itself.
std::optional<SentenceBacklog::Part> sentencePart(const Sentence &sentence);

} // namespace host
