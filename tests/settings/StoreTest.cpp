/*
 * Tests each settings store by itself on a temporary folder, without the application. The usual
 * path is to write a file, build a store on the folder, load it, and then look at the values, the
 * keys that fell back to a default, the problem reported for the file and the file itself. Saves
 * may be pending after a change or a load, so finishSaves() comes before a file is read back. The
 * table of stores lets the same checks run over all of them, and the parser for cut files is also
 * tested directly on short texts.
 */
#include "SettingsFixture.h"
#include "platform/support/Clock.h"
#include "settings/ReadableMembers.h"

#include <QDir>
#include <QJsonArray>

#include <functional>
#include <thread>

using namespace qorvanta::ecs::settings;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Each store, by its file.
struct StoreKind {
    const char *file;
    const char *defaults;
    // Takes a folder that ends in a slash and gives a new store that has not loaded anything yet.
    std::function<std::unique_ptr<SettingsStore>(const QString &dir)> make;
};

// The chart store is built from two folders and the others from one. The choice is made at compile
// time, since the constructor call that does not fit would not compile.
template <class Store>
StoreKind kind(const char *file, const char *defaults)
{
    return {file, defaults, [](const QString &dir) -> std::unique_ptr<SettingsStore> {
                if constexpr (std::is_same_v<Store, ChartSettings>)
                    return std::make_unique<Store>(dir, dir);
                else
                    return std::make_unique<Store>(dir);
            }};
}

const StoreKind kStores[] = {
    kind<EcsSettings>("ecs.json", ":/Brix/defaults_settings/ecs.json"),
    kind<ChartSettings>("chart.json", ":/Brix/defaults_settings/chart.json"),
    kind<VesselSettings>("vessel.json", ":/Brix/defaults_settings/vessel.json"),
    kind<GroundingCheckSettings>("groundingCheck.json", ":/Brix/defaults_settings/groundingCheck.json"),
    kind<TargetsSettings>("targets.json", ":/Brix/defaults_settings/targets.json"),
    kind<EchoSettings>("echo.json", ":/common/defaults_settings/echo.json"),
    kind<CommonData>("common_data.json", ":/common/defaults_settings/common_data.json"),
    kind<SensorSettings>("sensors.json", ":/common/defaults_settings/sensors.json"),
};

// The file has to be one of the table, because the result of the search is used without a check.
const StoreKind &storeKind(const QString &file)
{
    return *std::ranges::find_if(kStores, [&](const StoreKind &kind) { return file == kind.file; });
}

class Store : public testing::Test
{
protected:
    QTemporaryDir m_folder;
    // Built from m_folder, which therefore has to be declared before it. The slash at the end lets
    // the tests append file names directly.
    const QString dir = m_folder.path() + '/';
    const QString vesselFile = dir + "vessel.json";
};

TEST_F(Store, FirstLoadCopiesTheDefaultsAndALaterOneSignalsOnlyChanges)
{
    VesselSettings vessel(dir);
    test::Changes changes(vessel);
    ASSERT_TRUE(vessel.loadSettings());
    // The first load copies the default file byte for byte instead of writing the values out in a
    // layout of its own.
    EXPECT_EQ(test::readFile(vesselFile), test::readFile(":/Brix/defaults_settings/vessel.json"));
    // Before the first load nothing had been announced, so each key is signalled once.
    EXPECT_EQ(changes.take().size(), VesselSettings::LENGTH);
    EXPECT_THAT(vessel.getRestoredSettings(), IsEmpty());

    // The last argument keeps the change out of the file. The second load therefore finds the old
    // empty name there and signals that one key alone.
    vessel.setSetting(VesselSettings::SHIP_NAME, "Unsaved", false);
    changes.take();
    ASSERT_TRUE(vessel.loadSettings());
    EXPECT_THAT(changes.take(), ElementsAre("SHIP_NAME="));
}

