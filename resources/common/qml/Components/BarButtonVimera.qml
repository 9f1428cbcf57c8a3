import QtQuick 2.15
import QtQuick.Controls 2.15
import "Internal"

// A flat button of a panel's bar: a bulleted text, or the icon `source`.
Button {
    id: control

    property var source: ""
    property bool blinking: false
    property bool press: false
    property color restingColor: styles.bottomWidget.colorBarButtonUnhovered
    property color litColor: styles.bottomWidget.colorBarButtonHovered

    readonly property bool _hasIcon: String(source) !== ""
    readonly property bool _lit: hovered || press

    implicitWidth: _hasIcon ? height : label.implicitWidth + leftPadding + rightPadding
    implicitHeight: 24 * sf
    padding: 0
    horizontalPadding: _hasIcon ? 0 : 4 * sf
    hoverEnabled: true
    opacity: enabled ? 1 : 0.5
    font.family: fontBold.name
    font.bold: true
    font.pixelSize: 16 * sf
    background: null

    contentItem: Item {
        scale: !control.pressed ? 1 : control._hasIcon ? 0.8 : 0.9

        Behavior on scale { PressAnimation {} }

        BoldText {
            id: label
            anchors.fill: parent
            visible: !control._hasIcon
            text: "• " + control.text
            font: control.font
            horizontalAlignment: Text.AlignLeft
            color: control._lit ? control.litColor : control.restingColor
        }

        ImageColored {
            anchors.centerIn: parent
            width: control.height
            height: control.height
            imageMargins: 2 * sf
            opacity: 1
            source: control.source
            color: control._lit || (blink.running && blink.lit) ? control.litColor : control.restingColor
        }
    }

    Timer {
        id: blink

        property bool lit: false

        interval: 500
        repeat: true
        running: control.blinking && control.visible
        onTriggered: lit = !lit
    }
}
