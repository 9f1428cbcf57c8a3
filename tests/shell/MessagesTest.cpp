/*
 * Checks how long messages last, which one is shown, and how the message widgets share the window
 * with the menu and the chart. The first tests use a bare MessagesModel and move support::Clock by
 * hand instead of waiting. The others run the application, post through showMessage() and
 * showPermanentMessage(), and call settle() before they look at the widgets. Whether the chart's
 * scale changes tells who received a turn of the wheel.
 */
#include "shell/MessagesModel.h"

#include "platform/support/Clock.h"
#include "support/ChartView.h"
#include "support/Harness.h"

#include <thread>

using namespace qorvanta::ecs;

TEST(Messages, ExpireByTheirOwnLifetime)
{
    gui::MessagesModel messages;
    // Lifetimes are in seconds, and -1 means that the message stays until it is removed.
    messages.addMessage("stays", -1);
    messages.addMessage("long", 5);
    messages.addMessage("short", 0);

    // The seconds add up, so the clock stands at 0, 1, 4, 5 and 605. "short" is still shown at 0
    // and gone at 1; "long" is shown at 4 and gone at 5. The newest message still alive is the one
    // shown.
    const std::pair<int, const char *> steps[] = {{0, "short"}, {1, "long"}, {3, "long"}, {1, "stays"}, {600, "stays"}};
    for (const auto &[seconds, shown] : steps) {
        support::Clock::advance(seconds * 1000);
        EXPECT_EQ(messages.currentMessage(), shown);
    }
    messages.removeNewestMessage();
    // The list is already empty here, and a further removal must do no harm.
    messages.removeNewestMessage();
    EXPECT_EQ(messages.currentMessage(), "");
}

