import QtQuick 2.15
import QtQuick.Controls 2.15
import "Internal"

// A page selector of the side panel.
RadioButton {
    id: control

    property int widgetId: 0

    padding: 0
    opacity: enabled ? 1 : 0.5
    indicator: null

    contentItem: Rectangle {
        implicitWidth: Math.max(42 * sf, label.implicitWidth + 10 * sf)
        implicitHeight: 25 * sf
        radius: 3 * sf
        color: control.checked ? styles.sideWidget.colorRadioRectFill : "black"
        border.width: 2
        border.color: styles.sideWidget.colorRadioRectBorder

        BoldText {
            id: label
            anchors.centerIn: parent
            // A full row of them squeezes each below its natural width.
            scale: Math.max(0, Math.min(1, (parent.width - 6) / Math.max(1, implicitWidth)))
            text: control.text
            color: control.checked ? "black" : styles.sideWidget.colorRadioRectText
        }
    }
}
