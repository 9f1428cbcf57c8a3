#pragma once

#include "platform/sensors/SensorTypes.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qorvanta::sensors {

/// Base of what a sensor reports. A record is not changed once it has been posted.
class SensorData
{
public:
    virtual ~SensorData();
    virtual SensorType type() const = 0;
    virtual SensorDatatype dataType() const = 0;
    virtual bool isValid() const { return true; }
    /// One line of JSON, or the reason why the record has none. By default it holds the sentence alone.
    virtual std::string serialize() const;

    bool hasChecksum = false;
    bool isChecksumValid = false;
    std::string sentence;
    int integrityLetter = kNoCode; ///< 'D' doubtful, 'F' failed
    int plausibilityLetter = kNoCode;
    int modeLetter = kNoCode; ///< 'E' estimated, 'M' manual
    MEIProperties meiProperties;
};

/// Gives a record class its fixed sensor type and data type.
template <SensorType Type, SensorDatatype Datatype>
class SensorRecord : public SensorData
{
public:
    SensorType type() const override { return Type; }
    SensorDatatype dataType() const override { return Datatype; }
};

/// False for the modes 'V' (not valid) and 'N' (no fix).
constexpr bool isUsableMode(GnssModeIndicator mode)
{
    return mode != GnssModeIndicator::NotValid && mode != GnssModeIndicator::NoFix;
}

class GnssLatLon : public SensorRecord<SensorType::Position, SensorDatatype::LatLon>
{
public:
    bool isValid() const override;

    double latitude = kMissing;
    double longitude = kMissing;
    float offsetX = 0;   ///< of the antenna from the CCRP, metres forward
    float offsetY = 0;   ///< metres to starboard
    double deltaLat = 0; ///< the operator's correction, already contained in the position
    double deltaLon = 0;
    GnssModeIndicator modeIndicator = GnssModeIndicator::Unknown;
    bool hasModeIndicator = false;
    int navigationalStatus = kNoCode; ///< 'S' safe, 'C' caution, 'U' unsafe, 'V' not provided
    std::optional<int> timeOfDayMs;   ///< UTC, by the receiver's clock, when its sentence says
};

class GnssDatetime : public SensorRecord<SensorType::Position, SensorDatatype::DateTime>
{
public:
    bool isValid() const override { return utcMs > 0; }

    std::int64_t utcMs = 0; ///< since the epoch
    bool isLive = false;    ///< false for replayed and simulated time, which must never set a clock
};

class GnssDatumData : public SensorRecord<SensorType::Position, SensorDatatype::Datum>
{
public:
    enum Datum : int { Wgs84 = 0, Wgs72 = 1, Sgs85 = 2, Pz90 = 3, UserDefined = 4, Sk42 = 5, OtherDatum = 6 };

    std::string serialize() const override;

    int localDatum = kNoCode;
    std::int8_t subdivision = 0;
    double latitudeOffset = 0;  ///< minutes north
    double longitudeOffset = 0; ///< minutes east
    float altitudeOffset = 0;
    int referenceDatum = kNoCode;
};

class GnssCogSog : public SensorRecord<SensorType::Position, SensorDatatype::CogSog>
{
public:
    bool isValid() const override { return valid; }

    float cog = kMissingFloat;
    float sog = kMissingFloat; ///< knots
    bool valid = false;
    GnssModeIndicator modeIndicator = GnssModeIndicator::Unknown;
    bool hasModeIndicator = false;
};

class GnssHdop : public SensorRecord<SensorType::Position, SensorDatatype::Hdop>
{
public:
    bool isValid() const override;

    float hdop = kMissingFloat;
};

class GnssDeviation : public SensorRecord<SensorType::Position, SensorDatatype::Deviation>
{
public:
    bool isValid() const override;

    float rms = kMissingFloat; ///< metres
};

class CompassHeading : public SensorRecord<SensorType::Heading, SensorDatatype::Heading>
{
public:
    bool isValid() const override { return modeIndicator != GnssModeIndicator::NotValid; }
    std::string serialize() const override;

    double heading = kUnsetDirection;
    bool isMagnetic = false;
    double deltaHeading = 0; ///< the operator's correction, already contained in the heading
    GnssModeIndicator modeIndicator{};
};

class RateOfTurn : public SensorRecord<SensorType::Heading, SensorDatatype::RateOfTurn>
{
public:
    bool isValid() const override;

    double rateOfTurn = kMissing; ///< degrees a minute, positive to starboard
};

class SpeedTroughWater : public SensorRecord<SensorType::SpeedLog, SensorDatatype::SpeedThroughWater>
{
public:
    bool isValid() const override { return valid; }
    std::string serialize() const override;

