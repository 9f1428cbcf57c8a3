import QtQuick 2.15
import Tooltips 1.0
import "TargetFormat.js" as Format

// A vessel, or a rescue transmitter.
AisPage {
    takesMessages: true

    TargetField { label: qsTr("CPA"); tooltipId: TooltipController.CPA; value: Format.distance(info.cpa, 2) }
    TargetField { label: qsTr("TCPA"); tooltipId: TooltipController.TCPA; value: Format.text(info.tcpa) }
    TargetField { label: qsTr("BRG"); tooltipId: TooltipController.BRG; value: Format.course(info.brg) }
    TargetField { label: qsTr("DIST"); tooltipId: TooltipController.DIST; value: Format.distance(info.dist, 2) }
    TargetField { label: qsTr("COG"); tooltipId: TooltipController.COG; value: Format.course(info.cog) }
    TargetField { label: qsTr("SOG"); tooltipId: TooltipController.SOG; value: Format.speed(info.sog) }
    TargetField { label: qsTr("LAT"); tooltipId: TooltipController.LAT; value: latitude }
    TargetField { label: qsTr("LON"); tooltipId: TooltipController.LON; value: longitude }
    TargetField { label: qsTr("HDG"); tooltipId: TooltipController.HDG; value: Format.course(info.hdg) }
    TargetField { label: qsTr("ROT"); tooltipId: TooltipController.ROT; value: Format.rateOfTurn(info.rot) }
    TargetField { label: qsTr("ACC"); tooltipId: TooltipController.POSITION_ACCURACY; value: accuracy }
    TargetField { label: qsTr("RAIM"); tooltipId: TooltipController.RAIM; value: raim }
    TargetField { label: qsTr("MMSI"); tooltipId: TooltipController.MMSI; value: Format.text(info.mmsi) }
    TargetField { label: qsTr("Call sign"); value: Format.text(info.callsign) }
    TargetField { wide: true; label: (info.stsnam || qsTr("Nav.status")) + ":"; value: Format.text(info.sts) }
}
