import QtQuick 2.15
import "qrc:/common/qml/Components"

// The search-and-rescue panel under its title bar.
Rectangle {
    implicitHeight: titleBar.height + panel.implicitHeight
    color: styles.bottomWidget.colorBackground
    onVisibleChanged: SARModel.onWidgetVisibleChanged(visible)
    Component.onCompleted: SARModel.onWidgetVisibleChanged(visible)

    // Keeps clicks off the chart.
    MouseArea { anchors.fill: parent }

    Rectangle {
        id: titleBar
        width: parent.width
        height: 24 * sf
        color: styles.bottomWidget.colorBarBackground

        Text {
            anchors.centerIn: parent
            text: qsTr("Search and rescue")
            color: styles.bottomWidget.colorTitleText
            font { family: fontBold.name; bold: true; pixelSize: 20 * sf }
        }
        WidgetSpecButtons {
            anchors { right: parent.right; rightMargin: 10 }
            height: parent.height
        }
    }

    SARPanel {
        id: panel
        anchors { fill: parent; topMargin: titleBar.height }
    }
}
