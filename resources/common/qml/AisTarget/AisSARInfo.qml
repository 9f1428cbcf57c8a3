import QtQuick 2.15
import Tooltips 1.0
import "TargetFormat.js" as Format

// A search-and-rescue aircraft.
AisPage {
    takesMessages: true

    TargetField { label: qsTr("BRG"); tooltipId: TooltipController.BRG; value: Format.course(info.brg) }
    TargetField { label: qsTr("DIST"); tooltipId: TooltipController.DIST; value: Format.distance(info.dist, 2) }
    TargetField { label: qsTr("COG"); tooltipId: TooltipController.COG; value: Format.course(info.cog) }
    TargetField { label: qsTr("SOG"); tooltipId: TooltipController.SOG; value: Format.speed(info.sog) }
    TargetField { label: qsTr("LAT"); tooltipId: TooltipController.LAT; value: latitude }
    TargetField { label: qsTr("LON"); tooltipId: TooltipController.LON; value: longitude }
    TargetField { label: qsTr("ACC"); tooltipId: TooltipController.POSITION_ACCURACY; value: accuracy }
    TargetField { label: qsTr("RAIM"); tooltipId: TooltipController.RAIM; value: raim }
    TargetField { label: qsTr("MMSI"); tooltipId: TooltipController.MMSI; value: Format.text(info.mmsi) }
    TargetField { label: qsTr("Altitude"); tooltipId: TooltipController.ALTITUDE; value: Format.metres(info.alt) }
    TargetField {
        wide: true
        label: qsTr("Source")
        tooltipId: TooltipController.SOURCE
        value: info.altSrc === undefined ? Format.missing() : info.altSrc === 1 ? qsTr("GNSS") : qsTr("Barometric source")
    }
}