TEST_F(Store, DamagedFilesAreMendedFromTheDefaults)
{
    QJsonObject good = test::readJson(":/Brix/defaults_settings/vessel.json");
    // The default is 6, so a 9 after the load proves that the value came from the file.
    good["ECONOMIC_SPEED"] = 9;
    QJsonObject gaps = good;
    // A null and a missing key both count as gaps, which makes the two restored keys expected
    // below.
    gaps["TURN_RADIUS"] = QJsonValue::Null;
    gaps.remove("MMSI");

    // Text that is empty, not an object or cut restores all keys. In the cut one the 9 is the last
    // thing in the file and might have been the start of a longer number, so the speed is 6. Zero
    // bytes after a whole object do no harm, and nothing is restored.
    const struct {
        QByteArray content;
        int restored;
        int speed;
    } cases[] = {
        {"", VesselSettings::LENGTH, 6},
        {"[1, 2]", VesselSettings::LENGTH, 6},
        {"{\"ECONOMIC_SPEED\": 9", VesselSettings::LENGTH, 6},
        {QJsonDocument(gaps).toJson(), 2, 9},
        {QJsonDocument(good).toJson() + QByteArray(8, '\0'), 0, 9},
    };
    for (const auto &[content, restored, speed] : cases) {
        SCOPED_TRACE(content.left(30).constData());
        test::writeFile(vesselFile, content);
        VesselSettings vessel(dir);
        ASSERT_TRUE(vessel.loadSettings());
        EXPECT_EQ(vessel.getRestoredSettings().size(), restored);
        EXPECT_EQ(vessel.getSetting(VesselSettings::ECONOMIC_SPEED).toInt(), speed);
        vessel.finishSaves();
        // A mended file has to be complete again, also where gaps were filled, and 0.0108 is the
        // default that took the place of the null.
        if (restored > 0) {
            EXPECT_EQ(test::readJson(vesselFile).size(), VesselSettings::LENGTH);
            EXPECT_EQ(test::readJson(vesselFile)["TURN_RADIUS"].toDouble(), 0.0108);
        }
    }
    // Without its folder the file cannot be made, and the load says so.
    EXPECT_FALSE(VesselSettings(dir + "missing/").loadSettings());
}

