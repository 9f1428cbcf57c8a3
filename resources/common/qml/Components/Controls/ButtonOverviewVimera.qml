import QtQuick 2.15
import "../Internal"

Rectangle {
    id: control

    property alias text: label.text
    property int palette: sdkView.palette

    readonly property var _inkByPalette: ["#F7EB96", "#A1A362", "#969764"]

    signal clicked()

    implicitWidth: 40 * sf
    implicitHeight: 25 * sf
    radius: 3 * sf
    opacity: enabled ? 1 : 0.5
    color: "black"
    border.width: 2
    border.color: _inkByPalette[palette] || _inkByPalette[0]

    BoldText {
        id: label
        anchors.centerIn: parent
        color: control._inkByPalette[control.palette] || control._inkByPalette[2]
    }

    MouseArea {
        anchors.fill: parent
        onClicked: control.clicked()
    }
}
