#pragma once

#include "platform/sensors/SensorRecords.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {

class Sentence;

using SensorRecords = std::vector<std::shared_ptr<qorvanta::sensors::SensorData>>;

/// Turns sentences into sensor records. Some depend on earlier ones, so one thread at a time may use it.
class SentenceDecoder
{
public:
    /// What the sentences of one source need to know of those before them.
    struct Memory {
        double trueHeading = qorvanta::sensors::kMissing; ///< from HDT or THS
        std::int64_t trueHeadingTimeMs = 0;
        bool hasSentDpt = false;
        std::optional<std::int64_t> firstDbtTimeMs;
        std::optional<qorvanta::sensors::UswRadioTargetInfo> reportAwaitingExpansion;
    };

    /// What the main record of a sentence is, told by its formatter alone.
    struct MainRecord {
        qorvanta::sensors::SensorType type;
        qorvanta::sensors::SensorDatatype dataType;
        /// Its variation turns the magnetic headings and winds of every source into true ones, so it is decoded
        /// even where no sensor takes it.
        bool givesVariation = false;
    };

    /// The main record that the sentence gives, if any: a sentence can be sorted by it, and its sensor found, long
    /// before it is decoded. Nothing for one that is unknown or too short.
    static std::optional<MainRecord> mainRecord(const Sentence &sentence);
    /// The records of the sentence, its main one first; none for a sentence that is unknown or too short. What came
    /// before is remembered by `source`: a port, or one receiver on it.
    SensorRecords decode(const Sentence &sentence, const std::string &source, std::int64_t nowMs);

private:
    std::map<std::string, Memory> m_memories;
    /// Shared, since a receiver on one port often knows the variation that the compass on another lacks.
    double m_variation = qorvanta::sensors::kMissing;
};

} // namespace host
