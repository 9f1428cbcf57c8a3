/*
 * Checks how alerts are raised, ranked, silenced and escalated, and what happens when no audio
 * device can play them. The Alerts fixture drives a bare manager: its events go to a recorder, its
 * sounds into a list, and the tests move the clock by hand. The AlertSound tests run the program
 * in a harness and point ALSA at a configuration without a device or at one that writes into a
 * pipe, so that the test decides when a device opens.
 */
#include "host/alerts/AlertService.h"
#include "platform/support/Clock.h"
#include "support/EventRecorder.h"
#include "support/Harness.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

namespace {

using namespace qorvanta::bam;
using support::Clock::advance;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Priority = AlertPriority;
using Reason = AlertChangedReason;
using State = AlertState;

class Alerts : public testing::Test
{
protected:
    // The clock is shared by the whole process, so the time a test added must not reach the next
    // one.
    ~Alerts() override { support::Clock::reset(); }

    AlertKeyPtr key(const std::string &name, int id = 3024) { return manager.createKey("", name, id); }

    void raise(const std::string &name, Priority priority = Priority::Alarm, const std::wstring &message = L"Мель")
    {
        manager.raise(key(name), priority, 0, L"Shoal", L"Shoal ahead", message);
    }

    // Takes the recorded changes out of the recorder, so each call gives just what came since the
    // one before, and a bare call discards them.
    std::vector<Reason> reasons()
    {
        std::vector<Reason> reasons;
        for (const auto &info : events.take<AlertEventInfo>(Events::AlertChanged))
            reasons.push_back(info.reason);
        return reasons;
    }

    std::vector<std::string> names(const std::shared_ptr<IAlertFilter> &filter = nullptr)
    {
        std::vector<std::string> names;
        for (const AlertPtr &alert : manager.getAlerts(filter))
            names.push_back(alert->getKey()->getName());
        return names;
    }

