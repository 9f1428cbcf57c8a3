import QtQuick 2.15

// The minus or plus square beside the scale or the radar range.
Rectangle {
    id: root

    property alias sign: label.text

    signal clicked()

    width: height
    radius: 3 * sf
    color: mouse.containsMouse ? styles.comboboxScale.colorSelection : styles.comboboxScale.colorBackground

    Text {
        id: label
        anchors.centerIn: parent
        color: mouse.containsMouse ? styles.comboboxScale.colorTextPopupHovered : styles.comboboxScale.colorSign
        font.family: fontBold.name
        font.pixelSize: Math.max(1, root.height * 0.95)
        scale: mouse.pressed ? 0.8 : 1

        Behavior on scale {
            NumberAnimation { duration: 100; easing.type: Easing.InOutQuad }
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }
}
