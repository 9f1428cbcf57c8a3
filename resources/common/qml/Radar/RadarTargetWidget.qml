import QtQuick 2.15
import Tooltips 1.0
import "qrc:/common/qml/AisTarget"
import "qrc:/common/qml/AisTarget/TargetFormat.js" as Format

// The selected ARPA target.
Item {
    id: widget

    readonly property int arpaType: 1
    property bool isActive: Targets.isTargetSelected() === arpaType
    property var info: ({})

    function textOrNoData(value) {
        return value === undefined || value === null || value === "" ? qsTr("No data") : String(value);
    }

    // The page may be made after the target was selected.
    Component.onCompleted: if (isActive) info = RadarTargetModel.getSelectedTargetData()

    Connections {
        target: Targets

        function onTargetSelected(type, foid) {
            widget.isActive = type === widget.arpaType;
            widget.info = widget.isActive ? RadarTargetModel.getSelectedTargetData() : {};
        }
    }

    Timer {
        interval: 1000
        repeat: true
        triggeredOnStart: true
        running: widget.isActive && widget.visible
        onTriggered: widget.info = RadarTargetModel.getSelectedTargetData()
    }

    TargetPage {
        anchors.fill: parent
        visible: widget.isActive
        title: qsTr("Number:") + (info.isRef ? "; (R):" + (info.refValue || 0) : "") + " "
               + textOrNoData(info.number)

        buttons: [
            TargetsTableButton {},
            TargetButton {
                objectName: "arpaDetailsButton"
                source: "qrc:/icons/info-circle.svg"
                tooltipId: TooltipController.ADD_INFO
                onClicked: {
                    sdkView.showBasementWidget("TargetsTableWidget", true);
                    RadarTargetModel.openTargetDetailedInfoPage();
                }
            }
        ]

        TargetField { wide: true; label: qsTr("Name:"); value: textOrNoData(info.name) }
        TargetField { label: qsTr("CPA"); value: Format.distance(info.cpa, 2) }
        TargetField { label: qsTr("TCPA"); value: Format.text(info.tcpa) }
        TargetField { label: qsTr("COG"); value: Format.course(info.cog) }
        TargetField { label: qsTr("SOG"); value: Format.speed(info.sog) }
        TargetField { label: qsTr("BRG(T)"); value: Format.course(info.brgTrue) }
        TargetField { label: qsTr("BRG(R)"); value: Format.course(info.brgRel) }
        TargetField { wide: true; label: qsTr("DIST"); value: Format.distance(info.dist, 2) }
        TargetField { label: qsTr("LAT"); value: Format.latitude(info.lat) }
        TargetField { label: qsTr("LON"); value: Format.longitude(info.lon) }
        TargetField { label: qsTr("Source:"); value: "RADAR" }
        TargetField {
            objectName: "arpaStatus"
            label: qsTr("Status:")
            value: [qsTr("Lost"), qsTr("Query"), qsTr("Tracking")][info.Status - 1] || qsTr("N/D")
        }
    }

    NoTargetCover { visible: !widget.isActive }
}
