#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace seacommon::nmea {

/// The exclusive-or of the characters between the start delimiter and the asterisk.
std::uint8_t checksum(std::string_view body);
/// Completes "$GPHDT,12.0,T" with the checksum, CR and LF.
std::string finishSentence(std::string text);
/// Writes reserved and unprintable bytes as "^HH" and keeps as many whole characters as fit into `maxLength`.
std::string escapeText(std::string_view text, std::size_t maxLength);
std::string unescapeText(std::string_view text);
/// Fixed notation in any locale; empty for a value that is not finite.
std::string formatNumber(double value, int decimals);
/// The four fields "ddmm.mmmmm,N,dddmm.mmmmm,E".
std::string formatPosition(double latitude, double longitude);

/// Base of the sentences that can be sent: set the fields, then call `serialize`.
class NmeaDataBase
{
public:
    virtual ~NmeaDataBase() = default;
    /// The finished text with checksum, CR and LF; empty when the fields cannot be expressed.
    virtual std::string serialize() const = 0;

    /// The start delimiter and the talker, such as "$EC".
    std::string prefix;

protected:
    std::string compose(std::string_view formatter, const std::vector<std::string> &fields) const;
};

} // namespace seacommon::nmea
