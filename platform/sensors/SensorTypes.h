#pragma once

#include <any>
#include <climits>
#include <cstdint>
#include <limits>
#include <map>
#include <string>

namespace qorvanta::sensors {

/// A value that the sentence left empty.
inline constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();
inline constexpr float kMissingFloat = std::numeric_limits<float>::quiet_NaN();
/// A letter or code that the sentence left empty.
inline constexpr int kNoCode = INT_MAX;
/// The direction of a record that nobody has filled in.
inline constexpr double kUnsetDirection = 361.0;
inline constexpr std::uint64_t kNoMmsi = UINT64_MAX;

/// Sensor names of the values that no instrument measured.
inline constexpr char kManualSource[] = "MAN";
inline constexpr char kDeadReckoningSource[] = "DR";
inline constexpr char kEstimatedPositionSource[] = "EP";

enum class SensorType : int {
    Position = 0,
    Heading = 1,
    Ais = 2,
    EchoSounder = 3,
    Arpa = 4,
    Bam = 5,
    SpeedLog = 6,
    Bnwas = 7,
    Vdr = 11,
    Route = 12,
    RadioStation = 13,
    Weather = 15,
    Unknown = kNoCode,
};

enum class SensorDatatype : int {
    LatLon = 0,
    DateTime = 1,
    Datum = 2,
    CogSog = 3,
    Hdop = 4,
    Deviation = 5,
    MagneticVariation = 6,
    Heading = 7,
    AisOwnShip = 8,
    AisTarget = 9,
    Depth = 10,
    WaterTemperature = 12,
    RadarParameters = 13,
    ArpaTtm = 14,
    ArpaTtd = 15,
    ArpaTlb = 16,
    ArpaTll = 17,
    BamHeartbeat = 18,
    BamAcknowledge = 19,
    SpeedThroughWater = 20,
    RateOfTurn = 21,
    RouteTransfer = 22,
    Distress = 23,
    DistressAdditional = 24,
    RadioTarget = 25,
    Bnwas = 26,
    AisTextMessage = 27,
    AisTextMessageAck = 28,
    Navtex = 29,
    Anemometer = 30,
    NavigationStatus = 31,
    Unknown = 33,
};

/// The NMEA mode letter; any other letter is carried as it came.
enum class GnssModeIndicator : int {
    Autonomous = 'A',
    Differential = 'D',
    Estimated = 'E',
    FloatRtk = 'F',
    Manual = 'M',
    NoFix = 'N',
    Precise = 'P',
    Rtk = 'R',
    Simulator = 'S',
    NotValid = 'V',
    Unknown = kNoCode,
};

/// Keys of the options of a write.
enum class WriteOption : int {
    IsFile = 0,         ///< bool: the data is the path of a file
    Destinations = 2,   ///< std::vector<std::string>: the receivers' SFIs
    BlockReference = 3, ///< std::string: "N" and the block id of the file that the sentence describes
    ContentType = 6,    ///< std::string: a MIME type
    HeaderLines = 7,    ///< std::vector<std::string>
};
using WriteOptions = std::map<WriteOption, std::any>;

/// What the transport between stations says about a file or sentence.
enum class MEIProperty : int {
    SourceSfi = 0,      ///< std::string
    BlockReference = 3, ///< std::string
    ContentType = 8,    ///< std::string
    BlockId = 10,       ///< std::uint32_t
};
using MEIProperties = std::map<MEIProperty, std::any>;

/// The property's value; T's default when it is absent or of another type.
template <typename T>
T getMEIProperty(const MEIProperties &properties, MEIProperty key)
{
    const auto found = properties.find(key);
    const T *value = found == properties.end() ? nullptr : std::any_cast<T>(&found->second);
    return value ? *value : T{};
}

} // namespace qorvanta::sensors
