#include "PrivateBus.h"
#include "ownship/sensors/Sensors.h"
#include "platform/support/Clock.h"
#include "platform/support/SystemPaths.h"
#include "settings/Settings.h"
#include "shell/MessagesModel.h"
#include "workstation/ExternalDevices.h"
#include "workstation/LoggerModel.h"
#include "workstation/MasterSlaveHandler.h"
#include "workstation/TimeSettingModel.h"
#include "workstation/keyboard/VirtualKeyboardModel.h"
#include "workstation/power/UPower.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

namespace {

namespace sensors = qorvanta::sensors;
using namespace qorvanta::ecs;
using settings::EcsSettings;
using testing::ElementsAre;

const QString kPowerService = "org.freedesktop.UPower";
const QString kPowerPath = "/org/freedesktop/UPower";
const QString kMock = "org.freedesktop.DBus.Mock";
const QString kTool = "/opt/qorvanta/ordane/bin/qrv-maintenance";

// The file must be executable, for it is started like the real tool. The scripts use an absolute
// path to the shell and little beyond its built-in commands, because the PATH of the fixture leads
// to nothing else.
void writeScript(const QString &path, const QByteArray &commands)
{
    test::writeFile(path, "#!/bin/sh\n" + commands + '\n');
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

/// The program with a stand-in for sudo as the only thing on its PATH.
class Workstation : public testing::Test
{
protected:
    // Accepts only a call with -n, the option that forbids sudo to ask for a password, and then
    // runs the rest of the command with the rights of the test. A call without it fails.
    Workstation() { writeScript(sudo, R"([ "$1" = -n ] && shift && exec "$@")"); }

    void pressConsoleKey(const std::string &key) { h.route(Events::ExternalButton, key); }

    std::vector<int> exitCodes() const
    {
        std::vector<int> codes;
        for (const std::any &payload : h.events(Events::ExitApplication))
            codes.push_back(std::any_cast<int>(payload));
        return codes;
    }

    // The two members below take their paths from the harness, so it has to be declared first.
    test::Harness h;
    const QString sudo = h.home() + "/bin/sudo";
    const test::ScopedVariable path{"PATH", h.home() + "/bin"};
};

TEST(Battery, StepsDownAndSurvivesARestartOfThePowerService)
{
    const auto startService = [] {
        auto service = std::make_unique<test::StandIn>(kPowerService, "upower");
        service->call(kPowerPath, "org.freedesktop.DBus.Properties", "Set",
                      {kPowerService, "OnBattery", QVariant::fromValue(QDBusVariant(true))});
        service->call(kPowerPath, kMock, "AddAC", {"mains", "Mains"});
        // 8100 seconds are 2 hours and 15 minutes, which is the time left that the tip shows.
        service->call(kPowerPath, kMock, "AddDischargingBattery", {"pack", "Pack", 85.0, qint64(8100)});
        return service;
    };
    auto service = startService();
    test::Harness h;
    const auto tile = [&h](const char *property) {
        // The tile is brought up to date as the clock goes on, so each look moves it by a second
        // first. In a wait this also means that every try gives the program another chance to ask
        // the service.
        h.advance(1000);
        return h.item("batteryTile").property(property).toString();
    };
    EXPECT_EQ(tile("icon"), "battery_full");
    EXPECT_EQ(tile("tip"), "85, left: 02. 15.");

    // In UPower's numbering state 1 is charging, 2 discharging and 3 empty. The numbers are
    // unsigned because the property has that type on the bus. Only percentage and state change, so
    // the time left stays at 2 hours 15. The last row shows that charging decides the icon even at
    // 5 percent.
    const std::tuple<double, unsigned, const char *, const char *> readings[] = {
        {80, 2, "battery_60", "80, left: 02. 15."},
        {30, 2, "battery_30", "30, left: 02. 15."},
        {9, 2, "battery_10", "9, left: 02. 15."},
        {0, 3, "battery_7", "0"},
        {5, 1, "battery_charging", "5, time to full charge: 00. 00."},
    };
    for (const auto &[percentage, state, icon, tip] : readings) {
        const QVariantMap values = {{"Percentage", percentage}, {"State", state}};
        service->call(kPowerPath, kMock, "SetDeviceProperties",
                      {QVariant::fromValue(QDBusObjectPath(kPowerPath + "/devices/pack")), values});
        EXPECT_EQ(tile("icon"), icon);
        EXPECT_EQ(tile("tip"), tip);
    }

    // The old service has to be gone before the new one starts. A plain assignment would build the
    // second while the first still owns the name on the bus.
    service.reset();
    ASSERT_EVENTUALLY(tile("tip") == "Service is not available");
    EXPECT_EQ(tile("icon"), "battery_unavailable");
    service = startService();
    ASSERT_EVENTUALLY(tile("icon") == "battery_full");
}

TEST(Battery, WaitsForAPowerServiceThatIsNotReady)
{
    const test::StandIn service(kPowerService, "upower");
    const auto setVersion = [&service](const QString &version) {
        service.call(kPowerPath, "org.freedesktop.DBus.Properties", "Set",
                     {kPowerService, "DaemonVersion", QVariant::fromValue(QDBusVariant(version))});
    };
    // The service is on the bus, but an empty version means that it is not ready yet. The program
    // has to ask again later and not give up after the first look.
    setVersion("");
    UPower power;
    power.start();
    support::Clock::advance(2000);
    EXPECT_FALSE(power.available());
    setVersion("0.99");
    support::Clock::advance(2000);
    EXPECT_TRUE(power.available());
    // There is no harness in this test, so the clock is put back by hand before others use it.
    support::Clock::reset();
}

TEST_F(Workstation, ObeysTheConsoleKeys)
{
    const auto storedBrightness = [this] {
        return QJsonDocument::fromJson(test::readFile(h.settingsDir() + "ecs.json"))["SYSTEM_DISPLAY_BRIGHT_DAY"]
            .toDouble();
    };
    pressConsoleKey("BRIGHT_DOWN");
    // The names of the keys are case-sensitive. This press does nothing, so the brightness has
    // gone down by a single step, from 1 to 0.9.
    pressConsoleKey("bright_down");
    EXPECT_DOUBLE_EQ(storedBrightness(), 0.9);
    for (int press = 0; press < 10; ++press)
        pressConsoleKey("BRIGHT_DOWN");
    // Ten more steps of 0.1 would end below zero, but the brightness stops at 0.2, so the screen
    // does not go dark.
    EXPECT_NEAR(storedBrightness(), 0.2, 1e-9);

    pressConsoleKey("PWR_PRESSED");
    EXPECT_TRUE(h.shows("Turn off?"));
    h.click("offReboot");
    h.click("offTurnOff");
    h.click("offCancel");
    EXPECT_FALSE(h.isShown("offDialog"));
    // Reboot gives 1 and turning off gives 2. Cancel closes the dialog and adds no code.
    EXPECT_THAT(exitCodes(), ElementsAre(1, 2));
}

TEST(SystemStatus, ShowsEachStandingMessageWhileItsConditionHolds)
{
    using namespace settings;
    test::Harness h;
    const auto shows = [&h](const QString &text) {
        // Exactly one match is asked for, so a message that is listed twice fails as well.
        return h.model<gui::MessagesModel>().permanentMessagesList().filter(text).size() == 1;
    };
    const auto managesUkc = [](bool on) { set(EcsSettings::UKC_MANAGEMENT_ENABLED, on); };
    // Each function is told whether the condition for its message should hold, and many settings
    // mean the opposite, hence the negations. The last two depend on under-keel clearance
    // management in opposite ways: a missing water level matters only while it is on, a missing
    // safety depth only while it is off.
    const std::pair<const char *, std::function<void(bool)>> conditions[] = {
        {"AIS layer is disabled", [](bool holds) { set(TargetsSettings::AIS_SHOW, !holds); }},
        {"ARPA layer is disabled", [](bool holds) { set(TargetsSettings::ARPA_Show, !holds); }},
        {"User chart layer is disabled", [](bool holds) { set(EcsSettings::USER_CHART_OBJECTS_VISIBLE, !holds); }},
        {"Display time conditional",
         [](bool holds) {
             set(ChartSettings::CHART_OBJECTS_VIEW_TYPE,
                 holds ? ViewingDateType::SetDate : ViewingDateType::CurrentDate);
         }},
        {"Ownship is not initialized!", [](bool holds) { set(VesselSettings::VESSEL_IS_INITIALIZED, !holds); }},
        {"The water level is not initialized!",
         [&](bool holds) {
             set(EcsSettings::WATER_LEVEL_IS_INITIALIZED, false);
             managesUkc(holds);
         }},
        {"the safety depth is not initialized!",
         [&](bool holds) {
             set(ChartSettings::SAFETY_DEPTH_INITIALIZED, false);
             managesUkc(!holds);
         }},
    };
    for (const auto &[text, make] : conditions) {
        make(true);
        EXPECT_TRUE(shows(text)) << text;
        // Taking the condition away again also clears the ground for the next entry.
        make(false);
        EXPECT_FALSE(shows(text)) << text;
    }
}

TEST(ConsoleButtons, ArriveAsDatagramsOnTheHostsPort)
{
    // The port is chosen at run time, so that the test does not collide with a program that
    // already uses a fixed one.
    const quint16 port = test::freeUdpPort();
    test::Harness h({"--buttons", QStringLiteral("udp:%1").arg(port)});
    QUdpSocket console;
    const auto press = [&](const QByteArray &text) { console.writeDatagram(text, QHostAddress::LocalHost, port); };
    const auto brightness = [&h] {
        return QJsonDocument::fromJson(test::readFile(h.settingsDir() + "ecs.json"))["SYSTEM_DISPLAY_BRIGHT_DAY"]
            .toDouble();
    };
    // A console that ends its texts with a line feed is understood as well.
    press("BRIGHT_DOWN\n");
    // Datagrams arrive through the event loop, so unlike the routed keys of the fixture they need
    // a wait.
    ASSERT_EVENTUALLY(qFuzzyCompare(brightness(), 0.9));
    press("PWR_PRESSED");
    ASSERT_EVENTUALLY(h.shows("Turn off?"));
}

TEST_F(Workstation, OffersTheSensorsOfItsOwnAndOfItsMaster)
{
    EXPECT_FALSE(h.isShown("echoPageButton"));
    // A depth sentence is enough to offer the echo sounder page, which stays hidden until such
    // data is heard.
    h.feed("$SDDPT,3.2,0.5");
    ASSERT_EVENTUALLY(h.isShown("echoPageButton"));
    EXPECT_TRUE(h.isShown("echoDiagram"));

    const MasterSlaveHandler &bridge = *app().GetMasterSlaveHandler();
    EXPECT_TRUE(bridge.isMaster());
    h.route(Events::Bridge, BridgeEvent{BridgeEvent::Kind::MasterAssigned, "another"});
    EXPECT_FALSE(bridge.isMaster());
    // Nothing on this workstation supplies ARPA data. It counts as available only because the
    // master is said to have it.
    app().GetSensors()->setDataFromMasterAvaliable(sensors::SensorDatatype::ArpaTlb, true);
    EXPECT_TRUE(app().GetExternalDevices()->isArpaAvailable());

    h.route(Events::Bridge, BridgeEvent{BridgeEvent::Kind::NoMaster, {}});
    // Without a master its sensors are gone too, although nobody has withdrawn the flag that was
    // set above.
    EXPECT_FALSE(app().GetExternalDevices()->isArpaAvailable());
    h.itemWithText("There is no master in the network.");
    // A workstation recognises itself as master by its own name in the event.
    h.route(Events::Bridge, BridgeEvent{BridgeEvent::Kind::MasterAssigned, bridge.workstationName()});
    EXPECT_TRUE(bridge.isMaster());
    ASSERT_EVENTUALLY(!h.shows("There is no master"));
}

TEST_F(Workstation, TellsTheUpdateToolsAnswersFromItsFailures)
{
    test::openSettings(h, "Information");
    QSignalSpy finished(app().GetExternalDevices(), &devices::ExternalDevices::checkUpdatesFinished);
    const auto check = [&] {
        // Earlier results are cleared first, so the wait ends with the answer to this click.
        finished.clear();
        h.click("checkUpdates");
        EXPECT_TRUE(test::waitFor([&] { return finished.size() == 1; }));
        return h.texts("settingsInfo").join(' ');
    };
    const QString tool = support::systemPath(kTool);
    EXPECT_EQ(check(), "Update checker error") << "no tool";

    // The exit code carries the answer, and a code without a meaning gives a general error. The
    // second script kills its own shell: a process that ends by a signal has no exit code, so this
    // counts as a failure of the checker.
    const std::pair<const char *, const char *> answers[] = {{"exit 1", "No updates are required"},
                                                             {"kill -9 $$", "Update checker error"},
                                                             {"exit 3", "Update error: Check the system time"},
                                                             {"exit 9", "Update check error"}};
    for (const auto &[script, text] : answers) {
        writeScript(tool, script);
        EXPECT_EQ(check(), text);
    }
    // Succeeds only when the first argument is check_updates, so finding an update also proves
    // that the tool was called with it.
    writeScript(tool, R"([ "$1" = check_updates ])");
    check();
    h.clickText("Update");
    EXPECT_THAT(exitCodes(), ElementsAre(3));
    ASSERT_EVENTUALLY(!h.shows("New Updates found"));

    // Here sudo itself ends with 1, the same code with which the tool says that no updates are
    // required. Taken for an answer, it would tell the operator that all is up to date although
    // nothing was checked.
    writeScript(sudo, "echo 'sudo: a password is required' >&2; exit 1");
    EXPECT_EQ(check(), "Update checker error");
    // Now there is not even a process to start, which must end in the same message and not in
    // silence.
    QFile::remove(sudo);
    EXPECT_EQ(check(), "Update checker error");
}

TEST_F(Workstation, GuardsTheServiceRebootsWithAPasswordThatCanBeChanged)
{
    test::openSettings(h, "Information");
    h.click("screenTest");
    // The screen test covers the window until a key ends it.
    const auto screenTest = [] {
        for (QWindow *window : QGuiApplication::topLevelWindows())
            if (window->objectName() == "screenTest" && window->isVisible())
                return window;
        // The cast gives both return statements the same type, without which the lambda's return
        // type could not be deduced.
        return static_cast<QWindow *>(nullptr);
    };
    ASSERT_TRUE(test::waitFor([&] { return screenTest() != nullptr; }));
    // The screen test is a window of its own, so the key goes straight to it and not through the
    // harness.
    QTest::keyClick(screenTest(), Qt::Key_Escape);
    ASSERT_TRUE(test::waitFor([&] { return screenTest() == nullptr; }));
    app().GetGui()->setIsAdminPrivilegesEnabled(false);

    h.enter("oldPassword", "guess");
    h.enter("newPassword", "anchor");
    h.enter("repeatedPassword", "anchor");
    h.click("changePassword");
    EXPECT_TRUE(h.shows("Incorrect password!"));
    // Only the old password is typed again. The new one and its repetition have to survive the
    // refusal, as the second click uses them.
    h.enter("oldPassword", "Tebrik=5");
    h.click("changePassword");

    h.click("serviceMode");
    // Service mode opens with the new password, which proves that the change took effect.
    h.type("anchor");
    h.pressKey(Qt::Key_Return);
    EXPECT_THAT(exitCodes(), ElementsAre(5, 0));
}

TEST_F(Workstation, SetsTheClockOnlyFromALiveFixThatIsFarOff)
{
    const QString calls = h.home() + "/calls";
    // The script appends its arguments, so a call too many would show up as another line in the
    // file.
    writeScript(support::systemPath(kTool), "echo \"$@\" >> " + calls.toUtf8());
    const QDateTime noon(QDate(2031, 5, 6), QTime(12, 0), Qt::UTC);
    const auto report = [&](int offsetS, bool isLive) {
        // The clock is put back to noon for each report, which makes the offset the exact
        // difference between the fix and the clock.
        support::Clock::setNow(noon);
        const auto time = std::make_shared<sensors::GnssDatetime>();
        time->utcMs = noon.addSecs(offsetS).toMSecsSinceEpoch();
        time->isLive = isLive;
        h.model<gui::TimeSettingModel>().setGnssTime(time);
    };
    h.evaluate("LoggerModel.setLoggerSeverity(0)");
    // The first three reports must change nothing: 4 seconds are too little, the next fix is not
    // live, and the third comes while the setting is off. Only the one of 30 seconds may reach the
    // tool, and the one right after it must not start a second call.
    report(4, true);
    report(10, false);
    settings::set(EcsSettings::SYNC_TIME_IF_5_SEC_DIFF, false);
    report(20, true);
    settings::set(EcsSettings::SYNC_TIME_IF_5_SEC_DIFF, true);
    report(30, true);
    report(40, true);
    // The tool runs beside the program, so its file is read only after the log reports the end.
    ASSERT_EVENTUALLY(h.logContains("The clock was set"));
    EXPECT_EQ(test::readFile(calls), "set_time 2031-05-06T12:00:30Z\n");
}

TEST_F(Workstation, TypesFromTheOnScreenKeyboard)
{
    auto &keyboard = h.model<gui::VirtualKeyboardModel>();
    // The keyboard refuses to show while its setting is off, even when asked directly.
    keyboard.setIsKeyboardVisible(true);
    EXPECT_FALSE(keyboard.isKeyboardVisible());
    settings::set(EcsSettings::SYSTEM_VIRTUALKBD, true);

    test::openSettings(h, "RemoteAssistant");
    h.click("vncHost");
    h.click("vncLogin");
    // Selecting the text lets the first key replace what was in the field.
    h.pressKey(Qt::Key_A, Qt::ControlModifier);
    // The keyboard slides in, and its keys are not in their final places until it is fully open.
    ASSERT_EVENTUALLY(h.item("virtKbd").property("openness") == 1);
    // Shift holds for one letter, so a and b give "Ab". The c is deleted again, and the last two
    // characters need a change of language and of page.
    for (const char *key :
         {"keyShift", "key_a", "key_b", "key_c", "keyBackspace", "keyLanguage", "key_я", "keySymbols", "key_@"})
        h.click(key);
    EXPECT_EQ(h.item("vncLogin").property("text"), "Abя@");
    h.click("keyHide");
    EXPECT_FALSE(keyboard.isKeyboardVisible());

    h.click("vncLogin");
    EXPECT_TRUE(keyboard.isKeyboardVisible());
    // Switching the setting off has to close a keyboard that is open, not just prevent the next
    // one.
    settings::set(EcsSettings::SYSTEM_VIRTUALKBD, false);
    EXPECT_FALSE(keyboard.isKeyboardVisible());
}

TEST(XKeyboard, FindsTheLayoutsAmongTheSymbols)
{
    EXPECT_THAT(gui::XKeyboard::parseLayouts("pc+us+inet(evdev)"), ElementsAre("us"));
    // Parts are joined by plus signs. The variant in brackets and the group number after the colon
    // are cut off, and entries that are no layouts, such as pc, inet and group, are left out.
    EXPECT_THAT(gui::XKeyboard::parseLayouts("pc+de(nodeadkeys)+ru(phonetic):2+inet(evdev)+group(alt_shift_toggle):2"),
                ElementsAre("de", "ru"));
    EXPECT_THAT(gui::XKeyboard::parseLayouts(""), ElementsAre());
}

TEST(UserAgreement, BlocksTheScreenAtStartUntilItIsSwitchedOff)
{
    test::Harness h{test::Harness::NotStarted{}};
    // Has to be called before the start, because the dialog appears as the program comes up. The
    // harness is therefore made without starting it.
    h.keepLicenseDialog();
    h.start();
    EXPECT_EQ(h.evaluate("isScreenBlocked"), true);
    h.click("licenseAccept");
    EXPECT_EQ(h.evaluate("isScreenBlocked"), false);

    const QString folder = support::systemPath("/opt/qorvanta/ordane/share/licenses/Halcyra/");
    test::writeFile(folder + "Agreement.txt", "Keep a lookout.");
    test::writeFile(folder + "Fonts.txt", "Free to use.");
    // The texts are written while the program runs and are looked for after a restart. The dialog
    // is there again, so accepting it once does not switch it off.
    h.restart();
    EXPECT_TRUE(h.shows("Keep a lookout."));
    test::choose(h, "licenseChoice", "Fonts");
    EXPECT_TRUE(h.shows("Free to use."));
    h.click("licenseOnStart/checkBoxSquare");
    h.restart();
    EXPECT_FALSE(h.isShown("licenseDialog"));
}

TEST_F(Workstation, ReadsAlongInTheLogOnlyWhileWatching)
{
    auto &log = h.model<gui::LoggerModel>();
    QSignalSpy lines(&log, &gui::LoggerModel::lineLogged);
    log.setLoggerSeverity(0);
    log.watchSystemlog();
    h.evaluate("AccessPointModel.disconnectDevice(41)");
    ASSERT_FALSE(lines.isEmpty());
    // The number serves as a marker by which the logged line is recognised.
    EXPECT_TRUE(lines.first().at(1).toString().endsWith("41"));

    log.stopWatchingSystemlog();
    // Lines that are still under way are let in before the list is cleared. Otherwise a late one
    // could pass for a line logged after watching had stopped.
    test::settle();
    lines.clear();
    h.evaluate("AccessPointModel.disconnectDevice(42)");
    EXPECT_TRUE(lines.isEmpty());
}

} // namespace
