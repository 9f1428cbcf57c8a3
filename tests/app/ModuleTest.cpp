// The module's entry, its life cycle and its event router.

#include "edition/EventProcessorBrix.h"
#include "edition/Gui.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/framework/EntryPoints.h"
#include "platform/framework/StoreWrites.h"
#include "shell/MessagesModel.h"
#include "support/Harness.h"

#include <QThread>
#include <private/qfont_p.h>
#include <private/qfontengine_p.h>

#include <thread>

using namespace qorvanta;
using ecs::app;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

TEST(EntryPoints, OfferOnePluginBetweenInitAndFini)
{
    std::weak_ptr<IBaseInterface> plugin;
    finiInterface();
    EXPECT_FALSE(getInterface(plugin));

    initInterface();
    ASSERT_TRUE(getInterface(plugin));
    // A second init keeps the first plugin: the weak pointer taken before it still holds.
    initInterface();
    ASSERT_FALSE(plugin.expired());
    InterfaceInfo info;
    getInterfaceInfo(info);
    EXPECT_EQ(info, plugin.lock()->interfaceInfo());
    EXPECT_EQ(info.uuid, "cc0d0f84-f946-11ec-9d07-af835dc937e0");

    // Until it is deleted, the released application stays the one that everybody gets.
    const QPointer<ecs::App> application = &app();
    // The plugin goes at once, but the application's deletion waits for the event loop, which
    // settle() runs; the QPointer turns null when it is done.
    finiInterface();
    EXPECT_TRUE(plugin.expired());
    EXPECT_EQ(&app(), application);
    test::settle();
    EXPECT_FALSE(application);
}

TEST(Module, OpensItsWindowWithoutAnyOneOptionalService)
{
    for (const QString &service : host::serviceNames()) {
        if (service == "engine")
            continue;
        SCOPED_TRACE(qPrintable(service));
        test::Harness h({"--demo", "--without", service});
        h.advance(2000);
        EXPECT_TRUE(h.isShown("buttonMenu"));
        // Checked both ways: the line must be logged when the alerts are left out and must be
        // absent for the other services.
        EXPECT_EQ(h.logContains("AlertsManager in APP is nullptr"), service == "alerts");
    }
}

TEST(Module, DrawsItsTypefacesFromOneCopyForAllThreads)
{
    // Qt would read a typeface anew from the resources for every thread that draws with it, as the chart's workers do.
    test::Harness h({"--demo"});
    std::vector<std::string> files;
    // Qt keeps font engines per thread, so a new thread starts with none and has to load each
    // typeface, which shows where it comes from.
    std::thread([&files] {
        for (const QString &family : {"Roboto", "DejaVu Sans Mono"}) {
            for (const int weight : {QFont::Normal, QFont::Medium, QFont::Bold}) {
                QFont font(family);
                font.setWeight(weight);
                QFontEngine *engine = QFontPrivate::get(font)->engineForScript(QChar::Script_Latin);
                // A multi engine is a list of fallbacks filled on demand; its first entry has to
                // be loaded before it can be asked for its file.
                if (engine && engine->type() == QFontEngine::Multi) {
                    auto *multi = static_cast<QFontEngineMulti *>(engine);
                    multi->ensureEngineAt(0);
                    engine = multi->engine(0);
                }
                files.push_back(engine ? engine->faceId().filename.toStdString() : std::string());
            }
        }
    }).join();
    // A name that begins with :/ lies in Qt's resources, which would mean a copy per thread. A
    // missing engine gives an empty name and fails as well.
    EXPECT_THAT(files, Each(AllOf(Not(IsEmpty()), Not(StartsWith(":/")))));
}

TEST(Module, ReportsAMainWindowThatDoesNotLoad)
{
    qApp->setProperty(ecs::gui::Gui::kMainWindowProperty, "qrc:/absent.qml");
    test::Harness h;
    // Cleared as soon as the start is over, so that the next harness loads the usual window.
    qApp->setProperty(ecs::gui::Gui::kMainWindowProperty, {});

    EXPECT_FALSE(h.window());
    EXPECT_TRUE(h.logContains("Qml rootObjects is empty"));
    EXPECT_TRUE(h.logContains("Failed to load main component to engine"));
    h.takeQmlWarnings();
}

