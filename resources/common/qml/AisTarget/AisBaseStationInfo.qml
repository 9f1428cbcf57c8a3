import QtQuick 2.15
import Tooltips 1.0
import "TargetFormat.js" as Format

// A shore station.
AisPage {
    name: qsTr("Base station")

    TargetField { label: qsTr("BRG"); tooltipId: TooltipController.BRG; value: Format.course(info.brg) }
    TargetField { label: qsTr("DIST"); tooltipId: TooltipController.DIST; value: Format.distance(info.dist, 2) }
    TargetField { label: qsTr("LAT"); tooltipId: TooltipController.LAT; value: latitude }
    TargetField { label: qsTr("LON"); tooltipId: TooltipController.LON; value: longitude }
    TargetField { label: qsTr("ACC"); tooltipId: TooltipController.POSITION_ACCURACY; value: accuracy }
    TargetField { label: qsTr("RAIM"); tooltipId: TooltipController.RAIM; value: raim }
    TargetField { label: qsTr("MMSI"); tooltipId: TooltipController.MMSI; value: Format.text(info.mmsi) }
    TargetField { label: qsTr("Call sign"); value: Format.text(info.callsign) }
}
