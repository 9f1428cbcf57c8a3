import QtQuick 2.15

// A slider with the check box that hands its level to the radar.
Item {
    id: control

    property alias key: slider.key
    property alias text: slider.text
    property alias autoKey: box.key
    property alias autoText: box.text
    property alias autoEnabled: box.enabled
    property color textColor: styles.bottomWidget.colorText
    property bool locksWhileAuto: true
    readonly property bool isAuto: box.checked

    signal autoToggled()

    width: 220 * sf
    height: 56 * sf

    RadarCheckBox {
        id: box
        objectName: "radarAuto"
        height: parent.height
        text: qsTr("Auto")
        textColor: control.textColor
        onToggled: control.autoToggled()
    }

    RadarSlider {
        id: slider
        anchors { left: box.right; right: parent.right; leftMargin: 8 * sf }
        height: parent.height
        enabled: !(control.locksWhileAuto && box.checked)
        textColor: control.textColor
    }
}
