#pragma once

#include "platform/logbook/LogRecordBase.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

/// The logbook keeps speeds in metres per second, and converts with this rounded factor.
inline constexpr double kLogbookKnotsPerMps = 1.944;

/// The mode letter of a position whose kind is not known.
inline constexpr std::int32_t kNoModeIndicator = '0';

/// One position of the own ship. The store records these itself.
struct LogRecordTrack : LogRecordBase {
    LogRecordTrack() : LogRecordBase(LogRecordType::Track) {}

    bool hasPosition() const { return lat && lon; }

    std::optional<double> lat;
    std::optional<double> lon;
    std::optional<std::int32_t> modeIndicator; ///< NMEA GNSS mode letter
    std::optional<double> hdop;
    std::optional<double> cog;            ///< degrees
    std::optional<double> sog;            ///< metres per second
    std::optional<double> stw;            ///< metres per second
    std::optional<double> hdt;            ///< degrees
    std::optional<std::int32_t> rotation; ///< propeller revolutions per minute
    std::optional<std::int32_t> wingRot;  ///< propeller pitch
    std::optional<double> circulation;    ///< rate of turn, degrees per minute
    std::optional<double> depth;          ///< metres below the transducer
    std::optional<double> rms;            ///< metres
};

/// An event mark or a point of interest.
struct LogRecordOperationalMark : LogRecordBase {
    /// In lat, lon or hdop: there is no value.
    static constexpr double kNotAvailable = 99999;

    LogRecordOperationalMark() : LogRecordBase(LogRecordType::Events) {}

    bool hasPosition() const { return lat != kNotAvailable && lon != kNotAvailable; }

    double lat = 0;
    double lon = 0;
    std::int32_t modeIndicator = kNoModeIndicator;
    double hdop = 0;
    double cog = 0; ///< degrees; NaN when unknown
    double sog = 0; ///< metres per second; NaN when unknown
    std::optional<double> hdt;
    std::optional<std::int32_t> rotation;
    std::optional<std::int32_t> wingRot;
    std::optional<std::int32_t> circulation;
    std::optional<double> depth; ///< metres below the transducer
    std::uint32_t number = 0;    ///< given by the store and never reused
    std::optional<std::string> name;
    std::optional<std::string> description;
    std::optional<std::string> screenshotPath;
};

/// One change of an alert's state. The store records these itself.
struct LogRecordAlarm : LogRecordBase {
    /// In lat and lon: the ship had no position.
    static constexpr double kNotAvailable = -999;

    LogRecordAlarm() : LogRecordBase(LogRecordType::Alarms) {}

    bool hasPosition() const { return lat != kNotAvailable && lon != kNotAvailable; }

    double lat = kNotAvailable;
    double lon = kNotAvailable;
    std::uint16_t alertId = 0;
    char category = 'B';
    char priority = 'C'; ///< E emergency, A alarm, W warning, C caution
    char state = 'N';    ///< V unacknowledged, S silenced, A acknowledged, O transferred, U rectified, N normal
    std::string description;
};

/// The own ship has entered another chart cell.
struct LogRecordEnc : LogRecordBase {
    LogRecordEnc() : LogRecordBase(LogRecordType::Enc) {}

    double lat = 0;
    double lon = 0;
    std::string cellName;
    std::uint32_t issueDate = 0; ///< seconds since the epoch
    std::uint16_t updateNumber = 0;
    std::uint32_t updateDate = 0; ///< seconds since the epoch; 0 for a cell without updates
    std::uint32_t editionNumber = 0;
};

/// The outcome of installing or deleting chart data.
struct LogRecordEncInstall : LogRecordBase {
    LogRecordEncInstall() : LogRecordBase(LogRecordType::InstallationResults) {}

    std::int32_t action = 0; ///< an InstallActions value
    std::string text;        ///< JSON: {"results":[line, ...]}
};

/// A bearing, a distance or both, taken to a charted point.
struct PositionLine {
    std::string sensorName;
    std::int64_t time = 0; ///< milliseconds since the epoch
    char kind = '0';       ///< A bearing and distance, B bearing, D distance, 0 none
    double bearing = 0;    ///< degrees
    double distance = 0;   ///< nautical miles
    std::string enc;       ///< the point's cell, as "key:value;key:value"
    std::string referenceName;
    double referenceLat = 0;
    double referenceLon = 0;
};

/// A position fix from lines of position.
struct LogRecordManualObservation : LogRecordBase {
    /// In observedLat and observedLon: the lines gave no position.
    static constexpr double kNotAvailable = std::numeric_limits<double>::min();

    LogRecordManualObservation() : LogRecordBase(LogRecordType::ManualObservations) {}

    double lat = 0;
    double lon = 0;
    std::optional<std::int32_t> modeIndicator;
    std::optional<double> hdop;
    std::optional<double> cog;
    std::optional<double> sog; ///< knots
    std::optional<double> hdg;
    std::optional<double> stw; ///< knots
    std::string enc;           ///< the cell in use
    std::vector<PositionLine> positionLines;
    double observedLat = kNotAvailable;
    double observedLon = kNotAvailable;
    double discrepancyDistance = 0;
    double discrepancyDirection = 0;
    bool accepted = false;
};

/// One sentence as a sensor sent it. The store records these itself.
struct LogRecordRawSensorData : LogRecordBase {
    LogRecordRawSensorData() : LogRecordBase(LogRecordType::SensorSentences) {}

    std::string sensorId;
    std::string sensorName;
    std::uint64_t sensorPriority = 0;
    bool primary = false;
    std::int32_t datatype = 0; ///< a SensorDatatype value
    std::string content;
};
