import QtQuick 2.15
import Tooltips 1.0
import "TargetFormat.js" as Format

// Where and when own ship can meet a target.
TargetPage {
    id: page

    property var info: ({})

    signal back()

    title: qsTr("Target rendevous point: ") + (info.SHIP_NAME || "")

    buttons: [
        TargetButton {
            objectName: "rendezvousCenter"
            source: "qrc:/icons/geo-alt.svg"
            onClicked: AisModel.centerToRendezvous()
        },
        TargetLink { objectName: "rendezvousBack"; text: qsTr("Back"); onClicked: page.back() }
    ]

    TargetField { label: qsTr("LAT"); tooltipId: TooltipController.LAT; value: Format.latitude(info.LAT) }
    TargetField { label: qsTr("LON"); tooltipId: TooltipController.LON; value: Format.longitude(info.LON) }
    TargetField { wide: true; label: qsTr("Distance to rendezvous"); value: Format.distance(info.CPA, 2) }
    TargetField { wide: true; label: qsTr("Time to rendezvous"); value: Format.text(info.TCPA) }
    TargetField { wide: true; label: qsTr("Rendezvous time"); value: Format.text(info.DateTime) }
    TargetField {
        wide: true
        visible: info.HAS_WARNING === true
        value: qsTr("The rendezvous point is in an unsafe area")
        valueColor: styles.sideWidget.colorTextYellow
    }
}
