import QtQuick 2.15
import "qrc:/common/qml/Components"

// The alerts log: the table of alerts, or the hazards behind the grounding alert.
Rectangle {
    id: root

    readonly property int tablePage: 0
    readonly property int hazardsPage: 1
    property int pageIndex: tablePage

    color: styles.bottomWidget.colorBackground

    Rectangle {
        id: titleBar
        width: parent.width
        height: 24 * sf
        color: styles.bottomWidget.colorBarBackground

        Text {
            anchors.centerIn: parent
            text: qsTr("Alerts log")
            color: styles.bottomWidget.colorTitleText
            font { family: fontBold.name; bold: true; pixelSize: 20 * sf }
        }
        WidgetSpecButtons {
            anchors { right: parent.right; rightMargin: 10 }
            height: parent.height
        }
    }

    Loader {
        id: page
        anchors { top: titleBar.bottom; bottom: bottomBar.top; left: parent.left; right: parent.right }
        active: root.visible
        source: root.pageIndex === root.tablePage ? "qrc:/common/qml/AlertsManager/AlertTableRect.qml"
                                                  : "qrc:/common/qml/AlertsManager/NavHazardsInfoPage.qml"
    }

    Connections {
        target: page.item
        ignoreUnknownSignals: true
        function onHazardsRequested() { root.pageIndex = root.hazardsPage }
    }

    Rectangle {
        id: bottomBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: 24 * sf
        color: styles.bottomWidget.colorBarBackground

        BarButtonVimera {
            objectName: "hazardsUpdate"
            anchors { left: parent.left; leftMargin: 30 * sf; verticalCenter: parent.verticalCenter }
            visible: root.pageIndex !== root.tablePage
            text: qsTr("Update")
            onClicked: {
                page.item.refresh()
                AlertModel.clearHighlightHazard()
            }
        }
        BarButtonVimera {
            objectName: "hazardsBack"
            anchors { right: parent.right; rightMargin: 10 * sf; verticalCenter: parent.verticalCenter }
            visible: root.pageIndex === root.hazardsPage
            text: qsTr("Back")
            onClicked: {
                root.pageIndex = root.tablePage
                AlertModel.clearHighlightHazard()
            }
        }
    }
}
