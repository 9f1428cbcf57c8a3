#pragma once

#include "platform/sensors/SensorRecords.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace qorvanta::sensors {

/// One record of the sensor that now feeds its data type.
struct SensorDataEvent {
    SensorDatatype dataType = SensorDatatype::Unknown;
    std::shared_ptr<SensorData> data;
    std::string sensorName; ///< `SensorConfig::id`, or "MAN", "DR", "EP"
    bool fromMaster = false;
    bool isPrimary = true;
    std::int64_t receiveTimeMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::string port = {}; ///< the source it came in on; empty for one of no port
};

/// Another sensor feeds a data type from now on.
struct SwitchSensor {
    SensorType sensorType = SensorType::Unknown;
    SensorDatatype dataType = SensorDatatype::Unknown;
    std::string previousName;
    std::string currentName; ///< empty: no source
};

struct SensorConfig {
    SensorType type = SensorType::Unknown;
    std::string id;   ///< the sensor name of events and writes
    std::string name; ///< for display
    bool active = true;
    unsigned priority = 0;  ///< the lowest number is preferred
    float offsetX = 0;      ///< from the CCRP along the centre plane, metres forward
    float offsetY = 0;      ///< across it, metres to starboard
    bool hasOutput = false; ///< false for one that is only heard: nothing may be written to it
};

/// A sensor was removed.
struct SensorInfo {
    SensorType type = SensorType::Unknown;
    std::string id;
};

struct SensorTrouble {
    enum class Kind : int {
        Lost = 0,
        BadChecksum = 1,
        InvalidSentence = 2,
        UnreliableSentence = 3,
        StatusUnsafe = 4,
        StatusCaution = 5,
        IntegrityDoubtful = 6,
        IntegrityFailed = 7,
        Implausible = 8,
        InternalError = 9,
    };

    std::string sensorName;
    Kind kind = Kind::Lost;
    SensorDatatype dataType = SensorDatatype::Unknown;
    std::string detail; ///< such as the sentence concerned, "GGA"

    bool operator==(const SensorTrouble &) const = default;
};

/// Whether the master workstation supplies a data type.
struct SensorStatusEvent {
    SensorDatatype dataType = SensorDatatype::Unknown;
    bool available = false;
};

/// The outcome of an accepted write.
struct SensorWriteStatus {
    std::uint64_t messageId = 0;
    bool success = false;
    MEIProperties meiProperties;
};

struct BinaryFileData {
    std::string path; ///< the receiver moves or deletes the file
    MEIProperties meiProperties;
};

/// A file has arrived from another station.
struct SensorBinaryDataEvent {
    std::shared_ptr<BinaryFileData> data;
    std::string sensorName;
};

/// Two sensors of one data type disagree.
struct SensorDataDifferenceEvent {
    SensorDatatype dataType = SensorDatatype::Unknown;
    std::string firstSensor;
    std::string secondSensor;
    double difference = 0;
};

} // namespace qorvanta::sensors
