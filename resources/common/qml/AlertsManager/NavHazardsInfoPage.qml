import QtQuick 2.15
import QtQuick.Controls 2.15
import AlertHazard 1.0
import "qrc:/common/qml/Components"

// The charted objects behind the "Navigational hazard" alert, as they were when last asked for.
Item {
    id: root

    function priorityText(priority) {
        const texts = { 1: qsTr("Alarm"), 2: qsTr("Warning"), 3: qsTr("Caution"), 4: qsTr("Emergency alarm") }
        return texts[priority] || qsTr("N/D")
    }

    function refresh() {
        hazards.clear()
        for (const hazard of AlertModel.getAlertHazards())
            hazards.append({ name: hazard.name, info: hazard.info, priority: priorityText(hazard.alertPriority) })
    }

    Component.onCompleted: refresh()

    Row {
        id: header

        AlertHeaderCell { width: root.width / 4; text: qsTr("NAME") }
        AlertHeaderCell { width: root.width * 3 / 4; text: qsTr("DESCRIPTION"); isLast: true }
    }

    ListView {
        id: list
        objectName: "hazardList"
        anchors { fill: parent; topMargin: header.height }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: ListModel { id: hazards }
        ScrollBar.vertical: ThemedScrollBar {}

        section.property: "priority"
        section.delegate: Rectangle {
            width: list.width
            height: 22 * sf
            color: styles.tableWidget.colorSectionBackground

            AlertCellText {
                anchors.fill: parent
                text: section
                color: styles.bottomWidget.colorControlTextHighlited
            }
        }

        delegate: Rectangle {
            width: list.width
            height: Math.max(30 * sf, nameText.height, infoText.height)
            color: index % 2 ? styles.tableWidget.colorRowBackgroundSecond
                             : styles.tableWidget.colorRowBackgroundFirst

            AlertCellText {
                id: nameText
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width / 4
                wrapMode: Text.Wrap
                text: name
            }
            AlertCellText {
                id: infoText
                anchors { left: nameText.right; right: locate.left; verticalCenter: parent.verticalCenter }
                wrapMode: Text.Wrap
                text: info
            }
            TableButtonVimera {
                id: locate
                objectName: "hazardLocate" + index
                anchors { right: parent.right; rightMargin: 12 * sf }
                width: 40 * sf
                height: parent.height
                selected: false
                source: "qrc:/common/icons/Common/Location.svg"
                onClicked: AlertModel.highlightHazard(index)
            }
        }
    }
}
