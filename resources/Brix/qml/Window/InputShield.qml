import QtQuick 2.15

// Keeps pointer, wheel and touch from what lies underneath.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    onWheel: wheel.accepted = true

    MultiPointTouchArea {
        anchors.fill: parent
        mouseEnabled: false
    }
}