    double speed = 0; ///< knots
    double course = kUnsetDirection;
    bool valid = false;
    double deltaSpeed = 0; ///< the operator's correction, already contained in the speed
};

class EchoDepth : public SensorRecord<SensorType::EchoSounder, SensorDatatype::Depth>
{
public:
    enum class Kind : int { None = 0, Dpt = 1, Dbt = 2 };

    bool isValid() const override;

    Kind kind = Kind::None;
    // DBT
    double metres = kMissing;
    double feet = kMissing;
    double fathoms = kMissing;
    // DPT, in metres
    double depth = kMissing;
    double offset = kMissing;
    double range = kMissing;
};

class EchoWaterTemperature : public SensorRecord<SensorType::EchoSounder, SensorDatatype::WaterTemperature>
{
public:
    bool isValid() const override;

    double temperature = kMissing; ///< degrees Celsius
};

class AnemometerData : public SensorRecord<SensorType::Weather, SensorDatatype::Anemometer>
{
public:
    enum class WindType : int { True = 0, Magnetic = 1, Relative = 2, Theoretical = 3, None = 4 };
    enum class SpeedUnit : int { MetresPerSecond = 0, KilometresPerHour = 1, Knots = 2 };

    bool isValid() const override { return valid; }

    float windAngle = kMissingFloat; ///< from the bow (relative, theoretical) or from north
    float windSpeed = kMissingFloat;
    WindType windType = WindType::None;
    SpeedUnit speedUnit = SpeedUnit::Knots;
    bool valid = false;
};

// Carried as raw text in `sentence`; the chart engine decodes them.
class AisOwnShipSentence : public SensorRecord<SensorType::Ais, SensorDatatype::AisOwnShip>
{
};
class AisTargetSentence : public SensorRecord<SensorType::Ais, SensorDatatype::AisTarget>
{
};
class ARPASentenceTTM : public SensorRecord<SensorType::Arpa, SensorDatatype::ArpaTtm>
{
};
class ARPASentenceTTD : public SensorRecord<SensorType::Arpa, SensorDatatype::ArpaTtd>
{
};
class ARPASentenceTLB : public SensorRecord<SensorType::Arpa, SensorDatatype::ArpaTlb>
{
};
class ARPASentenceTLL : public SensorRecord<SensorType::Arpa, SensorDatatype::ArpaTll>
{
};

/// A letter that the sentence left empty is 0.
class RouteSentenceRRT : public SensorRecord<SensorType::Route, SensorDatatype::RouteTransfer>
{
public:
    char routeStatus = 0; ///< 'M' monitored, 'A' alternative
    std::string routeName;
    std::string routeVersion;
    std::string waypoint;
    char transferStatus = 0;    ///< 'A' received, 'E' error
    char intendedAppStatus = 0; ///< 'P' pending, 'A' accepted, 'V' rejected, 'N' not compatible
};

/// A DSC call.
class DistressInfo : public SensorRecord<SensorType::RadioStation, SensorDatatype::Distress>
{
public:
    std::string formatSpecifier; ///< "12" marks a distress call
    bool hasExpansion = false;
    std::uint64_t mmsi = kNoMmsi;
    std::int32_t nature = -1;
    std::int32_t quadrant = 0; ///< 0 NE, 1 NW, 2 SE, 3 SW
    std::int32_t latitudeDegrees = 0;
    std::int32_t longitudeDegrees = 0;
    std::int32_t latitudeMinutes = 0;
    std::int32_t longitudeMinutes = 0;
};

/// The expansion of a DSC call.
class DistressAdditionalInfo : public SensorRecord<SensorType::RadioStation, SensorDatatype::DistressAdditional>
{
public:
    std::uint64_t mmsi = kNoMmsi;
    std::int32_t latitudeFraction = 0; ///< ten-thousandths of a minute
    std::int32_t longitudeFraction = 0;
};

class UswRadioTargetInfo : public SensorRecord<SensorType::RadioStation, SensorDatatype::RadioTarget>
{
public:
    std::uint64_t mmsi = kNoMmsi;
    double latitude = kMissing;
    double longitude = kMissing;
    double cog = kMissing;
    double sog = kMissing; ///< knots
};

class AisTextMessage : public SensorRecord<SensorType::Ais, SensorDatatype::AisTextMessage>
{
public:
    std::uint64_t sourceMmsi = kNoMmsi;
    std::string text;
};

class AisTextMessageAck : public SensorRecord<SensorType::Ais, SensorDatatype::AisTextMessageAck>
{
public:
    std::uint64_t destinationMmsi = kNoMmsi;
    int sequenceId = 0;
};

} // namespace qorvanta::sensors
