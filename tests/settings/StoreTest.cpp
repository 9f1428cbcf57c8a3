#include "SettingsFixture.h"

#include <QDir>
#include <QJsonArray>

#include <functional>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

using namespace qorvanta::ecs::settings;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Root reads every file whatever its permissions say. This takes that power from the calling thread while it lives,
/// so that a file without read permission cannot be read by the test either. Nothing to do for anyone else.
class WithoutPermissionOverride
{
public:
    WithoutPermissionOverride()
    {
        syscall(SYS_capget, &m_header, m_saved);
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &m_header, reduced);
    }
    ~WithoutPermissionOverride() { syscall(SYS_capset, &m_header, m_saved); }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] = {};
};

/// Each store, by its file.
struct StoreKind {
    const char *file;
    const char *defaults;
    std::function<std::unique_ptr<SettingsStore>(const QString &dir)> make;
};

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

const StoreKind &storeKind(const QString &file)
{
    return *std::ranges::find_if(kStores, [&](const StoreKind &kind) { return file == kind.file; });
}

class Store : public testing::Test
{
protected:
    QTemporaryDir m_folder;
    const QString dir = m_folder.path() + '/';
    const QString vesselFile = dir + "vessel.json";
};

TEST_F(Store, FirstLoadCopiesTheDefaultsAndALaterOneSignalsOnlyChanges)
{
    VesselSettings vessel(dir);
    test::Changes changes(vessel);
    ASSERT_TRUE(vessel.loadSettings());
    EXPECT_EQ(test::readFile(vesselFile), test::readFile(":/Brix/defaults_settings/vessel.json"));
    EXPECT_EQ(changes.take().size(), VesselSettings::LENGTH);
    EXPECT_THAT(vessel.getRestoredSettings(), IsEmpty());

    vessel.setSetting(VesselSettings::SHIP_NAME, "Unsaved", false);
    changes.take();
    ASSERT_TRUE(vessel.loadSettings());
    EXPECT_THAT(changes.take(), ElementsAre("SHIP_NAME="));
}

TEST_F(Store, DamagedFilesAreMendedFromTheDefaults)
{
    QJsonObject good = test::readJson(":/Brix/defaults_settings/vessel.json");
    good["ECONOMIC_SPEED"] = 9;
    QJsonObject gaps = good;
    gaps["TURN_RADIUS"] = QJsonValue::Null;
    gaps.remove("MMSI");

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
        if (restored > 0) {
            EXPECT_EQ(test::readJson(vesselFile).size(), VesselSettings::LENGTH);
            EXPECT_EQ(test::readJson(vesselFile)["TURN_RADIUS"].toDouble(), 0.0108);
        }
    }
    EXPECT_FALSE(VesselSettings(dir + "missing/").loadSettings());
}

