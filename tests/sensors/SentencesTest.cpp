/*
 * Feeds NMEA sentences to a sensor manager and checks the records that come out, then checks the
 * sentences and JSON written from filled-in structures. decode() drops what earlier sentences gave
 * before it feeds its text, and feed() adds a checksum to text without a '*'. Tests that rely on
 * what the manager remembers, such as a variation or the first half of a distress call, keep one
 * rig and depend on the order of feeding. Damaged and overlong input goes through LineSplitter in
 * pieces of several sizes, as the result must not hinge on how the bytes arrive.
 */
#include "host/sensors/Sentence.h"
#include "platform/nmea/NmeaSentences.h"
#include "sensors/SensorRig.h"

#include <cmath>

namespace test {
namespace {

using namespace seacommon::nmea::data;
using testing::ElementsAre;
using testing::NanSensitiveDoubleNear;
using Mode = GnssModeIndicator;

TEST(Sentences, GivePositionsWithTheirMode)
{
    // Degrees and minutes run together in the text: 4807.038 is 48 + 7.038 / 60 = 48.1173. Status
    // V outweighs mode A in the RMC, and of the three letters NDA in the GNS the D decides. A
    // position that is empty, not plain digits or out of range (91 degrees, 61 minutes) makes the
    // mode NotValid although the sentence says A,A.
    const struct {
        const char *text;
        double latitude, longitude;
        Mode mode;
    } cases[] = {
        {"$GPGGA,123519,4807.038,N,01131.000,E,4,08,0.9,545.4,M,46.9,M,,", 48.1173, 11.516667, Mode::Rtk},
        {"$GPGGA,123519,4807.038,N,01131.000,E,0,08,0.9,545.4,M,46.9,M,,", 48.1173, 11.516667, Mode::NoFix},
        {"$GPGLL,4916.45,S,12311.12,W,225444,A", -49.274167, -123.185333, Mode::Autonomous},
        {"$GPRMC,123519,V,4807.038,N,01131.000,E,,,230394,,,A", 48.1173, 11.516667, Mode::NotValid},
        {"$GNGNS,122310.2,3722.425671,N,12258.856215,W,NDA,14,0.9,1005.5,6.5,,", 37.373761, -122.980937,
         Mode::Differential},
        {"$GPGLL,,,,,225444,A,A", kMissing, kMissing, Mode::NotValid},
        {"$GPGLL,9116.45,N,12361.12,W,225444,A,A", kMissing, kMissing, Mode::NotValid},
        {"$GPGLL,nan,N,1e3,E,225444,A,A", kMissing, kMissing, Mode::NotValid},
    };
    for (const auto &[text, latitude, longitude, mode] : cases) {
        // Each from a receiver of its own, as their clocks say hours apart.
        SensorRig rig;
        const auto position = rig.decode<GnssLatLon>(text);
        // kMissing needs the NaN-sensitive matcher, as NaN does not compare equal to itself.
        EXPECT_THAT(position.latitude, NanSensitiveDoubleNear(latitude, 1e-6)) << text;
        EXPECT_THAT(position.longitude, NanSensitiveDoubleNear(longitude, 1e-6)) << text;
        EXPECT_EQ(position.modeIndicator, mode) << text;
    }
}

TEST(Sentences, GiveTheInstrumentsValues)
{
    SensorRig rig;
    // The knots field is empty, so the speed comes from the km/h: 18.52 / 1.852 = 10.
    EXPECT_FLOAT_EQ(rig.decode<GnssCogSog>("$GPVTG,54.7,T,,M,,N,18.52,K,A").sog, 10);
    // An empty course must stay distinguishable from due north, which is 0.
    EXPECT_TRUE(std::isnan(rig.decode<GnssCogSog>("$GPVTG,,T,,M,0.0,N,,K,A").cog));
    const auto time = rig.decode<GnssDatetime>("$GPZDA,201530.25,04,07,2002,00,00");
    EXPECT_EQ(time.utcMs, 1025813730250);
    EXPECT_FALSE(time.isLive);
    EXPECT_EQ(rig.decode<GnssDatumData>("$GPDTM,W72,,0.1,S,0.2,E,1,W84").localDatum, 1);
    // The 3 and 4 metre errors of latitude and longitude combine as the root of 9 + 16, which is
    // 5; the sentence's own first value, 9, is not used.
    EXPECT_FLOAT_EQ(rig.decode<GnssDeviation>("$GPGST,024603.00,9,6.6,4.7,47.3,3,4,22.0").rms, 5);
    EXPECT_EQ(rig.decode<RateOfTurn>("$HEROT,-12.5,A").rateOfTurn, -12.5);
    // Only feet are given: 10 * 0.3048 = 3.048.
    EXPECT_NEAR(rig.decode<EchoDepth>("$SDDBT,10,f,,M,,F").metres, 3.048, 1e-9);
    const auto depth = rig.decode<EchoDepth>("$IIDPT,012.3,+0.7,");
    EXPECT_TRUE(depth.kind == EchoDepth::Kind::Dpt && depth.depth == 12.3 && depth.offset == 0.7);
    EXPECT_TRUE(std::isnan(depth.range));
    EXPECT_EQ(rig.decode<EchoWaterTemperature>("$IIMTW,-1.5,C").temperature, -1.5);
    EXPECT_EQ(rig.decode<SpeedTroughWater>("$IIVHW,,,126,M,06.5,N,,").speed, 6.5);
    // The V after the water speeds decides; the A belongs to the ground speeds and does not make
    // the record valid.
    EXPECT_FALSE(rig.decode<SpeedTroughWater>("$VDVBW,5.0,0.1,V,5.2,0.0,A").valid);
    const auto wind = rig.decode<AnemometerData>("$WIMWV,297.6,T,5.6,M,A");
    EXPECT_EQ(wind.windType, AnemometerData::WindType::Theoretical);
    EXPECT_EQ(wind.speedUnit, AnemometerData::SpeedUnit::MetresPerSecond);
    EXPECT_FLOAT_EQ(rig.decode<AnemometerData>("$WIMWD,125.3,T,124.6,M,5.6,N,2.9,M").windAngle, 125.3f);
    const std::string track = "$RATTM,02,1.43,170.5,T,0.16,264.4,T,1.42,36.9,N,,T,,,M*2A";
    // The tag block in front and the line end are stripped, while the sentence keeps its own
    // checksum.
    EXPECT_EQ(rig.decode<ARPASentenceTTM>("\\s:r1,c:1418172113*55\\" + track + "\r\n").sentence, track);
}

TEST(Sentences, AMagneticHeadingBecomesTrueOnceTheVariationIsKnown)
{
    SensorRig rig;
    // Deviation alone, here 1.0 W, does not make a heading true.
    EXPECT_TRUE(rig.decode<CompassHeading>("$HCHDG,3.0,1.0,W,,").isMagnetic);
    rig.feed("$GPRMC,123519,A,4807.038,N,01131.000,E,1,2,230394,5.0,W,A", "b");
    const auto heading = rig.decode<CompassHeading>("$HCHDG,3.0,1.0,W,,");
    EXPECT_FALSE(heading.isMagnetic);
    // The variation came from source "b" yet serves the compass on "a": 3 - 1 - 5 = -3, which
    // wraps to 357.
    EXPECT_DOUBLE_EQ(heading.heading, 357);
    // A variation in the sentence itself goes before the remembered 5 W: 3 + 10 = 13.
    EXPECT_DOUBLE_EQ(rig.decode<CompassHeading>("$HCHDG,3.0,,,10,E").heading, 13);

    rig.feed("$HETHS,20.0,A");
    rig.feed("$HCHDG,3.0,,,10,E");
    // Both sentences are fed before the records are taken, so a 13 from the magnetic compass would
    // show up as the last heading if it could displace the true one.
    EXPECT_EQ(rig.last<CompassHeading>().heading, 20);
    EXPECT_TRUE(std::isnan(rig.decode<CompassHeading>("$HETHS,20.0,V").heading));
}

TEST(Sentences, GiveDistressCallsAndPositionReports)
{
    SensorRig rig;
    const auto call = rig.decode<DistressInfo>("$CDDSC,12,3380400790,12,06,00,1423108312,2019,,,S,E");
    // The ten-digit address is the MMSI with a zero appended, so the last digit is dropped.
    EXPECT_TRUE(call.formatSpecifier == "12" && call.hasExpansion && call.mmsi == 338040079);
    // 1423108312 splits into quadrant 1, 42 degrees 31 minutes and 083 degrees 12 minutes.
    EXPECT_THAT((std::vector{call.nature, call.quadrant, call.latitudeDegrees, call.latitudeMinutes,
                             call.longitudeDegrees, call.longitudeMinutes}),
                ElementsAre(6, 1, 42, 31, 83, 12));
    // The expansion holds four more decimals of a minute for each coordinate: 4589 and 4494.
    const auto expansion = rig.decode<DistressAdditionalInfo>("$CDDSE,1,1,A,3380400790,00,45894494");
    EXPECT_TRUE(expansion.mmsi == call.mmsi && expansion.latitudeFraction == 4589 &&
                expansion.longitudeFraction == 4494);

    rig.feed("$CDDSC,20,3381581370,00,21,26,3423108312,1902,,,B,E");
    const auto report = rig.decode<UswRadioTargetInfo>("$CDDSE,1,1,A,3381581370,00,50002500,02,0065,03,1234");
    // The report joins both sentences: whole minutes from the DSC, and .5000 and .2500 from the
    // DSE. Quadrant 3 is south-west, so both coordinates are negative.
    EXPECT_NEAR(report.latitude, -(42 + 31.5 / 60), 1e-9);
    EXPECT_NEAR(report.longitude, -(83 + 12.25 / 60), 1e-9);
    // Code 02 brings the speed and 03 the course, both in tenths: 0065 is 6.5 and 1234 is 123.4.
    EXPECT_TRUE(report.sog == 6.5 && report.cog == 123.4);
}

TEST(Sentences, DamageNeverBecomesAPosition)
{
    SensorRig rig;
    const std::string good = fixAt(50.5, -8.25);
    std::string corrupt = good;
    // Index 7 is the first digit of the latitude, so 50.5 turns into 60.5 under the old checksum.
    corrupt[7] = '6';
    // The second good sentence follows a truncated one on the same line and must still be found.
    // The explicit length keeps the NULs in the string; 15 takes in the literal's own terminator
    // too, so the last good sentence starts behind a NUL.
    const std::string stream = good + corrupt + "$GPGLL,1030.0,N,00815.0,W\n" + "$GPGGA,1,10" + good +
                               std::string(2000, 'x') + fixAt(1, 1) + "\xff\x01$GPGLL,1030.0,N,00815.0,W,1,A\n" +
                               std::string("$\n$GP\n*\n!*\n\0\0\n", 15) + good;

    // 5000 is longer than the stream, which then arrives in one piece. The lines go straight to
    // receive(), because feed() would complete those that lack a checksum.
    for (const std::size_t packetSize : {1, 7, 5000}) {
        host::LineSplitter splitter;
        for (std::size_t at = 0; at < stream.size(); at += packetSize)
            splitter.append(stream.substr(at, packetSize), [&](auto line) { rig.manager->receive("a", line); });

        std::vector<std::pair<double, bool>> positions;
        for (const GnssLatLon &position : rig.take<GnssLatLon>())
            positions.emplace_back(position.latitude, position.isChecksumValid);
        const std::pair sound(50.5, true);
        // The altered position does come through, but marked by its failed checksum.
        EXPECT_THAT(positions, ElementsAre(sound, std::pair(60.5, false), sound, sound)) << packetSize;
    }
    // The rig outlives the loop: the corrupt sentence came three times, yet the trouble is added
    // once.
    EXPECT_THAT(rig.events.take<SensorTrouble>(Events::SensorTroubleAdded),
                ElementsAre(SensorTrouble{"GPS1", SensorTrouble::Kind::BadChecksum, SensorDatatype::Unknown, "GLL"}));
}

// However the bytes are cut into pieces, a line as long as a line may be comes whole, a longer one not at all, and the
// line ends of any kind between them give no empty lines.
TEST(Sentences, ALineComesWholeOrNotAtAllHoweverItsBytesAreCut)
{
    constexpr std::size_t kLongest = host::LineSplitter::kMaxLineLength;
    const std::string longest(kLongest, 'a');
    const std::string stream = "one\r\n\r\n" + longest + "\n" + std::string(kLongest + 1, 'b') + "\rtwo\n" +
                               std::string(kLongest * 3, 'c') + "\n\nthree";
    // Besides small cuts, the sizes put a cut exactly at the length limit and one byte past it.
    for (const std::size_t pieceSize : {std::size_t(1), std::size_t(3), kLongest, kLongest + 1, stream.size()}) {
        host::LineSplitter splitter;
        std::vector<std::string> lines;
        for (std::size_t at = 0; at < stream.size(); at += pieceSize)
            splitter.append(std::string_view(stream).substr(at, pieceSize),
                            [&](auto line) { lines.emplace_back(line); });
        // "three" has no line end in the stream, so it is held back until this one arrives.
        splitter.append("\n", [&](auto line) { lines.emplace_back(line); });
        EXPECT_THAT(lines, ElementsAre("one", longest, "two", "three")) << pieceSize;
    }
}

TEST(OutgoingSentences, HaveTheStandardLayoutAndCannotBeForged)
{
    // The sentence is taken by value, so setting the prefix leaves the caller's object as it was.
    const auto text = [](auto sentence, const char *prefix) {
        sentence.prefix = prefix;
        return sentence.serialize();
    };
    EXPECT_EQ(finishSentence("$HEROT,0.0,A"), "$HEROT,0.0,A*2B\r\n");

    NmeaVSD voyage;
    voyage.shipType = 37;
    voyage.draughtM = 4.1;
    voyage.destination = "Порт Мерроу";
    voyage.etaDay = 5;
    // Bytes outside ASCII go out as ^ and two hex digits, and the name is cut between letters:
    // three Cyrillic letters make six escapes, 18 characters. The unset month is written as 00.
    EXPECT_EQ(text(voyage, "$EC"), finishSentence("$ECVSD,37,4.1,,^D0^9F^D0^BE^D1^80,,05,00,,0"));

    NmeaSSD ship;
    ship.callSign = "ABCDEFGHI";
    ship.shipName = "A,B*\r\n$GPGLL";
    ship.distanceC = 100;
    ship.dteFlag = '1';
    // Delimiters and line ends in the name are escaped, so it cannot start a sentence of its own.
    // An escape counts as three characters, which makes the shortened name exactly 20 long. The
    // prefix loses its line break and second $ and is cut to $EC.
    EXPECT_EQ(text(ship, "$E\n$CX"), finishSentence("$ECSSD,ABCDEFG,A^2CB^2A^0D^0A^24GPG,,,63,,1,"));

    NmeaEVE event;
    event.setTime(std::chrono::system_clock::time_point(std::chrono::milliseconds(3'723'450)));
    event.tagCode = "ECDIS";
    // 3,723,450 ms after midnight is 1 h 2 min 3.45 s.
    EXPECT_EQ(text(event, "$EC"), finishSentence("$ECEVE,010203.45,ECDIS,"));

    NmeaBBM broadcast;
    broadcast.messageId = 14;
    broadcast.sequenceId = 2;
    broadcast.text = "Test 1";
    // Lower case is raised before the six-bit packing: T is 20 and becomes D, E is 5 and becomes
    // 5.
    EXPECT_EQ(text(broadcast, "!EC"), finishSentence("!ECBBM,1,1,2,0,14,D5CDPi,0"));

    NmeaABM addressed;
    // With nothing filled in there is no sentence at all, not one with empty fields.
    EXPECT_EQ(text(addressed, "!EC"), "");
    addressed.messageId = 12;
    addressed.sequenceId = 1;
    addressed.destinationMmsi = 2320001;
    addressed.text = std::string(50, 'A');
    // The 50 characters split into 48 and 2, each A packed as 1, and the MMSI is padded to nine
    // digits.
    EXPECT_EQ(text(addressed, "!EC"), finishSentence("!ECABM,2,1,1,002320001,0,12," + std::string(48, '1') + ",0") +
                                          finishSentence("!ECABM,2,2,1,002320001,0,12,11,0"));
}

TEST(Records, SerializeAsCompactJson)
{
    GnssDatumData datum;
    datum.altitudeOffset = 0.1f;
    datum.subdivision = 'A';
    // The float is widened to double, hence the long 0.1, and the char is written as its code, 65.
    EXPECT_EQ(datum.serialize(),
              R"({"altitudeOffset":0.10000000149011612,"latitudeOffset":0.0,"localDatum":2147483647,)"
              R"("longitudeOffset":0.0,"referenceDatum":2147483647,"sentence":"","subdivision":65})");
    CompassHeading heading;
    heading.heading = kMissing;
    heading.modeIndicator = Mode::Manual;
    // JSON has no NaN, so an unknown heading becomes null.
    EXPECT_EQ(heading.serialize(),
              R"({"deltaHeading":0.0,"heading":null,"isMagnetic":false,"modeIndicator":77,"sentence":""})");
    SpeedTroughWater speed;
    EXPECT_EQ(speed.serialize(), R"({"course":361.0,"deltaSpeed":0.0,"sentence":"","speed":0.0,"valid":false})");
    speed.sentence = "\xff";
    // A lone 0xFF is not valid UTF-8; serialize() then returns the JSON library's error text
    // instead of throwing.
    EXPECT_THAT(speed.serialize(), testing::StartsWith("[json.exception.type_error.316]"));
}

} // namespace
} // namespace test
