import QtQuick 2.15
import "../Internal"

// A dial for hours, minutes and seconds, as `timeState` 0, 1 and 2.
ClockDial {
    id: dial

    property int timeState: 0
    property alias seconds: dial._seconds
    property alias indexSeconds: dial._seconds

    function moveSeconds(x, y, step) {
        _moveSecond(x, y, step);
    }

    _field: timeState
    onFieldChosen: timeState = Math.min(field + 1, 2)
}
