import QtQuick 2.15
import ".."

// The head of a calendar: an arrow at each side, and between them whatever is declared inside.
Rectangle {
    id: bar

    property PickerLook look: null
    property real arrowSize: height - 8
    default property alias middle: row.data

    signal step(int months)

    color: look.colorHeaderBackground

    ImageButton {
        objectName: "previousMonth"
        anchors { left: parent.left; margins: 8; verticalCenter: parent.verticalCenter }
        width: bar.arrowSize
        height: bar.arrowSize
        source: bar.look.urlLeftArrow
        color: bar.look.colorHeaderText
        onClicked: bar.step(-1)
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6 * sf
    }

    ImageButton {
        objectName: "nextMonth"
        anchors { right: parent.right; margins: 8; verticalCenter: parent.verticalCenter }
        width: bar.arrowSize
        height: bar.arrowSize
        source: bar.look.urlRightArrow
        color: bar.look.colorHeaderText
        onClicked: bar.step(1)
    }
}
