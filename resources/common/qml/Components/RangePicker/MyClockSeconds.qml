import QtQuick 2.15
import "../Internal"
import "../Internal/Dates.js" as Dates

// One time of day, to the second.
ClockPanel {
    readonly property alias startClock: dial
    readonly property string startTimeString: Dates.timeText(dial.hours, dial.minutes, dial.seconds)

    function setStartTime(hour, min, sec) {
        dial.setTime(hour, min);
        dial.seconds = Number(sec);
    }

    shownFields: [dial.hours, dial.minutes, dial.seconds]
    activeField: dial.timeState
    onFieldClicked: dial.timeState = field

    ClockfaceSeconds { id: dial }
}