TEST_F(Store, AValueOfAnotherTypeIsKeptWhereItReadsAsTheKeysAndTheRestTakesTheDefault)
{
    // What the key holds after the load; the default where it is refused.
    const QJsonValue kRefused = QJsonValue::Undefined;
    // Each row puts one value under one key and says what the store then holds. The rows probe the
    // edges of the rules: a contour of 99 is kept and 100 refused, and an MMSI of nine digits
    // becomes a text while one of ten is refused. They also probe what reads as another type:
    // "7.5" is a number, "7,5" and "inf" are not, and 1 is true while 2 is neither true nor false.
    const struct {
        const char *file;
        const char *key;
        QJsonValue value;
        QJsonValue held;
    } cases[] = {
        {"chart.json", "SAFETY_DEPTH", -50, kRefused},
        {"chart.json", "SAFETY_CONTOUR", -50, kRefused},
        {"chart.json", "SAFETY_CONTOUR", "10", 10},
        {"chart.json", "SAFETY_CONTOUR", "ten", kRefused},
        {"chart.json", "SAFETY_CONTOUR", "100", kRefused},
        {"chart.json", "SAFETY_CONTOUR", 99, 99},
        {"chart.json", "OWNSHIP_VELOCITY_VECTOR_LENGTH", 0, kRefused},
        {"chart.json", "COLOR_MODE", "0", 0},
        {"chart.json", "COLOR_MODE", "0.5", kRefused},
        {"chart.json", "CHART_OBJECTS_CURRENT_PRESET", 12.5, kRefused},
        {"vessel.json", "VESSEL_DRAUGHT_CURRENT", -1, kRefused},
        {"vessel.json", "VESSEL_CLEARENCE", -1e308, kRefused},
        {"vessel.json", "VESSEL_HEIGHT_MAX", true, kRefused},
        {"vessel.json", "ANCHOR_WATCH_RADIUS", 1e9, kRefused},
        {"vessel.json", "SHIP_NAME", QString(65, 'x'), kRefused},
        {"vessel.json", "VESSEL_DRAUGHT_CURRENT", 2.4, 2.4},
        {"vessel.json", "MMSI", 211234560, "211234560"},
        {"vessel.json", "MMSI", 2112345601, kRefused},
        {"vessel.json", "IMO", 9074729, "9074729"},
        {"vessel.json", "CALL_SIGN", 12345, "12345"},
        {"vessel.json", "CALL_SIGN", 1e300, kRefused},
        {"vessel.json", "ECONOMIC_SPEED", "7.5", 7.5},
        {"vessel.json", "ECONOMIC_SPEED", " 8 ", 8},
        {"vessel.json", "ECONOMIC_SPEED", "7,5", kRefused},
        {"vessel.json", "ECONOMIC_SPEED", "inf", kRefused},
        {"vessel.json", "BARGE_IS_EXIST", "true", true},
        {"vessel.json", "BARGE_IS_EXIST", "False", false},
        {"vessel.json", "BARGE_IS_EXIST", 1, true},
        {"vessel.json", "BARGE_IS_EXIST", "yes", kRefused},
        {"vessel.json", "MAX_DRIFT_ANGLE", -30, -30},
        {"vessel.json", "MAX_DRIFT_ANGLE", 181, kRefused},
        {"ecs.json", "EXCEEDING_WATER_LEVEL", 1e308, kRefused},
        {"ecs.json", "EXCEEDING_WATER_LEVEL", -999.9, -999.9},
        {"ecs.json", "UKC_MANAGEMENT_ENABLED", 2, kRefused},
        {"ecs.json", "UKC_MANAGEMENT_ENABLED", "false", false},
        {"ecs.json", "SYSTEM_DISPLAY_PALETTE", 1.5, kRefused},
        {"ecs.json", "NAV_WIDGET_DATA_ORDER_AND_VISIBLE", "all", kRefused},
        {"groundingCheck.json", "DISTANCE_TIME_VALUE", 0, kRefused},
        {"groundingCheck.json", "GUARD_ZONE_ANGLE", -10, kRefused},
        {"groundingCheck.json", "DISTANCE_LENGTH_VALUE", 1e6, kRefused},
        {"targets.json", "AIS_CPA", -1, kRefused},
        {"targets.json", "AIS_TCPA", "120", 120},
        {"targets.json", "AIS_DANGER_RADIUS", QJsonObject{}, kRefused},
        {"targets.json", "AIS_CPA", 0.5, 0.5},
        {"echo.json", "ALARMS_DEPTH_CONTROL_DEPTH", "deep", kRefused},
        {"echo.json", "ALARMS_DEPTH_CONTROL_DEPTH", "12.3", "12.3"},
        {"echo.json", "ALARMS_DEPTH_CLEARENCE_APPROACH_DEPTH", -3, kRefused},
        {"echo.json", "ECHOSOUNDERS_PARAMS", 7, kRefused},
        {"echo.json", "CURRENT_ECHOSOUNDER", "GP01", "GP01"},
        {"common_data.json", "VESSEL_LAST_LAT", 91, kRefused},
        {"common_data.json", "VESSEL_LAST_LAT", "54.5", 54.5},
        {"common_data.json", "CURRENT_USER", "../..", kRefused},
        {"common_data.json", "CURRENT_USER", "..", kRefused},
        {"common_data.json", "CURRENT_USER", "Skipper/../..", kRefused},
        {"common_data.json", "CURRENT_USER", "Skipper\\..", kRefused},
        {"common_data.json", "CURRENT_USER", "Skip\nper", kRefused},
        {"common_data.json", "CURRENT_USER", "Skipper\u202e", kRefused},
        {"common_data.json", "CURRENT_USER", "Skipper Jo", "Skipper Jo"},
        {"common_data.json", "SCENES_SCALES", QJsonObject{{"main", 25000}}, QJsonObject{{"main", 25000}}},
        {"sensors.json", "VDR_ACTIVE_INTERVAL", 0, kRefused},
        {"sensors.json", "VDR_ACTIVE_INTERVAL", "10", 10},
    };
    for (const auto &[file, key, value, held] : cases) {
        SCOPED_TRACE(std::string(file) + ' ' + key + ' ' + QJsonDocument(QJsonArray{value}).toJson().toStdString());
        const StoreKind &kind = storeKind(file);
        const QJsonObject defaults = test::readJson(kind.defaults);
        // All other keys keep their defaults, so the list of restored keys can hold this one or
        // nothing.
        QJsonObject content = defaults;
        content[key] = value;
        test::writeFile(dir + file, QJsonDocument(content).toJson());

        const auto store = kind.make(dir);
        ASSERT_TRUE(store->loadSettings());
        store->finishSaves();
        if (held.isUndefined()) {
            EXPECT_THAT(store->getRestoredSettings(), ElementsAre(key));
            // A refused value is replaced in the file as well, so the next load does not report it
            // again.
            EXPECT_EQ(test::readJson(dir + file)[key], defaults[key]);
        } else {
            // A value that is kept does not make the load write the file.
            EXPECT_THAT(store->getRestoredSettings(), IsEmpty());
            EXPECT_EQ(test::readJson(dir + file)[key], value);
            // An explicit save writes the value in the key's own type. The number 211234560 for
            // the MMSI stays a number in the file until then and becomes the text "211234560"
            // here.
            store->saveSettings();
            store->finishSaves();
            EXPECT_EQ(test::readJson(dir + file)[key], held);
        }
        // The next row may use another store or the same file, and starts without this one.
        QFile::remove(dir + file);
    }
}

