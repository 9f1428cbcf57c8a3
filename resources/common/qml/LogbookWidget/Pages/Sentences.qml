import QtQuick 2.15
import Tooltips 1.0
import "qrc:/common/qml/Components"
import "../Components"

LogbookPage {
    id: page

    readonly property int contentRole: 266

    title: qsTr("Sentences")
    logbook: LogbookSentencesModel
    hasSettings: true

    LogbookTable {
        objectName: "LogbookSentencesTable"
        anchors.fill: parent
        visible: !page.showsSettings
        model: page.logbook
        onDoubleClicked: sentence.text = model.data(model.index(row, 0), page.contentRole)

        LogbookTableColumn { role: "timeRole"; title: qsTr("UTC"); span: 85; tooltipId: TooltipController.UTC }
        LogbookTableColumn { role: "timeZoneRole"; title: "λ"; key: "cbTimeZone"; span: 65; tooltipId: TooltipController.LAMBDA }
        LogbookTableColumn { role: "sensorIdRole"; title: qsTr("Sensor ID"); key: "cbSensorId"; span: 110 }
        LogbookTableColumn { role: "sensorNameRole"; title: qsTr("Sensor name"); key: "cbSensorName"; span: 130 }
        LogbookTableColumn { role: "sensorPriorityRole"; title: qsTr("Sensor priority"); key: "cbSensorPriority"; span: 145 }
        LogbookTableColumn { role: "sensorActiveRole"; title: qsTr("Sensor act."); key: "cbSensorActive"; span: 120 }
        LogbookTableColumn { role: "datatypeRole"; title: qsTr("Data type"); key: "cbDatatype"; span: 190 }
        LogbookTableColumn { role: "contentRole"; title: qsTr("Content"); key: "cbContent"; span: 560 }
    }

    MouseArea {
        anchors.fill: parent
        visible: sentence.text !== ""
        onClicked: sentence.text = ""

        TextAreaVimera {
            id: sentence
            objectName: "sentenceText"
            anchors.centerIn: parent
            width: Math.min(800 * sf, parent.width - 40 * sf)
            topPadding: 16 * sf
            bottomPadding: 16 * sf
            readOnly: true
            wrapMode: Text.WrapAnywhere
            font.family: fontDroid.name
            font.pixelSize: 14 * sf
        }
    }

    ColumnSettings {
        visible: page.showsSettings
        logbook: page.logbook
        choices: [
            ["cbTimeZone", qsTr("Time Zone")], ["cbSensorId", qsTr("Sensor ID")], ["cbSensorName", qsTr("Sensor name")],
            ["cbSensorPriority", qsTr("Sensor priority")], ["cbSensorActive", qsTr("Sensor act.")],
            ["cbDatatype", qsTr("Datatype")], ["cbContent", qsTr("Content")]
        ]
        onChosen: page.logbook.setVisibilityColumn(key, on)
    }
}
