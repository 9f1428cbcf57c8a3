import QtQuick 2.15

// Holds the one editor of a table cell.
Item {
    default property alias editor: slot.data

    Item {
        id: slot
        anchors { fill: parent; margins: 3 * sf }
        Component.onCompleted: children[0].anchors.fill = slot
    }
}