TEST_F(Store, AWholeNumberInATextKeepsEveryDigit)
{
    // Past 2^53 a double rounds to a neighbour, so a number made text through one would be another number.
    const QString big = "9007199254740993";
    QByteArray content = test::readFile(":/Brix/defaults_settings/vessel.json");
    // The digits go into the bytes without quotes, so the load meets a JSON number where the key
    // holds a text.
    content.replace(R"("CALL_SIGN": "")", R"("CALL_SIGN": )" + big.toLatin1());
    test::writeFile(vesselFile, content);
    VesselSettings vessel(dir);
    ASSERT_TRUE(vessel.loadSettings());
    // Through a double this would end in 992, the nearest number that a double can hold.
    EXPECT_EQ(vessel.getSetting(VesselSettings::CALL_SIGN), big);
    vessel.saveSettings();
    vessel.finishSaves();
    EXPECT_EQ(test::readJson(vesselFile)["CALL_SIGN"], big);
}

// A default that broke its own rule would be reported as restored at the very first start, with
// nothing better to restore it from.
TEST_F(Store, EveryDefaultKeepsItsRule)
{
    for (const StoreKind &kind : kStores) {
        SCOPED_TRACE(kind.file);
        test::writeFile(dir + kind.file, test::readFile(kind.defaults));
        const auto store = kind.make(dir);
        ASSERT_TRUE(store->loadSettings());
        EXPECT_THAT(store->getRestoredSettings(), IsEmpty());
    }
}

TEST(ReadableMembers, AreThoseBeforeTheFirstThatIsNotWhole)
{
    // Each text is read from the front, and reading stops at the first member that is not
    // certainly complete. In the first row the brackets inside a string do not count. A line break
    // after 25 shows that the number has ended, so that B is kept, while the same 25 at the very
    // end is dropped. In the row with 1]} the wrong bracket lies inside A, so A is lost too and C
    // is not looked for.
    const struct {
        const char *text;
        const char *members; ///< as compact JSON
    } cases[] = {
        {R"({"A": 1, "B": [2, {"c": "]}"}]})", R"({"A":1,"B":[2,{"c":"]}"}]})"},
        {"{\n    \"A\": 1,\n    \"B\": \"xy", R"({"A":1})"},
        // A number or a word at the very end may have gone on.
        {R"({"A": 1, "B": 25)", R"({"A":1})"},
        {"{\"A\": 1, \"B\": 25\n", R"({"A":1,"B":25})"},
        {R"({"A": true, "B": tr)", R"({"A":true})"},
        {R"({"A": "say \"hi\"", "B": {"x": [1, 2)", R"({"A":"say \"hi\""})"},
        {R"({"A": 1, "AB)", R"({"A":1})"},
        {R"({"A": 1, "B" 2, "C": 3})", R"({"A":1})"},
        // Damage further on leaves what came before it.
        {R"({"A": 1, "B": 2x, "C": 3})", R"({"A":1})"},
        {R"({"A": {"x": 1]}, "C": 3})", R"({})"},
        {R"([{"A": 1}, )", R"({})"},
        {"", R"({})"},
    };
    for (const auto &[text, members] : cases) {
        SCOPED_TRACE(text);
        // Compact output has a single form for each object, so the texts can be compared directly.
        EXPECT_EQ(QJsonDocument(readableMembersOf(text)).toJson(QJsonDocument::Compact), QByteArray(members));
    }
}

