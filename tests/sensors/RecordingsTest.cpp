// Real recordings, against what gpsdecode and the files of expected values say of them.

#include "host/sensors/AisDecoder.h"
#include "host/sensors/Sentence.h"
#include "sensors/SensorRig.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <set>

namespace test {
namespace {

using host::AisMessage;

// Expects one JSON object per line. Blank or malformed lines parse to an empty object, whose class
// matches nothing, so they drop out without an error.
std::vector<QJsonObject> objectsOf(const QByteArray &lines, const QString &wantedClass)
{
    std::vector<QJsonObject> objects;
    for (const QByteArray &line : lines.split('\n')) {
        if (const QJsonObject object = QJsonDocument::fromJson(line).object(); object["class"] == wantedClass)
            objects.push_back(object);
    }
    return objects;
}

// Rewrites the two talker letters to "AI" and corrects the checksum instead of computing it
// afresh, so a damaged sentence stays damaged. Lines that don't start with '!' or have no room for
// a talker before the '*' come back unchanged.
QByteArray withAisTalker(QByteArray line)
{
    const int star = line.indexOf('*');
    if (!line.startsWith('!') || star < 3)
        return line;
    const int checksum = line.mid(star + 1, 2).toInt(nullptr, 16) ^ line[1] ^ line[2] ^ 'A' ^ 'I';
    return line.replace(1, 2, "AI").replace(star + 1, 2, QString::asprintf("%02X", checksum).toLatin1());
}

/// It knows no time stamps and few talkers, and loses the sentence after a garbled line, so its input is tidied.
QByteArray gpsdecode(const QString &path)
{
    QByteArray sentences;
    for (const QByteArray &line : readFile(path).split('\n')) {
        // An empty line is fine here, because constData() then points at a terminating zero. A
        // leading digit marks a time stamp, which is cut up to the first space.
        const QByteArray bare = std::isdigit(uchar(*line.constData())) ? line.mid(line.indexOf(' ') + 1) : line;
        // A '$' beyond the first character means that another sentence starts within the line, so
        // the whole line is dropped.
        if (bare.lastIndexOf('$') <= 0)
            sentences += withAisTalker(bare.trimmed()) + "\r\n";
    }
    const QTemporaryDir folder;
    writeFile(folder.filePath("in"), sentences);
    QProcess process;
    process.setStandardInputFile(folder.filePath("in"));
    // With this option the two halves of a type 24 message are reported separately, which is why
    // callers comparing with this output pass false for joinsParts.
    process.start("gpsdecode", {"--split24"});
    EXPECT_TRUE(process.waitForFinished(kPatienceMs));
    return process.readAllStandardOutput();
}

/// In the reference's terms, which include its numbers for "not available".
QJsonObject fieldsOf(const AisMessage &m)
{
    QJsonObject fields;
    // An empty optional adds no key, so expectSame() doesn't look at that field. Numbers all
    // become double, while bool stays bool and is compared exactly.
    const auto put = [&]<class T>(const char *key, const std::optional<T> &value) {
        if constexpr (std::is_same_v<T, std::string>) {
            if (value)
                fields[key] = value->c_str();
        } else if (value) {
            fields[key] = std::conditional_t<std::is_same_v<T, bool>, bool, double>(*value);
        }
    };
    // This assigns the whole object and would wipe earlier fields, so it has to come first.
    if (m.position)
        fields = {{"lat", m.position->latitude}, {"lon", m.position->longitude}};
    if (m.dimensions) {
        fields["to_bow"] = m.dimensions->toBowM;
        fields["to_stern"] = m.dimensions->toSternM;
        fields["to_port"] = m.dimensions->toPortM;
        fields["to_starboard"] = m.dimensions->toStarboardM;
    }
    if (const auto &t = m.eta)
        fields["eta"] = QString::asprintf("%02d-%02dT%02d:%02dZ", t->month, t->day, t->hour, t->minute);
    if (const auto &t = m.utc) {
        fields["timestamp"] = QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02dZ", t->year, t->month, t->day, t->hour,
                                                t->minute, t->second);
    }
    put("speed", m.sogKn);
    put("course", m.cog);
    put("heading", m.heading);
    if (m.rateOfTurn)
        fields["turn"] = std::abs(*m.rateOfTurn); // the reference loses the sign when it scales
    put("status", m.navigationalStatus);
    put("accuracy", m.isAccurate);
    put("raim", m.raim);
    put("alt", m.altitudeM);
    put(m.aidType ? "name" : "shipname", m.name);
    put("callsign", m.callSign);
    put("destination", m.destination);
    put("imo", m.imo);
    put("shiptype", m.shipType);
    put("epfd", m.fixingDevice);
    put("draught", m.draughtM);
    put("aid_type", m.aidType);
    put("virtual_aid", m.isVirtualAid);
    put("off_position", m.isOffPosition);
    put("text", m.safetyText);
    return fields;
}

// Goes through our fields only. A value that the reference has and we lack is noticed just for
// position, course and heading, which are checked in both directions at the end.
void expectSame(const AisMessage &message, const QJsonObject &expected)
{
    const QJsonObject ours = fieldsOf(message);
    for (const QString &key : ours.keys()) {
        if (ours[key].isDouble()) {
            // The 0.51 for turn accepts a reference rounded to a whole number. For coordinates,
            // 1e-4 degrees is about 11 m of latitude.
            const double tolerance = key == "turn" ? 0.51 : key == "lat" || key == "lon" ? 1e-4 : 0.01;
            // The reference may give a word in place of a number at the top of a scale. A missing
            // key converts to 0, so our value must then be close to 0 as well.
            const QVariant word = expected[key].toVariant();
            const double value = word == "fast" ? 1022 : word == "high" ? 4094 : word.toDouble();
            EXPECT_NEAR(ours[key].toDouble(), value, tolerance) << qPrintable(key);
        } else if (expected.contains(key) || ours[key] != "00-00T00:00Z") { // one list leaves an empty ETA out
            EXPECT_EQ(ours[key].toVariant(), expected[key].toVariant()) << qPrintable(key);
        }
    }
    // A missing or non-numeric value defaults to the limit itself and so counts as not available.
    // A heading of 511 or a latitude of 91 does too, while a latitude of exactly 90 passes.
    const auto below = [&](const char *key, double limit) { return std::abs(expected[key].toDouble(limit)) < limit; };
    EXPECT_EQ(message.position.has_value(), below("lat", 90.0001) && below("lon", 180.0001));
    EXPECT_EQ(message.cog.has_value(), below("course", 360));
    EXPECT_EQ(message.heading.has_value(), below("heading", 360));
}

/// Compares every message of a decoded type, in order. Some lists join the two parts of type 24.
void expectSameMessages(const QString &path, std::vector<QJsonObject> expected, bool joinsParts)
{
    const std::set decodedTypes{1, 2, 3, 4, 5, 9, 11, 12, 14, 18, 19, 21, 24, 27};
    std::erase_if(expected, [&](const QJsonObject &object) { return !decodedTypes.contains(object["type"].toInt()); });
    // Without this, an empty list and a decoder that returns nothing would agree.
    ASSERT_FALSE(expected.empty()) << qPrintable(path);

    // One decoder serves the whole file, since a message may be spread over several lines.
    host::AisDecoder decoder;
    std::map<std::uint32_t, std::string> firstParts;
    std::size_t next = 0;
    for (const QByteArray &line : readFile(path).split('\n')) {
        auto message = line.startsWith('#') ? std::nullopt : decoder.decode(line.constData());
        if (!message)
            continue;
        // The part with the name is held back by MMSI, and the other part takes the name and is
        // compared as the joined message. A second part with no name waiting is skipped, and
        // extract() makes sure that each name is used once.
        if (joinsParts && message->type == 24) {
            if (message->name)
                firstParts[message->mmsi] = *message->name;
            if (message->name || !firstParts.contains(message->mmsi))
                continue;
            message->name = firstParts.extract(message->mmsi).mapped();
        }
        SCOPED_TRACE(qPrintable(path + ": " + line));
        // Must precede the indexing below, which would otherwise run past the end when we decode
        // more messages than expected.
        ASSERT_LT(next, expected.size());
        ASSERT_EQ(message->mmsi, expected[next]["mmsi"].toInt());
        ASSERT_EQ(message->type, expected[next]["type"].toInt());
        expectSame(*message, expected[next++]);
        // Messages are paired by position, so after one mismatch the rest would mostly add noise.
        // HasFailure() covers the whole test, so a failure in an earlier file also ends this one
        // after its first message.
        if (testing::Test::HasFailure())
            return;
    }
    EXPECT_EQ(next, expected.size()) << qPrintable(path);
}

// GTEST_SKIP() returns from the enclosing function, so this belongs directly in a test body.
#define REQUIRE_REFERENCE()                                                                                            \
    REQUIRE_DATA("nmea");                                                                                              \
    if (QStandardPaths::findExecutable("gpsdecode").isEmpty())                                                         \
    GTEST_SKIP() << "gpsdecode is absent"

TEST(Recordings, AisMessagesEqualTheExpectedFiles)
{
    REQUIRE_DATA("nmea");
    const auto expected = [](const char *name) { return objectsOf(readFile(dataPath("nmea/ais/") + name), "AIS"); };
    expectSameMessages(dataPath("nmea/ais/all-types.aivdm"), expected("all-types.scaled.json"), true);
    expectSameMessages(dataPath("nmea/ais/tagblock.nmea"), expected("tagblock.json"), false);
}

TEST(Recordings, AisMessagesEqualTheReferences)
{
    REQUIRE_REFERENCE();
    for (const char *name : {"ais/us-coast-sar.log", "ais/southern-california.ais", "vessel/ship-ais-gps-rot.log",
                             "vessel/harlingen-instruments-ais.log"}) {
        const QString path = dataPath("nmea/") + name;
        expectSameMessages(path, objectsOf(gpsdecode(path), "AIS"), false);
    }
}

TEST(Recordings, AllReplayAndTheirPositionsEqualTheReferences)
{
    REQUIRE_REFERENCE();
    // Compares in millionths of a degree. The offset moves values off the rounding boundary:
    // 1000000.5 with a tiny error either way could give two results, but 1000000.623 always gives
    // 1000001.
    const auto rounded = [](double latitude, double longitude) {
        return std::pair(std::llround(latitude * 1e6 + 0.123), std::llround(longitude * 1e6 + 0.123));
    };
    for (QDirIterator files(dataPath("nmea"), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString path = files.next();
        // Read at once as a recording is, which may run ahead of our clock.
        const QString source = "file:/recording";
        SensorRig rig({source});
        // The added line break ends a last line that has none.
        host::LineSplitter().append(readFile(path).toStdString() + '\n',
                                    [&](std::string_view line) { rig.manager->receive(source.toStdString(), line); });
        std::set<std::pair<long long, long long>> ours, theirs;
        for (const GnssLatLon &position : rig.take<GnssLatLon>()) {
            if (position.isValid() && position.isChecksumValid)
                ours.insert(rounded(position.latitude, position.longitude));
        }
        // Recordings from other folders are only replayed, with no comparison of positions.
        if (!path.contains("/vessel/"))
            continue;
        for (const QJsonObject &fix : objectsOf(gpsdecode(path), "TPV")) {
            if (fix.contains("lat"))
                theirs.insert(rounded(fix["lat"].toDouble(), fix["lon"].toDouble()));
        }
        // The reference reports one fix for each cycle of sentences, and none until it has found the cycle.
        EXPECT_TRUE(std::ranges::includes(ours, theirs)) << qPrintable(path);
        // The inclusion above would hold for an empty reference, so it must also have at least
        // half as many distinct positions as we do: 50 for our 100.
        EXPECT_GE(theirs.size() * 2, ours.size()) << qPrintable(path);
        EXPECT_FALSE(ours.empty()) << qPrintable(path);
    }
}

// fieldsOf() drops the sign of the turn, so it is checked here. The raw field holds -5, and (5 /
// 4.733) squared is 1.116.
TEST(AisTurn, ToPortIsNegative)
{
    const auto message = host::AisDecoder().decode("!AIVDM,1,1,,B,13Pagj0viMo<3mfKVewBK22D0@7;,0*2C");
    EXPECT_NEAR(message.value().rateOfTurn.value(), -1.116, 0.001);
}

TEST(AisParts, AreJoinedOnlyInOrderAndUndamaged)
{
    const std::string first = "!AIVDM,2,1,1,A,55?MbV02;H;s<HtKR20EHE:0@T4@Dn2222222216L961O5Gf0NSQEp6ClRp8,0*1C";
    const std::string second = "!AIVDM,2,2,1,A,88888888880,2*25";
    const std::string single = "!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A";
    // Gives one digit per line: the type of the message completed by that line, or 0 if there is
    // none.
    const auto types = [](const std::vector<std::string> &lines) {
        host::AisDecoder decoder;
        std::string types;
        for (const std::string &line : lines)
            types += std::to_string(decoder.decode(line).value_or(AisMessage{}).type);
        return types;
    };
    // A single-sentence message between the parts doesn't disturb them, and a repeated second part
    // finds nothing left to complete.
    EXPECT_EQ(types({first, single, second, second}), "0150");
    // A second part that comes first is ignored, and a repeated first part does no harm.
    EXPECT_EQ(types({second, first, first, second}), "0005");
    // The first of these second parts has a wrong checksum (26 for 25), the other a different
    // sequence number.
    EXPECT_EQ(types({first, "!AIVDM,2,2,1,A,88888888880,2*26", finishSentence("!AIVDM,2,2,2,A,88888888880,2")}), "000");
    // Sixteen characters carry 96 bits, short of the 168 of a type 1 message.
    EXPECT_EQ(types({finishSentence("!AIVDM,1,1,,A,15RTgt0PAso;90TK,0")}), "0");
}

} // namespace
} // namespace test
