import QtQuick 2.15
import "../Internal"
import "../Internal/Dates.js" as Dates

// Picks a period: preset it with the setting functions, and read the results on `acceptClick`.
PickerLook {
    id: calendars

    property bool isTime: false
    property bool isTwoCalendars: true
    property bool isTimeAlwaysOn: false
    property bool isRangePicker: true
    property bool isCustomClearing: false

    property string startDateString: Dates.dateText(picker.calendarLeft.startDate)
    property string stopDateString: Dates.dateText(picker.calendarLeft.stopDate)
    property string startTimeString: picker.clockMain.startTimeString
    property string stopTimeString: picker.clockMain.stopTimeString
    property var startSecondsSinceEpoch: Dates.instant(startDateString, startTimeString)
    property var stopSecondsSinceEpoch: Dates.instant(stopDateString, stopTimeString)
    property var isGoodState: picker.isGoodState
    property var isBeginSet: picker.isBeginSet
    property var isEndSet: picker.isEndSet
    property bool isAcceptable: !isRangePicker
        || (isGoodState && (startDateString !== stopDateString || !isTime || startTimeString <= stopTimeString))

    signal acceptClick()
    signal cancelClick()
    signal clearPressed()

    function setStartDateTime(day, month, year, hour = 0, min = 1) {
        picker.calendarLeft.setStartDate(day, month, year);
        picker.clockMain.setStartTime(hour, min);
        picker.calendarLeft.showMonth(month, year);
    }

    function setStopDateTime(day, month, year, hour = 23, min = 59) {
        picker.calendarLeft.setStopDate(day, month, year);
        picker.clockMain.setStopTime(hour, min);
        picker.calendarRight.showMonth(month, year);
        picker.separateMonths();
    }

    function setStartDateFromString(date, time) {
        _setFromStrings(setStartDateTime, date || startDateString, time);
    }

    function setStopDateFromString(date, time) {
        _setFromStrings(setStopDateTime, date || stopDateString, time);
    }

    function startDateChange(date) {
        picker.calendarLeft.startDateChange(date);
    }

    function stopDateChange(date) {
        picker.calendarLeft.stopDateChange(date);
    }

    function clear() {
        picker.clear();
    }

    function redrawClock() {
        picker.redrawClock();
    }

    function setClockFaceIsHours(isStart, isHours) {
        picker.setClockFaceIsHours(isStart, isHours);
    }

    function _setFromStrings(setter, dateText, timeText) {
        const date = Dates.parseDate(dateText);
        const [hour, min] = Dates.parseTime(timeText);
        if (date)
            setter(date.day, date.month, date.year, hour, min);
    }

    implicitWidth: 800 * sf
    implicitHeight: 350 * sf

    Rectangle {
        anchors.fill: parent
        color: calendars.colorFooterBackground

        MouseArea { anchors.fill: parent }
    }

    RangePicker {
        id: picker
        anchors { fill: parent; margins: 2; bottomMargin: footer.height }
        look: calendars
        isTime: calendars.isTime
        isTwoCalendars: calendars.isTwoCalendars
        isTimeAlwaysOn: calendars.isTimeAlwaysOn
        isRangePicker: calendars.isRangePicker
        editsStartTime: startField.editing
        editsStopTime: stopField.editing
    }

    Item {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: summary.height + 20

        Flow {
            id: summary
            x: 10
            y: 10
            width: buttons.x - 20
            spacing: 10

            BoldText {
                height: startField.height
                text: (calendars.isRangePicker ? qsTr("From ") : "")
                      + (calendars.isBeginSet ? calendars.startDateString : "-")
                font.pixelSize: 14 * sf
                color: calendars.textColor
            }

            TimeField {
                id: startField
                objectName: "startTimeField"
                visible: calendars.isTime
                color: calendars.textColor
                time: calendars.startTimeString
                onTyped: {
                    calendars.setStartDateFromString("", text);
                    calendars.setClockFaceIsHours(true, inHours);
                }
            }

            BoldText {
                height: startField.height
                visible: calendars.isRangePicker
                text: qsTr("to ") + (calendars.isEndSet ? calendars.stopDateString : "-")
                font.pixelSize: 14 * sf
                color: calendars.textColor
            }

            TimeField {
                id: stopField
                objectName: "stopTimeField"
                visible: calendars.isTime && calendars.isRangePicker
                color: calendars.textColor
                time: calendars.stopTimeString
                onTyped: {
                    calendars.setStopDateFromString("", text);
                    calendars.setClockFaceIsHours(false, inHours);
                }
            }
        }

        PickerButtons {
            id: buttons
            applyEnabled: calendars.isAcceptable
            onClear: calendars.isCustomClearing ? calendars.clearPressed() : calendars.clear()
            onApply: calendars.acceptClick()
            onCancel: calendars.cancelClick()
        }
    }

    Component.onCompleted: clear()
}