TEST_F(Store, ACutOrEmptiedFileIsKeptWholeBesideTheNewOneAndWhatItStillHoldsStaysInUse)
{
    // The name of a kept file carries the time to the second. With the clock held at 21:30:00 the
    // test knows that name in advance.
    support::Clock::setNow(QDateTime(QDate(2026, 12, 30), QTime(21, 30), Qt::UTC));
    const auto kept = [](const QString &path) { return path + ".damaged-20261230-213000"; };
    for (const StoreKind &kind : kStores) {
        SCOPED_TRACE(kind.file);
        const QString path = dir + kind.file;
        {
            // The file is written by the store itself, and the scope ends before it is read and
            // cut.
            const auto first = kind.make(dir);
            ASSERT_TRUE(first->loadSettings());
            first->saveSettings();
        }
        const QByteArray whole = test::readFile(path);
        // Once half of the file is left and once none, as after a save that was broken off.
        for (const QByteArray &content : {whole.left(whole.size() / 2), QByteArray()}) {
            test::writeFile(path, content);
            const auto store = kind.make(dir);
            ASSERT_TRUE(store->loadSettings());
            store->finishSaves();
            EXPECT_EQ(store->fileProblem(), SettingsStore::FileProblem::Damaged);
            EXPECT_EQ(store->keptPath(), kept(path));
            EXPECT_EQ(test::readFile(kept(path)), content);
            // The values are all defaults here, so what is read before the cut and what is filled
            // in after it have to add up to the same object.
            EXPECT_EQ(test::readJson(path), QJsonDocument::fromJson(whole).object()) << "the new file is not whole";
            // The clock stands still, so the next round would want the very same name.
            QFile::remove(kept(path));
        }
    }

    // What came before the cut is in use; what came after is from the defaults.
    QJsonObject operators = test::readJson(":/Brix/defaults_settings/vessel.json");
    operators["BARGE_LENGTH"] = 12;
    operators["MMSI"] = "211234560";
    operators["VESSEL_DRAUGHT_CURRENT"] = 2.4;
    operators["VESSEL_HEIGHT_MAX"] = 9;
    // QJsonObject writes its keys in sorted order, so the length, the MMSI and the current draught
    // come before the cut, and the maximum height is the last member left.
    QByteArray cut = QJsonDocument(operators).toJson();
    const QByteArray last = "\"VESSEL_HEIGHT_MAX\": 9";
    // The text ends right after the 9, which might have been the first digit of 95, so the default
    // 1 is used instead.
    cut.truncate(cut.indexOf(last) + last.size());
    test::writeFile(vesselFile, cut + QByteArray(16, '\0'));
    VesselSettings vessel(dir);
    ASSERT_TRUE(vessel.loadSettings());
    EXPECT_EQ(vessel.getSetting(VesselSettings::BARGE_LENGTH).toInt(), 12);
    EXPECT_EQ(vessel.getSetting(VesselSettings::MMSI).toString(), "211234560");
    EXPECT_EQ(vessel.getSetting(VesselSettings::VESSEL_DRAUGHT_CURRENT).toDouble(), 2.4);
    EXPECT_EQ(vessel.getSetting(VesselSettings::VESSEL_HEIGHT_MAX).toInt(), 1)
        << "a number at the cut may have gone on";
    vessel.finishSaves();
    EXPECT_EQ(test::readJson(vesselFile)["MMSI"], "211234560");
    // The kept copy is the file as it was found, including the zero bytes at its end.
    EXPECT_EQ(test::readFile(kept(vesselFile)), cut + QByteArray(16, '\0'));
    // The clock is shared by all tests in the program, so it must not stay fixed.
    support::Clock::reset();
}

TEST_F(Store, ALinkStaysALinkAndTheFileThatItNamesIsWritten)
{
    const QTemporaryDir elsewhere;
    const QString linked = elsewhere.filePath("vessel.json");
    test::writeFile(linked, test::readFile(":/Brix/defaults_settings/vessel.json"));
    ASSERT_TRUE(QFile::link(linked, vesselFile));
    VesselSettings vessel(dir);
    ASSERT_TRUE(vessel.loadSettings());
    // Without the third argument the change is saved too, and the save has to go through the link.
    vessel.setSetting(VesselSettings::MMSI, "211234560");
    vessel.finishSaves();
    EXPECT_TRUE(QFileInfo(vesselFile).isSymLink());
    EXPECT_EQ(test::readJson(linked)["MMSI"], "211234560");
    // Hidden and system entries are listed as well, so that a temporary file left behind by the
    // save would show.
    EXPECT_THAT(QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System), ElementsAre("vessel.json"));

    // A damaged file that a link names is kept beside it, where the new one is written.
    test::writeFile(linked, "{\"MMSI\": \"211234560\", \"SHIP");
    VesselSettings again(dir);
    ASSERT_TRUE(again.loadSettings());
    again.finishSaves();
    EXPECT_EQ(again.getSetting(VesselSettings::MMSI).toString(), "211234560");
    EXPECT_TRUE(QFileInfo(vesselFile).isSymLink());
    // The kept file lies in the folder of the real file, not in that of the link.
    EXPECT_EQ(QFileInfo(again.keptPath()).path(), QFileInfo(linked).path());
    EXPECT_EQ(test::readJson(linked).size(), VesselSettings::LENGTH);
}

