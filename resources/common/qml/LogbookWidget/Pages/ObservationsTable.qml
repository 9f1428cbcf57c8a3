import QtQuick 2.15
import Tooltips 1.0
import "../Components"

LogbookPage {
    id: page

    function angleText(degrees) {
        return degrees === -1 ? qsTr("N/D") : degrees.toFixed(1);
    }

    function misclosureText(value) {
        if (value.length !== 2)
            return qsTr("N/D");
        const distance = value[1].toFixed(helpMethods.unitSmallDistance ? 1 : 0) + " " + helpMethods.unitSmallDistanceLabel();
        return angleText(value[0]) + " - " + (value[1] === -1 ? qsTr("N/D") : distance);
    }

    title: qsTr("Observations log")
    logbook: LogbookObservationsModel
    canShowObjects: true

    Component.onDestruction: if (logbook) logbook.clear()

    LogbookTable {
        objectName: "LogbookObservationsTable"
        anchors.fill: parent
        visible: !page.showsDetails
        model: page.logbook
        onDoubleClicked: page.showsDetails = page.logbook.loadLOPs(row)

        LogbookTableColumn { role: "timeRole"; title: qsTr("Time"); span: 85; tooltipId: TooltipController.UTC }
        LogbookTableColumn { role: "timeZoneRole"; title: "λ"; span: 65; tooltipId: TooltipController.LAMBDA }
        LogbookTableColumn { role: "latRole"; title: qsTr("LAT"); span: 115 }
        LogbookTableColumn { role: "lonRole"; title: qsTr("LON"); span: 125 }
        LogbookTableColumn { role: "modeIndicatorRole"; title: qsTr("GNSS mode"); span: 130 }
        LogbookTableColumn { role: "hdopRole"; title: qsTr("HDOP"); span: 70 }
        LogbookTableColumn { role: "cogRole"; title: qsTr("COG (°)"); span: 85; format: page.angleText }
        SpeedColumn { role: "sogRole"; decimals: 1 }
        SpeedColumn { role: "stwRole"; knotsTitle: qsTr("STW (kn)"); metricTitle: qsTr("STW (km/h)"); decimals: 1 }
        LogbookTableColumn { role: "hdgRole"; title: qsTr("HDG (°)"); span: 85; format: page.angleText }
        LogbookTableColumn { role: "encRole"; title: qsTr("ENC"); span: 105 }
        LogbookTableColumn { role: "observedLatRole"; title: qsTr("LAT obs."); span: 115 }
        LogbookTableColumn { role: "observedLonRole"; title: qsTr("LON obs."); span: 125 }
        LogbookTableColumn { role: "discrepancyRole"; title: qsTr("Misclosure"); span: 140; format: page.misclosureText }
        LogbookTableColumn { role: "applyStatusRole"; title: qsTr("Status"); span: 115 }
    }

    LOPsTable {
        anchors.fill: parent
        visible: page.showsDetails
    }
}
