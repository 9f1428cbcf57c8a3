import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Radar"
import "qrc:/common/qml/Radar/Controls"

RadarPage {
    readonly property bool isMaster: RadarSensorSettingsModel.isEditableRadarMaster

    hasRpu: true

    RadarPrimarySection {
        RadarViewPanelRPU { id: primary; isSettingsPage: true }
        RadarGroup {
            title: qsTr("STC: ")
            enabled: primary.enabled

            RadarDistance { text: qsTr("Distance"); key: RadarSettings.RPU_RAM_StcDistNm }
            RadarSlider { text: qsTr("Toughness"); key: RadarSettings.RPU_RAM_StcForce; from: 0.5; to: 10; stepSize: 0.1 }
        }
    }
    RadarRpuFilteringSection { controlsEnabled: isMaster }
    RadarAlignmentSection { controlsEnabled: isMaster; showsBlankSectors: false }

    RadarSection {
        title: qsTr("Network settings")

        RadarAddress { text: qsTr("Unit address"); key: RadarSettings.RPU_Connect_Control_IP }
        RadarNumber { text: qsTr("Control Port No"); key: RadarSettings.RPU_Connect_Control_Port; to: 65535 }
        RadarNumber { text: qsTr("Video Port No"); key: RadarSettings.RPU_Connect_DataDest_Port; to: 65535 }
        RadarNumber { text: qsTr("Oscillogram port"); key: RadarSettings.RPU_Connect_OscilDest_Port; to: 65535 }
        RadarButton { caption: qsTr("Reconnect"); key: RadarSettings.Device_Reconnect }
        RadarGroup {
            RadarReport {
                title: qsTr("Video data")
                key: RadarSettings.VideoChannelDiagnosticReport
                read: () => RadarSensorSettingsModel.getVideoInfo()
            }
            RadarReport {
                title: qsTr("Control channel")
                key: RadarSettings.ControlChannelDiagnosticReport
                read: () => RadarSensorSettingsModel.getChannelInfo()
            }
            RadarReport {
                title: qsTr("Oscillogram")
                key: RadarSettings.VideoChannelDiagnosticReport
                read: () => RadarSensorSettingsModel.getOscInfo()
            }
        }
    }

    RadarRpuSignalSection { controlsEnabled: isMaster }

    RadarSection {
        title: qsTr("Composite signal")
        controlsEnabled: isMaster

        RadarCheckBox {
            text: qsTr("Viewing the input composite signal")
            key: RadarSettings.RPU_REG00_Composite_osc_full_composite_signal
        }
        RadarSelector {
            text: qsTr("Encoding type")
            key: RadarSettings.RPU_REG00_Composite_decoder_mode_id
            listKey: RadarSettings.RPU_REG00_Composite_decoder_mode_list
        }
        RadarNumber { text: qsTr("Trigger threshold"); key: RadarSettings.RPU_REG00_Composite_trigger_decode_threshold }
        RadarNumber { text: qsTr("Bearing threshold"); key: RadarSettings.RPU_REG00_Composite_bearing_decode_threshold }
        RadarNumber {
            text: qsTr("Atlas header threshold")
            key: RadarSettings.RPU_REG00_Composite_atlas_dataheader_threshold
        }
    }

    RadarSettingsArpaTracker {}
    RadarMonitorSection {}
}