TEST_F(Store, AChangeOffTheRuleIsRefusedAndTheHeldValueAnnouncedAgain)
{
    VesselSettings vessel(dir);
    ASSERT_TRUE(vessel.loadSettings());
    test::Changes changes(vessel);
    // A change is judged more strictly than a file: the text "8" is refused here, though a text
    // that reads as a number is accepted from a file. Each refusal signals the held 7 again, so
    // that whoever showed the new value can go back to the old one.
    for (const QVariant &value : {QVariant(-1), QVariant("8"), QVariant(qInf()), QVariant(true), QVariant()})
        vessel.setSetting(VesselSettings::VESSEL_DRAUGHT_CURRENT, value);
    vessel.setSetting(VesselSettings::VESSEL_DRAUGHT_CURRENT, 8.5);
    EXPECT_THAT(changes.take(),
                ElementsAre("VESSEL_IS_INITIALIZED=true", "VESSEL_DRAUGHT_CURRENT=7", "VESSEL_DRAUGHT_CURRENT=7",
                            "VESSEL_DRAUGHT_CURRENT=7", "VESSEL_DRAUGHT_CURRENT=7", "VESSEL_DRAUGHT_CURRENT=7",
                            "VESSEL_DRAUGHT_CURRENT=8.5"));
    vessel.finishSaves();
    EXPECT_EQ(test::readJson(vesselFile)["VESSEL_DRAUGHT_CURRENT"].toDouble(), 8.5);

    // A refused change leaves a value for the time being as it was, so the file keeps the operator's.
    vessel.setTemporarily(VesselSettings::VESSEL_DRAUGHT_CURRENT, 3);
    vessel.setSetting(VesselSettings::VESSEL_DRAUGHT_CURRENT, -1);
    vessel.saveSettings();
    EXPECT_EQ(vessel.getSetting(VesselSettings::VESSEL_DRAUGHT_CURRENT).toDouble(), 3);
    vessel.finishSaves();
    EXPECT_EQ(test::readJson(vesselFile)["VESSEL_DRAUGHT_CURRENT"].toDouble(), 8.5);
}

