import QtQuick 2.15
import Tooltips 1.0
import qrv.settings 1.3
import "qrc:/common/qml/Components"

// The page of a table of operational marks: the table, the current mark's details and screenshot, and the settings.
LogbookPage {
    id: page

    // The headings and labels in which the editions differ.
    property string nameTitle: qsTr("NAME")
    property string dateTitle: qsTr("DATE")
    property string zoneTitle: "λ"
    property string turnTitle: qsTr("ROT")
    property string turnLabel: qsTr("ROT")
    property string depthTitle: qsTr("DEPTH FROM TRANSDUCER")
    property alias tableName: table.objectName

    title: qsTr("Event log")
    hasSettings: true
    canShowObjects: true
    hasInterval: false

    onAboutToRefresh: table.selectOnly(-1)

    LogbookTable {
        id: table
        anchors { fill: parent; rightMargin: details.visible ? details.width : 0 }
        visible: !page.showsSettings
        model: page.logbook
        sectionRole: ""

        LogbookTableColumn {
            role: "nameRole"
            title: page.nameTitle
            span: 160

            delegate: TableTextEditVimera {
                readonly property string name: styleData.value || ""

                objectName: "markName" + styleData.row
                text: name
                font.pixelSize: 14 * sf
                onActiveFocusChanged: if (activeFocus) table.selectOnly(styleData.row)
                onEditingFinished: {
                    if (text !== name)
                        page.logbook.setMarkName(styleData.row, text);
                    text = Qt.binding(() => name);
                }
            }
        }
        LogbookTableColumn { role: "dateTimeRole"; title: page.dateTitle; key: "dateTime"; span: 170 }
        LogbookTableColumn { role: "timeZoneRole"; title: page.zoneTitle; key: "timeZone"; tooltipId: TooltipController.LAMBDA }
        LogbookTableColumn { role: "latRole"; title: qsTr("LAT"); key: "coords"; span: 120 }
        LogbookTableColumn { role: "lonRole"; title: qsTr("LON"); key: "coords"; span: 130 }
        LogbookTableColumn { role: "cogRole"; title: qsTr("COG"); key: "cog"; span: 70; tooltipId: TooltipController.COG }
        SpeedColumn { role: "sogRole"; key: "sog"; tooltipId: TooltipController.SOG }
        LogbookTableColumn { role: "hdtRole"; title: qsTr("HDG"); key: "hdt"; span: 70; tooltipId: TooltipController.HDG }
        LogbookTableColumn { role: "numberRole"; title: qsTr("Mark No"); key: "number" }
        LogbookTableColumn { role: "wingRotRole"; title: qsTr("Pitch of VPP"); key: "wingRot"; span: 125 }
        LogbookTableColumn {
            role: "circulationRole"; title: page.turnTitle; key: "circulation"; span: 150
            tooltipId: TooltipController.ROT
        }
        LogbookTableColumn {
            role: "rotationRole"; title: qsTr("RPM"); key: "rotation"; span: 70
            format: rpm => rpm === -1 ? qsTr("N/D") : rpm
        }
        LogbookTableColumn { role: "hdopRole"; title: qsTr("HDOP"); key: "hdop"; span: 75; tooltipId: TooltipController.HDOP }
        LogbookTableColumn { role: "depthRole"; title: page.depthTitle; key: "depth"; span: 250 }
        LogbookTableColumn { role: "modeIndicatorRole"; title: qsTr("Navigation mode"); key: "modeIndicator"; span: 165 }
        CenterColumn { active: page.objectsShown; onCenterRequested: page.logbook.centerByMark(row) }
    }

    MarkDetails {
        id: details
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: 280 * sf
        logbook: page.logbook
        row: table.currentRow
        namePrefix: qsTr("Short name:") + " "
        offersScreenshot: true
        onScreenshotRequested: screenshot.source = "file:" + path
    }

    Rectangle {
        objectName: "screenshotView"
        anchors.fill: parent
        visible: screenshot.source != ""
        color: styles.bottomWidget.colorBackground

        MouseArea { anchors.fill: parent }

        Image {
            id: screenshot
            anchors { fill: parent; margins: 44 * sf }
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            cache: false
        }

        LabelVimera {
            anchors.centerIn: parent
            visible: screenshot.status === Image.Error
            text: qsTr("File loading failed:") + " " + screenshot.source
            font.pixelSize: 14 * sf
        }

        ImageButton {
            objectName: "screenshotClose"
            anchors { right: parent.right; top: parent.top; margins: 10 * sf }
            width: 24 * sf
            height: width
            source: "qrc:/common/icons/close.svg"
            color: styles.bottomWidget.colorText
            onClicked: screenshot.source = ""
        }
    }

    ColumnSettings {
        visible: page.showsSettings
        logbook: page.logbook
        choices: [
            ["dateTime", qsTr("Date/Time")], ["timeZone", qsTr("Time Zone")], ["coords", qsTr("Posotion")],
            ["cog", qsTr("COG")], ["sog", qsTr("SOG")], ["hdt", qsTr("HDG")], ["number", qsTr("Mark number")],
            ["wingRot", qsTr("Pitch of VPP")], ["circulation", page.turnLabel], ["rotation", qsTr("RPM")],
            ["hdop", qsTr("HDOP")], ["depth", qsTr("Depth from transducer")],
            ["modeIndicator", qsTr("Navigational mode")]
        ]
        onChosen: page.logbook.setColumnVisibility(key, on)

        SettingCheckBox {
            objectName: "showEventsLayer"
            text: qsTr("Show events layer")
            font.pixelSize: 14 * sf
            source: Settings.Chart
            setting: ChartSettings.EVENTS
        }

        SettingCheckBox {
            objectName: "saveScreenshot"
            text: qsTr("Save screenshot")
            font.pixelSize: 14 * sf
            source: Settings.ECS
            setting: EcsSettings.EVENT_MARKS_SAVE_SCREENSHOT
        }
    }
}
