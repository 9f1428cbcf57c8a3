#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace seacommon::nmea {

/// Packs fields into the six-bit payload of an encapsulation sentence.
class AisBitWriter
{
public:
    /// Appends the low `width` bits of the value.
    AisBitWriter &number(std::int64_t value, int width);
    /// Appends `length` six-bit characters, cutting the text or padding it with '@'.
    AisBitWriter &text(std::string_view text, std::size_t length);

    std::string payload() const;
    int fillBits() const;

private:
    std::vector<bool> m_bits;
};

} // namespace seacommon::nmea