TEST_F(Store, AFileThatCannotBeReadIsNeverWrittenOverAndIsReadOnceItCan)
{
    constexpr auto kDraught = VesselSettings::VESSEL_DRAUGHT_CURRENT;
    // One session on a file that cannot be read: the load reports it, each key is on its default,
    // and a change followed by a save must leave the file alone. The caller checks the file
    // afterwards, when the store is gone.
    const auto runsOnTheDefaults = [&] {
        VesselSettings vessel(dir);
        EXPECT_FALSE(vessel.loadSettings());
        EXPECT_EQ(vessel.fileProblem(), SettingsStore::FileProblem::Unreadable);
        EXPECT_EQ(vessel.getRestoredSettings().size(), VesselSettings::LENGTH);
        EXPECT_EQ(vessel.getSetting(kDraught).toDouble(), 7);
        vessel.setSetting(kDraught, 4);
        vessel.saveSettings();
    };

    // A folder in place of the file.
    QDir().mkdir(vesselFile);
    // The path exists, but there is no file in it to read or to copy the defaults over.
    runsOnTheDefaults();
    EXPECT_TRUE(QFileInfo(vesselFile).isDir());
    QDir().rmdir(vesselFile);

    // Far larger than any store's file, as a backup from a medium may bring: not even read.
    const QByteArray huge =
        QJsonDocument(test::readJson(":/Brix/defaults_settings/vessel.json")).toJson() + QByteArray(2 << 20, ' ');
    test::writeFile(vesselFile, huge);
    runsOnTheDefaults();
    EXPECT_EQ(test::readFile(vesselFile), huge);

    // A file that may not be read, and one in a folder that may not be searched.
    QJsonObject content = test::readJson(":/Brix/defaults_settings/vessel.json");
    content["VESSEL_DRAUGHT_CURRENT"] = 3;
    const QByteArray operators = QJsonDocument(content).toJson();
    test::writeFile(vesselFile, operators);
    // A locked file can be seen but not opened, while in a locked folder the file cannot even be
    // looked up. The second must not pass for a missing file, or the defaults would be written in
    // its place.
    for (const QString &locked : {vesselFile, m_folder.path()}) {
        SCOPED_TRACE(locked.toStdString());
        const QFile::Permissions permissions = QFile::permissions(locked);
        QFile::setPermissions(locked, {});
        {
            const test::WithoutPermissionOverride asAnyone;
            // Makes sure that the lock really holds here, as otherwise the checks that follow
            // would prove nothing.
            ASSERT_FALSE(QFile(vesselFile).open(QIODevice::ReadOnly));
            runsOnTheDefaults();
        }
        QFile::setPermissions(locked, permissions);
        EXPECT_EQ(test::readFile(vesselFile), operators);
        // Neither a temporary file nor a kept copy was left beside the original.
        EXPECT_THAT(QDir(dir).entryList(QDir::Files | QDir::Hidden), ElementsAre("vessel.json"));

        // A store that failed to read stays on its defaults, so it takes a new one to find the 3.
        VesselSettings mended(dir);
        EXPECT_TRUE(mended.loadSettings());
        EXPECT_EQ(mended.fileProblem(), SettingsStore::FileProblem::None);
        EXPECT_THAT(mended.getRestoredSettings(), IsEmpty());
        EXPECT_EQ(mended.getSetting(kDraught).toDouble(), 3);
    }

    // A settings folder that links to one not there, as on a stick not mounted yet, holds a file that is never made
    // in its place, nor written over once the stick is there.
    const QString stick = dir + "stick";
    ASSERT_TRUE(QFile::link(stick, dir + "linked"));
    {
        VesselSettings unmounted(dir + "linked/");
        EXPECT_FALSE(unmounted.loadSettings());
        EXPECT_EQ(unmounted.fileProblem(), SettingsStore::FileProblem::Unreadable);
        // The folder appears while the store is alive. What the load found still counts, so the
        // store does not start saving into a file that it has never read.
        ASSERT_TRUE(QDir().mkdir(stick));
        test::writeFile(stick + "/vessel.json", operators);
        unmounted.setSetting(kDraught, 4);
        unmounted.saveSettings();
        unmounted.finishSaves();
    }
    EXPECT_EQ(test::readFile(stick + "/vessel.json"), operators);

    // Where nothing can be made, the defaults still hold.
    VesselSettings homeless(dir + "missing/");
    // No file was there to protect, so this is another problem than an unreadable one, and the
    // values are the defaults in both cases.
    EXPECT_FALSE(homeless.loadSettings());
    EXPECT_EQ(homeless.fileProblem(), SettingsStore::FileProblem::NotCreated);
    EXPECT_EQ(homeless.getSetting(kDraught).toDouble(), 7);
}

TEST_F(Store, ASaveReplacesAReadOnlyFileAndNeverWritesHalfALoad)
{
    VesselSettings first(dir);
    ASSERT_TRUE(first.loadSettings());
    // The save puts a new file in place of the old one instead of writing into it, so a read-only
    // file does not stop it and is writable afterwards.
    QFile::setPermissions(vesselFile, QFile::ReadOwner);
    first.setSetting(VesselSettings::MANUAL_RMS, 4);
    first.finishSaves();
    EXPECT_TRUE(QFile::permissions(vesselFile) & QFile::WriteOwner);

    VesselSettings second(dir);
    // This handler runs in the middle of the load, when keys signalled later may not have their
    // values yet. A save at once could write defaults over the 4 that is in the file.
    QObject::connect(&second, &VesselSettings::settingChanged, [&](VesselSettings::Key key) {
        if (key != VesselSettings::ECONOMIC_SPEED)
            return;
        second.setSetting(VesselSettings::TURN_RADIUS, 0.5);
        EXPECT_EQ(test::readJson(vesselFile)["MANUAL_RMS"].toInt(), 4);
    });
    ASSERT_TRUE(second.loadSettings());
    second.finishSaves();
    // The save was put off, not dropped: the change made during the load reaches the file after
    // it.
    EXPECT_EQ(test::readJson(vesselFile)["TURN_RADIUS"].toDouble(), 0.5);
}

TEST_F(Store, TheFirstDimensionMarksTheVesselAsSetUp)
{
    VesselSettings vessel(dir);
    ASSERT_TRUE(vessel.loadSettings());
    test::Changes changes(vessel);
    // The clearance alone does not count as a dimension. The maximum draught does, and the flag is
    // signalled just before it. The later change finds the flag raised and does not signal it
    // again.
    vessel.setSetting(VesselSettings::VESSEL_CLEARENCE, 1);
    vessel.setSetting(VesselSettings::VESSEL_DRAUGHT_MAX, 2);
    vessel.setSetting(VesselSettings::VESSEL_CCRP_A, 12);
    EXPECT_THAT(changes.take(), ElementsAre("VESSEL_CLEARENCE=1", "VESSEL_IS_INITIALIZED=true", "VESSEL_DRAUGHT_MAX=2",
                                            "VESSEL_CCRP_A=12"));
    vessel.finishSaves();
    EXPECT_TRUE(test::readJson(vesselFile)["VESSEL_IS_INITIALIZED"].toBool());
}

