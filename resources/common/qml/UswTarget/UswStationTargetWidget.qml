import QtQuick 2.15
import QtQuick.Controls 2.15
import Tooltips 1.0
import "qrc:/common/qml/AisTarget"
import "qrc:/common/qml/AisTarget/TargetFormat.js" as Format
import "qrc:/common/qml/Components/Dialogs"

// The selected station of the VHF radio, and the way to end its distress.
Item {
    id: widget

    property bool hasTarget: false
    property var info: ({})

    readonly property bool isInDistress: Format.isNumber(info.distCode) && info.distCode !== -1
    // By DSC nature code: the name, and a fuller explanation where there is one.
    readonly property var _natures: [
        [qsTr("Fire, explosion")],
        [qsTr("Flood")],
        [qsTr("Collision")],
        [qsTr("Stranding")],
        [qsTr("Roll, danger of overturning")],
        [qsTr("Sinking")],
        [qsTr("The ship is disabled and drifting")],
        [qsTr("An unspecified disaster")],
        [qsTr("The crew leaves the ship")],
        [qsTr("Pirate/Armed attack"), qsTr("Pirate Attack/Armed robbery")],
        [qsTr("Person overboard")],
        [""],
        [qsTr("EPIRB transmission (EPIRB)"), qsTr("Radiation of a distress beacon (EPIRB)")]
    ]
    readonly property var _nature: _natures[info.distCode] || [""]

    function _follow(targetType) {
        // The question was about the station that was selected then.
        endDialog.close();
        hasTarget = targetType === 2;
        _update();
    }

    function _update() {
        info = UswStationModel.getSelectedTargetData();
    }

    Component.onCompleted: _follow(Targets.isTargetSelected())

    Connections {
        target: Targets

        function onTargetSelected(type, foid) { widget._follow(type); }
    }

    Timer {
        interval: 1000
        repeat: true
        triggeredOnStart: true
        running: widget.visible && widget.hasTarget
        onTriggered: widget._update()
    }

    Timer {
        id: blink

        property bool lit: true

        interval: 500
        repeat: true
        running: nature.visible && nature.value !== ""
        onTriggered: lit = !lit
    }

    TargetPage {
        anchors.fill: parent
        visible: widget.hasTarget
        title: qsTr("MMSI") + ": " + Format.text(info.mmsi)

        buttons: [
            TargetsTableButton {},
            TargetButton {
                objectName: "endDistressButton"
                visible: widget.isInDistress
                source: "qrc:/icons/x-circle.svg"
                color: styles.sideWidget.colorTextRed
                onClicked: endDialog.open()
            }
        ]

        TargetField {
            id: nature
            objectName: "distressNature"
            wide: true
            visible: widget.isInDistress
            label: qsTr("SOS")
            value: widget._nature[0]
            valueColor: blink.lit ? styles.sideWidget.colorTextRed : styles.sideWidget.colorTextWhite

            ToolTip.visible: natureHover.hovered && value !== "" && TooltipControllerObj.enabled
            ToolTip.text: widget._nature[1] || value

            HoverHandler { id: natureHover }
        }
        TargetField { label: qsTr("BRG"); tooltipId: TooltipController.BRG; value: Format.course(info.brg) }
        TargetField { label: qsTr("DIST"); tooltipId: TooltipController.DIST; value: Format.distance(info.dist, 2) }
        TargetField { label: qsTr("COG"); tooltipId: TooltipController.COG; value: Format.course(info.cog) }
        TargetField { label: qsTr("SOG"); tooltipId: TooltipController.SOG; value: Format.speed(info.sog) }
        TargetField { label: qsTr("LAT "); value: Format.latitude(info.lat) }
        TargetField { label: qsTr("LON "); value: Format.longitude(info.lon) }
        TargetField { wide: true; label: qsTr("Source:"); value: qsTr("DSC") }
    }

    NoTargetCover { visible: !widget.hasTarget }

    SimpleDialog {
        id: endDialog
        objectName: "endDistressDialog"
        parent: sdkView.contentItem
        title: qsTr("End the distress?")
        applyText: qsTr("End")
        onApply: {
            UswStationModel.stopSelectedTargetDistress();
            widget._update();
            close();
        }
        onCancel: close()
    }
}
