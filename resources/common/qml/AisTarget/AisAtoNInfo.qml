import QtQuick 2.15
import Tooltips 1.0
import "TargetFormat.js" as Format

// An aid to navigation, with the rows of the status page that it sends.
AisPage {
    readonly property bool tellsMovement: info.page === 5
    readonly property bool tellsEquipment: info.page === 7

    TargetField { label: qsTr("BRG"); tooltipId: TooltipController.BRG; value: Format.course(info.brg) }
    TargetField { label: qsTr("DIST"); tooltipId: TooltipController.DIST; value: Format.distance(info.dist, 2) }
    TargetField { label: qsTr("LAT"); tooltipId: TooltipController.LAT; value: latitude }
    TargetField { label: qsTr("LON"); tooltipId: TooltipController.LON; value: longitude }
    TargetField { label: qsTr("ACC"); tooltipId: TooltipController.POSITION_ACCURACY; value: accuracy }
    TargetField { label: qsTr("RAIM"); tooltipId: TooltipController.RAIM; value: raim }
    TargetField { label: qsTr("MMSI"); tooltipId: TooltipController.MMSI; value: Format.text(info.mmsi) }
    TargetField { label: qsTr("Nature"); value: Format.choice(info.virt, qsTr("Virtual"), qsTr("Real")) }
    TargetField { wide: true; label: qsTr("Type"); value: Format.text(info.type) }
    TargetField {
        wide: true
        label: qsTr("Page")
        value: tellsMovement ? qsTr("Mobile AtoN, Movement")
             : tellsEquipment ? qsTr("Light, Racon, Health")
             : info.page === undefined ? Format.missing() : qsTr("Reserved")
    }
    TargetField { wide: true; visible: tellsMovement; label: qsTr("Direction"); value: Format.text(info.dir) }
    TargetField { wide: true; visible: tellsMovement; label: qsTr("Status"); value: Format.text(info.mon) }
    TargetField { wide: true; visible: tellsEquipment; label: qsTr("Racon"); value: Format.text(info.racon) }
    TargetField { wide: true; visible: tellsEquipment; label: qsTr("Light"); value: Format.text(info.light) }
    TargetField { wide: true; visible: tellsEquipment; label: qsTr("Health"); value: Format.text(info.hlth) }
}
