import QtQuick 2.15
import "qrc:/common/qml/Components"

// The top bar of the logbook and of the list of points: the title, the bar's own children, and the window buttons.
Rectangle {
    property alias title: label.text
    default property alias tools: row.data

    width: parent.width
    height: Math.round(40 * sf)
    color: styles.bottomWidget.colorBarBackground

    Row {
        id: row
        x: 12 * sf
        height: parent.height
        spacing: 20 * sf

        BarLabelVimera {
            id: label
            objectName: "panelTitle"
            height: parent.height
            font.pixelSize: 18 * sf
            color: styles.bottomWidget.colorTitleText
        }
    }

    WidgetSpecButtons {
        anchors { right: parent.right; rightMargin: 12 * sf; verticalCenter: parent.verticalCenter }
        height: 26 * sf
    }
}
