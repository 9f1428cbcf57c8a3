import QtQuick 2.15
import "qrc:/common/qml/Components"

// A column title of the alerts log.
Rectangle {
    id: root

    property alias text: label.text
    property alias tooltipId: label.tooltipId
    property bool isLast: false

    height: 32 * sf
    color: styles.tableWidget.colorHeaderBackground

    LabelVimera {
        id: label
        anchors { fill: parent; leftMargin: 8 * sf; rightMargin: 2 }
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: styles.tableWidget.colorHeaderText
        font.pixelSize: 16 * sf
    }
    Rectangle {
        anchors.right: parent.right
        width: 2
        height: parent.height
        visible: !root.isLast
        color: styles.tableWidget.colorHeaderText
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 2
        color: styles.tableWidget.colorHeaderText
    }
}