TEST_F(Store, AValueOffItsKeysRuleTakesTheDefaultAsInADamagedFile)
{
    constexpr bool kRefused = true;
    const struct {
        const char *file;
        const char *key;
        QJsonValue value;
        bool refused;
    } cases[] = {
        {"chart.json", "SAFETY_DEPTH", -50, kRefused},
        {"chart.json", "SAFETY_CONTOUR", -50, kRefused},
        {"chart.json", "SAFETY_CONTOUR", "10", kRefused},
        {"chart.json", "SAFETY_CONTOUR", 99, !kRefused},
        {"chart.json", "OWNSHIP_VELOCITY_VECTOR_LENGTH", 0, kRefused},
        {"vessel.json", "VESSEL_DRAUGHT_CURRENT", -1, kRefused},
        {"vessel.json", "VESSEL_CLEARENCE", -1e308, kRefused},
        {"vessel.json", "VESSEL_HEIGHT_MAX", true, kRefused},
        {"vessel.json", "ANCHOR_WATCH_RADIUS", 1e9, kRefused},
        {"vessel.json", "SHIP_NAME", QString(65, 'x'), kRefused},
        {"vessel.json", "VESSEL_DRAUGHT_CURRENT", 2.4, !kRefused},
        {"ecs.json", "EXCEEDING_WATER_LEVEL", 1e308, kRefused},
        {"ecs.json", "EXCEEDING_WATER_LEVEL", -999.9, !kRefused},
        {"ecs.json", "UKC_MANAGEMENT_ENABLED", 2, kRefused},
        {"ecs.json", "UKC_MANAGEMENT_ENABLED", "false", kRefused},
        {"ecs.json", "SYSTEM_DISPLAY_PALETTE", 1.5, kRefused},
        {"ecs.json", "NAV_WIDGET_DATA_ORDER_AND_VISIBLE", "all", kRefused},
        {"groundingCheck.json", "DISTANCE_TIME_VALUE", 0, kRefused},
        {"groundingCheck.json", "GUARD_ZONE_ANGLE", -10, kRefused},
        {"groundingCheck.json", "DISTANCE_LENGTH_VALUE", 1e6, kRefused},
        {"targets.json", "AIS_CPA", -1, kRefused},
        {"targets.json", "AIS_TCPA", "120", kRefused},
        {"targets.json", "AIS_DANGER_RADIUS", QJsonObject{}, kRefused},
        {"targets.json", "AIS_CPA", 0.5, !kRefused},
        {"echo.json", "ALARMS_DEPTH_CONTROL_DEPTH", "deep", kRefused},
        {"echo.json", "ALARMS_DEPTH_CONTROL_DEPTH", "12.3", !kRefused},
        {"echo.json", "ALARMS_DEPTH_CLEARENCE_APPROACH_DEPTH", -3, kRefused},
        {"echo.json", "ECHOSOUNDERS_PARAMS", 7, kRefused},
        {"echo.json", "CURRENT_ECHOSOUNDER", "GP01", !kRefused},
        {"common_data.json", "VESSEL_LAST_LAT", 91, kRefused},
        {"common_data.json", "CURRENT_USER", "../..", kRefused},
        {"common_data.json", "CURRENT_USER", "..", kRefused},
        {"common_data.json", "CURRENT_USER", "Skipper/../..", kRefused},
        {"common_data.json", "CURRENT_USER", "Skipper\\..", kRefused},
        {"common_data.json", "CURRENT_USER", "Skip\nper", kRefused},
        {"common_data.json", "CURRENT_USER", "Skipper\u202e", kRefused},
        {"common_data.json", "CURRENT_USER", "Skipper Jo", !kRefused},
        {"common_data.json", "SCENES_SCALES", QJsonObject{{"main", 25000}}, !kRefused},
        {"sensors.json", "VDR_ACTIVE_INTERVAL", 0, kRefused},
    };
    for (const auto &[file, key, value, refused] : cases) {
        SCOPED_TRACE(std::string(file) + ' ' + key + ' ' + QJsonDocument(QJsonArray{value}).toJson().toStdString());
        const StoreKind &kind = storeKind(file);
        const QJsonObject defaults = test::readJson(kind.defaults);
        QJsonObject content = defaults;
        content[key] = value;
        test::writeFile(dir + file, QJsonDocument(content).toJson());

        const auto store = kind.make(dir);
        ASSERT_TRUE(store->loadSettings());
        const QJsonObject saved = test::readJson(dir + file);
        if (refused) {
            EXPECT_THAT(store->getRestoredSettings(), ElementsAre(key));
            EXPECT_EQ(saved[key], defaults[key]);
        } else {
            EXPECT_THAT(store->getRestoredSettings(), IsEmpty());
            EXPECT_EQ(saved[key], value);
        }
        QFile::remove(dir + file);
    }
}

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

