import QtQuick 2.15
import "qrc:/common/qml/Components"

// The bar along the top of a basement panel; its children stand at its left end.
Rectangle {
    default property alias items: row.data

    width: parent.width
    height: 36 * sf
    color: styles.bottomWidget.colorBarBackground

    Row {
        id: row
        anchors { left: parent.left; leftMargin: 10 * sf; verticalCenter: parent.verticalCenter }
        spacing: 12 * sf
    }

    WidgetSpecButtons {
        anchors { right: parent.right; rightMargin: 10 * sf; verticalCenter: parent.verticalCenter }
        height: 28 * sf
    }
}
