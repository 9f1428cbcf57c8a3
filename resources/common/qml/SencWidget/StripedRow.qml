import QtQuick 2.15

// A row of a list, as high as its lines. In a list with a current row, a click makes it that.
Rectangle {
    id: row

    default property alias lines: column.data
    property bool selectable: true
    readonly property bool selected: selectable && ListView.isCurrentItem

    width: ListView.view ? ListView.view.width : 0
    height: Math.round(Math.max(30 * sf, column.height + 12 * sf))
    color: selected ? styles.tableWidget.colorRowBackgroundHighlighted
         : index % 2 === 0 ? styles.tableWidget.colorRowBackgroundSecond
         : styles.tableWidget.colorRowBackgroundFirst

    MouseArea {
        anchors.fill: parent
        enabled: row.selectable
        onClicked: row.ListView.view.currentIndex = index
    }

    Column {
        id: column
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 2 * sf
    }
}