TEST_F(Store, AChangeOffTheRuleIsRefusedAndTheHeldValueAnnouncedAgain)
{
    VesselSettings vessel(dir);
    ASSERT_TRUE(vessel.loadSettings());
    test::Changes changes(vessel);
    for (const QVariant &value : {QVariant(-1), QVariant("8"), QVariant(qInf()), QVariant(true), QVariant()})
        vessel.setSetting(VesselSettings::VESSEL_DRAUGHT_CURRENT, value);
    vessel.setSetting(VesselSettings::VESSEL_DRAUGHT_CURRENT, 8.5);
    EXPECT_THAT(changes.take(),
                ElementsAre("VESSEL_IS_INITIALIZED=true", "VESSEL_DRAUGHT_CURRENT=7", "VESSEL_DRAUGHT_CURRENT=7",
                            "VESSEL_DRAUGHT_CURRENT=7", "VESSEL_DRAUGHT_CURRENT=7", "VESSEL_DRAUGHT_CURRENT=7",
                            "VESSEL_DRAUGHT_CURRENT=8.5"));
    EXPECT_EQ(test::readJson(vesselFile)["VESSEL_DRAUGHT_CURRENT"].toDouble(), 8.5);

    // A refused change leaves a value for the time being as it was, so the file keeps the operator's.
    vessel.setTemporarily(VesselSettings::VESSEL_DRAUGHT_CURRENT, 3);
    vessel.setSetting(VesselSettings::VESSEL_DRAUGHT_CURRENT, -1);
    vessel.saveSettings();
    EXPECT_EQ(vessel.getSetting(VesselSettings::VESSEL_DRAUGHT_CURRENT).toDouble(), 3);
    EXPECT_EQ(test::readJson(vesselFile)["VESSEL_DRAUGHT_CURRENT"].toDouble(), 8.5);
}

TEST_F(Store, AnUnreadableFileIsTakenForADamagedOne)
{
    // A folder in place of the file cannot be replaced, so it stays.
    QDir().mkdir(vesselFile);
    {
        VesselSettings vessel(dir);
        ASSERT_TRUE(vessel.loadSettings());
        EXPECT_EQ(vessel.getRestoredSettings().size(), VesselSettings::LENGTH);
        EXPECT_EQ(vessel.getSetting(VesselSettings::VESSEL_DRAUGHT_CURRENT).toDouble(), 7);
        EXPECT_TRUE(QFileInfo(vesselFile).isDir());
    }
    QDir().rmdir(vesselFile);

    // A file that may not be read is replaced by the defaults.
    QJsonObject content = test::readJson(":/Brix/defaults_settings/vessel.json");
    content["VESSEL_DRAUGHT_CURRENT"] = 3;
    test::writeFile(vesselFile, QJsonDocument(content).toJson());
    QFile::setPermissions(vesselFile, {});
    const WithoutPermissionOverride asAnyone;
    ASSERT_FALSE(QFile(vesselFile).open(QIODevice::ReadOnly));
    VesselSettings vessel(dir);
    ASSERT_TRUE(vessel.loadSettings());
    EXPECT_EQ(vessel.getRestoredSettings().size(), VesselSettings::LENGTH);
    EXPECT_EQ(vessel.getSetting(VesselSettings::VESSEL_DRAUGHT_CURRENT).toDouble(), 7);
    EXPECT_EQ(test::readJson(vesselFile)["VESSEL_DRAUGHT_CURRENT"].toDouble(), 7);
}

TEST_F(Store, ASaveReplacesAReadOnlyFileAndNeverWritesHalfALoad)
{
    VesselSettings first(dir);
    ASSERT_TRUE(first.loadSettings());
    QFile::setPermissions(vesselFile, QFile::ReadOwner);
    first.setSetting(VesselSettings::MANUAL_RMS, 4);
    EXPECT_TRUE(QFile::permissions(vesselFile) & QFile::WriteOwner);

    VesselSettings second(dir);
    QObject::connect(&second, &VesselSettings::settingChanged, [&](VesselSettings::Key key) {
        if (key != VesselSettings::ECONOMIC_SPEED)
            return;
        second.setSetting(VesselSettings::TURN_RADIUS, 0.5);
        EXPECT_EQ(test::readJson(vesselFile)["MANUAL_RMS"].toInt(), 4);
    });
    ASSERT_TRUE(second.loadSettings());
    EXPECT_EQ(test::readJson(vesselFile)["TURN_RADIUS"].toDouble(), 0.5);
}

