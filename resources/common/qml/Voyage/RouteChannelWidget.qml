import QtQuick 2.15
import QtQuick.Shapes 1.15
import qrv.settings 1.3
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Voyage/VoyageTexts.js" as Texts

// The corridor of the current leg seen from astern, with the ship at its cross-track distance. Lengths are metres,
// positive to starboard of the track.
Rectangle {
    id: channel

    property real xtd: 0
    property real portLimit: 0
    property real starboardLimit: 0
    // How far the hull reaches to either side of the reference point.
    property real portReach: 0
    property real starboardReach: 0

    readonly property real _metresPerMile: 1852
    readonly property bool _inCables: helpMethods.unitSmallDistance
    readonly property real _metresPerUnit: _inCables ? _metresPerMile / 10 : 1
    readonly property real _portSpan: 1.1 * Math.max(portLimit, -xtd, 1)
    readonly property real _starboardSpan: 1.1 * Math.max(starboardLimit, xtd, 1)
    readonly property bool _isOutside: (portLimit > 0 && xtd - portReach < -portLimit)
                                       || (starboardLimit > 0 && xtd + starboardReach > starboardLimit)
    // The ruler's step by the greatest half-width that it serves, both in the displayed unit.
    readonly property var _steps: _inCables ? [[0.05, 0.01], [0.1, 0.025], [0.2, 0.05], [0.3, 0.07], [0.5, 0.12], [1.5, 0.3]]
                                            : [[50, 10], [100, 20], [250, 50], [500, 100], [1000, 200], [2000, 500]]
    readonly property real _step: (_steps.find(step => Math.max(_portSpan, _starboardSpan) / _metresPerUnit <= step[0]) || [0, 0])[1]
    readonly property int _portMarks: _step > 0 ? Math.floor(_portSpan / _metresPerUnit / _step) : 0
    readonly property int _starboardMarks: _step > 0 ? Math.floor(_starboardSpan / _metresPerUnit / _step) : 0

    component Limit: Rectangle {
        width: 3 * sf
        height: parent.height
    }

    function _xOf(metres) {
        return Math.round((metres + _portSpan) / (_portSpan + _starboardSpan) * ruler.width);
    }

    function _read() {
        if (!visible)
            return;
        xtd = VoyageModel.xtd() * _metresPerMile;
        portLimit = VoyageModel.xtdPort() * _metresPerMile || 0;
        starboardLimit = VoyageModel.xtdStbd() * _metresPerMile || 0;

        const heading = [OwnShip.hdg(), OwnShip.cog()].find(course => course >= 0 && course <= 360);
        const yaw = (heading - VoyageModel.currentLagDirection()) * Math.PI / 180 || 0;
        const size = setting => Number(Settings.Vessel.getSetting(setting)) || 0;
        const along = [size(VesselSettings.VESSEL_CCRP_A), -size(VesselSettings.VESSEL_CCRP_B)].map(m => m * Math.sin(yaw));
        const across = [size(VesselSettings.VESSEL_CCRP_D), -size(VesselSettings.VESSEL_CCRP_C)].map(m => m * Math.cos(yaw));
        starboardReach = Math.max(...along) + Math.max(...across);
        portReach = -Math.min(...along) - Math.min(...across);
    }

    objectName: "routeChannel"
    color: styles.channelWidget.colorBackground

    onVisibleChanged: _read()

    Connections {
        target: VoyageModel

        function onVoyageParametersChanged() { channel._read(); }
    }

    LabelVimera {
        id: label
        width: 130 * sf
        height: parent.height
        leftPadding: 10 * sf
        font.pixelSize: 16 * sf
        color: channel._isOutside ? styles.channelWidget.colorShipAlert : styles.channelWidget.colorText
        text: qsTr("XTD") + " " + Texts.quantity(channel.xtd / channel._metresPerUnit, channel._inCables ? 1 : 0,
                                                 helpMethods.unitSmallDistanceLabel())
    }

    Item {
        id: ruler
        anchors { fill: parent; leftMargin: label.width; rightMargin: 10 * sf }
        clip: true

        Repeater {
            model: channel._portMarks + channel._starboardMarks + 1

            Rectangle {
                readonly property real distance: (index - channel._portMarks) * channel._step

                anchors.bottom: parent.bottom
                x: channel._xOf(distance * channel._metresPerUnit)
                width: 1
                height: 8 * sf
                visible: distance !== 0
                color: styles.channelWidget.colorLines

                LabelVimera {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top }
                    text: Number(Math.abs(parent.distance).toFixed(3))
                    font.pixelSize: 11 * sf
                    color: styles.channelWidget.colorLines
                }
            }
        }

        Column {
            x: channel._xOf(0) - 1
            spacing: 3

            Repeater {
                model: Math.max(0, Math.ceil(channel.height / 6))

                Rectangle { width: 2; height: 3; color: styles.channelWidget.colorRouteRed }
            }
        }

        Limit { x: channel._xOf(-channel.portLimit); visible: channel.portLimit > 0; color: styles.channelWidget.colorRouteRed }
        Limit { x: channel._xOf(channel.starboardLimit); visible: channel.starboardLimit > 0; color: styles.channelWidget.colorRouteGreen }

        Shape {
            id: hull

            x: channel._xOf(channel.xtd + (channel.starboardReach - channel.portReach) / 2) - width / 2
            y: 4 * sf
            width: Math.max(10 * sf, channel._xOf(channel.starboardReach) - channel._xOf(-channel.portReach))
            height: parent.height - 8 * sf

            ShapePath {
                startX: hull.width / 2
                strokeWidth: 2
                strokeColor: channel._isOutside ? styles.channelWidget.colorShipAlert : styles.channelWidget.colorShipBorder
                fillColor: Qt.rgba(strokeColor.r, strokeColor.g, strokeColor.b, 0.2)

                PathLine { x: hull.width; y: hull.height * 0.4 }
                PathLine { x: hull.width; y: hull.height }
                PathLine { x: 0; y: hull.height }
                PathLine { x: 0; y: hull.height * 0.4 }
                PathLine { x: hull.width / 2; y: 0 }
            }
        }
    }
}
