/*
 * Collects bits in call order and renders them six at a time as printable characters.
 */
#include "platform/nmea/AisBitWriter.h"

namespace seacommon::nmea {

namespace {
constexpr int kCharacterBits = 6;
}

AisBitWriter &AisBitWriter::number(std::int64_t value, int width)
{
    for (int bit = width - 1; bit >= 0; --bit)
        m_bits.push_back((value >> bit) & 1);
    return *this;
}

AisBitWriter &AisBitWriter::text(std::string_view text, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i) {
        char c = i < text.size() ? text[i] : '@';
        if (c >= 'a' && c <= 'z')
            c += 'A' - 'a';
        // Only the low six bits are kept: 'A' (65) packs as 1, '@' as 0.
        number(c >= ' ' && c <= '_' ? c : '?', kCharacterBits);
    }
    return *this;
}

std::string AisBitWriter::payload() const
{
    std::string armoured;
    for (std::size_t start = 0; start < m_bits.size(); start += kCharacterBits) {
        int value = 0;
        // Bits missing from the last group read as zero.
        for (std::size_t bit = start; bit < start + kCharacterBits; ++bit)
            value = value << 1 | (bit < m_bits.size() && m_bits[bit]);
        // 0 to 39 give '0' to 'W', 40 to 63 give '`' to 'w'; the skipped codes include '\' and
        // '^'.
        armoured += static_cast<char>(value < 40 ? '0' + value : '`' + value - 40);
    }
    return armoured;
}

int AisBitWriter::fillBits() const
{
    // 64 bits need 2 fill bits, 66 need none.
    return static_cast<int>((kCharacterBits - m_bits.size() % kCharacterBits) % kCharacterBits);
}

} // namespace seacommon::nmea
