#pragma once

#include "platform/logbook/LogRecordBase.h"

#include <optional>
#include <string>
#include <vector>

/// A snapshot of the settings that bear on safe navigation. Lengths are metres unless the name says otherwise.
struct LogRecordSettings : LogRecordBase {
    static constexpr char kManualInput = 'm';
    static constexpr char kAutomaticInput = 'a';

    explicit LogRecordSettings(LogRecordType recordType = LogRecordType::Settings) : LogRecordBase(recordType) {}

    std::optional<double> currentDraught;
    std::optional<double> designedDraught;
    std::optional<double> underKeelAllowance;
    std::optional<double> waterLevel;
    std::optional<double> safetyContour;
    std::optional<double> safetyDepth;
    std::optional<double> minimumHazardDistance;
    std::optional<double> hazardDetectionKm;
    std::optional<std::int32_t> hazardDetectionSeconds;
    std::optional<double> targetActivationKm;
    std::optional<std::vector<std::string>> excludedGroups; ///< display groups taken out of the Standard category
    std::optional<std::vector<std::string>> addedGroups;    ///< and those added to it
    std::optional<std::int32_t> scale;
    std::optional<std::uint16_t> orientation;
    std::optional<bool> trueMotion;
    std::optional<std::string> activeRoute;
    std::optional<std::int16_t> palette;
    std::optional<bool> sound;
    std::optional<bool> radarImage;
    std::optional<bool> ais;
    std::optional<bool> conditionalTime; ///< the chart is shown for a chosen date, not today
    std::optional<std::int16_t> seaMode; ///< 0 river
    std::optional<bool> scamin;
    std::optional<double> ccrpToBow;
    std::optional<double> ccrpToStern;
    std::optional<double> ccrpToPort;
    std::optional<double> ccrpToStarboard;
    std::optional<double> gps1Along;
    std::optional<double> gps1Across;
    std::optional<double> gps2Along;
    std::optional<double> gps2Across;
    std::optional<double> radar1Along;
    std::optional<double> radar1Across;
    std::optional<double> radar2Along;
    std::optional<double> radar2Across;
    std::optional<double> transducerAlong;
    std::optional<double> transducerAcross;
    std::optional<double> transducerOffset;
    std::optional<double> heightAboveWaterline;
    std::optional<char> rmsInputMode;
    std::optional<char> catzocInputMode;
    std::optional<double> catzoc;
};

/// Written after start-up and every midnight.
struct LogRecordSettingsActual : LogRecordSettings {
    LogRecordSettingsActual() : LogRecordSettings(LogRecordType::Settings) {}
};

/// Written after a change.
struct LogRecordSettingsChanged : LogRecordSettings {
    LogRecordSettingsChanged() : LogRecordSettings(LogRecordType::SettingsChanged) {}
};

/// Either kind, as a select delivers it; the type tells which.
struct LogRecordSettingsAll : LogRecordSettings {
};
