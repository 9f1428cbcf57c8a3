import QtQuick 2.15

// The water temperature, and the time at the right edge of the echogram.
Rectangle {
    id: bar

    property alias rightSideTime: time.text

    signal timeClicked()

    implicitHeight: 28 * sf
    color: styles.echosounderWidget.colorBackground

    EchoLabel {
        readonly property real temperature: EchoSounderDiagramModel.temperature

        objectName: "echoTemperature"
        x: 5 * sf
        width: bar.width / 2 - 10 * sf
        height: bar.height
        text: isNaN(temperature) ? qsTr("N/D") : "t " + temperature.toFixed(1) + "°C"
    }

    EchoLabel {
        id: time
        objectName: "echoTime"
        x: bar.width / 2
        width: bar.width / 2 - 5 * sf
        height: bar.height
        horizontalAlignment: Text.AlignRight

        MouseArea {
            anchors.fill: parent
            onClicked: bar.timeClicked()
        }
    }
}
