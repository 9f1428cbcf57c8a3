import QtQuick 2.15

// A column title of a table or tree.
Rectangle {
    id: cell

    property int columnCount: 0
    property real titleIndent: 8 * sf
    property real titleSize: 16 * sf
    property int dividerWidth: 2

    implicitWidth: title.implicitWidth + 2 * titleIndent
    height: Math.round(32 * sf)
    color: styles.tableWidget.colorHeaderBackground

    BoldText {
        id: title
        anchors.fill: parent
        anchors.leftMargin: cell.titleIndent
        anchors.rightMargin: cell.dividerWidth
        text: styleData.value
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        font.pixelSize: cell.titleSize
        color: styles.tableWidget.colorHeaderText
    }

    Rectangle {
        anchors.right: parent.right
        width: cell.dividerWidth
        height: parent.height
        visible: styleData.column >= 0 && styleData.column < cell.columnCount - 1
        opacity: 0.3
        color: styles.tableWidget.colorHeaderText
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 2
        opacity: 0.5
        color: styles.tableWidget.colorHeaderText
    }
}
