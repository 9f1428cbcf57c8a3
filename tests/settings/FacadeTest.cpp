/*
 * Runs the settings facade inside a whole application that the harness starts, stops and moves
 * forward in time. The tests damage, lock, link or replace files in the settings folder, then
 * compare three views of the result: the messages shown, the values in force and the bytes on
 * disk. A running application may still have saves pending, so a test stops it, advances its clock
 * or calls finishSaves() before it relies on what a file holds. Configurations are followed
 * through saving, loading, reset and deletion, also where files or folders are links to another
 * place.
 */
#include "SettingsFixture.h"
#include "platform/support/Clock.h"

#include <QDir>
#include <QGeoCoordinate>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <atomic>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "ownship/vessel/OwnShip.h"

using namespace qorvanta::ecs;
using namespace qorvanta::ecs::settings;
using testing::ElementsAre;

namespace {

// A damaged store has to be named at the start, set aside and written anew, while the last
// position that was real outlives positions that are not.
TEST(Facade, StartsCleanReportsADamagedStoreAndRemembersTheLastRealPosition)
{
    test::Harness h;
    // The first start writes one file for each of the eight stores and finds nothing to report.
    EXPECT_EQ(QDir(h.settingsDir()).entryList({"*.json"}).size(), 8);
    EXPECT_FALSE(h.shows("Load settings error"));

    // The real fix is followed by a position that is not a number and by one whose longitude,
    // 99999, is far past 180. Neither may take the place of 54.5 in the file.
    h.feedFix({54.5, 10.25}, 90, 5);
    emit app().GetOwnShip()->positionChanged(qQNaN(), qQNaN());
    emit app().GetOwnShip()->positionChanged(12.5, 99999);
    h.advance(1000);
    h.stop();
    EXPECT_NEAR(test::readJson(h.settingsDir() + "common_data.json")["VESSEL_LAST_LAT"].toDouble(), 54.5, 1e-6);

    // The first file is not whole JSON. The second is, but its user name breaks the rule for names
    // and its other keys are missing. Both stores have to appear in the list, Targets before
    // Common data.
    test::writeFile(h.settingsDir() + "targets.json", "{ broken");
    test::writeFile(h.settingsDir() + "common_data.json", R"({"CURRENT_USER": "../.."})");
    h.start();
    EXPECT_TRUE(h.shows("Load settings error: \n Targets"));
    EXPECT_TRUE(h.shows("\n Targets\n Common data"));
    EXPECT_TRUE(h.shows("\n targets.json is damaged (") &&
                h.shows("It is kept whole as " + h.settingsDir() + "targets.json.damaged-"))
        << h.texts().join("|").toStdString();
    // The new file holds all keys again, and the damaged one was set aside once, not once per
    // attempt to read or save.
    EXPECT_EQ(test::readJson(h.settingsDir() + "targets.json").size(), TargetsSettings::LENGTH);
    EXPECT_THAT(QDir(h.settingsDir()).entryList({"targets.json.damaged-*"}), testing::SizeIs(1));
}

// A store that cannot be read runs on the defaults for that session and saves nothing, so the next
// start that can read the file finds the operator's values untouched.
TEST(Facade, StartsOnTheDefaultsWhereTheSettingsCannotBeReadAndKeepsThemForTheNextStart)
{
    test::Harness h;
    set(VesselSettings::VESSEL_DRAUGHT_CURRENT, 3);
    // The application is stopped before the file is edited by hand, so that no save of its own can
    // replace the edit.
    h.stop();
    const QString vessel = h.settingsDir() + "vessel.json";
    QJsonObject content = test::readJson(vessel);
    // The number stands in the file where the store holds a text. It has to read as "211234560" at
    // the end and still be a number in the file, since a load that keeps a value does not write.
    content["MMSI"] = 211234560;
    test::writeFile(vessel, QJsonDocument(content).toJson());
    // Whole bytes are compared later, so even a rewrite with equal values in another layout would
    // be noticed.
    const QByteArray operators = test::readFile(vessel);

    // The file alone, and the whole settings folder.
    for (const QString &locked : {vessel, h.settingsDir()}) {
        SCOPED_TRACE(locked.toStdString());
        // The permissions are put back after the session. Otherwise the next start could not read
        // the folder, nor could it be removed at the end.
        const QFile::Permissions permissions = QFile::permissions(locked);
        QFile::setPermissions(locked, {});
        {
            // Empty permission bits do not stop a user such as root from reading. The start and
            // the stop both lie in this scope, so that the lock holds for the whole session.
            const test::WithoutPermissionOverride asAnyone;
            h.start();
            EXPECT_TRUE(h.shows("\n Vessel"));
            // One pattern fits both rounds: a single locked file is kept "as it is", and a locked
            // folder gives a list of names kept "as they are". The path is escaped because it may
            // hold characters that mean something in a pattern.
            const QRegularExpression kept(
                "vessel.json(, .*)? cannot be read, and (is|are) kept as (it is|they are) in " +
                QRegularExpression::escape(QFileInfo(vessel).absolutePath()) +
                R"(\..*make (it|them) readable and start again)");
            // A locked folder makes several files unreadable at once, yet they share a single
            // message.
            EXPECT_THAT(h.texts().filter(kept), testing::SizeIs(1));
            EXPECT_TRUE(h.shows("Settings are not saved: "));
            // Here 7 is the default draught. The operator's 3 is in the file and cannot be known
            // in this session.
            EXPECT_EQ(get(VesselSettings::VESSEL_DRAUGHT_CURRENT).toDouble(), 7);
            // A change made on a page is tried as well. The two seconds and the stop give a save
            // every chance to reach the file, which still must not change.
            h.evaluate("Settings.Vessel.setSetting(VesselSettings.VESSEL_DRAUGHT_CURRENT, 5)");
            h.advance(2000);
            h.stop();
        }
        QFile::setPermissions(locked, permissions);
        EXPECT_EQ(test::readFile(vessel), operators);

        h.start();
        EXPECT_FALSE(h.shows("Load settings error"));
        EXPECT_FALSE(h.shows("Settings are not saved"));
        // The value is the 3 from the file, neither the default 7 nor the 5 that was entered while
        // the file was locked.
        EXPECT_EQ(get(VesselSettings::VESSEL_DRAUGHT_CURRENT).toDouble(), 3);
        EXPECT_EQ(get(VesselSettings::MMSI).toString(), "211234560");
        h.stop();
        EXPECT_EQ(test::readJson(vessel)["MMSI"], 211234560);
    }
}

TEST(Facade, OnlyAPositionThatFixesGaveIsRestored)
{
    test::Harness h;
    // The coordinates are pieces of JSON text rather than numbers, so that null can be written
    // too. Zero and zero is a real position and has to come back, so it cannot stand for "no
    // position".
    const struct {
        const char *latitude, *longitude;
        bool isRestored;
    } cases[] = {
        {"54.5", "10.25", true},
        {"0", "0", true},
        // The factory value, and positions of which a half would come from it.
        {"56.265835", "37.505725", false},
        {"null", "10.25", false},
        {"54.5", "null", false},
    };
    for (const auto &[latitude, longitude, isRestored] : cases) {
        h.stop();
        // A null half is filled from the defaults. With null and 10.25 the latitude would become
        // 56.265835, which together with 10.25 is a place where the ship never was.
        test::writeFile(h.settingsDir() + "common_data.json",
                        QString(R"({"VESSEL_LAST_LAT": %1, "VESSEL_LAST_LON": %2})").arg(latitude, longitude).toUtf8());
        h.start();
        EXPECT_EQ(app().GetOwnShip()->position().isValid(), isRestored) << latitude << " " << longitude;
    }
}

// Two faults in one start: a folder that bears the name of a store's file, and numbers that break
// the rules of their keys. Each store falls back by itself and the start goes on.
TEST(Facade, StartsWithAFolderForAFileAndPutsNoValueOffItsRuleInForce)
{
    test::Harness h;
    h.stop();
    const QString targets = h.settingsDir() + "targets.json";
    QFile::remove(targets);
    // A folder can neither be read as a file nor be replaced by one, so this store has to live on
    // its defaults.
    QDir().mkdir(targets);
    QJsonObject chart = test::readJson(h.settingsDir() + "chart.json");
    chart["SAFETY_DEPTH"] = -50;
    chart["SAFETY_CONTOUR"] = -50;
    test::writeFile(h.settingsDir() + "chart.json", QJsonDocument(chart).toJson());

    h.start();
    // Both stores are listed in one message, Chart before Targets, although the causes differ.
    EXPECT_TRUE(h.shows("Load settings error: \n Chart\n Targets"));
    // The refused -50 gives way to each key's own default, 30 for the depth and 0 for the contour,
    // not to the nearest value allowed.
    EXPECT_EQ(get(ChartSettings::SAFETY_DEPTH).toDouble(), 30);
    EXPECT_EQ(get(ChartSettings::SAFETY_CONTOUR).toDouble(), 0);
    EXPECT_EQ(get(TargetsSettings::AIS_CPA).toDouble(), 1);
    // The folder is left in place, while the chart file, which could be read, is mended on disk
    // with the default.
    EXPECT_TRUE(QFileInfo(targets).isDir());
    EXPECT_EQ(test::readJson(h.settingsDir() + "chart.json")["SAFETY_DEPTH"].toDouble(), 30);

    // Nor from a page.
    h.evaluate("Settings.Chart.setSetting(ChartSettings.SAFETY_DEPTH, -50)");
    // The rule that guards the load guards a change from QML too, and the value in force stays at
    // 30.
    EXPECT_EQ(get(ChartSettings::SAFETY_DEPTH).toDouble(), 30);
}

// The user's name becomes part of a path, so a name that leads out of the users' folder has to be
// refused from the file as well as from a page.
TEST(Facade, TheCurrentUserNamesAFolderAmongTheUsersOnly)
{
    test::Harness h;
    const QString userDir = app().GetSettings()->getCurrentUserDir();
    ASSERT_FALSE(userDir.isEmpty());
    h.stop();
    QJsonObject common = test::readJson(h.settingsDir() + "common_data.json");
    common["CURRENT_USER"] = "../..";
    test::writeFile(h.settingsDir() + "common_data.json", QJsonDocument(common).toJson());

    h.start();
    EXPECT_EQ(app().GetSettings()->getCurrentUserDir(), userDir);
    // The second name begins with a real user and climbs out only after it, so a check of the
    // beginning alone would let it through.
    h.evaluate("Settings.Common.setCommonData(CommonData.CURRENT_USER, '..')");
    h.evaluate("Settings.Common.setCommonData(CommonData.CURRENT_USER, 'Default/../..')");
    EXPECT_EQ(app().GetSettings()->getCurrentUserDir(), userDir);
    // The file still held "../.." when the application started. After a second the name in force,
    // "Default", has to stand there instead.
    h.advance(1000);
    EXPECT_EQ(test::readJson(h.settingsDir() + "common_data.json")["CURRENT_USER"].toString(), "Default");
}

TEST(Facade, SideRulesAndValuesFromQml)
{
    test::Harness h;
    test::Changes system(*store<EcsSettings>());
    h.evaluate("Settings.ECS.setSetting(EcsSettings.WATER_LEVEL_DURATION, 30)");
    // The first change of the duration raises the flag as well, and the flag is signalled before
    // the key that caused it.
    EXPECT_THAT(system.take(), ElementsAre("WATER_LEVEL_IS_INITIALIZED=true", "WATER_LEVEL_DURATION=30"));

    h.evaluate("Settings.ECS.setSetting(EcsSettings.NAV_WIDGET_DATA_ORDER_AND_VISIBLE, [{index: 7}])");
    EXPECT_EQ(
        test::readJson(h.settingsDir() + "ecs.json").value("NAV_WIDGET_DATA_ORDER_AND_VISIBLE")[0]["index"].toInt(), 7);

    // The whole name decides. A.1.1 both begins with A.1 and ends in .1 and still gives 12, so
    // neither a match of the beginning nor one of the end would do.
    for (const auto &[name, shift] : {std::pair("A.2", 12), {"A.21", 12}, {"A.1.1", 12}, {"A.1", 8}}) {
        set(SensorSettings::DEVICE_NAME, name);
        EXPECT_EQ(get(SensorSettings::VDR_START_SHIFT).toInt(), shift) << name;
    }

    // E1 has a sentence index of its own, so choosing it announces 1. No sounder announces -1, and
    // E2, for which nothing was stored, announces 0.
    store<EchoSettings>()->modifyParameters("E1", {{"sentIndex", 1}});
    for (const auto &[sounder, sentence] : {std::pair("E1", 1), {"", -1}, {"E2", 0}}) {
        set(EchoSettings::CURRENT_ECHOSOUNDER, sounder);
        test::settle();
        // Each choice adds an event, so the one that belongs to this round is the last.
        EXPECT_EQ(std::any_cast<int>(h.events(Events::DepthSentenceSelected).back()), sentence) << sounder;
    }
}

TEST(Facade, HelpMethodsFollowTheUnits)
{
    test::Harness h;
    set(EcsSettings::UNITS_DISTANCE, DistanceUnit::Kilometres);
    set(EcsSettings::UNITS_DEPTH, VerticalUnit::Feet);
    // A distance of 10 nautical miles reads as 10 x 1.852 = 18.52 km, and a depth of 10 feet is
    // written as 3.048 m. The course 7.25 lies exactly halfway and rounds up to 007.3, and what is
    // not a number gives N/D. For -9.9999999 the minutes round to 60, which must carry into 10
    // degrees instead of showing 60 minutes. For 30.05 the minutes are 0.05 x 60 = 3.
    const std::pair<const char *, const char *> cases[] = {
        {"checkDistanceRead(10).toFixed(2)", "18.52"},
        {"unitDistanceLabel()", "km"},
        {"checkDepthWrite(10).toFixed(3)", "3.048"},
        {"checkSmallDistanceWrite(10000).toFixed(4)", "5.4000"},
        {"checkWindSpeedRead(10).toFixed(2)", "5.14"},
        {"toCourseFormat(7.25)", "007.3°"},
        {"toCourseFormat('north')", "N/D"},
        {"latToString(-9.9999999)", "10°00.000'S"},
        {"lonToString(30.05)", "030°03.000'E"},
    };
    for (const auto &[call, expected] : cases)
        EXPECT_EQ(h.evaluate(QString("helpMethods.") + call).toString(), QString(expected)) << call;
}

TEST(Facade, NamedConfigurations)
{
    test::Harness h;
    Settings &facade = *app().GetSettings();
    set(VesselSettings::SHIP_NAME, "Petrel");
    // Saving under a name that exists replaces the set and does not merge into it: stray.txt lay
    // in the settings folder at the first save but not at the second, so the set has to end with
    // the eight store files alone.
    test::writeFile(h.settingsDir() + "stray.txt", "x");
    ASSERT_TRUE(facade.saveSettings("summer"));
    QFile::remove(h.settingsDir() + "stray.txt");
    ASSERT_TRUE(facade.saveSettings("summer"));
    const QString setDir = facade.getCurrentUserDir() + "configs/summer/";
    EXPECT_EQ(QDir(setDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 8);

    // An empty name or a dot would mean the folder of all sets, and two dots lead out of it.
    // "summer/" would reach the existing set and is refused all the same.
    for (const char *name : {"", ".", "..", "../configs", "summer/"})
        EXPECT_FALSE(facade.saveSettings(name) || facade.loadSettings(name) || facade.deleteSettings(name)) << name;
    // None of the refused deletions touched the set, and none of the refused saves made another.
    EXPECT_THAT(facade.getCurrentUserConfigsList(), ElementsAre("summer"));

    set(VesselSettings::SHIP_NAME, "Fulmar");
    // This preset is made after the set was saved, so the set knows nothing of it and a load has
    // to leave it alone.
    ASSERT_TRUE(store<ChartSettings>()->savePreset("mine"));

    // A file that opens and cannot be read, whoever runs the test.
    ASSERT_TRUE(QFile::link("/proc/self/mem", setDir + "unreadable"));
    // A load that fails on one file of the set leaves the settings as they were: the name is still
    // Fulmar and not the Petrel of the set.
    EXPECT_FALSE(facade.loadSettings("summer"));
    EXPECT_EQ(test::readJson(h.settingsDir() + "vessel.json")["SHIP_NAME"].toString(), "Fulmar");
    QFile::remove(setDir + "unreadable");

    ASSERT_TRUE(facade.loadSettings("summer"));
    EXPECT_EQ(get(VesselSettings::SHIP_NAME).toString(), "Petrel");
    EXPECT_TRUE(QFile::exists(h.settingsDir() + "presets/mine.json"));

    // A file kept elsewhere through a link stays there, and takes what is loaded and what is reset.
    const QTemporaryDir elsewhere;
    const QString vessel = h.settingsDir() + "vessel.json";
    // Renaming moves the real file away, and the link then takes its old name in the settings
    // folder.
    ASSERT_TRUE(QFile::rename(vessel, elsewhere.filePath("vessel.json")) &&
                QFile::link(elsewhere.filePath("vessel.json"), vessel));
    set(VesselSettings::SHIP_NAME, "Fulmar");
    ASSERT_TRUE(facade.loadSettings("summer"));
    EXPECT_TRUE(QFileInfo(vessel).isSymLink());
    EXPECT_EQ(test::readJson(elsewhere.filePath("vessel.json"))["SHIP_NAME"].toString(), "Petrel");
    // One that leads to nothing refuses the load before any file kept elsewhere takes what is loaded.
    set(VesselSettings::SHIP_NAME, "Fulmar");
    // Fulmar has to be on disk behind the link before the load is tried, since the check below
    // reads it there.
    facade.finishSaves();
    // The set now holds a file whose counterpart in the settings folder is a link to nothing. Its
    // name sorts after vessel.json, so a load that wrote file by file in that order would have put
    // Petrel there before it met the broken link.
    test::writeFile(setDir + "zz.json", "{}");
    ASSERT_TRUE(QFile::link(elsewhere.filePath("gone.json"), h.settingsDir() + "zz.json"));
    EXPECT_FALSE(facade.loadSettings("summer"));
    EXPECT_EQ(test::readJson(elsewhere.filePath("vessel.json"))["SHIP_NAME"].toString(), "Fulmar");
    EXPECT_TRUE(QFileInfo(h.settingsDir() + "zz.json").isSymLink());
    // Both ends go, the file in the set and the link in the settings folder, and the same set
    // loads again.
    ASSERT_TRUE(QFile::remove(setDir + "zz.json") && QFile::remove(h.settingsDir() + "zz.json"));
    ASSERT_TRUE(facade.loadSettings("summer"));
    // So does the folder of the operator's chart presets, which a reset lets go of without touching what it holds.
    const QString presets = h.settingsDir() + "presets";
    ASSERT_TRUE(QFile::rename(presets, elsewhere.filePath("presets")) &&
                QFile::link(elsewhere.filePath("presets"), presets));
    ASSERT_TRUE(facade.loadSettings("summer"));
    EXPECT_TRUE(QFileInfo(presets).isSymLink());

    // A reset treats the two links differently: the one for vessel.json stays and its file takes
    // the defaults, while the one for the presets is removed.
    ASSERT_TRUE(facade.resetToDefaults());
    EXPECT_TRUE(QFile::exists(elsewhere.filePath("presets/mine.json")));
    EXPECT_EQ(get(VesselSettings::SHIP_NAME).toString(), "");
    // QFile::exists() follows links, and the folder behind this one is still there, so a false
    // answer means that the link itself is gone.
    EXPECT_FALSE(QFile::exists(h.settingsDir() + "presets"));
    EXPECT_TRUE(QFileInfo(vessel).isSymLink());
    EXPECT_EQ(test::readJson(elsewhere.filePath("vessel.json"))["SHIP_NAME"].toString(), "");
    EXPECT_TRUE(facade.deleteSettings("summer"));
    EXPECT_FALSE(facade.isConfigExists("summer"));

    // A set that is a link to a folder elsewhere goes as a link, and what it led to stays.
    const QTemporaryDir outside;
    test::writeFile(outside.filePath("vessel.json"), "{}");
    ASSERT_TRUE(QFile::link(outside.path(), facade.getCurrentUserDir() + "configs/linked"));
    // Deleting must not go through the link, or it would empty a folder outside the
    // configurations.
    EXPECT_TRUE(facade.deleteSettings("linked"));
    EXPECT_TRUE(QFile::exists(outside.filePath("vessel.json")));
    EXPECT_FALSE(facade.isConfigExists("linked"));
}

TEST(Facade, SettingsFoldersKeptElsewhereStayLinksAndTakeWhatIsSavedLoadedAndReset)
{
    test::Harness h;
    Settings &facade = *app().GetSettings();
    set(VesselSettings::SHIP_NAME, "Petrel");
    ASSERT_TRUE(facade.saveSettings("summer"));
    const QTemporaryDir elsewhere;
    // Moves a folder away and leaves a link under its old name. Saves are finished first, so that
    // none is still to be written while the folder moves.
    const auto keepElsewhere = [&](const QString &folder, const QString &name) {
        facade.finishSaves();
        ASSERT_TRUE(QFile::rename(folder, elsewhere.filePath(name)) && QFile::link(elsewhere.filePath(name), folder));
    };
    // Reads from the real folder and not through the link, which proves that the write went to
    // where the link leads.
    const auto shipName = [&](const QString &name) {
        return test::readJson(elsewhere.filePath(name + "/vessel.json"))["SHIP_NAME"].toString();
    };
    const QString named = facade.getCurrentUserDir() + "configs/summer";
    keepElsewhere(named, "summer");
    set(VesselSettings::SHIP_NAME, "Fulmar");
    ASSERT_TRUE(facade.saveSettings("summer"));
    EXPECT_TRUE(QFileInfo(named).isSymLink());
    EXPECT_EQ(shipName("summer"), "Fulmar");

    // The path must not end in a slash: with one it would name the folder behind the link, and
    // renaming or testing the link itself would not work.
    const QString current = QDir::cleanPath(h.settingsDir());
    keepElsewhere(current, "current");
    set(VesselSettings::SHIP_NAME, "Gannet");
    // Gannet was in force, and the load puts the Fulmar of the set into the moved folder, so both
    // ends of the copy go through links here.
    ASSERT_TRUE(facade.loadSettings("summer"));
    EXPECT_TRUE(QFileInfo(current).isSymLink());
    EXPECT_EQ(shipName("current"), "Fulmar");
    ASSERT_TRUE(facade.resetToDefaults());
    EXPECT_TRUE(QFileInfo(current).isSymLink());
    EXPECT_EQ(shipName("current"), "");

    // One that leads to nothing, as to a medium not mounted yet, is kept as it is.
    ASSERT_TRUE(QFile::remove(named) && QFile::link(elsewhere.filePath("gone"), named));
    // Saving neither replaces the broken link with a folder nor makes the folder it names, which
    // would hide the real one once it is there.
    EXPECT_FALSE(facade.saveSettings("summer"));
    EXPECT_TRUE(QFileInfo(named).isSymLink());
    EXPECT_FALSE(QFile::exists(elsewhere.filePath("gone")));
}

// A settings file kept elsewhere through a link that cannot be read is never written over: the configuration is not
// loaded.
TEST(Facade, ASettingsFileKeptElsewhereThatCannotBeReadTakesNoConfiguration)
{
    test::Harness h;
    Settings &facade = *app().GetSettings();
    ASSERT_TRUE(facade.saveSettings("summer"));
    const QTemporaryDir elsewhere;
    const QString kept = elsewhere.filePath("vessel.json"), vessel = h.settingsDir() + "vessel.json";
    // Saves are finished before the file is swapped for a link, or a late one could write over the
    // Skua that the test compares.
    facade.finishSaves();
    test::writeFile(kept, R"({"SHIP_NAME": "Skua"})");
    ASSERT_TRUE(QFile::remove(vessel) && QFile::link(kept, vessel));
    const QFile::Permissions permissions = QFile::permissions(kept);
    ASSERT_TRUE(QFile::setPermissions(kept, {}));
    {
        const test::WithoutPermissionOverride asAnyone;
        EXPECT_FALSE(facade.loadSettings("summer"));
    }
    // The test itself needs to read the file, so the permissions come back before the bytes are
    // compared.
    ASSERT_TRUE(QFile::setPermissions(kept, permissions));
    EXPECT_EQ(test::readFile(kept), R"({"SHIP_NAME": "Skua"})");
    EXPECT_TRUE(QFileInfo(vessel).isSymLink());
}

// The operator's chart presets stay as they are when a configuration is loaded into the settings folder, wherever that
// is kept: a link among them stays a link, a hidden file stays, and a folder that cannot be read stops the loading
// rather than being left behind.
TEST(Facade, LoadingAConfigurationKeepsTheChartPresetsAsTheyAre)
{
    test::Harness h;
    Settings &facade = *app().GetSettings();
    ASSERT_TRUE(facade.saveSettings("summer"));
    ASSERT_TRUE(store<ChartSettings>()->savePreset("mine"));
    const QTemporaryDir elsewhere;
    facade.finishSaves();
    const QString current = QDir::cleanPath(h.settingsDir());
    // From here on the settings folder is a link, so the presets below are reached through it.
    ASSERT_TRUE(QFile::rename(current, elsewhere.filePath("current")) &&
                QFile::link(elsewhere.filePath("current"), current));
    const QString presets = h.settingsDir() + "presets/";
    test::writeFile(elsewhere.filePath("shared.json"), "{}");
    ASSERT_TRUE(QFile::link(elsewhere.filePath("shared.json"), presets + "shared.json"));
    ASSERT_TRUE(QDir().mkpath(presets + "older"));
    // The name begins with a dot, so a Qt listing without the flag for hidden files would pass it
    // over and a copy of the presets would lose it.
    test::writeFile(presets + "older/.note", "kept");

    ASSERT_TRUE(facade.loadSettings("summer"));
    EXPECT_TRUE(QFileInfo(presets + "shared.json").isSymLink());
    EXPECT_EQ(test::readFile(presets + "older/.note"), "kept");
    set(VesselSettings::SHIP_NAME, "Fulmar");
    // Fulmar is on disk but not in the set, so a load that got only part of the way would show in
    // vessel.json.
    facade.finishSaves();

    // So does a configuration that cannot be read, which would seem to hold nothing.
    for (const QString &locked : {presets + "older", facade.getCurrentUserDir() + "configs/summer"}) {
        SCOPED_TRACE(locked.toStdString());
        const QFile::Permissions permissions = QFile::permissions(locked);
        ASSERT_TRUE(QFile::setPermissions(locked, {}));
        {
            const test::WithoutPermissionOverride asAnyone;
            EXPECT_FALSE(facade.loadSettings("summer"));
        }
        ASSERT_TRUE(QFile::setPermissions(locked, permissions));
        EXPECT_EQ(test::readFile(presets + "older/.note"), "kept");
        EXPECT_TRUE(QFile::exists(presets + "mine.json"));
        EXPECT_EQ(test::readJson(h.settingsDir() + "vessel.json")["SHIP_NAME"].toString(), "Fulmar");
        EXPECT_TRUE(QFileInfo(current).isSymLink());
    }

    // A pipe is no settings file nor preset, and opening it would wait for a writer for ever: wherever it lies, or a
    // link to it, the configuration is neither loaded nor saved.
    const QString pipe = elsewhere.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe), 0600), 0);
    const QString inSet = facade.getCurrentUserDir() + "configs/summer/pipe.json";
    const auto load = [&] { return facade.loadSettings("summer"); };
    // Each row gives a label, the path to fill, whether it becomes a link to the shared pipe or a
    // pipe itself, and the call that has to refuse it. The pipe in the settings folder is tried
    // with a save, because there the settings are what is copied.
    const std::tuple<const char *, QString, bool, std::function<bool()>> pipes[] = {
        {"among the presets", presets + "older/pipe", false, load},
        {"linked from the configuration", inSet, true, load},
        {"linked from the settings", h.settingsDir() + "pipe.json", true,
         [&] { return facade.saveSettings("summer"); }},
        // Named as a damaged file that was kept, which the settings keep through a load.
        {"named as a kept damaged file", h.settingsDir() + "vessel.json.damaged-20260101-000000", false, load},
    };
    for (const auto &[where, at, isLinked, act] : pipes) {
        SCOPED_TRACE(where);
        // The pipe that a reader would really open: the shared one behind a link, or the one made
        // at the path.
        const QString fifo = isLinked ? pipe : at;
        ASSERT_TRUE(isLinked ? QFile::link(pipe, at) : ::mkfifo(QFile::encodeName(at), 0600) == 0);
        std::atomic<bool> ended = false;
        // Lets a reader that waits go, so that the test ends either way.
        auto writer = std::async(std::launch::async, [&] {
            while (!ended) {
                // Opening for writing without blocking fails while nobody reads, so this loop
                // never hangs. If the call under test does wait on the pipe, the open succeeds,
                // and closing at once gives that reader an end of file.
                if (const int end = ::open(QFile::encodeName(fifo), O_WRONLY | O_NONBLOCK); end >= 0)
                    ::close(end);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
        EXPECT_FALSE(act());
        // The helper loops until this is set, so it has to come before the wait.
        ended = true;
        writer.wait();
        struct stat status {
        };
        // lstat does not follow links, so this shows that the pipe itself is still a pipe and was
        // not replaced or written as a file.
        EXPECT_TRUE(::lstat(QFile::encodeName(fifo), &status) == 0 && S_ISFIFO(status.st_mode));
        EXPECT_EQ(QFileInfo(at).isSymLink(), isLinked);
        EXPECT_FALSE(QFileInfo(h.settingsDir() + "pipe.json").isFile()) << "no plain file in its place";
        EXPECT_EQ(test::readFile(presets + "older/.note"), "kept");
        // The next row needs a folder without this pipe, or its refusal could come from the wrong
        // one.
        ASSERT_TRUE(QFile::remove(at));
    }
}

} // namespace
