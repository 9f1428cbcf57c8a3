import QtQuick 2.15
import "../Internal"
import "../Internal/Dates.js" as Dates

// The start and stop times of a range; `showsStart` chooses the dial on display.
ClockPanel {
    id: clock

    property int isStartDate: 1
    property bool showsStart: true
    readonly property alias startClock: startDial
    readonly property alias stopClock: stopDial
    readonly property string startTimeString: Dates.timeText(startDial.hours, startDial.minutes)
    readonly property string stopTimeString: Dates.timeText(stopDial.hours, stopDial.minutes)

    readonly property Clockface _shownDial: showsStart ? startDial : stopDial

    function setStartTime(hour, min) {
        startDial.setTime(hour, min);
    }

    function setStopTime(hour, min) {
        stopDial.setTime(hour, min);
    }

    function redrawClock() {
        _shownDial.redraw();
    }

    function showHours(isHours) {
        startDial.isHours = isHours ? 1 : 0;
        stopDial.isHours = isHours ? 1 : 0;
    }

    shownFields: [_shownDial.hours, _shownDial.minutes]
    activeField: _shownDial.isHours ? 0 : 1
    onFieldClicked: showHours(field === 0)

    Clockface { id: startDial; visible: clock.showsStart }
    Clockface { id: stopDial; visible: !clock.showsStart }
}
