import QtQuick 2.15
import "Internal"
import QtQuick.Controls 1.4 as Classic
import QtQuick.Controls.Styles 1.4
import "Internal/Dates.js" as Dates
import "RangePicker"

// Picks one date and, with `isTime`, a time of day.
Rectangle {
    id: picker

    property bool goodDate: true
    property real minDateSeconds: 0
    property alias palette: colors.palette
    property alias urlLeftArrow: colors.urlLeftArrow
    property alias urlRightArrow: colors.urlRightArrow
    property string stringDateSelected: Dates.dateText(calendar.selectedDate)
    property alias selectedDate: calendar.selectedDate
    property alias visibleMonth: calendar.visibleMonth
    property alias visibleYear: calendar.visibleYear
    property bool isTime: false
    property alias bottomBarVisible: footer.visible

    signal doubleClick()
    signal acceptClick()
    signal cancelClick()

    function clear() {
        const today = new Date();
        setDate(today.getDate(), today.getMonth(), today.getFullYear());
        clock.clear();
    }

    function calcGoodDate() {
        const selected = Dates.instant(Dates.dateText(selectedDate), clock.startTimeString);
        goodDate = minDateSeconds === 0 || minDateSeconds <= selected;
    }

    function setDate(day, month, year) {
        selectedDate = new Date(year, month, day);
        visibleMonth = selectedDate.getMonth();
        visibleYear = selectedDate.getFullYear();
    }

    function setTime(hours, mins) {
        clock.setTime(hours, mins);
    }

    function setDateFromString(text) {
        const date = Dates.parseDate(text);
        if (date)
            setDate(date.day, date.month, date.year);
    }

    function getSecondsScienceEpoch() {
        const epoch = new Date(0);
        const time = isTime ? clock.startTimeString : Dates.timeText(epoch.getHours(), epoch.getMinutes());
        return Dates.instant(Dates.dateText(selectedDate), time);
    }

    function _pick(day) {
        const isSecondClick = secondClick.running && Dates.dayKey(day) === Dates.dayKey(selectedDate);
        setDate(day.getDate(), day.getMonth(), day.getFullYear());
        secondClick.restart();
        if (isSecondClick && goodDate)
            doubleClick();
    }

    implicitWidth: (isTime ? 680 : 450) * sf
    implicitHeight: 340 * sf
    color: colors.colorHeaderBackground

    onSelectedDateChanged: calcGoodDate()
    onMinDateSecondsChanged: calcGoodDate()

    PickerLook { id: colors }
    Timer { id: secondClick; interval: 300 }
    MouseArea { anchors.fill: parent }

    Classic.Calendar {
        id: calendar
        x: 2
        y: 2
        width: picker.width - (picker.isTime ? clock.width : 0) - 4
        height: clock.height - 4
        frameVisible: false
        locale: Qt.locale("en_GB")

        style: CalendarStyle {
            gridVisible: false
            background: Rectangle { color: colors.colorBackground }
            dayOfWeekDelegate: WeekdayCell { look: colors; height: Math.min(48, calendar.height / 8) }

            navigationBar: MonthBar {
                look: colors
                height: 48
                arrowSize: 24
                onStep: months > 0 ? calendar.showNextMonth() : calendar.showPreviousMonth()

                BoldText {
                    width: 90 * sf
                    height: yearBox.height
                    text: Dates.monthNames()[calendar.visibleMonth]
                    font.pixelSize: 16 * sf
                    color: colors.colorHeaderText
                }

                SpinBoxVimera {
                    id: yearBox
                    objectName: "calendarYear"
                    width: 90 * sf
                    from: Dates.firstYear
                    to: 3000
                    decimals: 0
                    displayValue: calendar.visibleYear
                    onValueChanged: calendar.visibleYear = value
                }
            }

            dayDelegate: DayCell {
                look: colors
                marked: inMonth && styleData.selected
                fontSize: 16 * sf
                onPicked: picker._pick(day)

                Rectangle {
                    anchors.fill: parent
                    visible: parent.marked
                    color: colors.colorSelectedBackground
                }
            }
        }
    }

    MyClock_2 {
        id: clock
        anchors.right: parent.right
        width: height - 60
        height: picker.height - (footer.visible ? footer.height : 0)
        visible: picker.isTime
        onStartTimeStringChanged: picker.calcGoodDate()
    }

    Rectangle {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: 30 * sf
        color: colors.colorFooterBackground

        PickerButtons {
            applyEnabled: picker.goodDate
            onClear: picker.clear()
            onApply: picker.acceptClick()
            onCancel: picker.cancelClick()
        }
    }
}