    // The recorder and the list come before the manager, which takes the dispatcher while it is
    // built and writes to both later; destroyed in reverse, it goes first.
    test::EventRecorder events;
    std::vector<Priority> sounds;
    host::AlertsManager manager{events.dispatcher(), [this](Priority priority) { sounds.push_back(priority); }};
};

TEST_F(Alerts, FollowTheirStatesAndPostOnlyRealChanges)
{
    // Raise, caution, acknowledge, silence, rectify (x), remove (d); then the state after each step.
    const struct {
        // One digit a step, the number of the state: 5 unacknowledged, 4 silenced, 3 rectified, 2
        // acknowledged, 0 no alert. So "rxxa" raises (5), rectifies before anyone has acknowledged
        // (3), rectifies again without effect (3), and the acknowledgement then ends it (0): four
        // steps, three events. A caution differs, as in "csx": silencing leaves it at 5 and
        // rectifying ends it at once.
        std::string steps, states;
        std::size_t eventCount;
    } cases[] = {{"rrr", "555", 1},     {"raarx", "52220", 3}, {"rxxa", "5330", 3}, {"rsrsa", "54442", 3},
                 {"rsxsr", "54335", 4}, {"raxr", "5205", 4},   {"rasd", "5220", 3}, {"csx", "550", 2},
                 {"car", "525", 3},     {"xads", "0000", 0}};
    for (const auto &[steps, expected, eventCount] : cases) {
        std::string states;
        for (const char step : steps) {
            switch (step) {
            case 'r': raise("a"); break;
            case 'c': raise("a", Priority::Caution); break;
            case 'a': manager.acknowledge(key("a")); break;
            case 's': manager.silenceAll(); break;
            case 'x': manager.rectify(key("a")); break;
            default: manager.remove(key("a"));
            }
            const auto alerts = manager.getAlerts(nullptr);
            const State state = alerts.empty() ? State::Normal : alerts.front()->getState();
            states += char('0' + int(state));
            // A rectified alert that was not acknowledged stays in the list, yet looking it up by
            // key gives null, as for one that is gone.
            EXPECT_EQ(manager.getAlert(key("a")) != nullptr, state != State::Normal && state != State::Rectified);
        }
        EXPECT_EQ(states, expected) << steps;
        EXPECT_EQ(reasons().size(), eventCount) << steps;
        // The cases share one manager, so the alert goes, and any event of its removal is taken
        // out before the next case counts its own.
        manager.remove(key("a"));
        reasons();
    }
}

// A raise under a key that is already active updates the existing alert in place: here the text
// changes, and what was attached to the alert stays.
TEST_F(Alerts, ARepeatKeepsTimeAcknowledgementAndUserData)
{
    raise("a");
    const AlertPtr alert = manager.getAlert(key("a"));
    const auto raisedTime = alert->getRaisedTime();
    EXPECT_EQ(alert->getMessage(), L"Мель");
    alert->setUserData(true);
    manager.acknowledge(key("a"));
    advance(5000);
    raise("a", Priority::Alarm, L"Closer");

    EXPECT_THAT(reasons(), ElementsAre(Reason::Raised, Reason::Acknowledged, Reason::TextChanged));
    EXPECT_EQ(manager.getAlert(key("a")), alert);
    EXPECT_EQ(alert->getRaisedTime(), raisedTime);
    EXPECT_EQ(alert->getMessage(), L"Closer");
    EXPECT_TRUE(alert->isAcknowledged() && alert->isActive() && std::any_cast<bool>(alert->getUserData()));

    EXPECT_EQ(manager.getAlert(key("a", 3025)), nullptr);
    EXPECT_FALSE(manager.raise(nullptr, Priority::Alarm, 0, L"", L"", L""));
    manager.rectify(nullptr);
    manager.acknowledge(nullptr);
    manager.remove(nullptr);
    EXPECT_THAT(reasons(), IsEmpty());
}

TEST_F(Alerts, SoundUntilSilencedOrAcknowledged)
{
    raise("caution", Priority::Caution);
    advance(1000);
    EXPECT_THAT(sounds, IsEmpty());

    raise("a");
    advance(8000);
    // An alarm sounds again while it stands: twice within these 8 seconds. The exchange empties
    // the list, so the next check sees its own sounds alone.
    EXPECT_THAT(std::exchange(sounds, {}), ElementsAre(Priority::Alarm, Priority::Alarm));

    manager.silenceAll();
    advance(25'000);
    EXPECT_THAT(sounds, IsEmpty());
    // Silencing covers the alerts present at that moment; one raised later sounds although the
    // alarm is still silenced.
    raise("new", Priority::Warning);
    advance(1000);
    EXPECT_THAT(std::exchange(sounds, {}), ElementsAre(Priority::Warning));

    // Silence is temporary: 25 seconds after silenceAll() the alarm was still quiet, and at 25 + 1
    // + 5 = 31 it is unacknowledged again and sounds.
    advance(5000);
    EXPECT_EQ(manager.getAlert(key("a"))->getState(), State::Unacknowledged);
    EXPECT_THAT(std::exchange(sounds, {}), ElementsAre(Priority::Alarm));

    manager.acknowledge(key("a"));
    manager.rectify(key("new"));
    advance(60'000);
    EXPECT_THAT(sounds, IsEmpty());
}

TEST_F(Alerts, AFollowUpComesOnTimeUnlessTheConditionEnds)
{
    const AlertKeyPtr warning = key("Anchor watch", 3032), alarm = key("Anchor watch", 3031);
    const auto drag = [&] {
        manager.raiseWithFollowUp(warning, Priority::Warning, 0, L"", L"Anchor", L"", 0, 120'000, alarm);
    };
    drag();
    advance(100'000);
    // Ends the condition at 100 s of 120, so the follow-up is dropped; at 200 s the alarm would
    // otherwise stand.
    manager.rectify(warning);
    advance(100'000);
    EXPECT_EQ(manager.getAlert(alarm), nullptr);

    drag();
    advance(110'000);
    // A repeat does not restart the wait: 110 s have passed since the first raise, and 11 s more
    // make 121, beyond the 120 allowed. Counted from the repeat it would be 11 s, and no alarm.
    drag();
    EXPECT_EQ(manager.getAlert(alarm), nullptr);
    advance(11'000);
    // Once the alarm has replaced the warning, raising the warning again must not bring it back
    // beside the alarm.
    drag();
    EXPECT_EQ(manager.getAlert(warning), nullptr);
    ASSERT_NE(manager.getAlert(alarm), nullptr);
    EXPECT_EQ(manager.getAlert(alarm)->getPriority(), Priority::Alarm);
    EXPECT_EQ(manager.getAlert(alarm)->getMessage(), L"Anchor");
}

TEST_F(Alerts, AreRankedAndFiltered)
{
    raise("old alarm");
    raise("new alarm");
    raise("acknowledged");
    raise("over");
    raise("warning", Priority::Warning);
    raise("caution", Priority::Caution);
    manager.acknowledge(key("acknowledged"));
    manager.rectify(key("over"));
    // A present danger comes first, by priority, then unacknowledged before acknowledged, then the
    // later raise. The rectified alarm "over" therefore stands below an active warning, but above
    // the caution.
    EXPECT_THAT(names(), ElementsAre("new alarm", "old alarm", "acknowledged", "warning", "over", "caution"));

    const auto filter = manager.createFilter(1, 1);
    filter->setProperty(IAlertFilter::kExcludedState, State::Unacknowledged);
    EXPECT_THAT(names(filter), ElementsAre("acknowledged", "over"));
    EXPECT_EQ(manager.getMostDangerous(filter)->getKey()->getName(), "acknowledged");
    EXPECT_EQ(manager.getMostDangerous(nullptr)->getKey()->getName(), "new alarm");
}

// The order is kept as the alerts change, not sorted when asked: after every change it is still the order of their
// states, and the most dangerous is the first of it whatever the filter.
TEST_F(Alerts, StayRankedThroughEveryChange)
{
    // The expected order as a tuple, compared from the left with the greater first. An active
    // warning (true, Warning) goes before a rectified alarm (false, Alarm), and that before a
    // caution (false, Caution), active or not. The raised time decides between alerts equal in all
    // the rest.
    const auto rank = [](const AlertPtr &alert) {
        const bool isPresentDanger = alert->isActive() && alert->getPriority() != Priority::Caution;
        return std::tuple(isPresentDanger, alert->getPriority(), !alert->isAcknowledged(), alert->getRaisedTime());
    };
    std::vector<std::shared_ptr<IAlertFilter>> filters{nullptr};
    for (const State left : {State::Unacknowledged, State::Acknowledged, State::Silenced, State::Rectified}) {
        filters.push_back(manager.createFilter(1, 1));
        filters.back()->setProperty(IAlertFilter::kExcludedState, left);
    }
    // The fixed seed gives the same 600 steps in every run, so a failing step can be repeated.
    std::mt19937 random(40);
    for (int step = 0; step < 600; ++step) {
        // Each raise a second after the one before, so that its time tells its recency.
        advance(1000);
        const std::string name = std::to_string(random() % 12);
        switch (random() % 7) {
        case 0: manager.acknowledge(key(name)); break;
        case 1: manager.rectify(key(name)); break;
        case 2: manager.remove(key(name)); break;
        // Silencing acts on all alerts at once and comes in about one step of 28, a seventh times
        // a quarter.
        case 3:
            if (random() % 4 == 0)
                manager.silenceAll();
            break;
        default: raise(name, Priority(random() % 3));
        }
        const auto alerts = manager.getAlerts(nullptr);
        ASSERT_TRUE(std::ranges::is_sorted(alerts, std::ranges::greater(), rank)) << "step " << step;
        for (const auto &filter : filters) {
            const auto allowed = manager.getAlerts(filter);
            ASSERT_EQ(manager.getMostDangerous(filter), allowed.empty() ? nullptr : allowed.front()) << "step " << step;
        }
    }
}

TEST_F(Alerts, MayBeUsedFromSeveralThreads)
{
    const auto work = [this](const std::string &own) {
        for (int i = 0; i < 500; ++i) {
            raise("shared");
            raise(own, Priority::Caution);
            names();
            manager.rectify(key(own));
        }
    };
    {
        // The block ends by joining both threads, so the checks below see a finished state;
        // meanwhile this thread moves the clock under their work.
        const std::jthread first(work, "1"), second(work, "2");
        advance(10'000);
    }
    EXPECT_THAT(names(), ElementsAre("shared"));
    // The shared alert is raised once and its repeats post nothing: 1. Each of 2 threads posts 2
    // events, raise and rectify, in each of 500 turns: 2000, so 2001 in all.
    EXPECT_EQ(reasons().size(), 1 + 2 * 2 * 500);
}

TEST(AlertSound, WithoutADeviceIsLoggedOnce)
{
    const test::ScopedVariable noDevice("ALSA_CONFIG_PATH", "/dev/null");
    test::Harness harness;
    const auto manager = harness.service<host::AlertService>()->getAlertsManager().lock();
    manager->raise(manager->createKey("", "a", 3024), Priority::Alarm, 0, L"", L"Shoal", L"");
    // Long enough for the alarm to sound several times, since it repeats within 8 seconds; the log
    // must still hold one line.
    harness.advance(20'000);
    EXPECT_EQ(harness.log().filter("No audio device").size(), 1);
}

const QString kSilent = "No sound: no audio device can be opened, so alarms and warnings are silent";

/// Without a device, as when a sound card fails or the display has no loudspeaker, no alert can sound: a caution says
/// so in the alert list and over the chart, for as long as that lasts.
TEST(AlertSound, ACautionStandsForAsLongAsNothingCanSound)
{
    test::Harness h(test::Harness::NotStarted{});
    {
        const test::ScopedVariable noDevice("ALSA_CONFIG_PATH", "/dev/null");
        h.start();
        EXPECT_THAT(test::activeAlertMessages(), Contains(kSilent));
        EXPECT_TRUE(h.shows(kSilent));
        const auto manager = qorvanta::ecs::app().getAlertsManager();
        const auto alerts = manager->getAlerts(nullptr);
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts.front()->getPriority(), Priority::Caution);
        // An alarm over the chart shows a silent loudspeaker, and offers no silence of what makes no sound.
        manager->raise(manager->createKey("", "a", 3024), Priority::Alarm, 0, L"", L"Shoal", L"");
        h.advance(100);
        ASSERT_TRUE(h.isShown("alertAck"));
        EXPECT_FALSE(h.isShown("alertMute"));
        EXPECT_THAT(h.item("alertMostDangerousView").property("iconSource").toString().toStdString(),
                    testing::HasSubstr("alarm_sil_"));
        h.click("alertMostDangerousView");
        EXPECT_THAT(h.itemInRow("alertTable", 0, "alertIcon").property("source").toString().toStdString(),
                    testing::HasSubstr("alarm_sil_"))
            << "in the list";
    }
    // The variable has gone with the block, and the next periodic check finds a device. The alarm
    // is not raised again: its icon and the mute button follow from the device alone.
    h.advance(host::AlertSounder::kCheckIntervalMs);
    EXPECT_THAT(test::activeAlertMessages(), Not(Contains(kSilent))) << "a device came";
    EXPECT_FALSE(h.shows(kSilent));
    EXPECT_TRUE(h.isShown("alertMute"));
    EXPECT_THAT(h.item("alertMostDangerousView").property("iconSource").toString().toStdString(),
                testing::HasSubstr("alarm_unackn_"));
    EXPECT_THAT(h.itemInRow("alertTable", 0, "alertIcon").property("source").toString().toStdString(),
                testing::HasSubstr("alarm_unackn_"));

    const test::ScopedVariable noDevice("ALSA_CONFIG_PATH", "/dev/null");
    h.advance(host::AlertSounder::kCheckIntervalMs);
    EXPECT_THAT(test::activeAlertMessages(), Contains(kSilent)) << "the device went";
}

/// An ALSA configuration in the folder whose only device writes into the pipe: ALSA opens it only once a reader comes.
bool makeWaitingDevice(const QTemporaryDir &folder, const QString &pipe)
{
    // The file type opens its file for writing, and a FIFO without a reader makes that wait; the
    // null slave discards the sound. The hint lists the device, so that a search by enumeration
    // finds it too.
    test::writeFile(folder.filePath("asound.conf"), QString(R"(pcm.!default {
    type file
    slave.pcm { type null }
    file "%1"
    format "raw"
    hint { show on description "Waits" }
})")
                                                        .arg(pipe)
                                                        .toUtf8());
    return mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0;
}

/// A device whose opening waits, as one behind a sound server that hangs: ALSA opens its file, a pipe, only once a
/// reader comes. Looking for a device, and sounding on it later, must leave the window free meanwhile.
TEST(AlertSound, ADeviceThatKeepsItsOpeningWaitingStallsNoWindow)
{
    const QTemporaryDir folder;
    const QString pipe = folder.filePath("pipe");
    ASSERT_TRUE(makeWaitingDevice(folder, pipe));
    const test::ScopedVariable waits("ALSA_CONFIG_PATH", folder.filePath("asound.conf"));
    // The reader comes late and takes whatever is played; once told to go, it goes and comes back late again. An
    // output that still holds the pipe then writes into one that nobody reads.
    const auto oldPipeAction = std::signal(SIGPIPE, SIG_IGN);
    const auto restored = qScopeGuard([&] { std::signal(SIGPIPE, oldPipeAction); });
    std::atomic<bool> isToGo = false, isGone = false;
    const std::jthread reader([&, path = QFile::encodeName(pipe)](const std::stop_token &stop) {
        // Two visits: the first ends once isToGo is set, the second at the stop that the jthread's
        // destructor requests.
        for (int visit = 0; visit < 2 && !stop.stop_requested(); ++visit) {
            // Longer than the 1000 ms allowed for a pause, so an opening made on the window's
            // thread would fail the test.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            const int fd = open(path.constData(), O_RDONLY | O_NONBLOCK);
            for (char block[4096]; !stop.stop_requested() && (visit == 1 || !isToGo);)
                if (read(fd, block, sizeof block) <= 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
            close(fd);
            isGone = true;
        }
    });
    QElapsedTimer sinceTick;
    qint64 longestPauseMs = 0;
    QTimer ticks;
    // Ticks are due every 10 ms of real time. If the event loop stalls, the next tick comes late
    // and restart() returns the whole gap: an opening of 1500 ms on this thread would give about
    // 1500.
    QObject::connect(&ticks, &QTimer::timeout, [&] { longestPauseMs = std::max(longestPauseMs, sinceTick.restart()); });
    sinceTick.start();
    ticks.start(10);

    test::Harness h(test::Harness::NotStarted{});
    h.start();
    const auto manager = h.service<host::AlertService>()->getAlertsManager().lock();
    manager->raise(manager->createKey("", "a", 3024), Priority::Alarm, 0, L"", L"Shoal", L"");
    h.advance(host::AlertSounder::kCheckIntervalMs);
    EXPECT_TRUE(h.shows("Shoal"));
    EXPECT_LT(longestPauseMs, 1000) << "while a device is looked for";

    // Once the first signal is over, the device that sounded it keeps its next opening waiting.
    QElapsedTimer played;
    for (played.start(); played.elapsed() < 1200;)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    isToGo = true;
    // Until the reader has left, the next signal could open the pipe at once, and no waiting would
    // be tested.
    ASSERT_TRUE(test::waitFor([&] { return isGone.load(); }));
    manager->raise(manager->createKey("", "b", 3024), Priority::Alarm, 0, L"", L"Rock", L"");
    h.advance(1000);
    EXPECT_TRUE(h.shows("Rock"));
    EXPECT_LT(longestPauseMs, 1000) << "while the next signal waits for the device";
}

/// A device whose opening waits for good, as behind a sound server that no longer answers: nothing can sound, which the
/// caution says until the device answers, and the program still closes while it waits.
TEST(AlertSound, ADeviceThatNeverAnswersIsSaidToBeSilentAndKeepsNoProgramFromClosing)
{
    const QTemporaryDir folder;
    const QString pipe = folder.filePath("pipe");
    ASSERT_TRUE(makeWaitingDevice(folder, pipe));
    const test::ScopedVariable waits("ALSA_CONFIG_PATH", folder.filePath("asound.conf"));
    const auto oldPipeAction = std::signal(SIGPIPE, SIG_IGN);
    const auto restored = qScopeGuard([&] { std::signal(SIGPIPE, oldPipeAction); });
    std::atomic<bool> isReading = false, isOpen = false;
    const std::jthread reader([&, path = QFile::encodeName(pipe)](const std::stop_token &stop) {
        for (int fd = -1; !stop.stop_requested(); isOpen = fd >= 0) {
            if (isReading && fd < 0)
                fd = open(path.constData(), O_RDONLY | O_NONBLOCK);
            // Whatever close() returns is multiplied away, so fd becomes -1, the mark for a closed
            // pipe.
            if (!isReading && fd >= 0)
                fd = close(fd) * 0 - 1;
            char block[4096];
            if (fd < 0 || read(fd, block, sizeof block) <= 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });

    {
        test::Harness h(test::Harness::NotStarted{});
        h.start(); // which waits for the device's answer as long as it may take
        EXPECT_THAT(test::activeAlertMessages(), Contains(kSilent));
        EXPECT_TRUE(h.shows(kSilent));
        isReading = true;
        EXPECT_TRUE(test::waitFor([] { return !test::activeAlertMessages().contains(kSilent); })) << "it answered";
    }

    isReading = false;
    // The next harness must find the pipe without a reader, or its device would open at once.
    ASSERT_TRUE(test::waitFor([&] { return !isOpen; }));
    auto h = std::make_unique<test::Harness>(test::Harness::NotStarted{});
    h->start();
    QElapsedTimer closing;
    closing.start();
    h.reset();
    EXPECT_LT(closing.elapsed(), 10'000) << "while the device waits";
    // The opening that waited ends, and so does its thread, before the program does.
    const auto isSounding = [] {
        // Each thread of this process has a folder here with its name in comm, which Linux cuts to
        // 15 characters; hence the comparison of the beginning.
        for (const QFileInfo &thread : QDir("/proc/self/task").entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (test::readFile(thread.filePath() + "/comm").startsWith("Alert sound"))
                return true;
        }
        return false;
    };
    // Shows that the opening outlived the harness; without it the wait below could pass with no
    // thread to end.
    EXPECT_TRUE(isSounding());
    isReading = true;
    EXPECT_TRUE(test::waitFor([&] { return !isSounding(); }));
}

} // namespace
