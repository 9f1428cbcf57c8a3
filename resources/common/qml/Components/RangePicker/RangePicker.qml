import QtQuick 2.15
import "../Internal"

// Two months and a clock, kept in step over one range.
Row {
    id: picker

    property PickerLook look: PickerLook {}
    property bool isTime: false
    property bool isTimeAlwaysOn: false
    property bool isRangePicker: true
    property bool isTwoCalendars: true
    property bool editsStartTime: false
    property bool editsStopTime: false
    property alias isBeginSet: left.isBeginSet
    property alias isEndSet: left.isEndSet
    property alias calendarHeight: left.height
    readonly property bool isGoodState: isBeginSet === 1 && isEndSet === 1
    readonly property alias calendarLeft: left
    readonly property alias calendarRight: right
    readonly property alias clockMain: clock

    readonly property real _calendarWidth: {
        const room = width - (clock.visible ? clock.width + spacing : 0);
        return Math.max(0, isTwoCalendars ? (room - spacing) / 2 : room);
    }

    function clear() {
        const today = new Date();
        for (const calendar of [left, right]) {
            calendar.startDateChange(today);
            calendar.stopDateChange(today);
            calendar.isBeginSet = 1;
            calendar.isEndSet = 1;
            calendar.showMonth(today.getMonth(), today.getFullYear());
        }
        clock.startClock.clear(1);
        clock.stopClock.clear(0);
        clock.isStartDate = 1;
        right.showNextMonth();
    }

    function setClockFaceIsHours(isStart, isHours) {
        (isStart ? clock.startClock : clock.stopClock).isHours = isHours ? 1 : 0;
    }

    function redrawClock() {
        clock.redrawClock();
    }

    function separateMonths() {
        if (left.visibleMonth === right.visibleMonth)
            right.showNextMonth();
    }

    function _monthsApart() {
        return 12 * (right.visibleYear - left.visibleYear) + right.visibleMonth - left.visibleMonth;
    }

    // After a step of one calendar the other shows the neighbouring month. It keeps its own year, except where the
    // step crosses the turn of a year.
    function _follow(leader, follower, months) {
        const month = leader.visibleMonth;
        let year = follower.visibleYear;
        if (leader === left) {
            if (months > 0 && month === 11)
                ++year;
            else if (months < 0 && month === 10)
                --year;
            follower.showMonth((month + 1) % 12, year);
        } else {
            if (months > 0 && month === 1)
                year = leader.visibleYear;
            else if (months < 0 && month === 0)
                year = leader.visibleYear - 1;
            follower.showMonth((month + 11) % 12, year);
        }
    }

    function _keepInOrder(chosen, other) {
        if (isTwoCalendars && _monthsApart() < 0)
            chosen.showMonth(other.visibleMonth, other.visibleYear);
    }

    function _dateChanged(isStart) {
        clock.isStartDate = isStart ? 1 : 0;
        clock.showHours(true);
    }

    spacing: 2

    onVisibleChanged: afterShown.restart()

    Timer { id: afterShown; interval: 100; onTriggered: picker.separateMonths() }

    RangeCalendar {
        id: left
        objectName: "calendarLeft"
        width: picker._calendarWidth
        height: picker.height
        look: picker.look
        isRangePicker: picker.isRangePicker

        onStartDateChanged: {
            right.startDateChange(startDate);
            picker._dateChanged(true);
        }
        onStopDateChanged: {
            right.stopDateChange(stopDate);
            picker._dateChanged(false);
        }
        onIsBeginSetChanged: right.isBeginSet = isBeginSet
        onIsEndSetChanged: right.isEndSet = isEndSet
        onStepped: picker._follow(left, right, months)
        onMonthChosen: picker._keepInOrder(left, right)
    }

    RangeCalendar {
        id: right
        objectName: "calendarRight"
        width: picker._calendarWidth
        height: picker.height
        visible: picker.isTwoCalendars
        look: picker.look
        isRangePicker: picker.isRangePicker

        onStartDateChanged: left.startDateChange(startDate)
        onStopDateChanged: left.stopDateChange(stopDate)
        onIsBeginSetChanged: left.isBeginSet = isBeginSet
        onIsEndSetChanged: left.isEndSet = isEndSet
        onStepped: picker._follow(right, left, months)
        onMonthChosen: picker._keepInOrder(right, left)
    }

    MyClock {
        id: clock
        // In a tall picker the dial must still leave the months their room.
        width: Math.max(0, Math.min(height - 60, picker.width / (picker.isTwoCalendars ? 3 : 2)))
        height: picker.height
        visible: picker.isTimeAlwaysOn || (picker.isTime && (picker.editsStartTime || picker.editsStopTime))
        look: picker.look
        showsStart: !picker.editsStopTime
    }
}
