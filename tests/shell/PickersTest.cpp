/*
 * Tests the calendars: the range picker with two months and times, the single date with a minimum,
 * and the dialog that opens a calendar over the window. Clicks and typed digits go in as an
 * operator would give them, and the outcome is compared as text or as seconds since the epoch in
 * local time. Tests of the range picker start from the same period at the end of February 2024.
 */
#include "shell/ControlTest.h"

#include <QDateTime>

namespace {

// Brings up the range picker in a known state and reads it back as one line of text, so that a
// single comparison covers dates and times or both months.
class Pickers : public test::ControlTest
{
protected:
    void showRangePicker()
    {
        show("Calendars { id: range; isTime: true }");
        // The period crosses from February to March of a leap year, so the calendars start on
        // these two months. With the times left empty the range runs from 00:01 to 23:59.
        js("range.setStartDateFromString('29.02.2024', ''); range.setStopDateFromString('01.03.2024', '')");
    }

    QString period()
    {
        // A dash takes the place of the end date while only the start is picked. The end time is
        // printed either way, as in "05.02.2024 00:01 - 23:59".
        return text("[range.startDateString, range.startTimeString, range.isEndSet ? range.stopDateString : '-',"
                    " range.stopTimeString].join(' ')");
    }

    QString monthsShown() const
    {
        QStringList shown;
        for (const QString calendar : {"calendarLeft", "calendarRight"}) {
            for (const QString box : {"/calendarMonth", "/calendarYear"})
                shown << harness.item(calendar + box).property("displayText").toString();
        }
        return shown.join(' ');
    }

