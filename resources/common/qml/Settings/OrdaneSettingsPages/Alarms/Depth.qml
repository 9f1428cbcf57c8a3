import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Components"

// Which depths the echo sounder's alerts watch.
ScrollingPage {
    component Monitoring: SettingCheckBox { source: Settings.Echo }

    component DepthLimit: QuantityBox {
        property int setting
        property real metres
        readonly property real depth: helpMethods.checkDepthRead(metres)

        step: 0.1
        unit: helpMethods.unitDepthLabel()

        onDepthChanged: show(depth)
        Component.onCompleted: show(depth)
        onEdited: Settings.Echo.setSetting(setting, helpMethods.checkDepthWrite(number))
    }

    Connections {
        target: Settings.Echo

        function onSettingChanged(setting, value) {
            if (setting === approach.setting)
                approach.metres = Number(value)
        }
    }

    Column {
        spacing: 12 * sf

        LabelVimera { text: qsTr("Monitoring"); font.pixelSize: 14 * sf }

        Monitoring {
            objectName: "monitorClearance"
            text: qsTr("Under keel clearance")
            setting: EchoSettings.ALARMS_DEPTH_CLEARENCE
        }

        Row {
            Monitoring {
                objectName: "monitorApproach"
                anchors.verticalCenter: parent.verticalCenter
                width: 240 * sf
                text: qsTr("Under keel clearance approach")
                setting: EchoSettings.ALARMS_DEPTH_CLEARENCE_APPROACH
            }
            DepthLimit {
                id: approach
                boxName: "approachDepth"
                setting: EchoSettings.ALARMS_DEPTH_CLEARENCE_APPROACH_DEPTH
                metres: Number(Settings.Echo.getSetting(setting))
                to: helpMethods.unitDepth ? 50.0 : 164.0
            }
        }

        Monitoring {
            objectName: "monitorControlDepth"
            text: qsTr("Contol depth crossing")
            setting: EchoSettings.ALARMS_DEPTH_INTERSECTION_CONTROL_DEPTH
        }

        Row {
            LabelVimera {
                anchors.verticalCenter: parent.verticalCenter
                width: 240 * sf
                text: qsTr("Control depth")
            }
            DepthLimit {
                boxName: "controlDepth"
                setting: EchoSettings.ALARMS_DEPTH_CONTROL_DEPTH
                metres: EchoSounderDiagramModel.controlLineDepth
                to: helpMethods.unitDepth ? 200.0 : 656.17
            }
        }
    }
}
