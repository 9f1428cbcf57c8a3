import QtQuick 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/Internal"

// A criterion of the route check, or a group of them. It reports a click; the page sets `checkState`.
Item {
    id: control

    property int checkState: Qt.Unchecked
    property alias text: label.text

    signal clicked()

    implicitWidth: label.x + label.implicitWidth
    implicitHeight: Math.max(square.height, label.height)

    FieldBackground {
        id: square
        width: 2 * Math.round(10 * sf)
        height: width
        opacity: enabled ? 1 : 0.5
        hovered: area.containsMouse

        Rectangle {
            anchors { fill: parent; margins: Math.round(5 * sf) }
            radius: 1.5 * sf
            visible: control.checkState !== Qt.Unchecked
            color: control.checkState === Qt.Checked ? border.color : "transparent"
            border.width: 2.5 * sf
            border.color: styles.controls.colorCheckBoxIndicator
        }
    }

    LabelVimera {
        id: label
        x: square.width + 6 * sf
        height: Math.max(square.height, implicitHeight)
    }

    MouseArea { id: area; anchors.fill: parent; hoverEnabled: true; onClicked: control.clicked() }
}
