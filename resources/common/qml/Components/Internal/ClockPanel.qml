import QtQuick 2.15
import "Dates.js" as Dates

// A dial's panel: the time in large digits, each of which selects its field, over the dials declared inside.
Item {
    id: panel

    property PickerLook look: PickerLook {}
    property var shownFields: []
    property int activeField: 0
    default property alias dials: dialArea.data

    signal fieldClicked(int field)

    implicitWidth: 250
    implicitHeight: 400

    Rectangle {
        anchors.fill: parent
        color: panel.look.colorFooterBackground
    }

    Row {
        id: header
        anchors.horizontalCenter: parent.horizontalCenter
        height: 60
        // Digits this large would glare after dark.
        opacity: styles.pick(1, 0.75, 0.6)

        Repeater {
            model: Math.max(0, 2 * panel.shownFields.length - 1)

            BoldText {
                readonly property bool isColon: index % 2 === 1

                objectName: isColon ? "" : "clockField" + index / 2
                height: header.height
                text: isColon ? ":" : Dates.twoDigits(panel.shownFields[index / 2])
                font.bold: false
                font.pixelSize: 50
                color: index === 2 * panel.activeField ? panel.look.colorClockTimeSelected
                                                       : panel.look.colorClockTimeUnselected

                MouseArea {
                    anchors.fill: parent
                    enabled: !parent.isColon
                    onClicked: panel.fieldClicked(index / 2)
                }
            }
        }
    }

    Item {
        id: dialArea
        anchors { fill: parent; margins: 4; topMargin: header.height }
    }
}
