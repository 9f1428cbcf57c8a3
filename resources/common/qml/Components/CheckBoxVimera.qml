import QtQuick 2.15
import "Internal"

// A check box with its label. With `ignoreClick` it only reports clicks and the page sets `checked`.
Item {
    id: control

    property bool checked: false
    property bool ignoreClick: false
    property bool isTextLeft: false
    property alias spacing: row.spacing
    property alias text: label.text
    property alias textColor: label.color
    property alias font: label.font
    property alias tooltipId: label.tooltipId

    signal clicked()

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    PropertyWriter { id: checkedWriter; target: control; property: "checked" }

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        spacing: 5
        layoutDirection: control.isTextLeft ? Qt.RightToLeft : Qt.LeftToRight

        FieldBackground {
            // Even sizes keep the mark exactly in the middle.
            width: 2 * Math.round(10 * sf)
            height: width
            opacity: enabled ? 1 : 0.5
            hovered: mouseArea.containsMouse

            Rectangle {
                anchors.centerIn: parent
                width: 2 * Math.round(5 * sf)
                height: width
                radius: 1.5 * sf
                visible: control.checked
                color: styles.controls.colorCheckBoxIndicator
            }

            MouseArea {
                id: mouseArea
                objectName: "checkBoxSquare"
                anchors.fill: parent
                hoverEnabled: true
                onClicked: {
                    forceActiveFocus();
                    if (!control.ignoreClick)
                        checkedWriter.write(!control.checked);
                    control.clicked();
                }
            }
        }

        LabelVimera {
            id: label
            visible: text !== ""
        }
    }
}
