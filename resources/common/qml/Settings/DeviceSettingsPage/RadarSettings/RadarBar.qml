import QtQuick 2.15

// The bar at the foot of a radar page. Its children stand at the left, `rightItems` at the right.
Rectangle {
    default property alias leftItems: leftRow.data
    property alias rightItems: rightRow.data

    anchors.bottom: parent.bottom
    width: parent.width
    height: Math.round(40 * sf)
    color: styles.bottomWidget.colorBarBackground

    Row {
        id: leftRow
        anchors { left: parent.left; margins: 10 * sf; verticalCenter: parent.verticalCenter }
        spacing: 16 * sf
    }

    Row {
        id: rightRow
        anchors { right: parent.right; margins: 10 * sf; verticalCenter: parent.verticalCenter }
        spacing: 16 * sf
    }
}
