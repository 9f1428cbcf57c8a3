#include "SettingsFixture.h"

#include <QDir>

#include <thread>

using namespace qorvanta::ecs::settings;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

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
    const QString a(100, 'a');
    const QString b(200, 'b');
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