TEST(Messages, DoNotAgeWhileTheScreenIsCovered)
{
    gui::MessagesModel messages;
    messages.setHeld(true);
    messages.addMessage("under the agreement", 5);
    // Twelve times the lifetime passes while held, and none of it counts. After the release the
    // message still has its full 5 seconds: shown at 4, gone at 5.
    support::Clock::advance(60'000);
    EXPECT_EQ(messages.currentMessage(), "under the agreement");

    messages.setHeld(false);
    support::Clock::advance(4000);
    EXPECT_EQ(messages.currentMessage(), "under the agreement");
    support::Clock::advance(1000);
    EXPECT_EQ(messages.currentMessage(), "");
}

TEST(Messages, AreListedByKey)
{
    gui::MessagesModel messages;
    int changes = 0;
    QObject::connect(&messages, &gui::MessagesModel::permanentMessagesListChanged, [&changes] { ++changes; });

    messages.addPermanentMessage("latAbove85", "far north");
    messages.addPermanentMessage("SSE_25", "expired");
    // Neither the repetition with the same text nor the removal of an unknown key alters the list,
    // so four calls make two signals.
    messages.addPermanentMessage("SSE_25", "expired");
    messages.removePermanentMessage("absent");

    // The order is that of the keys, not of arrival: capital letters sort before small ones, which
    // puts SSE_25 ahead of latAbove85.
    EXPECT_EQ(messages.permanentMessagesList(), (QStringList{"expired", "far north"}));
    EXPECT_EQ(changes, 2);
}

TEST(Messages, ShowTheNewestWithItsAgeFromAnyThread)
{
    test::Harness h;
    // join() guarantees that the three calls have been made, and settle() gives the window's
    // thread the chance to take the messages over.
    std::thread([] {
        showMessage("older", -1);
        showMessage("newer", -1);
        showPermanentMessage("key", "standing", true);
    }).join();
    test::settle();
    EXPECT_TRUE(h.texts("permanentMessageWidget").contains("standing"));

    h.advance(2000);
    EXPECT_EQ(h.item("messageText").property("text"), "newer");
    // Comparing only the beginning leaves the exact second open.
    EXPECT_TRUE(h.item("messageAge").property("text").toString().startsWith("+ 0"));
    QQuickItem *widget = h.find("temproraryMessageWidget");
    // Minutes appear from 60 seconds on, and hours once there are 60 minutes: 3605 is one hour and
    // five seconds.
    for (const auto &[seconds, text] : {std::pair{59, "+ 59"}, {60, "+ 01:00"}, {3605, "+ 01:00:05"}})
        EXPECT_EQ(h.evaluate(QString("ageText(%1)").arg(seconds), widget), text);

    // Closing drops the newest message and uncovers the one before it. The widget hides when none
    // is left.
    h.click("messageClose");
    EXPECT_EQ(h.item("messageText").property("text"), "older");
    h.click("messageClose");
    EXPECT_FALSE(widget->isVisible());
}

/// The chart behind a message, however bright, never shows through it.
TEST(Messages, StandOnAnOpaqueGround)
{
    test::Harness h;
    showMessage("timed", -1);
    showPermanentMessage("key", "standing", true);
    test::settle();
    for (const char *name : {"temproraryMessageWidget", "permanentMessageWidget"}) {
        QQuickItem &widget = h.item(name);
        // Within the round corners.
        const QRect box = widget.mapRectToScene(widget.boundingRect()).toAlignedRect().adjusted(5, 5, -5, -5);
        const QImage before = h.grab().copy(box);
        // children[0].parent is the widget itself, so the rectangle becomes its child and fills
        // it. With z at -1 it is painted beneath the widget's own content, and a translucent
        // ground would let the magenta into the second grab.
        h.evaluate(
            "Qt.createQmlObject('import QtQuick 2.15; Rectangle { anchors.fill: parent; z: -1; color: \"magenta\" }',"
            " children[0].parent)",
            &widget);
        test::settle();
        EXPECT_EQ(h.grab().copy(box), before) << name;
    }
}

/// However many conditions stand at once, the menu button stays free to press; the list scrolls.
TEST(Messages, StandingOnesLeaveTheMenuButtonFree)
{
    test::Harness h;
    for (int i = 0; i < 60; ++i)
        showPermanentMessage(QString("key %1").arg(i), QString("condition %1").arg(i), true);
    test::settle();
    const QQuickItem &widget = h.item("permanentMessageWidget");
    const QQuickItem &menu = h.item("buttonMenu");
    // Scene coordinates grow downwards, so a smaller y means higher up in the window.
    EXPECT_LT(widget.mapToScene({0, widget.height()}).y(), menu.mapToScene({}).y());
    EXPECT_TRUE(h.texts("permanentMessageWidget").contains("condition 0"));
    h.click("buttonMenu");
    EXPECT_TRUE(h.isShown("mainMenu"));
}

/// With the menu open, the list ends above it; and while it holds more than it shows, it takes the wheel from the
/// chart.
TEST(Messages, StandingOnesKeepClearOfTheOpenMenuAndTakeTheWheelWhileTheyScroll)
{
    test::Harness h;
    for (int i = 0; i < 60; ++i)
        showPermanentMessage(QString("key %1").arg(i), QString("condition %1").arg(i), true);
    test::settle();
    const QQuickItem &widget = h.item("permanentMessageWidget");
    const auto bottomOf = [](const QQuickItem &item) { return item.mapToScene({0, item.height()}).y(); };
    const auto topOf = [](const QQuickItem &item) { return item.mapToScene({}).y(); };
    h.click("buttonMenu");
    ASSERT_TRUE(h.isShown("mainMenu"));
    EXPECT_LT(bottomOf(widget), topOf(h.item("mainMenu")));
    EXPECT_LT(bottomOf(widget), topOf(h.item("leftButtons")));
    EXPECT_TRUE(h.texts("permanentMessageWidget").contains("condition 0"));

    const test::ChartView chart(h);
    const double scale = chart.scale();
    const QPoint over = test::Harness::centerOf(widget);
    const QQuickItem &list = h.item("permanentMessageList");
    // The list is at its beginning and has room to scroll. That it then moves shows that the wheel
    // reached it and was not merely lost.
    for (int step = 0; step < 15; ++step)
        h.wheel(over, -1);
    EXPECT_EQ(chart.scale(), scale);
    EXPECT_TRUE(test::waitFor([&] { return !list.property("atYBeginning").toBool(); })) << "it scrolls";
    // Jumps to the end, where the list can scroll no further. The wheel must not pass through to
    // the chart there either.
    h.evaluate("contentY = contentHeight - height", const_cast<QQuickItem *>(&list));
    ASSERT_TRUE(list.property("atYEnd").toBool());
    h.wheel(over, -15);
    EXPECT_EQ(chart.scale(), scale);

    h.click("buttonMenu");
    // Takes back all but key 0. What is left fits without scrolling.
    for (int i = 1; i < 60; ++i)
        showPermanentMessage(QString("key %1").arg(i), {}, false);
    test::settle();
    h.wheel(test::Harness::centerOf(widget), -1);
    EXPECT_GT(chart.scale(), scale) << "a list that shows all it holds leaves the wheel to the chart";
}

/// A timed message longer than the room scrolls, keeps its close button in reach and leaves the menu and half of the
/// room for the standing ones.
TEST(Messages, ALongOneKeepsClearOfTheOpenMenuAndScrolls)
{
    test::Harness h;
    QStringList rows;
    for (int i = 0; i < 80; ++i)
        rows << QString("row %1").arg(i);
    showMessage(rows.join('\n'), -1);
    showPermanentMessage("key", "standing", true);
    test::settle();
    h.click("buttonMenu");
    ASSERT_TRUE(h.isShown("mainMenu"));
    const auto bottomOf = [](const QQuickItem &item) { return item.mapToScene({0, item.height()}).y(); };
    const QQuickItem &timed = h.item("temproraryMessageWidget");
    const QQuickItem &standing = h.item("permanentMessageWidget");
    // The menu and the button column may begin at different heights, and the smaller y is the edge
    // that both widgets have to clear.
    const double menuTop = std::min(h.item("mainMenu").mapToScene({}).y(), h.item("leftButtons").mapToScene({}).y());
    EXPECT_LT(bottomOf(timed), menuTop);
    EXPECT_LT(bottomOf(standing), menuTop);
    EXPECT_TRUE(h.texts("permanentMessageWidget").contains("standing"));
    EXPECT_TRUE(h.isShown("messageScrollBar")) << "it tells that there is more";

    const test::ChartView chart(h);
    const double scale = chart.scale();
    // Both in one go: the text has to scroll, as the wait below checks, and the chart must keep
    // its scale.
    h.wheel(test::Harness::centerOf(timed), -15);
    EXPECT_EQ(chart.scale(), scale);
    const QQuickItem &text = h.item("messageText");
    // Where the text begins within its widget: 0 or more when its start is in view, negative once
    // it has been scrolled up.
    const auto textTop = [&] { return text.mapToScene({}).y() - timed.mapToScene({}).y(); };
    ASSERT_TRUE(test::waitFor([&] { return textTop() < -100; })) << "it scrolled";
    // The same text is posted again, so the return to the top must come from the arrival of a
    // message and not from a change of length.
    showMessage(rows.join('\n'), -1);
    test::settle();
    EXPECT_TRUE(test::waitFor([&] { return textTop() >= 0; })) << "the next one is shown from its start";
    // Two long messages without an expiry are waiting, so it takes two clicks to empty the widget.
    h.click("messageClose");
    h.click("messageClose");
    EXPECT_FALSE(timed.isVisible());
    showMessage("short", -1);
    test::settle();
    EXPECT_FALSE(h.isShown("messageScrollBar"));
    h.wheel(test::Harness::centerOf(timed), -1);
    EXPECT_GT(chart.scale(), scale) << "one that fits leaves the wheel to the chart";
}
