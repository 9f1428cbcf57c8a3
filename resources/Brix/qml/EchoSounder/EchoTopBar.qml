import QtQuick 2.15

// The depth range, the depth reference and the way to the echo sounder's settings.
Rectangle {
    id: bar

    // The scale of the controls: a narrow panel gets smaller ones.
    readonly property real unit: Math.max(Math.min(sf, width / 245), 0.1)

    signal rangeChosen(int metres)

    implicitHeight: 28 * sf
    color: styles.echosounderWidget.colorBackgroundBar

    Row {
        x: 5 * bar.unit
        height: parent.height
        spacing: 5 * bar.unit

        EchoLabel {
            width: 64 * bar.unit
            height: parent.height
            text: qsTr("Range")
            color: styles.echosounderWidget.colorComboBoxScale
            font.pixelSize: 20 * bar.unit

            MouseArea {
                anchors.fill: parent
                onClicked: range.popup.open()
            }
        }

        EchoComboBox {
            id: range
            objectName: "echoRange"
            width: 60 * bar.unit
            height: parent.height
            pixelSize: 20 * bar.unit
            mainColor: styles.echosounderWidget.colorComboBoxScale
            model: [qsTr("5 m"), qsTr("10 m"), qsTr("20 m"), qsTr("50 m"), qsTr("100 m"), qsTr("200 m")]
            onActivated: bar.rangeChosen(parseInt(model[index]))
        }

        EchoComboBox {
            objectName: "echoReference"
            width: 60 * bar.unit
            height: parent.height
            pixelSize: 20 * bar.unit
            mainColor: styles.echosounderWidget.colorComboBoxZ
            model: ["Z", "Zt-wl", "ZK"]
            currentIndex: EchoSounderDiagramModel.depthType
            onActivated: EchoSounderDiagramModel.depthType = index
        }
    }

    Rectangle {
        objectName: "echoSettingsButton"
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: 2 * sf }
        width: 36 * bar.unit
        color: settingsArea.pressed ? styles.echosounderWidget.colorButtonSettings : "transparent"
        border.width: settingsArea.containsMouse ? 1 : 0
        border.color: styles.echosounderWidget.colorButtonSettings

        EchoLabel {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            text: "•••"
            color: settingsArea.pressed ? bar.color : styles.echosounderWidget.colorButtonSettings
            font.pixelSize: 20 * bar.unit
        }

        MouseArea {
            id: settingsArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: {
                sdkView.showBasementWidget("Settings", true)
                SettingsModel.changeNode("Echo")
            }
        }
    }
}