TEST_F(Store, TheFirstDimensionMarksTheVesselAsSetUp)
{
    VesselSettings vessel(dir);
    ASSERT_TRUE(vessel.loadSettings());
    test::Changes changes(vessel);
    vessel.setSetting(VesselSettings::VESSEL_CLEARENCE, 1);
    vessel.setSetting(VesselSettings::VESSEL_DRAUGHT_MAX, 2);
    vessel.setSetting(VesselSettings::VESSEL_CCRP_A, 12);
    EXPECT_THAT(changes.take(), ElementsAre("VESSEL_CLEARENCE=1", "VESSEL_IS_INITIALIZED=true", "VESSEL_DRAUGHT_MAX=2",
                                            "VESSEL_CCRP_A=12"));
    EXPECT_TRUE(test::readJson(vesselFile)["VESSEL_IS_INITIALIZED"].toBool());
}

TEST_F(Store, WorkersReadWhileTheGuiThreadWrites)
{
    VesselSettings vessel(dir);
    const QString a(32, 'a');
    const QString b(64, 'b'); // a ship's name is at most 64 characters
    vessel.setSetting(VesselSettings::SHIP_NAME, a, false);
    const std::jthread reader([&](const std::stop_token &stop) {
        while (!stop.stop_requested())
            ASSERT_THAT(vessel.getSetting(VesselSettings::SHIP_NAME).toString(), testing::AnyOf(a, b));
    });
    for (int i = 0; i < 20'000; ++i)
        vessel.setSetting(VesselSettings::SHIP_NAME, QString(i % 2 ? a : b).toLower(), false);
}

TEST_F(Store, AreaGroupsAreCompleteOnlyWithEveryFilterOn)
{
    using Check = GroundingCheckSettings;
    Check check(dir);
    ASSERT_TRUE(check.loadSettings());
    check.setSetting(Check::FILTER_PARTICULARLY_SENSITIVE_SEA_AREA, true);
    check.calcSpecialAndUserAreasChecked();
    EXPECT_FALSE(check.specalAreasFullCheck());

    check.setSetting(Check::FILTER_SUBMARINE_TRANSIT_LANE, true);
    check.setSetting(Check::FILTER_AREAS_WITH_SPECIAL_CONDITIONS, false);
    Check reloaded(dir);
    ASSERT_TRUE(reloaded.loadSettings());
    EXPECT_TRUE(reloaded.specalAreasFullCheck());
    EXPECT_FALSE(reloaded.userAreaFullCheck());
}

TEST_F(Store, TheEchoStoreIgnoresEqualValuesAndKeepsEachSoundersParameters)
{
    EchoSettings echo(dir);
    ASSERT_TRUE(echo.loadSettings());
    EXPECT_THAT(echo.getRestoredSettings(), IsEmpty());
    test::Changes changes(echo);
    echo.setSetting(EchoSettings::CURRENT_SCALE, 20.0);
    echo.setSetting(EchoSettings::CURRENT_SCALE, 50);
    EXPECT_THAT(changes.take(), ElementsAre("CURRENT_SCALE=50"));

    echo.modifyParameters("E1", {{"ze", 1.2}});
    EchoSettings reloaded(dir);
    ASSERT_TRUE(reloaded.loadSettings());
    EXPECT_EQ(reloaded.getParameters("E1"), (QVariantMap{{"ze", 1.2}}));
    EXPECT_EQ(reloaded.getParameters("E2").size(), 8);
}

TEST_F(Store, ADeviceNameWithoutANumberGetsOne)
{
    test::writeFile(dir + "sensors.json", R"({"DEVICE_NAME": "HELM"})");
    SensorSettings sensors(dir);
    ASSERT_TRUE(sensors.loadSettings());
    EXPECT_EQ(test::readJson(dir + "sensors.json")["DEVICE_NAME"].toString(), "HELM.1");
}

} // namespace
