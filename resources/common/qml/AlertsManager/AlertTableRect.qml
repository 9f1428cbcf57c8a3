import QtQuick 2.15
import QtQuick.Controls 2.15
import Tooltips 1.0
import "qrc:/common/qml/Components"
import "AlertLook.js" as AlertLook

// Every standing alert, the most urgent first.
Item {
    id: root

    // Type, id, alert, time, acknowledgement.
    readonly property var columnWidths: [5, 10, 35, 35, 15].map(percent => width * percent / 100)
    readonly property real rowHeight: 35 * sf

    signal hazardsRequested()

    AlertClock {
        id: clock
        running: root.visible && table.count > 0
    }

    Row {
        id: header

        AlertHeaderCell { width: root.columnWidths[0]; text: qsTr("TYPE") }
        AlertHeaderCell { width: root.columnWidths[1]; text: qsTr("ID"); tooltipId: TooltipController.ID }
        AlertHeaderCell { width: root.columnWidths[2]; text: qsTr("ALERT") }
        AlertHeaderCell { width: root.columnWidths[3]; text: qsTr("TIME") }
        AlertHeaderCell { width: root.columnWidths[4]; text: qsTr("ACK"); isLast: true }
    }

    // The rows' stripes lie under the list, as far down as it has rows, rather than in the rows themselves: a row that
    // comes in above then gives no row below it a colour, a name or anything else to work out again.
    Item {
        x: table.x
        y: table.y
        width: table.width
        height: Math.max(0, Math.min(table.height, table.contentHeight - (table.contentY - table.originY)))
        clip: true

        Repeater {
            model: Math.ceil(table.height / root.rowHeight) + 2

            Rectangle {
                width: parent.width
                height: root.rowHeight
                y: index * root.rowHeight - (table.contentY - table.originY) % (2 * root.rowHeight)
                color: index % 2 ? styles.tableWidget.colorRowBackgroundSecond
                                 : styles.tableWidget.colorRowBackgroundFirst
            }
        }
    }

    ListView {
        id: table
        objectName: "alertTable"
        anchors { fill: parent; topMargin: header.height }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: AlertModel
        ScrollBar.vertical: ThemedScrollBar {}

        delegate: Item {
            id: row

            readonly property int priority: Number(alertDataRole[0])
            readonly property int alertState: Number(alertDataRole[1])
            readonly property bool steady: alertIsAcknoledgedRole && priority !== AlertLook.EMERGENCY

            width: table.width
            height: root.rowHeight

            Row {
                height: parent.height

                Item {
                    width: root.columnWidths[0]
                    height: row.height

                    Image {
                        objectName: "alertIcon"
                        anchors.centerIn: parent
                        width: 30 * sf
                        height: width
                        mipmap: true
                        source: AlertLook.iconUrl(sdkView.palette, AlertLook.iconName(
                                                      row.priority, row.alertState, row.steady || clock.lit,
                                                      AlertModel.isSoundless))
                    }
                }
                AlertCellText {
                    width: root.columnWidths[1]
                    height: row.height
                    text: alertIdRole
                }
                AlertCellText {
                    width: root.columnWidths[2]
                    height: row.height
                    rightPadding: more.visible ? more.width : 0
                    text: alertTextRole

                    TableButtonVimera {
                        id: more
                        objectName: "alertMore"
                        anchors.right: parent.right
                        width: 50 * sf
                        height: parent.height
                        selected: false
                        visible: alertTextRole === qsTranslate("QObject", "Navigational hazard")
                        source: "qrc:/common/icons/more.svg"
                        onClicked: root.hazardsRequested()
                    }
                }
                Row {
                    width: root.columnWidths[3]
                    spacing: 10

                    AlertCellText {
                        height: row.height
                        opacity: 0.5
                        text: new Date(alertRaisedTimeRole).toTimeString()
                    }
                    AlertCellText {
                        height: row.height
                        leftPadding: 0
                        text: AlertLook.ageText(Math.max(clock.nowMs, Date.now()) - alertRaisedTimeRole)
                    }
                }
                Item {
                    width: root.columnWidths[4]
                    height: row.height

                    ButtonVimera {
                        objectName: "alertRowAck"
                        anchors.centerIn: parent
                        width: Math.max(parent.width / 3, 50 * sf)
                        height: row.height - 6 * sf
                        enabled: !alertIsAcknoledgedRole
                        opacity: enabled ? 1 : 0.5
                        text: qsTr("ACK")
                        ToolTip.visible: hovered && TooltipControllerObj.enabled
                        ToolTip.text: TooltipControllerObj.getAbbrevStr(TooltipController.ACK)
                        onClicked: AlertModel.acknoledge(index)
                    }
                }
            }
        }
    }
}