TEST(Module, StaysTheOneApplicationWhileItsComponentsGo)
{
    test::Harness h;
    const ecs::App *application = &app();
    bool guiWent = false;
    // Runs while the components are being taken down, and shows what other code may still reach
    // then: the application and the own ship, but no GUI, settings or new jobs.
    QObject::connect(app().GetGui(), &QObject::destroyed, [&] {
        guiWent = true;
        EXPECT_EQ(&app(), application);
        EXPECT_EQ(app().GetGui(), nullptr);
        EXPECT_EQ(app().GetSettings(), nullptr);
        EXPECT_NE(app().GetOwnShip(), nullptr);
        EXPECT_FALSE(ecs::Jobs().run([] {}));
    });
    h.stop();
    // Without this the checks in the handler could be skipped unseen.
    EXPECT_TRUE(guiWent);
}

TEST(Router, AcceptsOnlyThisEditionsEvents)
{
    std::vector<int> accepted;
    // Negative ids are asked too, and the whole list is compared, so an id accepted by mistake
    // fails as much as a missing one.
    for (int id = -100; id <= 100; ++id) {
        if (EventProcessorBrix().isEventAcceptable(id))
            accepted.push_back(id);
    }
    EXPECT_THAT(accepted,
                ElementsAre(11, 13, 14, 19, 20, 22, 23, 24, 36, 37, 41, 46, 47, 48, 52, 53, 55, 56, 57, 60, 73, 75));
}

TEST(Router, ReportsUnknownEventsAndWrongPayloads)
{
    // An empty type of this test's own, so the casts of the payload to an expected type fail.
    struct Wrong {
    };
    // Event, sender and the end of the log line, null where nothing may be logged. The sender can
    // decide: event 61 with this payload is reported from "another" but passed over from
    // "master_slave_handler".
    const std::tuple<int, const char *, const char *> cases[] = {
        {1, "", "Unknown eventId: 1"},
        {48, "", "Unknown eventId: 48"},
        {11, "", "Error: alert_changed cast error"},
        {14, "", "cast failed"},
        {16, "", "failed to cast event to BinaryFileData"},
        {23, "", "failed to cast event to sensors_status_added"},
        {53, "", "cast error"},
        {61, "another", "Failed to cast event"},
        {61, "master_slave_handler", nullptr},
        {36, "", nullptr},
        {8, "", nullptr},
        {-100, "", nullptr},
    };
    test::Harness h;
    for (const auto &[id, sender, expected] : cases) {
        // The log grows over the cases, so the lines counted here are skipped below; the ASSERT on
        // the size also keeps first() from an empty list.
        const int before = h.log().filter("EventProcessorBase").size();
        h.route(static_cast<Events>(id), Wrong{}, sender);
        const QStringList lines = h.log().filter("EventProcessorBase").mid(before);
        ASSERT_EQ(lines.size(), expected ? 1 : 0) << id;
        EXPECT_TRUE(!expected || lines.first().endsWith(expected)) << id;
    }
}

