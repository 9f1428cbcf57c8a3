import QtQuick 2.15

// A speed, shown in knots or km/h.
NumberField {
    property real knots: 0

    signal knotsEntered(real speed)

    value: helpMethods.checkVesselSpeedRead(knots)
    onCommitted: knotsEntered(helpMethods.checkVesselSpeedWrite(number))
}
