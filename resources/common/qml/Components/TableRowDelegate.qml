import QtQuick 2.15

// The striped row of a table or tree; the space below the last row stays empty.
Rectangle {
    height: Math.round(30 * sf)
    color: styleData.row === undefined ? "transparent"
         : styleData.selected ? styles.tableWidget.colorRowBackgroundHighlighted
         : styleData.row % 2 === 0 ? styles.tableWidget.colorRowBackgroundSecond
         : styles.tableWidget.colorRowBackgroundFirst
}
