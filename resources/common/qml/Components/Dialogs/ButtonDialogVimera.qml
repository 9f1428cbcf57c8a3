import QtQuick 2.15
import QtQuick.Controls 2.15
import ".."
import "../Internal"

Button {
    id: control

    property var source: ""

    readonly property color _inkColor: !enabled ? styles.controls.colorDialogButtonTextDisabled
                                     : hovered ? styles.controls.colorDialogButtonTextHighlighted
                                     : styles.controls.colorDialogButtonText

    implicitWidth: Math.max(100 * sf, icon.width + label.implicitWidth + 20 * sf)
    implicitHeight: 24 * sf
    padding: 0
    horizontalPadding: 4 * sf
    hoverEnabled: true
    font.family: fontBold.name
    font.bold: true
    font.pixelSize: 14 * sf
    scale: pressed ? 0.9 : 1

    Behavior on scale { PressAnimation {} }

    contentItem: Item {
        ImageColored {
            id: icon
            width: String(control.source) !== "" ? height : 0
            height: control.height
            imageMargins: height / 6
            opacity: control.enabled ? 1 : 0.3
            source: control.source
            color: control._inkColor
        }

        BoldText {
            id: label
            anchors.fill: parent
            anchors.leftMargin: icon.width
            text: control.text
            font: control.font
            elide: Text.ElideRight
            color: control._inkColor
        }
    }

    background: Rectangle {
        radius: 3 * sf
        color: !control.enabled ? styles.controls.colorDialogButtonDisabled
             : control.hovered ? styles.controls.colorDialogButtonHighlighted
             : styles.controls.colorDialogButton
    }
}
