import QtQuick 2.15
import QtQuick.Controls 2.15

RadioButton {
    id: control

    implicitWidth: 20 * sf
    implicitHeight: 20 * sf
    padding: 0
    checked: true
    opacity: enabled ? 1 : 0.5
    contentItem: null

    indicator: Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        // Even sizes keep the dot exactly in the middle.
        width: 2 * Math.round(10 * sf)
        height: width
        radius: width / 2
        color: styles.controls.colorBackground

        Rectangle {
            anchors.centerIn: parent
            width: 2 * Math.round(5 * sf)
            height: width
            radius: width / 2
            visible: control.checked
            color: styles.controls.colorCheckBoxIndicator
        }
    }
}