    // Converts in the machine's own time zone, so the expected seconds do not depend on where the
    // test runs.
    static qint64 localSeconds(QDate date, QTime time) { return QDateTime(date, time).toSecsSinceEpoch(); }
};

TEST_F(Pickers, ClicksBuildARange)
{
    showRangePicker();
    EXPECT_EQ(period(), "29.02.2024 00:01 01.03.2024 23:59");
    // The range is complete, so this click begins a new one. The next click lies before it and
    // therefore becomes the start itself, which leaves the range without an end and Apply
    // disabled.
    harness.click("day10.03.2024");
    harness.click("day05.02.2024");
    EXPECT_EQ(period(), "05.02.2024 00:01 - 23:59");
    EXPECT_FALSE(harness.item("pickerApply").isEnabled());

    harness.click("day12.03.2024");
    EXPECT_TRUE(harness.item("pickerApply").isEnabled());
    EXPECT_EQ(js("range.startSecondsSinceEpoch").toLongLong(), localSeconds({2024, 2, 5}, {0, 1}));
    EXPECT_EQ(js("range.stopSecondsSinceEpoch").toLongLong(), localSeconds({2024, 3, 12}, {23, 59}));
}

TEST_F(Pickers, TimesAreTypedOrDialledAndMustBeInOrder)
{
    showRangePicker();
    // Both ends fall on the same day, so the times alone decide whether they are in order.
    js("range.setStopDateFromString('29.02.2024', '15:30')");
    harness.click("startTimeField");
    harness.pressKey(Qt::Key_Home);
    // Sets up the hard case: a 2 typed over the 1 of 19 would read 29 hours and still has to be
    // taken. Then 5 is refused as 25 hours, 1 makes it 21, 7 is refused as 70 minutes, and 45
    // completes 21:45.
    harness.type("19");
    harness.pressKey(Qt::Key_Home);
    harness.type("2517"); // neither 25 hours nor 70 minutes
    harness.type("45");
    EXPECT_EQ(text("range.startTimeString"), "21:45");
    EXPECT_EQ(js("range.isAcceptable"), false);
    // Backspace puts a 0 in place of the digit instead of shortening the text, so the field still
    // holds a full time.
    harness.pressKey(Qt::Key_Backspace);
    EXPECT_EQ(text("range.startTimeString"), "21:40");

    harness.click("clockField0");
    // The first mark sets the hour and the second the minutes. The start then equals the end,
    // which still counts as in order.
    harness.click("dialMark15");
    harness.click("dialMark30"); // waits for the minute dial
    EXPECT_EQ(period(), "29.02.2024 15:30 29.02.2024 15:30");
    EXPECT_EQ(js("range.isAcceptable"), true);
    EXPECT_EQ(harness.texts("startTimeField"), QStringList{"15:30"});
}

TEST_F(Pickers, MonthsStayAdjacentAndInOrder)
{
    showRangePicker();
    // The presses run on from February and March 2024. Whichever calendar is stepped, the other
    // moves along, so the pair stays one month apart, across the turn of the year too.
    const std::pair<QString, QString> steps[] = {
        {"calendarLeft/previousMonth", "January 2024 February 2024"},
        {"calendarRight/previousMonth", "December 2023 January 2024"},
        {"calendarLeft/previousMonth", "November 2023 December 2023"},
        {"calendarLeft/nextMonth", "December 2023 January 2024"},
        {"calendarRight/nextMonth", "January 2024 February 2024"},
    };
    for (const auto &[button, shown] : steps) {
        harness.click(button);
        EXPECT_EQ(monthsShown(), shown) << qPrintable(button);
    }

    // June would lie after the February shown on the right, so the left calendar stops at
    // February. The second attempt starts with both on February and must not push either away.
    for (int attempt = 0; attempt < 2; ++attempt) {
        harness.click("calendarLeft/calendarMonth");
        harness.clickText("June");
        EXPECT_EQ(monthsShown(), "February 2024 February 2024");
    }
}

TEST_F(Pickers, MonthsFarApartFollowAStepWithinTheOthersYear)
{
    showRangePicker();
    // Sets the calendars directly, because the buttons would keep them next to each other.
    const auto showMonths = [this](int leftMonth, int leftYear, int rightMonth, int rightYear) {
        harness.evaluate(QString("showMonth(%1, %2)").arg(leftMonth).arg(leftYear), &harness.item("calendarLeft"));
        harness.evaluate(QString("showMonth(%1, %2)").arg(rightMonth).arg(rightYear), &harness.item("calendarRight"));
    };
    // The calendar that was not pressed takes the month next to the new one but keeps to its own
    // year: June 2020 and January 2022, stepped forward on the left, become July 2020 and August
    // 2022. Around December and January the year can change as well, as in the second row, where
    // December 2019 is followed by January 2023.
    const struct {
        int months[4]; // left month and year, right month and year; months 0 to 11
        const char *button;
        const char *shown;
    } steps[] = {
        {{5, 2020, 0, 2022}, "calendarLeft/nextMonth", "July 2020 August 2022"},
        {{10, 2019, 4, 2022}, "calendarLeft/nextMonth", "December 2019 January 2023"},
        {{0, 2020, 2, 2022}, "calendarLeft/previousMonth", "December 2019 January 2022"},
        {{11, 2019, 5, 2022}, "calendarLeft/previousMonth", "November 2019 December 2021"},
        {{2, 2019, 5, 2022}, "calendarRight/nextMonth", "June 2019 July 2022"},
        {{2, 2019, 11, 2021}, "calendarRight/nextMonth", "December 2019 January 2022"},
        {{2, 2019, 0, 2022}, "calendarRight/nextMonth", "January 2022 February 2022"},
        {{2, 2019, 5, 2022}, "calendarRight/previousMonth", "April 2019 May 2022"},
        {{2, 2019, 1, 2022}, "calendarRight/previousMonth", "December 2021 January 2022"},
    };
    for (const auto &step : steps) {
        showMonths(step.months[0], step.months[1], step.months[2], step.months[3]);
        harness.click(step.button);
        EXPECT_EQ(monthsShown(), QString(step.shown)) << step.button << ' ' << step.months[0] << ' ' << step.months[1];
    }
}

TEST_F(Pickers, SingleDateReachesPast2038AndRespectsItsMinimum)
{
    show(R"(property int doubleClicks: 0
            CalendarVimera { id: calendar; isTime: true; onDoubleClick: ++doubleClicks }
            CalendarRangeLabel { id: label; y: 500 })");
    // "soon" is no date and must leave the one set before it. The time is given as strings here
    // and as numbers further down, and both have to work.
    js("calendar.setDateFromString('29.02.2024'); calendar.setDateFromString('soon'); calendar.setTime('12', '30')");
    EXPECT_EQ(js("calendar.getSecondsScienceEpoch()").toLongLong(), localSeconds({2024, 2, 29}, {12, 30}));

    // A signed 32-bit count of seconds ends in January 2038, so a date in 2050 shows that a wider
    // number is carried all the way, from the calendar to the label.
    harness.enter("calendarYear", "2050");
    harness.doubleClick(harness.centerOf(harness.item("day14.02.2050")));
    const qint64 picked = localSeconds({2050, 2, 14}, {12, 30});
    EXPECT_EQ(js("calendar.getSecondsScienceEpoch()").toLongLong(), picked);
    // The rows build on one another. The minimum is set one second after the picked moment, so the
    // date is not good; moving the time from 12:30 to 12:31 passes it. The label then has to turn
    // the same seconds into date and time and back.
    expectResults({
        {"doubleClicks", "1"},
        {QString("calendar.minDateSeconds = %1, calendar.goodDate").arg(picked + 1), "false"},
        {"calendar.setTime(12, 31), calendar.goodDate", "true"},
        {QString("label.setRangeFromSeconds(0, %1), label.stopDate + label.stopTime").arg(picked), "14.02.205012:30"},
        {"label.stopSecondsSinceEpoch", QString::number(picked)},
    });
}

TEST_F(Pickers, DateDialogTakesItsDateFromACalendarOverTheWindow)
{
    show("RangePickerDialog { id: dialog; visible: true }");
    // The text decides the month the calendar opens on, which puts the day clicked below within
    // view.
    js("dialog.rangeLabel.text = '05.03.2050'");
    harness.click("dialogField");
    harness.click("day14.03.2050");
    harness.click("pickerApply");
    EXPECT_EQ(text("dialog.rangeLabel.text"), "14.03.2050");
    // Compares the day alone and leaves the time of day open.
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(js("dialog.secondsSinceEpoche").toLongLong()).date(), QDate(2050, 3, 14));
    EXPECT_TRUE(test::waitFor([&] { return !harness.isShown("pickerApply"); }));
}

TEST_F(Pickers, LeaveTheKeyboardInReach)
{
    show("Component { id: picker; Calendars { isTime: true } }");
    js("Settings.ECS.setSetting(EcsSettings.SYSTEM_VIRTUALKBD, true); sdkView.openComponentAsModal(picker)");
    harness.click("startTimeField");

    const QQuickItem &keyboard = harness.item("virtKbd");
    // Waits for the keyboard's full height, 0.4 of the window. Measured while it is still growing,
    // it would leave more room than there is in the end.
    ASSERT_TRUE(test::waitFor([&] { return qFuzzyCompare(keyboard.height(), 0.4 * harness.window()->height()); }));
    EXPECT_LE(harness.item("modalLayer").height(), keyboard.y());
    EXPECT_LT(harness.centerOf(harness.item("startTimeField")).y(), keyboard.y());
    js("sdkView.closeComponentAsModal()");
    EXPECT_TRUE(test::waitFor([&] { return !keyboard.isVisible(); }));
}

} // namespace
