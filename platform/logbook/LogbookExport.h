#pragma once

#include "platform/logbook/LogRecordBase.h"

#include <string>

/// Names the vessel and the workstation at the top of an export.
struct ExportHeader {
    std::string shipName;
    std::uint32_t imo = 0;
    std::uint32_t mmsi = 0;
    std::string callSign;
    std::string applicationName;
    std::string serialNumber;
    std::string applicationVersion;
};

/// One table to export, with inclusive bounds in milliseconds since the epoch.
struct ExportCriteria {
    LogRecordType type = LogRecordType::Unknown;
    std::uint64_t from = 0;
    std::uint64_t to = 0;
};

enum class ExportFormat : std::int32_t { Text = 0, Database = 1 };

enum class ExportError : std::int32_t {
    Success = 0,
    Directory = 1,
    Permission = 2,
    Space = 3,
    Query = 4,
    FileSystem = 5,
    Running = 99,
    InvalidCriteria = 100,
};