TEST_F(Store, WorkersReadWhileTheGuiThreadWrites)
{
    VesselSettings vessel(dir);
    // The two names differ in length as well as in letters, so a read that mixed an old and a new
    // value would match neither.
    const QString a(32, 'a');
    const QString b(64, 'b'); // a ship's name is at most 64 characters
    vessel.setSetting(VesselSettings::SHIP_NAME, a, false);
    // Declared after the store, so it is destroyed first. Its destructor asks the loop to stop and
    // waits for it, which means that the thread never reads a store that is gone.
    const std::jthread reader([&](const std::stop_token &stop) {
        while (!stop.stop_requested())
            ASSERT_THAT(vessel.getSetting(VesselSettings::SHIP_NAME).toString(), testing::AnyOf(a, b));
    });
    // Saving is turned off, as the test is about memory and thousands of writes to disk would only
    // slow it down.
    for (int i = 0; i < 20'000; ++i)
        vessel.setSetting(VesselSettings::SHIP_NAME, QString(i % 2 ? a : b).toLower(), false);
}

TEST_F(Store, AreaGroupsAreCompleteOnlyWithEveryFilterOn)
{
    using Check = GroundingCheckSettings;
    Check check(dir);
    ASSERT_TRUE(check.loadSettings());
    check.setSetting(Check::FILTER_PARTICULARLY_SENSITIVE_SEA_AREA, true);
    // Works the group flags out again from the filters. One filter of the special areas is still
    // off, so the group is not complete.
    check.calcSpecialAndUserAreasChecked();
    EXPECT_FALSE(check.specalAreasFullCheck());

    check.setSetting(Check::FILTER_SUBMARINE_TRANSIT_LANE, true);
    // Turns one filter of the other group off, so that the two flags have to differ after the
    // reload.
    check.setSetting(Check::FILTER_AREAS_WITH_SPECIAL_CONDITIONS, false);
    check.finishSaves();
    Check reloaded(dir);
    ASSERT_TRUE(reloaded.loadSettings());
    // The load works the flags out from the filters by itself, without a call from here.
    EXPECT_TRUE(reloaded.specalAreasFullCheck());
    EXPECT_FALSE(reloaded.userAreaFullCheck());
}

TEST_F(Store, TheEchoStoreIgnoresEqualValuesAndKeepsEachSoundersParameters)
{
    EchoSettings echo(dir);
    ASSERT_TRUE(echo.loadSettings());
    EXPECT_THAT(echo.getRestoredSettings(), IsEmpty());
    test::Changes changes(echo);
    // The scale is already 20, and 20.0 counts as the same value, so only the 50 is signalled.
    echo.setSetting(EchoSettings::CURRENT_SCALE, 20.0);
    echo.setSetting(EchoSettings::CURRENT_SCALE, 50);
    EXPECT_THAT(changes.take(), ElementsAre("CURRENT_SCALE=50"));

    echo.modifyParameters("E1", {{"ze", 1.2}});
    echo.finishSaves();
    EchoSettings reloaded(dir);
    ASSERT_TRUE(reloaded.loadSettings());
    // E1 comes back with just the parameter it was given, while a sounder that was never changed
    // gets the full default set of eight.
    EXPECT_EQ(reloaded.getParameters("E1"), (QVariantMap{{"ze", 1.2}}));
    EXPECT_EQ(reloaded.getParameters("E2").size(), 8);
}

TEST_F(Store, ADeviceNameWithoutANumberGetsOne)
{
    // The load completes the name to HELM.1, and the completed name is written to the file, so
    // that the next start finds it there.
    test::writeFile(dir + "sensors.json", R"({"DEVICE_NAME": "HELM"})");
    SensorSettings sensors(dir);
    ASSERT_TRUE(sensors.loadSettings());
    sensors.finishSaves();
    EXPECT_EQ(test::readJson(dir + "sensors.json")["DEVICE_NAME"].toString(), "HELM.1");
}

} // namespace
