import QtQuick 2.15
import Tooltips 1.0
import "qrc:/common/qml/Components/Dialogs"
import "../Components"

LogbookPage {
    id: page

    // The small edition has neither the log's speed, nor the engine's values, nor the position error.
    property bool compact: false

    title: qsTr("Track")
    logbook: LogbookTrackModel
    hasSettings: true
    canShowObjects: true

    LogbookTable {
        id: table
        objectName: "LogbookTrackTable"
        anchors.fill: parent
        visible: !page.showsSettings
        model: page.logbook

        LogbookTableColumn { role: "timeRole"; title: qsTr("UTC"); span: 85; tooltipId: TooltipController.UTC }
        LogbookTableColumn { role: "timeZoneRole"; title: "λ"; span: 65; tooltipId: TooltipController.LAMBDA }
        LogbookTableColumn { role: "latRole"; title: qsTr("LAT"); span: 115 }
        LogbookTableColumn { role: "lonRole"; title: qsTr("LON"); span: 125 }
        LogbookTableColumn {
            role: "navModeRole"; title: page.compact ? qsTr("NAV.MODE") : qsTr("NAV MODE"); key: "cbNavMode"; span: 130
        }
        LogbookTableColumn { role: "hdopRole"; title: qsTr("HDOP"); key: "cbHDOP"; span: 70; tooltipId: TooltipController.HDOP }
        LogbookTableColumn { role: "cogRole"; title: qsTr("COG (°)"); key: "cbCOG"; span: 85; tooltipId: TooltipController.COG }
        SpeedColumn { role: "speedRole"; key: "cbSOG"; tooltipId: TooltipController.SOG }
        SpeedColumn {
            role: "stwRole"; knotsTitle: qsTr("STW (kn)"); metricTitle: qsTr("STW (km/h)")
            visible: !page.compact && table.isOn("cbStw"); tooltipId: TooltipController.STW
        }
        LogbookTableColumn { role: "hdgRole"; title: qsTr("HDG (°)"); key: "cbHDG"; span: 85; tooltipId: TooltipController.HDG }
        LogbookTableColumn {
            role: "bladeRotationRole"; title: qsTr("RPM (r/min"); span: 115
            visible: !page.compact && table.isOn("cbBladeRotation")
        }
        LogbookTableColumn {
            role: "bladeReversalRole"; title: qsTr("Pitch of VPP"); span: 125
            visible: !page.compact && table.isOn("cbBladeReversal")
        }
        LogbookTableColumn { role: "rotRole"; title: qsTr("ROT"); key: "cbRotRole"; span: 60; tooltipId: TooltipController.ROT }
        LogbookTableColumn {
            role: "dptRole"; title: page.compact ? qsTr("DPT") : qsTr("DEPTH"); key: "cbDpt"; span: page.compact ? 60 : 80
        }
        LogbookTableColumn {
            role: "rmsRole"; title: qsTr("RMS (m)"); span: 95
            visible: !page.compact && table.isOn("cbRms"); tooltipId: TooltipController.RMS
        }
        LogbookTableColumn { role: "crcRole"; title: qsTr("CRC"); visible: false }
    }

    ColumnSettings {
        readonly property var notInCompact: ["cbStw", "cbBladeRotation", "cbBladeReversal", "cbRms"]

        visible: page.showsSettings
        logbook: page.logbook
        choices: [
            ["cbNavMode", qsTr("Nav mode")], ["cbHDOP", qsTr("HDOP")], ["cbCOG", qsTr("COG")],
            ["cbSOG", page.compact ? qsTr("SOG") : qsTr("Speed")], ["cbStw", qsTr("STW")], ["cbHDG", qsTr("Heading")],
            ["cbBladeRotation", qsTr("RPM")], ["cbBladeReversal", qsTr("Pitch of VPP")], ["cbRotRole", qsTr("ROT")],
            ["cbDpt", qsTr("Depth from transducer")], ["cbRms", qsTr("RMS")], ["cbTimeMarks", qsTr("Show timestamps")]
        ].filter(choice => !page.compact || !notInCompact.includes(choice[0]))
        onChosen: page.logbook.setVisibilityColumn(key, on)
    }

    InfoDialog {
        id: distanceDialog
        objectName: "trackDistanceDialog"
        onApply: close()
    }

    Connections {
        target: page.logbook
        enabled: !page.compact

        function onTrackDistanceCalculated(distance) {
            distanceDialog.title = qsTr("Selected track distance") + ": " + helpMethods.checkDistanceRead(distance).toFixed(2)
                                   + " " + helpMethods.unitDistanceLabel();
            distanceDialog.open();
        }
    }
}
