import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Radar/Controls"

// The two diagnostic reports of the store's current radar.
RadarGroup {
    id: monitor

    property QtObject store: Settings.Radar || null
    property QtObject radar: StoreLink { store: monitor.store; handlerType: RadarSettings.HandlerRPU1_3 }

    component Pane: RadarReport {
        id: pane

        textFormat: Text.StyledText
        Component.onCompleted: text = read() || ""

        Connections {
            target: radar

            function onReloaded() { pane.text = pane.read() || ""; }
        }
    }

    Pane { title: qsTr("Video channel"); key: RadarSettings.VideoChannelDiagnosticReport }
    Pane { title: qsTr("Control channel"); key: RadarSettings.ControlChannelDiagnosticReport }
}
