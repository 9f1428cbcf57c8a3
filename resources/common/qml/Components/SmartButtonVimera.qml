import QtQuick 2.15
import QtQuick.Controls 2.15
import "Internal"

// An outlined button with an icon or, without one, its text.
Button {
    id: control

    property string buttonIconSource: ""
    property bool buttonHighlighted: false
    property color buttonColor: _inkColor
    property color textColor: _inkColor
    property int contentWidth: (_hasIcon ? height : label.implicitWidth) + 14 * sf
    property alias borderWidth: frame.border.width

    readonly property bool _hasIcon: buttonIconSource !== ""
    readonly property color _inkColor: buttonHighlighted ? styles.bottomWidget.colorControlTextHighlited
                                                         : styles.bottomWidget.colorControlText

    implicitWidth: 35 * sf
    implicitHeight: 25 * sf
    padding: 5 * sf
    hoverEnabled: true
    opacity: enabled ? 1 : 0.3
    font.family: fontBold.name
    font.bold: true
    font.pixelSize: 16 * sf

    contentItem: Item {
        ImageColored {
            anchors.fill: parent
            opacity: 1
            source: control.buttonIconSource
            color: control.buttonColor
        }

        BoldText {
            id: label
            anchors.centerIn: parent
            visible: !control._hasIcon
            text: control.text
            font: control.font
            color: control.textColor
        }
    }

    background: Rectangle {
        id: frame
        radius: 3 * sf
        color: "transparent"
        border.width: 2
        border.color: control.buttonColor

        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            color: control.buttonColor
            opacity: control.down ? 0.5 : control.hovered ? 0.2 : 0
        }
    }
}
