#pragma once

#include "platform/nmea/NmeaDataBase.h"

#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

// Text fields take plain UTF-8: `serialize` escapes them and cuts them to length. A field left unset is sent empty.
namespace seacommon::nmea::data {

/// AIS voyage data.
class NmeaVSD : public NmeaDataBase
{
public:
    std::string serialize() const override;

    std::optional<int> shipType;
    double draughtM = std::numeric_limits<double>::quiet_NaN();
    std::optional<int> personsOnBoard;
    std::string destination;
    std::string etaTime; ///< "hhmmss.ss", UTC
    int etaDay = 0;
    int etaMonth = 0;
    std::optional<int> navigationalStatus;
    int regionalFlags = 0;
};

/// AIS static data.
class NmeaSSD : public NmeaDataBase
{
public:
    std::string serialize() const override;

    std::string callSign;
    std::string shipName;
    std::optional<int> distanceA; ///< metres from the bow
    std::optional<int> distanceB; ///< from the stern
    std::optional<int> distanceC; ///< from the port beam
    std::optional<int> distanceD; ///< from the starboard beam
    char dteFlag = 0;
    std::string sourceIdentifier;
};

/// A general event, such as an operator's action for the watch alarm.
class NmeaEVE : public NmeaDataBase
{
public:
    std::string serialize() const override;
    void setTime(std::chrono::system_clock::time_point time);

    std::string tagCode;
    std::string description;

private:
    std::string m_time;
};

enum class AisChannel : int { Any = 0, A = 1, B = 2, Both = 3 };

/// What addressed and broadcast AIS texts share. A long text becomes several sentences; an empty one, none.
class NmeaAisText : public NmeaDataBase
{
public:
    std::uint8_t sequenceId; ///< given by the constructor
    AisChannel channel = AisChannel::Any;
    int messageId; ///< 6 or 12 when addressed, 8 or 14 when broadcast
    std::string text;

protected:
    NmeaAisText(int sequenceCount, int defaultMessageId);
    std::string composeParts(std::string_view formatter, const std::vector<std::string> &address,
                             bool wantsAcknowledgement) const;
};

class NmeaABM : public NmeaAisText
{
public:
    NmeaABM();
    std::string serialize() const override;

    std::uint32_t destinationMmsi = 0;
    bool acknowledgeRequired = false; ///< carried by message 6 only
};

class NmeaBBM : public NmeaAisText
{
public:
    NmeaBBM();
    std::string serialize() const override;
};

/// A report on a route transfer between two stations.
class NmeaRRT : public NmeaDataBase
{
public:
    enum class RouteStatus : char { None = 0, Monitored = 'M', Alternative = 'A' };
    enum class TransferStatus : char { None = 0, Received = 'A', Error = 'E' };
    enum class IntendedAppStatus : char {
        None = 0,
        Pending = 'P',
        Accepted = 'A',
        Rejected = 'V',
        NotCompatible = 'N'
    };

    std::string serialize() const override;

    RouteStatus routeStatus = RouteStatus::None;
    std::string routeName;
    std::string routeVersion;
    std::string waypoint;
    TransferStatus transferStatus = TransferStatus::None;
    IntendedAppStatus intendedAppStatus = IntendedAppStatus::None;
};

} // namespace seacommon::nmea::data
