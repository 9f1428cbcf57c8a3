import QtQuick 2.15
import "../Internal"

// A dial for hours and minutes.
ClockDial {
    property int isHours: 1

    _field: isHours ? 0 : 1
    onFieldChosen: isHours = 0
}
