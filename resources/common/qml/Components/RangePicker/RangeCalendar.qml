import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import ".."
import "../Internal"
import "../Internal/Dates.js" as Dates

// One month of a range picker. It marks and picks the range; its picker decides which month it shows.
Calendar {
    id: calendar

    property PickerLook look: PickerLook {}
    property bool isRangePicker: true
    property var startDate: new Date()
    property var stopDate: new Date()
    property int isBeginSet: 0
    property int isEndSet: 0

    readonly property var _years: Array.from({ length: new Date().getFullYear() + 6 - Dates.firstYear },
                                             (_, i) => String(Dates.firstYear + i))

    signal stepped(int months)
    signal monthChosen()

    function setStartDate(day, month, year) {
        startDateChange(new Date(year, month, day));
    }

    function setStopDate(day, month, year) {
        stopDateChange(new Date(year, month, day));
    }

    function startDateChange(date) {
        if (!compareDate(startDate, date))
            startDate = date;
    }

    function stopDateChange(date) {
        if (!compareDate(stopDate, date))
            stopDate = date;
    }

    function compareDate(a, b) {
        return Dates.dayKey(a) === Dates.dayKey(b);
    }

    function moreOrEqualDate(a, b) {
        return Dates.dayKey(a) <= Dates.dayKey(b);
    }

    function showMonth(month, year) {
        visibleMonth = month;
        visibleYear = year;
    }

    function _pick(day) {
        const closesRange = isBeginSet && !isEndSet && moreOrEqualDate(startDate, day);
        if (!isRangePicker || !closesRange) {
            isEndSet = 0;
            startDateChange(day);
            isBeginSet = 1;
        }
        if (!isRangePicker || closesRange) {
            stopDateChange(day);
            isEndSet = 1;
        }
    }

    function _choose(month, year) {
        showMonth(month, year);
        monthChosen();
    }

    frameVisible: false
    locale: Qt.locale("en_GB")

    style: CalendarStyle {
        gridVisible: false
        background: Rectangle { color: calendar.look.colorBackground }
        dayOfWeekDelegate: WeekdayCell { look: calendar.look; height: Math.round(25 * sf) }

        navigationBar: MonthBar {
            look: calendar.look
            height: Math.round(25 * sf) + 6
            onStep: {
                months > 0 ? calendar.showNextMonth() : calendar.showPreviousMonth();
                calendar.stepped(months);
            }

            ComboBoxVimera {
                objectName: "calendarMonth"
                model: Dates.monthNames()
                currentIndex: calendar.visibleMonth
                onActivated: calendar._choose(index, calendar.visibleYear)
            }

            ComboBoxVimera {
                objectName: "calendarYear"
                model: calendar._years
                currentIndex: calendar.visibleYear - Dates.firstYear
                onActivated: calendar._choose(calendar.visibleMonth, Dates.firstYear + index)
            }
        }

        dayDelegate: DayCell {
            id: cell

            readonly property bool isStart: inMonth && calendar.isBeginSet && calendar.compareDate(day, calendar.startDate)
            readonly property bool isStop: inMonth && calendar.isEndSet && calendar.compareDate(day, calendar.stopDate)
            readonly property bool isInRange: inMonth && calendar.isBeginSet && calendar.isEndSet
                && calendar.moreOrEqualDate(calendar.startDate, day) && calendar.moreOrEqualDate(day, calendar.stopDate)

            look: calendar.look
            marked: isStart || isStop
            fontSize: 14 * sf
            onPicked: calendar._pick(day)

            Rectangle {
                id: mark
                anchors.fill: parent
                visible: cell.marked || cell.isInRange
                radius: cell.marked ? 10 : 0
                color: cell.isStart ? cell.look.colorStartDate
                     : cell.isStop ? cell.look.colorStopDate
                     : cell.look.colorBetweenData

                // Squares off the side that faces the rest of the range.
                Rectangle {
                    x: cell.isStart ? width : 0
                    width: parent.width / 2
                    height: parent.height
                    visible: cell.isStart !== cell.isStop
                    color: mark.color
                }
            }
        }
    }
}
