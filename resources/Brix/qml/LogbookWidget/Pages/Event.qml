import QtQuick 2.15
import "qrc:/common/qml/LogbookWidget/Components"

MarksPage {
    logbook: POIModel
    tableName: "LogbookPointsTable"
    nameTitle: qsTr("Name")
    dateTitle: qsTr("Date")
    zoneTitle: qsTr("Time zone")
    turnTitle: qsTr("Angular velocity")
    turnLabel: qsTr("Circulation speed")
    depthTitle: qsTr("Depth from transducer")
}
