import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Radar"
import "qrc:/common/qml/Radar/Controls"

RadarPage {
    RadarPrimarySection {
        RadarViewPanelDefault { isSettingsPage: true }
    }
    RadarAlignmentSection {}
    RadarSection {
        title: qsTr("Network settings")

        RadarNumber { text: qsTr("Video Port No"); key: RadarSettings.Connect_Video_Port; to: 65535 }
        RadarButton { caption: qsTr("Reconnect"); key: RadarSettings.Device_Reconnect }
    }
    RadarMonitorSection { showsControlChannel: false }
    RadarSettingsArpaTracker {}
}
