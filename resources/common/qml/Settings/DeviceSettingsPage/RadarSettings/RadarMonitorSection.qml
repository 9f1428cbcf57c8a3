import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Radar/Controls"

RadarSection {
    property alias showsControlChannel: controlChannel.visible

    title: qsTr("Monitor")

    RadarReport {
        title: qsTr("Video channel")
        text: qsTr("No data")
        textFormat: Text.StyledText
        key: RadarSettings.VideoChannelDiagnosticReport
        read: () => RadarSensorSettingsModel.getFullVideoInfo()
    }
    RadarReport {
        id: controlChannel
        title: qsTr("Control channel")
        text: qsTr("No data")
        textFormat: Text.StyledText
        key: RadarSettings.ControlChannelDiagnosticReport
        read: () => RadarSensorSettingsModel.getFullChannelDiagInfo()
    }
}
