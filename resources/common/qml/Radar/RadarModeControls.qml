import QtQuick 2.15
import QtQuick.Controls 2.15
import Tooltips 1.0
import qrv.settings 1.3
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Radar/Controls"

// The "RM" page of the left panel: transmitter, chart and rings, and the current radar's clutter controls.
Rectangle {
    id: page

    readonly property RadarLink radar: RadarLink {}
    readonly property color ink: styles.sideWidget.colorTextWhite

    component ModeButton: ImageButtonVimera {
        property int tip

        width: 50 * sf
        height: width
        border.color: styles.sideWidget.colorTextGray
        imageColor: styles.sideWidget.colorTextWhite
        ToolTip.visible: hovered && TooltipControllerObj.enabled
        ToolTip.text: TooltipControllerObj.getAbbrevStr(tip)
    }

    color: styles.sideWidget.colorBackground

    Row {
        id: buttons
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6 * sf
        spacing: 10 * sf

        ModeButton {
            objectName: "radarTransmitButton"
            tip: TooltipController.RADAR_CONTROLS_RADAR_ACTIVITY
            source: pressed ? "qrc:/common/images/Radar/Radar_active.svg" : "qrc:/common/images/Radar/Radar_standby.svg"
            pressed: RadarModeMng.isTransmitEnabled
            onClicked: RadarModeMng.isTransmitEnabled = !RadarModeMng.isTransmitEnabled
        }
        ModeButton {
            objectName: "radarChartButton"
            tip: TooltipController.RADAR_CONTROLS_CHART_VISIBILITY
            source: "qrc:/common/images/Radar/ENC.svg"
            pressed: !RadarModeMng.isChartVisible
            onClicked: RadarModeMng.isChartVisible = !RadarModeMng.isChartVisible
        }
        ModeButton {
            objectName: "radarRingsButton"
            tip: TooltipController.RADAR_CONTROLS_RANGE_RINGS_VISIBILITY
            source: "qrc:/common/images/Radar/Range_rings.svg"
            pressed: RadarModeMng.isRRVisible
            onClicked: RadarModeMng.isRRVisible = !RadarModeMng.isRRVisible
        }
    }

    Column {
        id: levels

        readonly property real rowHeight: Math.min(50 * sf, (page.height - y) / 3)

        anchors { left: parent.left; right: parent.right; top: buttons.bottom; leftMargin: 8 * sf; rightMargin: 8 * sf }

        RadarSlider {
            width: parent.width
            height: levels.rowHeight
            text: qsTr("Rain")
            textColor: page.ink
            key: RadarSettings.FilterRain
        }
        RadarAutoSlider {
            width: parent.width
            height: levels.rowHeight
            text: qsTr("Sea")
            textColor: page.ink
            key: RadarSettings.FilterSea
            autoKey: RadarSettings.FilterAutoSea
        }
        RadarAutoSlider {
            width: parent.width
            height: levels.rowHeight
            text: qsTr("Gain")
            textColor: page.ink
            key: RadarSettings.FilterGain
            autoKey: RadarSettings.FilterAutoGain
        }
    }
}
