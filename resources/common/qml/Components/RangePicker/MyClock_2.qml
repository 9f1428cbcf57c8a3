import QtQuick 2.15
import "../Internal"
import "../Internal/Dates.js" as Dates

// One time of day, to the minute.
ClockPanel {
    readonly property alias startClock: dial
    readonly property string startTimeString: Dates.timeText(dial.hours, dial.minutes)

    function clear() {
        dial.clear(1);
    }

    function setTime(hour, min) {
        dial.setTime(hour, min);
    }

    shownFields: [dial.hours, dial.minutes]
    activeField: dial.isHours ? 0 : 1
    onFieldClicked: dial.isHours = field === 0 ? 1 : 0

    Clockface { id: dial }
}
