#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace host {

class Sentence;

/// What one AIS message says. A field is empty when its type has no such field or the station marks it
/// "not available"; codes are those of ITU-R M.1371.
struct AisMessage {
    struct Position {
        double latitude = 0;
        double longitude = 0;
    };
    struct Dimensions {
        int toBowM = 0;
        int toSternM = 0;
        int toPortM = 0;
        int toStarboardM = 0;
    };
    /// Month 0, day 0, hour 24 and minute 60 mean "not available".
    struct Time {
        int year = 0;
        int month = 0;
        int day = 0;
        int hour = 24;
        int minute = 60;
        int second = 60;
    };

    int type = 0;
    std::uint32_t mmsi = 0;
    bool isOwnShip = false; ///< it came as VDO

    /// The message reports position and motion, so what it leaves empty of them is unknown from now on.
    bool isPositionReport = false;
    std::optional<Position> position;
    std::optional<double> sogKn;
    std::optional<double> cog;
    std::optional<double> heading;
    std::optional<double> rateOfTurn; ///< degrees a minute; empty without a turn indicator
    std::optional<int> navigationalStatus;
    std::optional<bool> isAccurate;
    std::optional<bool> raim;
    std::optional<int> altitudeM;
    std::optional<bool> isAltitudeBarometric;
    std::optional<Time> utc; ///< of a base station

    std::optional<std::string> name;
    std::optional<std::string> callSign;
    std::optional<std::string> destination;
    std::optional<std::uint32_t> imo;
    std::optional<int> shipType;
    std::optional<int> fixingDevice; ///< 0 undefined, 1 GPS, ... 15 internal GNSS
    std::optional<Dimensions> dimensions;
    std::optional<double> draughtM;
    std::optional<Time> eta;

    std::optional<int> aidType;
    std::optional<int> aidStatus; ///< eight bits, the page number in the top three
    std::optional<bool> isVirtualAid;
    std::optional<bool> isOffPosition;

    std::optional<std::string> safetyText;
};

/// Decodes VDM and VDO sentences of the message types 1 to 5, 9, 11, 12, 14, 18, 19, 21, 24 and 27. It holds the parts
/// of unfinished messages, so one thread at a time may use it.
class AisDecoder
{
public:
    /// The message that this line completes, if any.
    std::optional<AisMessage> decode(std::string_view line);

private:
    struct Unfinished {
        std::int64_t nextPart = 0;
        std::uint64_t lastSeen = 0;
        std::string payload;
    };

    std::optional<std::string> assemble(const Sentence &sentence, std::int64_t part, std::int64_t partCount);

    std::map<std::string, Unfinished> m_unfinished;
    std::uint64_t m_sentenceCount = 0;
};

} // namespace host
