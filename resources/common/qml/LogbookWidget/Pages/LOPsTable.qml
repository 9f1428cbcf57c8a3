import QtQuick 2.15
import "../Components"

// The lines of position of the observation that was opened last.
LogbookTable {
    objectName: "LogbookLOPsTable"
    model: LogbookLOPsModel
    sectionRole: ""

    LogbookTableColumn { role: "dateTimeRole"; title: qsTr("Date"); span: 165 }
    LogbookTableColumn { role: "sensorNameRole"; title: qsTr("Sensor") }
    LogbookTableColumn { role: "typeRole"; title: qsTr("Type"); span: 170 }
    LogbookTableColumn {
        role: "distanceRole"; title: qsTr("Distance") + " (" + helpMethods.unitDistanceLabel() + ")"; span: 140
        format: miles => helpMethods.checkDistanceRead(miles).toFixed(2)
    }
    LogbookTableColumn {
        role: "bearingRole"; title: qsTr("Bearing (°)"); span: 115
        format: degrees => degrees === -1 ? qsTr("N/D") : degrees.toFixed(1)
    }
    LogbookTableColumn { role: "encRole"; title: qsTr("ENC"); span: 320 }
    LogbookTableColumn { role: "markRole"; title: qsTr("Ref. point name"); span: 155 }
    LogbookTableColumn { role: "markLatRole"; title: qsTr("Ref. point LAT"); span: 140 }
    LogbookTableColumn { role: "markLonRole"; title: qsTr("Ref. point LON"); span: 140 }
}
