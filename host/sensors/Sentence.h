#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace host {

/// One NMEA 0183 sentence, split into fields. It refers to the line it was parsed from and must not outlive it.
class Sentence
{
public:
    enum class Checksum { Absent, Good, Bad };

    /// Skips a time stamp or TAG block before the sentence; gives nothing for a line that holds no sentence.
    static std::optional<Sentence> parse(std::string_view line);

    /// From the start delimiter to the checksum.
    std::string_view text() const { return m_text; }
    std::string_view talker() const { return m_text.substr(1, 2); }
    std::string_view formatter() const { return m_text.substr(3, 3); }
    Checksum checksum() const { return m_checksum; }
    /// When it was recorded, if its line says so; since the epoch.
    std::optional<std::int64_t> timeStampMs() const;
    /// Who made it, as its TAG block says; empty without one.
    std::string_view tagSource() const;
    /// The group that it is one of, as its TAG block says ("1-2-8055": part, parts, group); empty without one.
    std::string_view tagGroup() const;

    // Fields count from 1, as in the standard. One that is empty, malformed or beyond the end gives "", 0, NaN or
    // nothing.
    int fieldCount() const { return m_fieldCount; }
    std::string_view field(int index) const;
    char letter(int index) const;
    double number(int index) const;
    std::optional<std::int64_t> integer(int index) const;
    /// "ddmm.mm" and the hemisphere in the next field, as signed degrees.
    double latitude(int index) const;
    double longitude(int index) const;
    /// "hhmmss.ss"
    std::optional<int> timeOfDayMs(int index) const;

private:
    static constexpr int kMaxFields = 40;

    bool split(std::string_view fields);
    /// The value of a field of its TAG block, by its code.
    std::string_view tagValue(char code) const;
    double coordinate(int index, char positive, char negative, double limit) const;

    std::string_view m_prefix;
    std::string_view m_text;
    std::array<std::string_view, kMaxFields> m_fields;
    int m_fieldCount = 0;
    Checksum m_checksum = Checksum::Absent;
};

/// The whole text as a decimal integer, or nothing.
std::optional<std::int64_t> parseInteger(std::string_view text);

/// Cuts a byte stream into lines however it is split into packets, and drops overlong lines whole.
class LineSplitter
{
public:
    static constexpr std::size_t kMaxLineLength = 1024;

    void append(std::string_view bytes, const std::function<void(std::string_view)> &onLine);

private:
    std::string m_line;
    bool m_isOverlong = false;
};

} // namespace host
