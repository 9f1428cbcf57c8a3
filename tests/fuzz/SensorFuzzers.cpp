/*
 * Takes raw bytes along the whole way of sensor data: split into lines, parsed, given a right
 * checksum, decoded and serialized. Both decoders see each accepted line and are made anew for
 * each input, so that they carry state from line to line but not between inputs.
 */
#include "fuzz/Fuzzer.h"

#include "host/sensors/AisDecoder.h"
#include "host/sensors/Sentence.h"
#include "host/sensors/SentenceDecoder.h"

namespace {

QByteArrayList nmeaSeeds()
{
    constexpr int kSeedBytes = 1500;
    QByteArrayList seeds = {"$GPRMC,120000,A,4834.9,N,01626.0,W,6.5,87.6,261226,1.0,W,A\r\n$SDDPT,3.2,0.5\r\n"};
    for (const QByteArray &recording : fuzz::realSamples("nmea", {"*.log", "*.nmea", "*.ais", "*.aivdm"})) {
        // Samples hold at most 16384 bytes, which makes ten seeds of 1500 and one of 1384. A cut
        // may fall within a line.
        for (int start = 0; start < recording.size(); start += kSeedBytes)
            seeds << recording.mid(start, kSeedBytes);
    }
    return seeds;
}

/// A mutation hardly ever keeps the checksum right, and would be turned away before the fields are read.
std::string withRightChecksum(std::string_view text)
{
    // Without a '*' the whole text is the body. It must not be empty, or substr(1) throws. The
    // first character stays out of the sum: "$AB" gives 41 xor 42 and so "$AB*03".
    const std::string_view body = text.substr(0, text.find('*'));
    unsigned char sum = 0;
    for (const char character : body.substr(1))
        sum ^= character;
    return std::string(body) + QString::asprintf("*%02X", sum).toStdString();
}

void readNmea(const QByteArray &input)
{
    host::SentenceDecoder sentences;
    host::AisDecoder ais;
    host::LineSplitter().append({input.constData(), static_cast<size_t>(input.size())}, [&](std::string_view line) {
        const auto received = host::Sentence::parse(line);
        if (!received)
            return;
        received->timeStampMs();
        const std::string text = withRightChecksum(received->text());
        ais.decode(text);
        if (const auto sentence = host::Sentence::parse(text)) {
            for (const auto &record : sentences.decode(*sentence, "port", 0))
                record->serialize();
        }
    });
}

const fuzz::Registration nmea({"nmea", nmeaSeeds, readNmea});

} // namespace
