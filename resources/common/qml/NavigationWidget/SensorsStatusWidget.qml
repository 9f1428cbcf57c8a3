import QtQuick 2.15
import "qrc:/common/qml/Components"

// The troubles that the sensors have now, one to a row.
Rectangle {
    id: panel

    readonly property int count: troubles.length
    property var troubles: NavigationWidgetModel.sensorsStatusList()

    objectName: "sensorsStatusWidget"
    color: styles.naviWidget.colorVisibleSetBackground

    Connections {
        target: NavigationWidgetModel

        function onSensorsStatusChanged() { panel.troubles = NavigationWidgetModel.sensorsStatusList() }
    }

    // Keeps clicks from the rows underneath.
    MouseArea { anchors.fill: parent }

    ImageButton {
        id: closeButton
        objectName: "sensorsStatusClose"
        anchors { top: parent.top; right: parent.right; margins: 2 * sf }
        width: 18 * sf
        height: width
        source: "qrc:/common/icons/close.svg"
        color: hovered ? Qt.lighter(styles.bottomWidget.colorText) : styles.bottomWidget.colorText
        onClicked: panel.visible = false
    }

    ListView {
        id: list
        anchors { top: closeButton.bottom; topMargin: 2 * sf; bottom: parent.bottom }
        width: parent.width
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: panel.troubles

        delegate: Rectangle {
            width: list.width
            height: label.height
            color: index % 2 === 0 ? styles.tableWidget.colorRowBackgroundSecond
                                   : styles.tableWidget.colorRowBackgroundFirst

            Text {
                id: label
                x: 5
                width: parent.width - 2 * x
                text: modelData
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: styles.tableWidget.colorText
                font.family: fontMedium.name
                font.pixelSize: 18 * sf
            }
        }
    }
}
