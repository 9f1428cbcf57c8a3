#pragma once

#include <cstdint>

enum class LogRecordType : std::int32_t {
    Unknown = 0,
    Track = 1,
    Alarms = 2,
    Events = 3,
    Settings = 4,
    SettingsChanged = 5,
    Enc = 8,
    InstallationResults = 9,
    ManualObservations = 11,
    SensorSentences = 12,
};

/// What every logbook record starts with. Texts in the records are UTF-8.
struct LogRecordBase {
    explicit LogRecordBase(LogRecordType recordType = LogRecordType::Unknown) : type(recordType) {}
    LogRecordBase(const LogRecordBase &) = default;
    LogRecordBase &operator=(const LogRecordBase &) = default;
    virtual ~LogRecordBase() = default;

    /// Sets the time to now, with the workstation's time zone.
    void stampNow();

    std::int64_t time = 0;     ///< milliseconds since the epoch, UTC
    std::int32_t timeZone = 0; ///< minutes east of UTC, standard time
    std::uint64_t auxData = 0; ///< the store's id of the record
    LogRecordType type;
};
