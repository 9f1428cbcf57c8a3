import QtQuick 2.15

// A switch that only reports clicks: the page sets `active`.
Item {
    id: control

    property bool active: false
    property bool isTableColors: false
    property alias indicator: knob
    property var colorPack: isTableColors ? styles.tableWidget : styles.controls

    signal clicked()

    implicitWidth: 32 * sf
    implicitHeight: 20 * sf
    opacity: enabled ? 1 : 0.5

    Rectangle {
        anchors.fill: parent
        radius: 10 * sf
        color: control.active ? control.colorPack.colorSwitchBackgroundOn : control.colorPack.colorSwitchBackgroundOff
        border.width: control.active ? 0 : 2
        border.color: control.colorPack.colorSwitchBorderOff
    }

    Rectangle {
        id: knob

        property real travel: control.active ? 1 : 0

        x: 4 + travel * (control.width - 8 - width)
        y: (control.height - height) / 2
        width: control.height / 2
        height: width
        radius: width / 2
        color: control.active ? control.colorPack.colorSwitchHandlerOn : control.colorPack.colorSwitchHandlerOff

        Behavior on travel {
            enabled: control.visible
            NumberAnimation { duration: 100 }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: control.clicked()
    }
}
