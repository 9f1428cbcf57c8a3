#pragma once

#include "host/sensors/Sentence.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// What the AIS decoder and the sentence backlog both read of a VDM or VDO sentence.
namespace host::ais {

/// The fields of a VDM or VDO sentence.
enum Field { PartCount = 1, Part, SequenceId, Channel, Payload, FillBits };

constexpr int kCharacterBits = 6;

/// The parts of one message share this key; another message of the same sequence id has another channel or count.
inline std::string messageKey(const Sentence &sentence)
{
    return std::string(sentence.talker()).append(sentence.formatter()) + sentence.letter(PartCount) +
           sentence.letter(SequenceId) + sentence.letter(Channel);
}

/// The payload as a string of bits; those beyond its end read as 0.
class Bits
{
public:
    bool load(std::string_view payload, int fillBits)
    {
        if (payload.size() > kMaxCharacters)
            return false;
        for (std::size_t i = 0; i < payload.size(); ++i) {
            const char c = payload[i];
            if (c < '0' || c > 'w' || (c > 'W' && c < '`'))
                return false;
            m_characters[i] = static_cast<std::uint8_t>(c <= 'W' ? c - '0' : c - '`' + 40);
        }
        m_size = int(payload.size()) * kCharacterBits - fillBits;
        return true;
    }

    int size() const { return m_size; }
    bool flag(int start) const { return number(start, 1); }

    int number(int start, int width) const
    {
        const int last = (start + width - 1) / kCharacterBits;
        std::uint64_t value = 0;
        for (int i = start / kCharacterBits; i <= last; ++i)
            value = value << kCharacterBits | m_characters[i];
        value >>= (last + 1) * kCharacterBits - (start + width);
        return static_cast<int>(value & ((1ULL << width) - 1));
    }

    int signedNumber(int start, int width) const { return number(start, width) - (flag(start) ? 1 << width : 0); }

    /// The field divided by `divisor`; empty from the value `unavailable` upwards.
    std::optional<double> measure(int start, int width, int unavailable, double divisor = 1) const
    {
        const int value = number(start, width);
        return value < unavailable ? std::optional(value / divisor) : std::nullopt;
    }

    /// Up to `length` characters, ending at the first '@'.
    std::string paddedText(int start, int length) const
    {
        std::string text;
        for (int at = start; int(text.size()) < length && at + kCharacterBits <= m_size; at += kCharacterBits) {
            const int code = number(at, kCharacterBits);
            if (code == 0)
                break;
            text += static_cast<char>(code < 32 ? '@' + code : code);
        }
        return text;
    }

    std::string text(int start, int length) const { return trimmedRight(paddedText(start, length)); }

    static std::string trimmedRight(std::string text)
    {
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }

private:
    static constexpr std::size_t kMaxCharacters = 180; // five slots

    std::array<std::uint8_t, kMaxCharacters> m_characters{};
    int m_size = 0;
};

} // namespace host::ais
