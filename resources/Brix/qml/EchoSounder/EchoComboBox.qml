import QtQuick 2.15
import QtQuick.Controls 2.15

// A bare choice on the top bar of the echogram: only its text shows until it is opened.
ComboBox {
    id: control

    property color mainColor: "white"
    property alias pixelSize: label.font.pixelSize

    padding: 0
    leftPadding: 0
    rightPadding: 0
    focusPolicy: Qt.NoFocus
    indicator: null
    background: null

    contentItem: EchoLabel {
        id: label
        text: control.displayText
        color: control.mainColor
        horizontalAlignment: Text.AlignHCenter
    }

    delegate: ItemDelegate {
        id: entry
        width: control.popup.availableWidth
        height: 16 * sf
        padding: 0
        highlighted: control.highlightedIndex === index

        contentItem: EchoLabel {
            text: modelData
            color: entry.highlighted ? styles.echosounderWidget.colorBackgroundBar : control.mainColor
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 13 * sf
        }
        background: Rectangle { color: entry.highlighted ? control.mainColor : "transparent" }
    }

    popup: Popup {
        y: control.height
        width: control.width
        padding: 1

        contentItem: ListView {
            implicitHeight: contentHeight
            interactive: false
            model: control.popup.visible ? control.delegateModel : null
        }
        background: Rectangle {
            color: styles.echosounderWidget.colorBackgroundBar
            border.color: control.mainColor
        }
    }
}