TEST(Router, ServesTheEventsOfOtherEditionsOnlyWhenHandedThem)
{
    test::Harness h;
    const auto &messages = h.model<ecs::gui::MessagesModel>();
    // A posted event has to pass the edition's filter, which stops this one, while route() hands
    // it straight to the processing.
    h.post(Events::NavtexReceived);
    EXPECT_NE(messages.currentMessage(), "NAVTEX message received");

    // Routed first, yet shown second: the NAVTEX message takes precedence, and the charts' message
    // is still there once 20 s have passed.
    h.route(Events::ChartsUpdatedOnMaster);
    h.route(Events::NavtexReceived);
    EXPECT_EQ(messages.currentMessage(), "NAVTEX message received");
    h.advance(20'000);
    EXPECT_EQ(messages.currentMessage(), "ENCs collection has been updated on the master");

    for (const bool active : {true, false}) {
        h.route(Events::ManOverboard, MobEvent{54.5, 10.25, active});
        EXPECT_EQ(h.evaluate("SARModel.isMOBActive"), active);
    }
}

TEST(Router, TakesEventsFromOtherThreadsToTheGuiThreadInOrder)
{
    test::Harness h;
    std::vector<std::string> names;
    // Connected without a context object, the lambda runs in the thread that emits, so the check
    // inside tells where the signal came from.
    QObject::connect(&app(), &ecs::App::pluginReady, [&names](const InterfaceInfo &info) {
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        names.push_back(info.name);
    });
    std::weak_ptr<IBaseInterface> plugin;
    getInterface(plugin);

    std::thread([handler = weak_ptr_cast<event_dispatch::IEventHandler>(plugin).lock()] {
        for (const char *name : {"first", "second"})
            handler->onEvent(static_cast<int>(Events::PluginReady), {}, InterfaceInfo{{}, {}, name, {}, {}, {}});
    }).join();
    test::settle();

    EXPECT_THAT(names, ElementsAre("first", "second"));
}

TEST(StoreWrites, ShowsWhichStoreCannotBeWrittenUntilItCan)
{
    test::Harness h;
    h.post(Events::StoreWrites, StoreWrites{DataStore::Logbook, "database or disk is full"});
    h.post(Events::StoreWrites, StoreWrites{DataStore::Routes, "disk I/O error"});
    // The same failure again must not add a second line: three posts leave two messages.
    h.post(Events::StoreWrites, StoreWrites{DataStore::Logbook, "database or disk is full"});
    h.advance(1000);
    const auto &messages = h.model<ecs::gui::MessagesModel>();
    EXPECT_THAT(messages.permanentMessagesList(),
                testing::IsSupersetOf({"The logbook cannot be written: database or disk is full",
                                       "Routes cannot be saved: disk I/O error"}));
    EXPECT_EQ(messages.permanentMessagesList().filter("cannot").size(), 2);
    EXPECT_TRUE(h.shows("The logbook cannot be written"));

    // An empty reason says that the store can be written again; the routes' message stays.
    h.post(Events::StoreWrites, StoreWrites{DataStore::Logbook, {}});
    h.advance(1000);
    EXPECT_FALSE(h.shows("The logbook cannot be written"));
    EXPECT_TRUE(h.shows("Routes cannot be saved"));
}

TEST(StoreWrites, NamesTheHostFilesThatCannotBeUsedAndKeepsThemUntilTheyCanBe)
{
    test::Harness h(test::Harness::NotStarted{});
    const QString sensors = h.home() + "/config/sensors.json", settings = h.home() + "/config/host.json";
    const QByteArray setup = R"({"sources": ["file:/nowhere"]})";
    test::writeFile(sensors, setup);
    QFile::setPermissions(sensors, {});
    // Cut off after 18 bytes, which is where the message below finds the object unterminated.
    test::writeFile(settings, R"({"s63HardwareId": )");
    {
        // A process that may override file permissions, as root may, would read the file in spite
        // of setPermissions().
        const test::WithoutPermissionOverride asAnyone;
        h.start();
    }
    h.advance(1000);
    EXPECT_TRUE(h.shows(sensors + " cannot be read (Permission denied). It is kept as it is"));
    EXPECT_TRUE(h.shows(settings + " is damaged: unterminated object at byte 18. It is kept as it is"));
    h.feedFix({32.6, -117.3});
    h.advance(1000);
    EXPECT_LT(app().GetOwnShip()->position().distanceTo({32.6, -117.3}), 1);
    // The files are compared after the stop, so a write made while closing would show too.
    h.stop();
    EXPECT_EQ(test::readFile(sensors), setup);
    EXPECT_EQ(test::readFile(settings), R"({"s63HardwareId": )");

    QFile::setPermissions(sensors, QFile::ReadOwner);
    test::writeFile(settings, "{}");
    h.restart();
    h.advance(1000);
    EXPECT_FALSE(h.shows("It is kept as it is"));
}

TEST(StoreWrites, KeepsTheSettingsMessageUntilEachFileThatFailedIsSavedAgain)
{
    test::Harness h;
    h.post(Events::StoreWrites, StoreWrites{DataStore::Settings, "chart.json: No space left on device", "chart.json"});
    h.post(Events::StoreWrites, StoreWrites{DataStore::Settings, "radars.json: No space left on device", "radars"});
    // The third field tells which file is meant. The odometer's file had not failed, so its
    // success changes nothing; that of radars leaves chart.json, whose message then stands.
    h.post(Events::StoreWrites, StoreWrites{DataStore::Settings, {}, "odometer.json"});
    h.post(Events::StoreWrites, StoreWrites{DataStore::Settings, {}, "radars"});
    h.advance(1000);
    EXPECT_TRUE(h.shows("Settings cannot be saved: chart.json: No space left on device"));

    h.post(Events::StoreWrites, StoreWrites{DataStore::Settings, {}, "chart.json"});
    h.advance(1000);
    EXPECT_FALSE(h.shows("Settings cannot be saved"));
}
